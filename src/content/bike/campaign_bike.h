// The campaign bike set: the 2D body on its sprung wheels, the rider's colliders, the animated and
// physics riders and the 3D crash copy, composed under one root.
#pragma once

#include <string>

class RBike_Upgrade;

namespace eng {
class Object;
class Engine;
}  // namespace eng

namespace content {

struct WheelDust;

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

/// Gives the rear wheel's dust under the bike set `set` the look of what its world's ground throws up.
void dressWheelDust(eng::Object& set, const WheelDust& dust);

/// The bikes the shop sells, numbered 1..10; each has a model and a campaign bike template.
inline constexpr int kShopBikes = 10;
/// The model of bike `number` ("models/bike_03.glb"); a number out of range is the nearest bike.
std::string bikeModel(int number);
/// The template of campaign bike `number` ("CampaignBike3"), ridden on that bike's model.
std::string campaignBikeTemplate(int number);

/// Bike `number` standing still for show under `root`, its rider seated on it, with the
/// component that dresses him.
RBike_Upgrade& composeShowBike(eng::Object& root, int number);

/// Registers the campaign bike templates, "CampaignBike1".."CampaignBike10".
void registerCampaignBikes(eng::Engine& engine);

}  // namespace content
