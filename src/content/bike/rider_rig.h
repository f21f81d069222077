// The rider's skeleton at rest on the bike, in the bike's frame (origin midway between the axles,
// at axle height, facing +x): where each joint stands and which joint it hangs from.
#pragma once

#include <string>
#include <vector>

#include "engine/maths/pose.h"

namespace content {

struct RiderJoint {
  std::string name;     // as the rider model names it
  std::string ragdoll;  // the physics rider's body that follows it; empty for ends (hands, feet)
  int parent;           // index into the rig, -1 for the hips
  eng::vec3 at;         // rest position in the bike's frame
};

/// The joints in parent-before-child order.
const std::vector<RiderJoint>& riderRig();
int rigIndex(const std::string& name);

}  // namespace content
