// Composing "InGameNew".
#include "content/scenes/in_game_new.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "content/bike/campaign_bike.h"
#include "content/effects/effect_templates.h"
#include "content/levels/campaign_levels.h"
#include "content/pages/level_pages.h"
#include "content/scenes/kept_services.h"
#include "content/scenes/level_sound.h"
#include "content/worlds/world_kit.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "game/level/bike_upgrade.h"
#include "game/level/game_controller.h"
#include "game/level/game_effects.h"
#include "game/level/info_text.h"
#include "game/level/levels_manager.h"
#include "game/menus/select_world.h"
#include "game/names/object_names.h"
#include "game/names/scene_names.h"
#include "game/ride/follow_camera.h"

namespace content {
namespace {

// The view: far enough back to see about a second of track ahead at full speed.
constexpr float kCameraDistance = kRideCameraDistance;
// Used both by the follow camera and by the start position in compose, so a change moves the two
// together.
constexpr float kCameraHeight = 1.5f;  // units above the bike
constexpr float kFieldOfView = kRideFieldOfView;

/// The outfit pictures of a piece by item number - 1, as the shop sells them.
BikeUpgrade::Textures outfit(const char* piece) {
  BikeUpgrade::Textures pictures;
  // File numbers count from 1 and have two digits: for "helmet", index 0 loads
  // textures/helmet_01.png. The size of Textures fixes how many pictures must exist.
  for (size_t i = 0; i < pictures.size(); ++i)
    pictures[i] = eng::resources().texture(fmt::format("textures/{}_{:02d}.png", piece, i + 1));
  return pictures;
}

// The order matters at two points: the bike must be placed before the camera can be set beside it,
// and the hub needs its GameController before the level pages receive it.
void compose(eng::Engine& e) {
  composeKeptServices(e);
  const int world = SelectWorld_TW::selectedWorld;

  eng::Object& camera = e.create("Main Camera");
  composeRideCamera(camera, kFieldOfView);

  eng::Object& hub = e.create("GameController");
  hub.add<GameController>();
  composeLevelSound(e.create("SoundManager"), world);
  auto& effects = e.create("GameEffects").add<GameEffectsControler>();
  effects.particleSystems = {kLevelCompleteEffect};
  effects.stareffparent = &e.instantiate(kStarEffect);

  auto& build = e.create("LevelsManager").add<LevelsManager>();
  const auto names = levelTemplateNames();
  std::vector<std::string>* lists[] = {&build.levels_w1, &build.levels_w2, &build.levels_w3, &build.levels_w4,
                                       &build.levels_w5};
  // The index is the world number less one, so names[0] fills levels_w1. The names may have no
  // more entries than the five lists.
  for (size_t w = 0; w < names.size(); ++w) *lists[w] = names[w];
  // These strings must match the template names that registerInGameNew registers, letter for
  // letter. World 1 lands at index 0 of both lists.
  for (int w = 1; w <= kWorldCount; ++w) {
    build.WorldSky.push_back(fmt::format("World {} Sky", w));
    build.Levels_Bg.push_back(fmt::format("World {} Background", w));
  }

  // levelToLoad counts from 0 and levelLayout from 1, so a value of 0 asks for level 1. The sky
  // and background templates use the same sum, which keeps the scenery and the bike's start on one
  // track.
  const TrackLayout& layout = levelLayout(world, LevelsManager::levelToLoad + 1);
  eng::Object& holder = e.create("BikeParent");
  // Only the bike the shop handed over is built; the display finds it at its number.
  const int chosen = std::clamp(BikeUpgrade::current_bike, 1, kShopBikes);
  eng::Object& bike = e.instantiate(campaignBikeTemplate(chosen), &holder);
  bike.setPosition({layout.start.x, layout.start.y + 0.4f, 0}, eng::Move::Jump);
  dressWheelDust(bike, worldLook(world).dust);
  auto& display = e.create("BikeUpgrade").add<BikeUpgrade>();
  // The list has a slot for each shop bike, but only the chosen one is filled: bike 3 goes to
  // index 2. Code that walks the list must expect empty slots.
  display.bikes.resize(kShopBikes);
  display.bikes[static_cast<size_t>(chosen - 1)] = &bike;
  display.helmets = outfit("helmet");
  display.jackets = outfit("jersey");
  display.pants = outfit("pants");
  // The camera starts where it would settle, not swinging in from the origin.
  camera.setPosition(bike.position() + eng::vec3(-3.8f, kCameraHeight, -kCameraDistance * 0.94f));
  // Turns the camera from where it now stands, so it has to follow both setPosition calls.
  camera.lookAt(bike.position());

  composeLevelPages(e, hub);
}

}  // namespace

// Shared with the editor, which keeps the returned camera for its zoom and gizmo. The component
// belongs to `o`, so the reference is good only as long as `o` lives.
eng::Camera& composeRideCamera(eng::Object& o, float fieldOfView) {
  o.tag = std::string(names::kTagMainCamera);
  auto& cam = o.add<eng::Camera>();
  cam.fieldOfView = fieldOfView;
  cam.nearPlane = 0.5f;
  cam.farPlane = 900;
  // All bits are set but the interface layer's, so this camera draws every layer except that one.
  cam.cullingMask = ~(1u << layers::kUi);
  auto& follow = o.add<SmoothFollowCs>();
  follow.distance = kCameraDistance;
  follow.height = kCameraHeight;
  return cam;
}

void registerInGameNew(eng::Engine& engine) {
  engine.registerScene(std::string(names::kSceneLevel), compose);
  for (int w = 1; w <= kWorldCount; ++w) {
    // Only the world number is captured, by value. levelToLoad is read when the template is built,
    // so a level chosen after registration still gets its own scenery.
    engine.registerTemplate(fmt::format("World {} Sky", w), [w](eng::Object& root) {
      composeWorldSky(root, w, levelLayout(w, LevelsManager::levelToLoad + 1));
    });
    engine.registerTemplate(fmt::format("World {} Background", w), [w](eng::Object& root) {
      composeWorldBackground(root, levelLayout(w, LevelsManager::levelToLoad + 1), w);
    });
  }
}

}  // namespace content
