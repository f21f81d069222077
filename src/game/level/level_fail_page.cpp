// The fail page: its entrance, its caption and jingle, and the taps on its buttons.
#include "game/level/level_fail_page.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "game/level/game_controller.h"
#include "game/level/skip_level_page.h"
#include "game/localisation/language_setup.h"
#include "game/menus/loading.h"
#include "game/menus/qz_menu.h"
#include "game/names/scene_names.h"
#include "game/services/plugin_manager.h"
#include "game/sound/audio_manager.h"

namespace {

constexpr float kBackgroundDelay = 0.5f;  // s before the page's background shows
constexpr float kTapDelay = 0.1f;         // s before taps count, so the crash's own tap can't replay
// A tapped button jumps to 1.2 times its scale and shrinks back over 0.3 s.
constexpr float kTapGrowth = 1.2f;

}  // namespace

// Activation resets what an earlier showing left behind: the background is hidden until Enablebg,
// and retryReady is false until its own short delay has passed.
void Levelfail::onEnable() {
  if (eng::Object* bg = Bg.get()) bg->setActive(false);
  after(kBackgroundDelay, &Levelfail::Enablebg);
  if (auto* source = object().get<eng::AudioSource>()) source->play();
  if (eng::Object* pause = pauseBtn.get()) pause->setActive(false);
  if (eng::Object* skip = skipOffer.get()) skip->setActive(SkipLevel_TW::worthSkipping());
  retryReady = false;
  after(kTapDelay, &Levelfail::MakeretryReadyTrue);
  UpdatePageStatus();
  // backClose leaves for the menu only while this status stands.
  if (GameController* hub = GameController::Instance.get()) hub->Gamestatus = GameController::kLevelFail;
}

void Levelfail::Enablebg() {
  if (eng::Object* bg = Bg.get()) bg->setActive(true);
}

// Each new touch is matched by the name of the widget it hits, so renaming one of these three
// buttons in the scene would make it dead. Held or moving touches are skipped, which gives one
// action per press.
void Levelfail::onFrame() {
  if (!retryReady) return;
  for (const eng::Pointer& p : eng::engine().input().touches()) {
    if (p.phase != eng::TouchPhase::Began) continue;
    eng::ui::Widget* hit = eng::engine().ui().hit(p.position);
    if (!hit) continue;
    eng::Object& button = hit->object();
    const std::string& name = button.name();
    if (name != "Home" && name != "Levelreplay" && name != "Moregames") continue;
    eng::tween::scaleFrom(button, {.scale = button.local().scale * kTapGrowth, .time = 0.3f});
    // Without a panel, home and replay still animate but do nothing else; more games works without
    // it.
    LevelFail_Tarnwick* panel = levelFail_TWRef.get();
    if (name == "Home") {
      spdlog::info("GO home");
      if (panel) panel->GoHome();
    } else if (name == "Levelreplay") {
      if (panel) panel->Replay();
    } else {
      PluginManager::MoreGames();
      if (GameController* hub = GameController::Instance.get()) hub->Gamestatus = "Moregames";
    }
    // One button per frame: a second finger landing in the same frame must not start another
    // action on top of a scene load.
    return;
  }
}

// Works in two steps like the complete page's: when the status is "Moregames", the first press
// restores the fail status and the next one goes to the menu.
void Levelfail::backClose() {
  GameController* hub = GameController::Instance.get();
  if (hub && hub->Gamestatus == GameController::kLevelFail) loading::LoadTheLevel(names::kSceneMainMenu);
  if (hub) hub->Gamestatus = GameController::kLevelFail;
  QZ_Menu::isNextLevelClicked = true;
}

void LevelFail_Tarnwick::onEnable() {
  // Put back before the entrance starts, so the page does not come in at whatever time scale the
  // crash left.
  eng::engine().time().setTimeScale(1);
  slideIn(objectsType1, val, 0.5f);
  popIn(objectsType2, 1.0f, 0.5f, 0.2f);
  if (eng::ui::Text* caption = textToShow.get(); caption && !failText.empty())
    caption->text = languageSetup::localised(
        failText[static_cast<size_t>(eng::engine().random().range(0, static_cast<int>(failText.size())))]);
  if (Audiomanger* jingles = Audiomanger::Obj.get()) jingles->Levelfailsound();
}

// The reload leaves the save point as it is. After a final fail WantedLevelFail has already
// cleared it; on the way through GameController::ResetLevel it can still be set.
void LevelFail_Tarnwick::Replay() {
  Close();
  eng::engine().loadScene(eng::engine().sceneName());
}

void LevelFail_Tarnwick::GoHome() { loading::LoadTheLevel(names::kSceneMainMenu); }

void LevelFail_Tarnwick::Close() {
  object().setActive(false);
  eng::engine().time().setTimeScale(1);
}

void LevelFail_Tarnwick::Open() { object().setActive(true); }
