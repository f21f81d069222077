// The sound manager's operations: the gates of the two mute switches, the channels, the music and
// the level's loops, and the menu's start-up sounds with their volume tweens.
#include "game/sound/sound_manager.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "engine/tween/tween.h"
#include "game/menus/qz_menu.h"
#include "game/names/scene_names.h"

namespace {

/// A menu sound object counts only when it is set and carries an audio source.
eng::AudioSource* menuSound(const eng::Ref<eng::Object>& holder) {
  return holder ? holder->get<eng::AudioSource>() : nullptr;
}

// An unset holder, or one without an audio source, is skipped silently, so callers can name a menu
// sound without testing it first.
void playIfPresent(const eng::Ref<eng::Object>& holder, float delay = 0) {
  if (eng::AudioSource* source = menuSound(holder)) source->playDelayed(delay);
}

// Only sets the source up; the caller starts it. It takes a reference, so the caller must have
// ruled out an absent source first.
void setLoopClip(eng::AudioSource& source, std::shared_ptr<const eng::AudioClip> clip, bool loop) {
  source.clip = std::move(clip);
  source.loop = loop;
}

/// A volume tween of the table of the menu's visits.
struct Fade {
  // True hands the volume to volumeFrom as the value to start at; false hands it to volumeTo as
  // the value to reach.
  bool from;
  float volume;
  float time;   // s
  float delay;  // s
};

void fade(eng::AudioSource& source, const Fade& f) {
  const eng::tween::VolumeArgs args{.volume = f.volume, .time = f.time, .delay = f.delay};
  if (f.from) {
    eng::tween::volumeFrom(source, args);
  } else {
    eng::tween::volumeTo(source, args);
  }
}

// The first visit: the rev swells and dies away while the idle takes over at full volume after
// 2 s and settles at 0.2 after 5 s; the water fades in after 4 s.
constexpr Fade kFirstRaise[] = {{true, 1, 2, 0}, {false, 0, 1, 2}};
constexpr Fade kFirstIdle[] = {{false, 0, 0, 0}, {false, 1, 1, 2}, {false, 0.2f, 1, 5}};
constexpr Fade kFirstWater[] = {{false, 0, 0, 0}, {false, 1, 1, 4}};
// Later visits keep only the settling idle and a quicker fade-in of the water.
constexpr Fade kLaterIdle[] = {{false, 0.2f, 1, 5}};
// Full volume is reached 2 s after the start, against 5 s on the first visit.
constexpr Fade kLaterWater[] = {{false, 0, 0, 0}, {false, 1, 1, 1}};

// All entries are handed over in one pass, so each delay counts from this call and not from the
// end of the entry before it. A null source is accepted because callers pass the result of
// menuSound straight in.
template <size_t N>
void fades(eng::AudioSource* source, const Fade (&table)[N]) {
  if (!source) return;
  for (const Fade& f : table) fade(*source, f);
}

}  // namespace

void SoundManager::onCreate() {
  obj = this;
  if (PlayMusicDefault) PlayBgM(PlayMusicLoop, 0);
  // The music mute is tested when the bang falls due, not here, so muting the music within the
  // 1.85 s still silences it.
  after(kBangDelay, &SoundManager::Bangsoundnow);
  if (!QZ_Menu::isFromNextscene) {
    Raisenow();
  } else {
    laterVisitSounds();
  }
  // A match anywhere in the scene's name is enough, so every scene whose name contains kSceneLevel
  // gets the two loops.
  if (eng::engine().sceneName().find(names::kSceneLevel) != std::string::npos) {
    Playbgsound();
    Playambience();
  }
}

void SoundManager::laterVisitSounds() {
  // Without a mute test, as the later visits always were.
  if (eng::AudioSource* idle = menuSound(Bikeidlesound)) {
    // The idle is only faded here, not started; the water's fade also depends on the idle having a
    // source, while the splash and the water below play either way.
    fades(idle, kLaterIdle);
    fades(menuSound(Watersound), kLaterWater);
  }
  playIfPresent(Watersplashsound, kSplashDelay);
  playIfPresent(Watersound);
}

// Without an idle source the rev, the splash and the water still play, but none of the volume
// tweens is started.
void SoundManager::Raisenow() {
  if (ismutemusic) return;
  playIfPresent(Bikeraisesound);
  if (eng::AudioSource* idle = menuSound(Bikeidlesound)) {
    idle->play();
    fades(menuSound(Bikeraisesound), kFirstRaise);
    fades(idle, kFirstIdle);
    fades(menuSound(Watersound), kFirstWater);
  }
  playIfPresent(Watersplashsound, kSplashDelay);
  // The water starts now, but its table has put the volume at 0, so it runs unheard until its fade
  // begins at 4 s.
  playIfPresent(Watersound);
}

void SoundManager::PlayBgM(bool sloop, float /*_delay*/) {
  // The emptiness tests must stay ahead of the indexing, since entry 0 of an empty list may not be
  // read.
  if (ismutemusic || MUSICSOURCE.empty() || !MUSICSOURCE[0] || bg_music_clip.empty()) return;
  setLoopClip(*MUSICSOURCE[0], bg_music_clip[0], sloop);
  MUSICSOURCE[0]->play();
}

// Uses entry 1 of both lists, so it needs at least two sources and two clips; having its own
// source, it can play alongside PlayBgM.
void SoundManager::PlayBgM2(bool sloop, float _delay) {
  if (ismutemusic || MUSICSOURCE.size() < 2 || !MUSICSOURCE[1] || bg_music_clip.size() < 2) return;
  setLoopClip(*MUSICSOURCE[1], bg_music_clip[1], sloop);
  MUSICSOURCE[1]->playDelayed(_delay);
}

