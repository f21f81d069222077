// The menu's pop-ups: their entrances, their openers and their buttons.
#include "game/menus/menu_popups.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/menus/menu_tarnwick.h"
#include "game/progress/player_pref_manager.h"
#include "game/services/plugin_manager.h"

namespace {

/// The share, like-us, login and more-games pages: a slow drop, then the buttons grow in turn.
constexpr PopupEntrance kInvitation{.slideTime = 1.5f, .growTime = 1, .growFirst = 0.5f, .growStep = 0.2f};
// The third button (i = 2) starts at 0.2 + 2 * 0.2 = 0.6 s and is full size at 0.9 s.
constexpr PopupEntrance kProfile{.slideTime = 1, .growTime = 0.3f, .growFirst = 0.2f, .growStep = 0.2f};
// Slide and grow times stay 0, so onEnable skips those two groups and only fades the third, over
// the default 1 s.
constexpr PopupEntrance kSettings{};

}  // namespace

// Plays the entrance whenever the object becomes active, which is why the Open methods need only
// activate it.
void MenuPopup::onEnable() {
  for (const auto& ref : objectsType1) {
    eng::Object* o = ref.get();
    if (!o || entrance_.slideTime <= 0) continue;
    // Ends a tween left from an earlier opening, so that two don't drive the same object.
    eng::tween::stop(*o);
    // With val 1000, an object at y = 40 starts at 1040 and drops back to 40.
    eng::tween::moveFrom(*o, {.y = o->local().position.y + val, .time = entrance_.slideTime, .local = true});
  }
  for (size_t i = 0; i < objectsType2.size(); ++i) {
    eng::Object* o = objectsType2[i].get();
    if (!o || entrance_.growTime <= 0) continue;
    eng::tween::stop(*o);
    eng::tween::scaleFrom(*o, {.scale = eng::vec3(0),
                               .time = entrance_.growTime,
                               .delay = entrance_.growFirst + entrance_.growStep * static_cast<float>(i)});
  }
  for (const auto& ref : objectsType3) {
    eng::Object* o = ref.get();
    if (!o) continue;
    eng::tween::stop(*o);
    eng::tween::fadeFrom(*o, {.alpha = 0, .time = entrance_.fadeTime});
  }
}

void MenuPopup::Close() { object().setActive(false); }

// Close isn't virtual, so this runs MenuPopup's own version even for a page that declares another.
void MenuPopup::closeToMenu() {
  Close();
  if (Menu_Tarnwick* menu = menuScriptRef.get()) menu->Open(0);
}

Settings_Tarnwick::Settings_Tarnwick() : MenuPopup(kSettings) {}

void Settings_Tarnwick::Open() {
  object().setActive(true);
  // Only this page's Open makes this call; leaveList in onDisable is its counterpart.
  UpdatePageStatus();
}

Share_TW::Share_TW() : MenuPopup(kInvitation) {}

void Share_TW::Open() { object().setActive(true); }

void Share_TW::ShareUs() {
  // Stored before the share is handed over, whatever the player then does with it.
  PlayerPrefManager::setIntVal(kSharedKey, 1);
  PluginManager::NativeShare(NativeShare::FACEBOOK);
  after(kBonusDelay, &Share_TW::ShareBonus);
  Close();
}

Profile_TW::Profile_TW() : MenuPopup(kProfile) {}

void Profile_TW::Open() {
  spdlog::debug(" open mgg ");
  object().setActive(true);
}

LikeUs_TW::LikeUs_TW() : MenuPopup(kInvitation) {}

void LikeUs_TW::Open() { object().setActive(true); }

void LikeUs_TW::LikeUs() { PlayerPrefManager::setIntVal(kLikedKey, 1); }

logInPage_TW::logInPage_TW() : MenuPopup(kInvitation) {}

void logInPage_TW::Open() {
  spdlog::debug(" open mgg ");
  object().setActive(true);
}

moreRacingGames_TW::moreRacingGames_TW() : MenuPopup(kInvitation) {}

void moreRacingGames_TW::Open() {
  spdlog::debug(" open mgg ");
  object().setActive(true);
}

// Hides the base Close rather than overriding it: a call through a MenuPopup pointer would leave
// Morebtn as it was.
void moreRacingGames_TW::Close() {
  Morebtn = false;
  MenuPopup::Close();
}

// Repeats closeToMenu's steps because that one would call the base Close and not clear Morebtn.
void moreRacingGames_TW::OpenMenu() {
  Close();
  if (Menu_Tarnwick* menu = menuScriptRef.get()) menu->Open(0);
}
