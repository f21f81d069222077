// The rider's skeleton as the game uses it: each joint of the rider model, the physics rider's
// body that stands on it, and how that body is jointed to its parent.
#pragma once

#include <string>
#include <vector>

namespace content {

struct RiderJoint {
  enum Kind { Root, Cone, Hinge, End };
  std::string name;     // as the rider model names it
  std::string ragdoll;  // the physics rider's body on this joint; empty for the ends
  Kind kind;
  float radius;  // m: the body's capsule
};

/// The joints in parent-before-child order, as the model's skeleton has them.
const std::vector<RiderJoint>& riderRig();

}  // namespace content