// Stops entry 0 only; music started by PlayBgM2 plays on.
void SoundManager::StopBgM() {
  if (ismutemusic || MUSICSOURCE.empty() || !MUSICSOURCE[0]) return;
  MUSICSOURCE[0]->stop();
}

void SoundManager::EnableMusic() {
  for (auto& source : MUSICSOURCE) {
    if (!source) continue;
    source->setEnabled(true);
    source->mute = false;
  }
  // Must come before PlayBgM, which returns at once while the mute is set. The restart always
  // loops, whatever PlayMusicLoop says, and covers entry 0 only.
  ismutemusic = false;
  PlayBgM(true, 0);
}

// Works on the sources directly, because StopBgM does nothing once the mute is set. The flag is
// static, so the manager of the next scene starts muted too.
void SoundManager::DisableMusic() {
  ismutemusic = true;
  for (auto& source : MUSICSOURCE) {
    if (!source) continue;
    source->setEnabled(false);
    source->mute = true;
  }
}

void SoundManager::Playbgsound() {
  spdlog::info("ismutemusic:={}", ismutemusic);
  if (ismutemusic || !Bgsource || bg_music_clip.empty()) return;
  setLoopClip(*Bgsource, bg_music_clip[0], true);
  // Set on each start, so a volume given to this source beforehand is overwritten. The same clip
  // on MUSICSOURCE keeps that source's own volume.
  Bgsource->volume = kBackgroundVolume;
  Bgsource->play();
}

void SoundManager::Playambience() {
  if (ismutemusic || !Ambiencesound || bg_music_clip.size() < 2) return;
  setLoopClip(*Ambiencesound, bg_music_clip[1], true);
  Ambiencesound->play();
}

void SoundManager::playOn(eng::AudioSource* source, const Clips& clips, int index, float delay) {
  // The shared gate of the four channels. The size is cast to int so that a negative index is
  // compared as a signed number; a list of three clips accepts 0 to 2 and ignores -1 and 3.
  if (ismutesound || !source || index < 0 || index >= static_cast<int>(clips.size())) return;
  source->clip = clips[static_cast<size_t>(index)];
  source->playDelayed(delay);
}

void SoundManager::PlaySource1Clip(int clipindex, float delayy) {
  playOn(SORUCE1.get(), source1clips, clipindex, delayy);
}

void SoundManager::PlaySource2Clip(int clipindex, float delayy) {
  playOn(SOURCE2.get(), source2clips, clipindex, delayy);
}

void SoundManager::PlaySource3Clip(int clipindex, float delayy, const std::string& /*Empty*/) {
  playOn(SOURCE3.get(), source3clips, clipindex, delayy);
}

void SoundManager::PlaySource4Clip(int clipindex, float delayy) {
  // A playing engine clip is left to finish; the request is dropped, not queued.
  if (SOURCE4 && SOURCE4->isPlaying()) return;
  playOn(SOURCE4.get(), source4clips, clipindex, delayy);
}

void SoundManager::playBikeSound(int clipindex, float _delay, bool isloop) {
  // Repeats the tests of playOn because the loop setting is written first: a refused index must
  // not change how the current clip loops.
  if (ismutesound || !SOURCE4 || clipindex < 0 || clipindex >= static_cast<int>(source4clips.size())) return;
  SOURCE4->loop = isloop;
  playOn(SOURCE4.get(), source4clips, clipindex, _delay);
}

void SoundManager::stopBikeSound() {
  if (!ismutesound && SOURCE4) SOURCE4->stop();
}

void SoundManager::StopSource2() {
  if (!ismutesound && SOURCE2) SOURCE2->stop();
}

bool SoundManager::IsSource2Playing() const { return SOURCE2 && SOURCE2->isPlaying(); }

// Not held back by the mute, so the rate is already up to date when sounds come back on.
void SoundManager::setPitch(float _pitch) {
  if (SOURCE4) SOURCE4->pitch = _pitch;
}

void SoundManager::Playbikeclip(int /*clipindex*/, float /*delayy*/) {}

// Absent sources are dropped here, so callers need no null test. The pointers are plain and own
// nothing; fetch a new list for each use rather than keeping one.
std::vector<eng::AudioSource*> SoundManager::soundSources() const {
  std::vector<eng::AudioSource*> sources;
  for (const auto* source : {&SORUCE1, &SOURCE2, &SOURCE3, &SOURCE4, &Bgsource, &Ambiencesound})
    if (*source) sources.push_back(source->get());
  return sources;
}

void SoundManager::EnableSounds() {
  ismutesound = false;
  const auto sources = soundSources();
  for (eng::AudioSource* source : sources) source->setEnabled(true);
  for (eng::AudioSource* source : sources) source->mute = false;
}

void SoundManager::DisableSounds() {
  ismutesound = true;
  const auto sources = soundSources();
  for (eng::AudioSource* source : sources) source->setEnabled(false);
  for (eng::AudioSource* source : sources) source->mute = true;
}

void SoundManager::Bangsoundnow() {
  if (!ismutemusic) playIfPresent(Bangsound);
}

// Follows the music mute, not the sounds mute, as the other menu sounds do.
void SoundManager::Buttonclicksound() {
  if (!ismutemusic) playIfPresent(Btnsound);
}
