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
#include "content/worlds/world_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "game/level/bike_upgrade.h"
#include "game/level/game_controller.h"
#include "game/level/game_effects.h"
#include "game/level/info_text.h"
#include "game/level/levels_manager.h"
#include "game/menus/select_world.h"
#include "game/ride/engine_revs.h"
#include "game/ride/follow_camera.h"
#include "game/sound/audio_manager.h"
#include "game/sound/sound_manager.h"
#include "game/track/contact_names.h"

namespace content {
namespace {

// The view: far enough back to see about a second of track ahead at full speed.
constexpr float kCameraDistance = kRideCameraDistance;
constexpr float kCameraHeight = 1.5f;  // units above the bike
constexpr float kFieldOfView = kRideFieldOfView;

// How loud each of the level's channels plays: the music and ambience under the engine, the
// engine under the effects, so that nothing clips when everything sounds at once.
constexpr float kInterfaceVolume = 0.45f;
constexpr float kEffectsVolume = 0.6f;
constexpr float kResultVolume = 0.35f;
constexpr float kEngineVolume = 0.3f;
constexpr float kAmbienceVolume = 0.4f;
constexpr float kJingleVolume = 0.45f;

std::shared_ptr<const eng::AudioClip> clip(std::string_view name) {
  return eng::AudioClip::load("sounds/" + std::string(name) + ".ogg");
}

eng::AudioSource& speaker(eng::Object& parent, std::string name, float volume) {
  return parent.addChild(std::move(name)).add<eng::AudioSource>(eng::AudioSettings{.volume = volume});
}

/// The level's sound service with every channel, its clips at the indices that the ride, the
/// track and the pages play them by, the world's tune and ambience, the engine's revs and the
/// jingles.
void composeSound(eng::Object& o, int world) {
  auto& sound = o.add<SoundManager>();
  // The tune is both the music and the level's background loop: one source plays it, under the
  // effects, where two would play it twice over.
  auto& music = speaker(o, "Music", SoundManager::kBackgroundVolume);
  sound.MUSICSOURCE = {&music};
  sound.Bgsource = &music;
  // The sounds switch turns the ambience off, which stops it, and on again, which starts nothing:
  // the source itself picks its loop up again as it comes back on, after a pause say.
  auto& ambience = speaker(o, "Ambience", kAmbienceVolume);
  ambience.playOnEnable = true;
  sound.Ambiencesound = &ambience;
  const std::string_view place = kWorldNames[worldIndex(world)];
  sound.bg_music_clip = {clip(fmt::format("{}_tune", place)), clip(fmt::format("{}_ambience", place))};

  sound.SORUCE1 = &speaker(o, "Interface", kInterfaceVolume);
  sound.source1clips = {clip("level_complete"), clip("level_fail")};
  sound.SOURCE2 = &speaker(o, "Effects", kEffectsVolume);
  // Indices 4 and 5 have no caller in the level and stay empty.
  sound.source2clips = {clip("landing"), clip("crash"),      clip("skid"), clip("coin"),       nullptr,
                        nullptr,         clip("save_chime"), clip("bomb"), clip("fire_whoosh")};
  sound.SOURCE3 = &speaker(o, "Result", kResultVolume);
  sound.source3clips = {clip("coin")};
  sound.SOURCE4 = &speaker(o, "Engine", kEngineVolume);
  sound.source4clips = {clip("bike_rev"), clip("engine_loop")};
  o.addChild("EngineRevs").add<EngineRevs>();

  eng::Object& jingles = o.addChild("Jingles");
  jingles.add<eng::AudioSource>(eng::AudioSettings{.volume = kJingleVolume});
  // The result jingles play on the interface channel as the level ends; the pages add their own
  // lighter sounds as they open, rather than the same jingle a moment later.
  jingles.add<Audiomanger>().Allclips = {clip("level_start"), nullptr, nullptr, clip("page_open"),
                                         clip("reward_sparkle")};
}

/// The outfit pictures of a piece by item number - 1, as the shop sells them.
BikeUpgrade::Textures outfit(const char* piece) {
  BikeUpgrade::Textures pictures;
  for (size_t i = 0; i < pictures.size(); ++i)
    pictures[i] = eng::resources().texture(fmt::format("textures/{}_{:02d}.png", piece, i + 1));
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
  composeSound(e.create("SoundManager"), world);
  auto& effects = e.create("GameEffects").add<GameEffectsControler>();
  effects.particleSystems = {kLevelCompleteEffect};
  effects.stareffparent = &e.instantiate(kStarEffect);

  auto& build = e.create("LevelsManager").add<LevelsManager>();
  const auto names = levelTemplateNames();
  std::vector<std::string>* lists[] = {&build.levels_w1, &build.levels_w2, &build.levels_w3, &build.levels_w4,
                                       &build.levels_w5};
  for (size_t w = 0; w < names.size(); ++w) *lists[w] = names[w];
  for (int w = 1; w <= kWorldCount; ++w) {
    build.WorldSky.push_back(fmt::format("World {} Sky", w));
    build.Levels_Bg.push_back(fmt::format("World {} Background", w));
  }

  const TrackLayout& layout = levelLayout(world, LevelsManager::levelToLoad + 1);
  eng::Object& holder = e.create("BikeParent");
  // Only the bike the shop handed over is built; the display finds it at its number.
  const int chosen = std::clamp(BikeUpgrade::current_bike, 1, kShopBikes);
  eng::Object& bike = e.instantiate(campaignBikeTemplate(chosen), &holder);
  bike.setPosition({layout.start.x, layout.start.y + 0.4f, 0}, eng::Move::Jump);
  dressWheelDust(bike, worldLook(world).dust);
  auto& display = e.create("BikeUpgrade").add<BikeUpgrade>();
  display.bikes.resize(kShopBikes);
  display.bikes[static_cast<size_t>(chosen - 1)] = &bike;
  display.helmets = outfit("helmet");
  display.jackets = outfit("jersey");
  display.pants = outfit("pants");
  // The camera starts where it would settle, not swinging in from the origin.
  camera.setPosition(bike.position() + eng::vec3(-3.8f, kCameraHeight, -kCameraDistance * 0.94f));
  camera.lookAt(bike.position());

  composeLevelPages(e, hub);
}

}  // namespace

void registerInGameNew(eng::Engine& engine) {
  engine.registerScene("InGameNew", compose);
  for (int w = 1; w <= kWorldCount; ++w) {
    engine.registerTemplate(fmt::format("World {} Sky", w), [w](eng::Object& root) {
      composeWorldSky(root, w, levelLayout(w, LevelsManager::levelToLoad + 1));
    });
    engine.registerTemplate(fmt::format("World {} Background", w), [w](eng::Object& root) {
      composeWorldBackground(root, levelLayout(w, LevelsManager::levelToLoad + 1), w);
    });
  }
}

}  // namespace content
