// Composing the sound service of a ridden scene.
#include "content/scenes/level_sound.h"

#include <string>

#include <fmt/format.h>

#include "content/worlds/world_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "game/ride/engine_revs.h"
#include "game/sound/audio_manager.h"
#include "game/sound/sound_manager.h"

namespace content {
namespace {

// How loud each of the level's channels plays: the music and ambience under the engine, the
// engine under the effects, so that nothing clips when everything sounds at once.
constexpr float kInterfaceVolume = 0.45f;
constexpr float kEffectsVolume = 0.6f;
constexpr float kResultVolume = 0.35f;
constexpr float kEngineVolume = 0.3f;
constexpr float kAmbienceVolume = 0.4f;
constexpr float kJingleVolume = 0.45f;

std::shared_ptr<const eng::AudioClip> clip(std::string_view name) { return soundClip(name); }

eng::AudioSource& speaker(eng::Object& parent, std::string name, float volume) {
  return parent.addChild(std::move(name)).add<eng::AudioSource>(eng::AudioSettings{.volume = volume});
}

}  // namespace

std::shared_ptr<const eng::AudioClip> soundClip(std::string_view name) {
  return eng::AudioClip::load("sounds/" + std::string(name) + ".ogg");
}

void composeLevelSound(eng::Object& o, int world) {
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

}  // namespace content
