// Pose blending by parameter, and two-bone inverse kinematics on top of it.
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

void Animator::setInteger(std::string_view name, int value) {
  for (auto& [n, v] : parameters_) {
    if (n == name) {
      v = value;
      return;
    }
  }
  parameters_.emplace_back(std::string(name), value);
}

int Animator::integer(std::string_view name) const {
  for (const auto& [n, v] : parameters_)
    if (n == name) return v;
  return 0;
}

Animator::Track* Animator::track(const std::string& name) {
  for (auto& [n, t] : tracks_)
    if (n == name) return t.bone ? &t : nullptr;
  Object* bone = object().findInSubtree(name);
  tracks_.emplace_back(name, Track{Ref<Object>(bone), bone ? bone->local() : Pose{}});
  return bone ? &tracks_.back().second : nullptr;
}

void Animator::onStart() {
  for (const auto& s : states)
    for (const auto& b : s.clip.bones) track(b.name);
}

void Animator::onFrame() {
  const State* active = nullptr;
  for (const auto& s : states) {
    if (integer(s.parameter) == s.value) {
      active = &s;
      break;
    }
  }
  const float dt = World::current().time().deltaTime();
  // Exponential approach: after blendTime the pose is 95 % of the way there.
  const float k = blendTime > 0 ? 1.0f - std::exp(-3.0f * dt / blendTime) : 1.0f;
  for (auto& [name, t] : tracks_) {
    Object* bone = t.bone.get();
    if (!bone) continue;
    quat goal = t.rest.rotation;
    vec3 goalPos = t.rest.position;
    if (active) {
      for (const auto& b : active->clip.bones) {
        if (b.name != name) continue;
        goal = b.rotation;
        if (b.position) goalPos = *b.position;
      }
    }
    Pose p = bone->local();
    p.rotation = glm::slerp(p.rotation, goal, k);
    p.position = glm::mix(p.position, goalPos, k);
    bone->setLocal(p);
  }
}

void TwoBoneIK::onFrame() {
  for (const auto& c : chains) solve(c);
}

// Solved again after the frame's updates: the camera and the drawing see the limb on its target
// even when the body it hangs from moved late in the frame.
void TwoBoneIK::onAfterFrame() {
  for (const auto& c : chains) solve(c);
}

void TwoBoneIK::solve(const Chain& c) {
  Object *upper = c.upper.get(), *lower = c.lower.get(), *end = c.end.get(), *target = c.target.get();
  if (!upper || !lower || !end || !target) return;
  const vec3 a = upper->position();
  const float l1 = glm::length(lower->position() - a);
  const float l2 = glm::length(end->position() - lower->position());
  const vec3 goal = target->position();
  vec3 toGoal = goal - a;
  float d = glm::length(toGoal);
  if (d < 1e-5f || l1 < 1e-5f || l2 < 1e-5f) return;
  d = glm::clamp(d, std::abs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);
  const vec3 dir = toGoal / glm::length(toGoal);
  // Law of cosines: how far along dir the knee or elbow stands, and how far out.
  const float along = (l1 * l1 - l2 * l2 + d * d) / (2 * d);
  const float out = std::sqrt(std::max(0.0f, l1 * l1 - along * along));
  vec3 pole = object().rotation() * c.pole;
  pole = pole - dir * glm::dot(pole, dir);
  if (glm::length(pole) < 1e-5f) return;
  pole = glm::normalize(pole);
  const vec3 mid = a + dir * along + pole * out;
  const vec3 tip = a + dir * d;

  // Turn each bone so that its own direction toward its child points where it must.
  auto aim = [](Object& bone, vec3 childWorld, vec3 wanted) {
    const vec3 have = glm::normalize(childWorld - bone.position());
    const vec3 want = glm::normalize(wanted - bone.position());
    bone.setRotation(fromTo(have, want) * bone.rotation());
  };
  aim(*upper, lower->position(), mid);
  aim(*lower, end->position(), tip);
}

}  // namespace eng
