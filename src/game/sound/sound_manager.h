// SoundManager: the sound service of a scene: its music, four effect channels each with a list of
// clips addressed by index, the level's background and ambience loops, the menu's sound objects and
// the game's two mute switches.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

namespace eng {
class AudioSource;
class AudioClip;
}  // namespace eng

class SoundManager : public eng::Behaviour {
 public:
  using Clips = std::vector<std::shared_ptr<const eng::AudioClip>>;
  using musicStatus = eng::Event<>;

  /// The sound manager of the current scene; empty in a scene without one. The last one created
  /// wins, and nothing clears it when its scene goes.
  static inline eng::Ref<SoundManager> obj;
  /// Music and sounds are muted in this run of the program; never stored.
  static inline bool ismutemusic = false;
  static inline bool ismutesound = false;
  /// Nothing raises it and nothing listens; it is kept for the pages that may.
  static inline musicStatus musicStatusEvent;

  std::vector<eng::Ref<eng::AudioSource>> MUSICSOURCE;  // entry 0 plays the music
  eng::Ref<eng::AudioSource> SORUCE1;                   // interface sounds and result jingles
  eng::Ref<eng::AudioSource> SOURCE2;                   // in-level effects: crash, bomb, save point, fire
  eng::Ref<eng::AudioSource> SOURCE3;                   // a second sound at the level's result
  eng::Ref<eng::AudioSource> SOURCE4;                   // the engine loop
  eng::Ref<eng::AudioSource> Ambiencesound;             // the level's ambience loop
  eng::Ref<eng::AudioSource> Bgsource;                  // the level's background loop
  Clips bg_music_clip;  // 0: the music and the level's background loop; 1: the ambience loop
  Clips source1clips, source2clips, source3clips, source4clips;
  bool PlayMusicDefault = true;  // start the music when the manager is created
  bool PlayMusicLoop = true;

  // The menu's sound objects; one counts only when it is set and carries an audio source.
  eng::Ref<eng::Object> Bangsound;         // played 1.85 s after the manager is created
  eng::Ref<eng::Object> Bikeraisesound;    // the menu bike's rev
  eng::Ref<eng::Object> Bikeidlesound;     // the menu bike's idle
  eng::Ref<eng::Object> Watersplashsound;  // a splash
  eng::Ref<eng::Object> Watersound;        // a water loop
  eng::Ref<eng::Object> Btnsound;          // the 3D menu buttons' click

  /// The volume the level's background loop plays at, under the effects.
  static constexpr float kBackgroundVolume = 0.25f;
  static constexpr float kBangDelay = 1.85f;  // s after creation
  static constexpr float kSplashDelay = 1;    // s

  // Music; each does nothing while music is muted. The delay of PlayBgM is not used.
  void PlayBgM(bool sloop, float _delay);
  void PlayBgM2(bool sloop, float _delay);
  void StopBgM();
  /// Switches every music source on and unmuted, clears the mute and starts the music afresh.
  void EnableMusic();
  /// Sets the mute, and switches every music source off (which stops it) and mutes it.
  void DisableMusic();

  // The level's loops, started unless music is muted; the sounds switch silences them.
  void Playbgsound();
  void Playambience();

  // The channels: each plays that clip of its own list after the delay in seconds, and does
  // nothing while sounds are muted or when the index is outside the list.
  void PlaySource1Clip(int clipindex, float delayy);
  void PlaySource2Clip(int clipindex, float delayy);
  /// The text is not used.
  void PlaySource3Clip(int clipindex, float delayy, const std::string& Empty);
  /// Like playBikeSound, but keeps the loop setting and leaves an engine clip that plays alone.
  void PlaySource4Clip(int clipindex, float delayy);
  /// Puts that engine clip on the engine channel with the loop setting and plays it.
  void playBikeSound(int clipindex, float _delay, bool isloop);
  void stopBikeSound();
  void StopSource2();
  bool IsSource2Playing() const;
  /// The engine channel's playback rate: 1 as recorded, 2 an octave up.
  void setPitch(float _pitch);
  /// Plays nothing.
  void Playbikeclip(int clipindex, float delayy);
  /// Clears the mute, then switches the four channels and the level's two loops on and unmuted;
  /// it starts none of them.
  void EnableSounds();
  /// Sets the mute, then switches the same six sources off (which stops them) and mutes them.
  void DisableSounds();

  // The menu's sounds; each does nothing while music is muted.
  void Bangsoundnow();
  void Buttonclicksound();
  /// The start-up sounds of the first main-menu visit: the rev swells and dies as the idle takes
  /// over, and the water fades in.
  void Raisenow();

 protected:
  void onCreate() override;

 private:
  void playOn(eng::AudioSource* source, const Clips& clips, int index, float delay);
  /// The six sources that the sounds switch covers, in its order; absent ones are left out.
  std::vector<eng::AudioSource*> soundSources() const;
  void laterVisitSounds();
};
