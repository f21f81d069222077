// The 3D scenes' HUD: the pause button that shows only while the ride is on, and the pause.
#include "game/level/scene_3d_hud.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/level/finish_blast.h"
#include "game/level/game_controller.h"
#include "game/level/legacy_hud.h"
#include "game/level/level_triggers_3d.h"
#include "game/level/motorcycle_controller.h"
#include "game/level/rider_body_trigger.h"
#include "game/menus/loading.h"
#include "game/names/object_names.h"
#include "game/names/scene_names.h"
#include "game/services/plugin_manager.h"
#include "game/sound/mute_toggles.h"

// Runs the pause cycle of a scene's HUD. A repeating check shows or hides the pause button from
// the static flags that the ride sets, while PauseGame and continueGame switch the page, the clock
// and the audio volume together. The back key chooses between those two by whether the page is
// showing. The shared ispaused flag is static and outlives the scene, so it is cleared here at the
// start.
void Editortarget::onStart() {
  eng::Engine& e = eng::engine();
  if (const eng::Object* start = e.find("Playerpos")) triggercheck::savepos = start->position();
  ispaused = false;
  // Recorded before MovePauseBtnDown can shift the button, because BackToPlace returns to this
  // spot.
  if (const eng::Object* button = pauseBtn.get()) pauseOrgPos = button->position();
  every(kFirstCheck, kCheckEvery, &Editortarget::ShowPauseButton);
}

void Editortarget::onEnable() {
  // The entry lasts as long as the component is enabled; onDisable closes it, so the captured this
  // is not called for a HUD that is switched off.
  backEntry_.open([this] { back(); });
}

void Editortarget::onDisable() { backEntry_.close(); }

void Editortarget::back() {
  const eng::Object* page = PauseObject.get();
  // The page's own state is tested, not ispaused, since the flag can be set while the page is
  // hidden.
  if (page && page->activeSelf())
    continueGame();
  else if (!ispaused)  // the editor's opening move holds it paused, with no page to resume from
    PauseGame();
}

// The repeating check started in onStart calls this, so a change of any flag reaches the button at
// the next check and not at once. One flag that is set is enough to hide it.
void Editortarget::ShowPauseButton() {
  // The campaign bike's finish, which opens its own page, ends the ride as the 3D bike's does.
  if (eng::Object* button = pauseBtn.get())
    button->setActive(!ispaused && !BodyTriggerCs::Islevelcompleted && !Motorcycle_Controller::crash &&
                      !Finishblast::isfinished && !GameController::isLevelCompleted);
}

void Editortarget::PauseGame() {
  eng::Engine& e = eng::engine();
  if (eng::Object* page = PauseObject.get()) page->setActive(true);
  // Set before gamePaused is raised, so that a listener already finds the scene paused.
  ispaused = true;
  e.audio().setVolume(0);
  e.time().setTimeScale(0);
  gamePaused.raise();
}

void Editortarget::continueGame() {
  eng::Engine& e = eng::engine();
  ispaused = false;
  e.time().setTimeScale(1);
  if (eng::Object* page = PauseObject.get()) page->setActive(false);
  // With the music muted, the volume stays at the 0 that PauseGame set.
  if (!MuteMusic::IsMute) e.audio().setVolume(1);
}

void Editortarget::GoHome() {
  // Clears ispaused and restarts the clock first; both would otherwise carry over into the menu
  // scene.
  continueGame();
  loading::LoadTheLevel(names::kSceneMainMenu);
}

void Editortarget::moreGames() { PluginManager::MoreGames(); }

// Stops clock and sound only: no page opens, ispaused keeps its value and gamePaused is not
// raised.
void Editortarget::Pause() {
  eng::Engine& e = eng::engine();
  e.audio().setVolume(0);
  e.time().setTimeScale(0);
}

// The target is taken from the button's current local position, so calls add up: from y 0, one
// finished move ends at 10 and a second at 20. BackToPlace undoes any number of them, as it goes
// to the recorded world position.
void Editortarget::MovePauseBtnDown() {
  if (eng::Object* button = pauseBtn.get())
    eng::tween::moveTo(
        *button,
        {.position = button->local().position + eng::vec3(0, kButtonLift, 0), .time = 0.5f, .local = true});
}

void Editortarget::BackToPlace() {
  if (eng::Object* button = pauseBtn.get())
    eng::tween::moveTo(*button, {.position = pauseOrgPos, .time = 0.5f});
}

void Editortarget::Changeclip() {
  // The camera's music source is switched off first, so that it doesn't play along with the clip
  // on this object.
  if (eng::Object* camera = eng::engine().findWithTag(names::kTagMainCamera))
    if (auto* music = camera->get<eng::AudioSource>()) music->setEnabled(false);
  if (auto* own = object().get<eng::AudioSource>()) {
    own->setEnabled(true);
    own->play();
  }
}

void TimerScript::onStart() {
  if (eng::engine().sceneName() == names::kSceneUserLevels) Leveltarget::ResetTimer();
  BodyTriggerCs::UserCreatedLevelComple = false;
}
