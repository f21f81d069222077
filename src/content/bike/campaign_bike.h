// The campaign bike set: the 2D body on its sprung wheels, the rider's colliders, the animated and
// physics riders and the 3D crash copy, composed under one root.
#pragma once

namespace eng {
class Object;
class Engine;
}  // namespace eng

namespace content {

/// Physical values of the campaign bike (tuned by riding; see tuning notes in docs/architecture.md).
struct BikeBuild {
  float bodyMass = 100;      // kg
  float bodyInertia = 50;    // kg m^2
  float wheelMass = 7;       // kg
  float wheelRadius = 0.4f;  // m
  float wheelbase = 1.7f;    // m
  float stiffness = 12300;   // N/m per wheel
  float damping = 1100;      // N s/m
  float bodyAngularDrag = 2;
  float wheelAngularDrag = 0.5f;
  float tyreFriction = 1;
  float boostSpeed = 2500;  // the booster's force and its number of pushes
  float copyMass = 5;       // kg: the 3D copy that falls at a crash
  float riderMass = 12;     // kg: the physics rider, all limbs together
  /// The bike you see; every model carries the same nodes and wheel places, so any will do.
  const char* model = "models/bike_01.glb";
};

/// Composes the bike set under `set` (its root); the bike faces +x with its axles at y = 0.
void composeCampaignBike(eng::Object& set, const BikeBuild& build = {});

void registerCampaignBikes(eng::Engine& engine);

}  // namespace content
