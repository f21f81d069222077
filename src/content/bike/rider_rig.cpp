// The rider's joints: the physics rider has a capsule on each but the hands and feet.
#include "content/bike/rider_rig.h"

namespace content {

// Holds the one table of the rider's joints, built on first use, from which the bike code finds
// the model's nodes and builds the physics rider's bodies.
const std::vector<RiderJoint>& riderRig() {
  // Order matters: the bike code takes entry 0 as the hips and looks upward for a body already
  // made, so a child listed before its parent would miss it.
  static const std::vector<RiderJoint> rig{
      {"Hips", "Hips001", RiderJoint::Root, 0.14f},
      {"Spine", "Spine003", RiderJoint::Cone, 0.13f},
      {"Head", "Head001", RiderJoint::Cone, 0.16f},
      {"UpperArm.L", "LeftArm001", RiderJoint::Cone, 0.065f},
      {"LowerArm.L", "LeftForeArm001", RiderJoint::Hinge, 0.055f},
      {"Hand.L", "", RiderJoint::End, 0},
      {"UpperArm.R", "RightArm001", RiderJoint::Cone, 0.065f},
      {"LowerArm.R", "RightForeArm001", RiderJoint::Hinge, 0.055f},
      {"Hand.R", "", RiderJoint::End, 0},
      {"UpperLeg.L", "LeftUpLeg001", RiderJoint::Cone, 0.085f},
      {"LowerLeg.L", "LeftLeg001", RiderJoint::Hinge, 0.065f},
      {"Foot.L", "", RiderJoint::End, 0},
      {"UpperLeg.R", "RightUpLeg001", RiderJoint::Cone, 0.085f},
      {"LowerLeg.R", "RightLeg001", RiderJoint::Hinge, 0.065f},
      {"Foot.R", "", RiderJoint::End, 0},
  };
  return rig;
}

}  // namespace content
