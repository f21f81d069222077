// The 3D menu's buttons and tiles: what each press does, the locks and stars of the tiles.
#include "game/menus/menu_buttons.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "game/localisation/language_setup.h"
#include "game/menus/carousel_pages.h"
#include "game/menus/menu_pointer.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"
#include "game/menus/upgrade_page.h"
#include "game/names/scene_names.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"
#include "game/progress/upgrade_shop.h"
#include "game/sound/sound_manager.h"

namespace {

constexpr std::string_view kLockName = "Lock_N_Unlock";
constexpr std::array<std::string_view, 3> kStarNames = {"Star1", "Star2", "Star3"};
// The lock's poses: closed it shows its face turned over, open its back.
const eng::vec3 kLockedEuler{0, 0, 180};  // degrees
const eng::vec3 kOpenEuler{0, 180, 0};    // degrees
constexpr float kOpenTurnX = 180;         // degrees about x that the newest level's lock turns to
constexpr int kWorldStars = QZ_Menu::kLevels * QZ_Menu::kLevelStars;
/// What the locked world's text says where the language table lacks it.
constexpr std::string_view kUnlockWithEnglish = "Unlock with_{0} Stars";
constexpr std::string_view kCountSlot = "{0}";

struct ButtonAction {
  std::string_view name;
  bool clicks;
  bool enter;  // the Enter key presses it, as the main action of its view
  void (*act)(eng::Object& button);
};

const std::array<ButtonAction, 5> kButtons = {{
    {"playBtn", true, true,
     [](eng::Object&) {
       if (QZ_Menu::Obj) QZ_Menu::Obj->ShowWorlds();
     }},
    {"Ride", true, true,
     [](eng::Object& b) {
       if (UpgradePage_Tarnwick::instance) UpgradePage_Tarnwick::instance->GotoLevel(b);
     }},
    {"Next_Bike", true, false,
     [](eng::Object&) {
       if (UpgradeController_TW::obj) UpgradeController_TW::obj->NextItem();
     }},
    {"Prev_Bike", true, false,
     [](eng::Object&) {
       if (UpgradeController_TW::obj) UpgradeController_TW::obj->PrevItem();
     }},
    {"Wrld_Back", false, false,
     [](eng::Object&) {
       // The world carousel's page goes with it, as its own back does: left open, its banner
       // would stay over the menu.
       if (WolrdSelection::obj) WolrdSelection::obj->Close();
       if (QZ_Menu::Obj) QZ_Menu::Obj->ShowMenu();
       if (LevelSelection::obj && LevelSelection::obj->menuScriptRef)
         LevelSelection::obj->menuScriptRef->Open(0);
     }},
}};

const ButtonAction* buttonNamed(std::string_view name) {
  const auto it = std::ranges::find(kButtons, name, &ButtonAction::name);
  return it == kButtons.end() ? nullptr : &*it;
}

}  // namespace

std::optional<int> tileNumber(std::string_view name) {
  const size_t bar = name.find('_');
  if (bar == std::string_view::npos) return std::nullopt;
  int n = 0;
  const char* first = name.data() + bar + 1;
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(first, last, n);
  if (error != std::errc{} || end == first) return std::nullopt;
  return n;
}

void OnMouseDowns::onStart() {
  // The key stands for a finger on the button, so a pop-up in front of it takes the key as well.
  if (const ButtonAction* b = buttonNamed(object().name()); b && b->enter)
    object().engine().input().bindKeys(object(), {eng::Key::Enter});
}

void OnMouseDowns::onPress(const eng::Pointer&) {
  QZ_Menu::directClick = true;
  const ButtonAction* b = buttonNamed(object().name());
  if (!b) return;
  if (b->clicks && SoundManager::obj) SoundManager::obj->Buttonclicksound();
  b->act(object());
}

void CarouselTile::onPress(const eng::Pointer&) { QZ_Menu::directClick = true; }

void CarouselTile::onRelease(const eng::Pointer&) {
  if (object().name().starts_with(kind()) && !isLocked) after(kTapWait, &CarouselTile::AfterMouseUp);
}

void CarouselTile::AfterMouseUp() {
  if (QZ_Menu::directClick) act();
}

void LoadLevel::onCreate() {
  // Taken when made rather than at the first start, because the carousel refreshes its tiles as
  // soon as it shows them.
  if (object().name().starts_with(kind()) && !isLocked) clevel = tileNumber(object().name()).value_or(0);
}

void LoadLevel::onEnable() { QZ_Menu::lvlUnlockSetupEvent.subscribe(*this, &LoadLevel::unlockSetup); }

void LoadLevel::onDisable() { QZ_Menu::lvlUnlockSetupEvent.unsubscribe(*this, &LoadLevel::unlockSetup); }

void LoadLevel::unlockSetup() {
  CheckLocks();
  starSetupFun();
}

