// The menu's two bikes with their riders: the one that stands on the stage and the one that rides
// down the ramp onto it during the opening flight, ending where the standing one stands.
#include <algorithm>
#include <string>

#include "content/bike/campaign_bike.h"
#include "content/menu/menu_sections.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/level/bike_upgrade.h"

namespace content::menu {
namespace {

using eng::Object;
using namespace place;

constexpr float kAxleHeight = 0.41f;  // m: the bike's axles over the ground it stands on
// The entrance: it starts a moment after the flight does and ends as the camera leaves the stage.
constexpr float kEntranceDelay = 0.4f;  // s
constexpr float kTurnTime = 0.3f;       // s to turn or pitch onto the next leg
constexpr float kWheelTurn = 0.42f;     // s a turn while riding

/// The bike that the player rides, its rider seated on it, under `holder` whose +z is the heading.
void posedBike(Object& holder) {
  Object& bike = holder.addChild("Bike");
  // The bike is modelled facing +x.
  bike.setLocal({{0, kAxleHeight, 0}, eng::euler(0, -90, 0)});
  composeShowBike(bike, std::clamp(BikeUpgrade::current_bike, 1, kShopBikes));
}

/// The soft shade under a bike, lying on the ground along its heading.
void groundShade(Object& holder) {
  Object& shade = holder.addChild("BikeShadow");
  shade.setLocal({{0, 0.02f, 0}, eng::euler(90, 0, 0)});
  auto& blob = shade.add<eng::SpriteRenderer>();
  blob.texture = eng::Texture::softSpot();
  blob.size = {0.95f, 2.7f};
  blob.colour = {0.55f, 0.45f, 0.55f, 0.85f};
  blob.blend = eng::Blend::Multiply;
  blob.billboard = false;
}

vec3 heading() { return eng::euler(0, kBikeYaw, 0) * vec3(1, 0, 0); }

}  // namespace

void composeMenuBikes(Object& set, MenuWorld& w) {
  const vec3 onStage = kStage + vec3(0, kStageHeight, 0);
  Object& standing = set.addChild("Menu_Bike");
  standing.setLocal({onStage, eng::lookRotation(heading())});
  posedBike(standing);
  groundShade(standing);
  // Shown once the entrance has ended.
  standing.setActive(false);
  w.Menu_Bike = &standing;

  // Along the high ledge, down the ramp, across the shelf and round onto the stage: each leg a
  // move that takes over from the one before when its delay ends, the bike turning to each leg
  // as it starts, and slowing on the last to stop where the standing bike stands.
  struct Leg {
    vec3 to;
    float time;  // s
    eng::Ease ease;
  };
  const vec3 start{kLedgeEnd - 11, kLedgeTop, kRampLine};
  const Leg legs[] = {
      {{kLedgeEnd - 0.2f, kLedgeTop, kRampLine}, 1.45f, eng::Ease::Linear},
      {{kRampFoot, 0, kRampLine}, 1.3f, eng::Ease::Linear},
      {{kRampFoot + 2.5f, 0, kRampLine}, 0.35f, eng::Ease::Linear},
      {onStage - heading() * 2.4f, 0.5f, eng::Ease::Linear},
      {onStage, 0.9f, eng::Ease::OutQuad},
  };
  Object& riding = set.addChild("Anim_bike");
  riding.setLocal({start, eng::lookRotation(legs[0].to - start)});
  posedBike(riding);
  groundShade(riding);
  w.Anim_bike = &riding;
  float delay = kEntranceDelay;
  vec3 from = start;
  for (const Leg& leg : legs) {
    eng::tween::moveTo(riding, {.position = leg.to, .time = leg.time, .delay = delay, .ease = leg.ease});
    eng::tween::rotateTo(riding, {.rotation = eng::eulerAngles(eng::lookRotation(leg.to - from)),
                                  .time = kTurnTime,
                                  .delay = std::max(0.0f, delay - kTurnTime / 2),
                                  .ease = eng::Ease::InOutQuad});
    delay += leg.time;
    from = leg.to;
  }
  for (const char* wheel : {"FrontWheel", "BackWheel"})
    if (Object* o = riding.findInSubtree(wheel))
      eng::tween::rotateBy(
          *o,
          {.z = -1, .time = kWheelTurn, .ease = eng::Ease::Linear, .loop = eng::Loop::Repeat, .local = true});
}

}  // namespace content::menu
