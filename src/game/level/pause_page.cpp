// Pausing: the clock stops and the game falls silent; closing brings back what was playing.
#include "game/level/pause_page.h"

#include "engine/frame/engine.h"
#include "game/level/game_controller.h"
#include "game/level/level_complete_page.h"
#include "game/menus/loading.h"
#include "game/names/scene_names.h"
#include "game/sound/mute_toggles.h"
#include "game/sound/sound_manager.h"

namespace {

// Freezes the game behind two pages and sets it going again when they close. Enabling either page
// sets the time scale to 0, and either way of closing sets it back to 1, so leaving for another
// scene goes through the page's own close first. The pause page also remembers the mute state
// between its opening and its closing; the exit pop-up hides the ride controls instead.
constexpr const char* kControlsCopy = "UICamera(Controls)(Clone)";

}  // namespace

void Pause_Tarnwick::onEnable() {
  eng::engine().time().setTimeScale(0);
  slideIn(objectsType1, val, 0.5f, true);
  fadeIn(objectsType2, 0.5f, true);
  if (SoundManager* sound = SoundManager::obj.get()) {
    sound->StopBgM();
    sound->stopBikeSound();
  }
}

void Pause_Tarnwick::Open() {
  // The mute flags before the page silences the game, so that closing it restores them.
  musicWasMuted_ = SoundManager::ismutemusic;
  soundsWereMuted_ = SoundManager::ismutesound;
  musicToggle_ = MuteMusic::IsMute;
  soundsToggle_ = MuteSounds::IsMute;
  object().setActive(true);
  // Runs after the page is active; leaveList in Close is its counterpart.
  UpdatePageStatus();
  if (SoundManager* sound = SoundManager::obj.get()) {
    sound->DisableSounds();
    sound->DisableMusic();
  }
}

void Pause_Tarnwick::Close() {
  leaveList();
  object().setActive(false);
  eng::engine().time().setTimeScale(1);
  SoundManager* sound = SoundManager::obj.get();
  // Without a sound manager there is nothing to restore, but the clock is already running again by
  // this point.
  if (!sound) return;
  // A toggle that changed while the page was open wins; otherwise the flag saved by Open decides.
  // With musicToggle_ false and IsMute now true, musicOff is true and the music stays off; with
  // the toggle unchanged and musicWasMuted_ false, EnableMusic runs.
  const bool musicOff = MuteMusic::IsMute != musicToggle_ ? MuteMusic::IsMute : musicWasMuted_;
  const bool soundsOff = MuteSounds::IsMute != soundsToggle_ ? MuteSounds::IsMute : soundsWereMuted_;
  if (!musicOff) sound->EnableMusic();
  if (!soundsOff) sound->EnableSounds();
  sound->playBikeSound(1, 0, true);
}

void Pause_Tarnwick::Replay() {
  // Time scale and sound belong to the whole game, not to the scene, so both are put back before
  // the level loads again.
  Close();
  LevelComplte_Tarnwick::StarCount = 3;
  GameController::savepoint = GameController::kNoSavepoint;
  eng::engine().loadScene(names::kSceneLevel);
}

void Pause_Tarnwick::goHome() {
  Close();
  loading::LoadTheLevel(names::kSceneMainMenu);
}

void Ingameexit::onCreate() {
  obj = this;
  object().setActive(false);
}

void Ingameexit::onEnable() {
  // The lookup by name runs only while the reference is empty; a failed one leaves it empty and is
  // tried again at the next enable.
  if (!Uicontrolobj)
    if (eng::Object* controls = eng::engine().find(kControlsCopy)) Uicontrolobj = controls;
  if (eng::Object* controls = Uicontrolobj.get()) controls->setActive(false);
  UpdatePageStatus();
  eng::engine().time().setTimeScale(0);
}

void Ingameexit::Closeexitpopup() {
  if (eng::Object* controls = Uicontrolobj.get()) controls->setActive(true);
  leaveList();
  object().setActive(false);
  eng::engine().time().setTimeScale(1);
}

void Ingameexit::GotoMenu() {
  Closeexitpopup();
  // Closeexitpopup has just shown the controls again, so they are hidden once more before the hub
  // handles the fail.
  if (eng::Object* controls = Uicontrolobj.get()) controls->setActive(false);
  eng::engine().time().setTimeScale(1);
  if (GameController* hub = GameController::Instance.get()) hub->levelFailed();
}