void LoadLevel::starSetupFun() {
  const std::string stars = PlayerPrefManager::getStrVal(
      StoreManager::LevelStarsData[static_cast<size_t>(QZ_Menu::shownWorld() - 1)], "");
  const bool counted = clevel >= 1 && clevel <= QZ_Menu::totallevels;
  const char c =
      counted && clevel <= static_cast<int>(stars.size()) ? stars[static_cast<size_t>(clevel - 1)] : '0';
  StarCount = counted && c >= '1' && c <= '3' ? c - '0' : 0;
  for (const auto& child : object().children()) {
    for (size_t k = 0; k < kStarNames.size(); ++k)
      if (child->name() == kStarNames[k]) child->setActive(static_cast<int>(k) < StarCount);
  }
}

void LoadLevel::CheckLocks() {
  starSetupFun();
  const int open = QZ_Menu::levelsOpen(QZ_Menu::shownWorld());
  isLocked = (clevel > open && clevel != 1) || !QZ_Menu::hasTrack(QZ_Menu::shownWorld(), clevel);
  eng::Object* lock = object().find(kLockName);
  if (!lock) return;
  const bool newest = QZ_Menu::isNextLevelClicked && clevel != 1 && clevel == open && open < QZ_Menu::kLevels;
  if (isLocked) {
    lock->setLocalRotation(eng::euler(kLockedEuler), eng::Move::Jump);
  } else if (newest) {
    // It turns from closed, as the player last saw it, so that it ends in the open pose.
    lock->setLocalRotation(eng::euler(kLockedEuler), eng::Move::Jump);
    eng::tween::rotateTo(*lock, {.x = kOpenTurnX, .time = kLockTurn, .delay = kLockTurnDelay, .local = true});
  } else {
    lock->setLocalRotation(eng::euler(kOpenEuler), eng::Move::Jump);
  }
}

void LoadLevel::act() {
  if (LevelSelection::obj) LevelSelection::obj->Close();
  if (QZ_Menu::Obj) QZ_Menu::Obj->GoUpgradePage(clevel);
}

void selectingWorld::onCreate() {
  if (object().name().starts_with(kind()) && !isLocked) WorldNo = tileNumber(object().name()).value_or(0);
}

void selectingWorld::onEnable() {
  QZ_Menu::WorldlUnlockSetupEvent.subscribe(*this, &selectingWorld::CheckLocks);
}

void selectingWorld::onDisable() {
  QZ_Menu::WorldlUnlockSetupEvent.unsubscribe(*this, &selectingWorld::CheckLocks);
}

void selectingWorld::ShowStarsCount() {
  if (!Star_text) return;
  const auto entry = static_cast<size_t>(std::clamp(WorldNo, 1, QZ_Menu::kWorlds) - 1);
  const int needed = QZ_Menu::unlockWorld[entry];
  // The two-line unlock text is drawn smaller; a count shown later in this visit takes back the
  // size that the scene gave it.
  if (!countSize_) countSize_ = Star_text->characterSize;
  if (WorldNo == 1 || QZ_Menu::AllStarCount >= needed) {
    Star_text->characterSize = *countSize_;
    const int counted = QZ_Menu::Obj ? QZ_Menu::Obj->TotalaStarCount[entry] : 0;
    Star_text->text = fmt::format("{}/{}", counted, kWorldStars);
    return;
  }
  std::string wording = languageSetup::text("unlockwith");
  if (wording.empty()) wording = kUnlockWithEnglish;
  std::ranges::replace(wording, '_', '\n');
  if (const size_t slot = wording.find(kCountSlot); slot != std::string::npos)
    wording.replace(slot, kCountSlot.size(), std::to_string(needed));
  Star_text->text = std::move(wording);
  Star_text->characterSize = kUnlockCharacterSize;
}

void selectingWorld::CheckLocks() {
  isLocked = QZ_Menu::worldsOpen() < WorldNo && WorldNo != 1;
  if (eng::Object* lock = object().find(kLockName)) lock->setActive(isLocked);
}

void selectingWorld::act() {
  SelectWorld_TW::selectedWorld = WorldNo;
  if (QZ_Menu::Obj) QZ_Menu::Obj->ShowLevels();
}

void retey::onPress(const eng::Pointer&) {
  spdlog::debug("click.............");
  spdlog::debug("click");
  eng::engine().loadScene(names::kSceneMainMenu);
}

void Gotolevel::onFrame() {
  const FirstPointer finger = FirstPointer::read(object().engine().input());
  if (!finger.down) return;
  const eng::RayHit3D hit = hitUnder(Cam.get(), finger.position, kReach);
  if (!hit || !hit.object || hit.object->name().find("Level") == std::string::npos) return;
  spdlog::debug("i value {}", tileNumber(hit.object->name()).value_or(0));
}
