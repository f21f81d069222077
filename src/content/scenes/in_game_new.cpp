// Composing "InGameNew".
#include "content/scenes/in_game_new.h"

#include "content/levels/campaign_levels.h"
#include "content/pages/level_pages.h"
#include "content/scenes/kept_services.h"
#include "content/worlds/world_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "game/level/bike_upgrade.h"
#include "game/level/game_controller.h"
#include "game/level/game_effects.h"
#include "game/level/levels_manager.h"
#include "game/menus/select_world.h"
#include "game/ride/follow_camera.h"
#include "game/sound/sound_manager.h"
#include "game/track/contact_names.h"

namespace content {
namespace {

// The view: far enough back to see about a second of track ahead at full speed.
constexpr float kCameraDistance = 11;  // units behind the bike
constexpr float kCameraHeight = 1.5f;  // units above it
constexpr float kFieldOfView = 50;     // degrees, vertical

/// The level's sound service: its effects channel (clip 1 the crash) and the engine channel.
void composeSound(eng::Object& o) {
  auto& sound = o.add<SoundManager>();
  sound.SOURCE2 = &o.addChild("Effects").add<eng::AudioSource>();
  sound.SOURCE4 = &o.addChild("Engine").add<eng::AudioSource>();
  sound.source2clips = {eng::AudioClip::load("sounds/landing.ogg"), eng::AudioClip::load("sounds/crash.ogg")};
  sound.source4clips = {nullptr, eng::AudioClip::load("sounds/engine_loop.ogg")};
}

/// The outfit pictures of each item number; the shop's other items come with their art.
BikeUpgrade::Textures outfit(const char* piece) {
  BikeUpgrade::Textures pictures;
  pictures.fill(eng::resources().texture(std::string("textures/") + piece + "_01.png"));
  return pictures;
}

void compose(eng::Engine& e) {
  composeKeptServices(e);
  const int world = SelectWorld_TW::selectedWorld;

  eng::Object& camera = e.create("Main Camera");
  camera.tag = std::string(names::kTagMainCamera);
  auto& cam = camera.add<eng::Camera>();
  cam.fieldOfView = kFieldOfView;
  cam.nearPlane = 0.5f;
  cam.farPlane = 900;
  cam.cullingMask = ~(1u << layers::kUi);
  auto& follow = camera.add<SmoothFollowCs>();
  follow.distance = kCameraDistance;
  follow.height = kCameraHeight;

  eng::Object& hub = e.create("GameController");
  hub.add<GameController>();
  composeSound(e.create("SoundManager"));
  auto& effects = e.create("GameEffects").add<GameEffectsControler>();
  effects.particleSystems = {"LevelCompleteEffect"};

  auto& build = e.create("LevelsManager").add<LevelsManager>();
  const auto names = levelTemplateNames();
  std::vector<std::string>* lists[] = {&build.levels_w1, &build.levels_w2, &build.levels_w3, &build.levels_w4,
                                       &build.levels_w5};
  for (size_t w = 0; w < names.size(); ++w) *lists[w] = names[w];
  build.WorldSky = {"World 1 Sky"};
  build.Levels_Bg = {"World 1 Background"};

  const TrackLayout& layout = levelLayout(world, LevelsManager::levelToLoad + 1);
  eng::Object& holder = e.create("BikeParent");
  eng::Object& bike = e.instantiate("CampaignBike1", &holder);
  bike.setPosition({layout.start.x, layout.start.y + 0.4f, 0}, eng::Move::Jump);
  auto& display = e.create("BikeUpgrade").add<BikeUpgrade>();
  display.bikes = {&bike};
  display.helmets = outfit("helmet");
  display.jackets = outfit("jersey");
  display.pants = outfit("pants");
  // The camera starts where it would settle, not swinging in from the origin.
  camera.setPosition(bike.position() + eng::vec3(-3.8f, kCameraHeight, -kCameraDistance * 0.94f));
  camera.lookAt(bike.position());

  composeLevelPages(e, hub);
}

void composeCelebration(eng::Object&) {}

}  // namespace

void registerInGameNew(eng::Engine& engine) {
  engine.registerScene("InGameNew", compose);
  engine.registerTemplate("World 1 Sky", [](eng::Object& root) { composeWorldSky(root, 1); });
  engine.registerTemplate("World 1 Background", [](eng::Object& root) {
    composeWorldBackground(root, levelLayout(1, LevelsManager::levelToLoad + 1), 1);
  });
  engine.registerTemplate("LevelCompleteEffect", composeCelebration);
}

}  // namespace content
