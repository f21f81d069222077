// The rider's rest skeleton, seated on the first bike with hands on the grips and feet on the pegs.
#include "content/bike/rider_rig.h"

namespace content {

const std::vector<RiderJoint>& riderRig() {
  // Side-view positions in the bike's frame; z is across the bike, negative toward the viewer.
  static const std::vector<RiderJoint> rig{
      {"Hips", "Hips001", -1, {-0.45f, 1.03f, 0}},
      {"Spine", "Spine003", 0, {-0.30f, 1.12f, 0}},
      {"Head", "Head001", 1, {0.10f, 1.40f, 0}},
      {"UpperArm.L", "LeftArm001", 1, {0.02f, 1.31f, 0.19f}},
      {"LowerArm.L", "LeftForeArm001", 3, {0.10f, 1.06f, 0.30f}},
      {"Hand.L", "", 4, {0.35f, 0.98f, 0.36f}},
      {"UpperArm.R", "RightArm001", 1, {0.02f, 1.31f, -0.19f}},
      {"LowerArm.R", "RightForeArm001", 6, {0.10f, 1.06f, -0.30f}},
      {"Hand.R", "", 7, {0.35f, 0.98f, -0.36f}},
      {"UpperLeg.L", "LeftUpLeg001", 0, {-0.45f, 0.98f, 0.11f}},
      {"LowerLeg.L", "LeftLeg001", 9, {0.03f, 0.75f, 0.2f}},
      {"Foot.L", "", 10, {-0.24f, 0.30f, 0.23f}},
      {"UpperLeg.R", "RightUpLeg001", 0, {-0.45f, 0.98f, -0.11f}},
      {"LowerLeg.R", "RightLeg001", 12, {0.03f, 0.75f, -0.2f}},
      {"Foot.R", "", 13, {-0.24f, 0.30f, -0.23f}},
  };
  return rig;
}

int rigIndex(const std::string& name) {
  const auto& rig = riderRig();
  for (size_t i = 0; i < rig.size(); ++i)
    if (rig[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace content
