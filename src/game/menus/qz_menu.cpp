// The main menu's 3D world: stored progress, the opening flight, the camera's poses and the level
// carousel's drag.
#include "game/menus/qz_menu.h"

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "game/level/level_complete_page.h"
#include "game/level/levels_manager.h"
#include "game/menus/carousel_pages.h"
#include "game/menus/menu_buttons.h"
#include "game/menus/menu_pointer.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/select_world.h"
#include "game/menus/swipe_controls.h"
#include "game/menus/upgrade_page.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"

namespace {

// The opening flight, first visit only.
constexpr float kFirstCut = 3;          // s until the camera cuts to the bike
// With its 1 s delay this glide would end at 5 s, but the cut at 3 s breaks it off after 2 s of
// movement.
constexpr float kFirstFlight = 4;       // s of the glide before it
constexpr float kFirstFlightDelay = 1;  // s
constexpr float kTitleCut = 2;          // s after the first cut, to the title
constexpr float kMenuGlide = 10;        // s of the glide down to the menu's pose
// Shorter than kMenuGlide: ShowMenu stops the glide halfway through its time and jumps to the
// pose.
constexpr float kMenuSettles = 5;       // s until the menu's pose is taken for good
// The level carousel's entrance: the camera comes in from behind along its own z.
constexpr float kLevelsApproach = -25;        // units of local z
constexpr float kLevelsApproachTime = 1.75f;  // s
constexpr float kLevelsApproachDelay = 0.1f;  // s
// The carousel's drag.
constexpr float kTurnPerPx = 0.035f;  // degrees a frame per px the finger moved
// Applied per frame, not per second: after about 14 frames half of the turn is left.
constexpr float kCoasting = 0.95f;    // share of the turn kept each frame without a finger

void show(const eng::Ref<eng::Object>& o, bool shown) {
  if (o) o->setActive(shown);
}

// `lowest` is also the default for a missing key. The clamp lets callers use the result as a
// 1-based number without checking a damaged or outdated save themselves.
int storedWithin(std::string_view key, int lowest, int highest) {
  return std::clamp(PlayerPrefManager::getIntVal(key, lowest), lowest, highest);
}

// Walks the whole tree below `o`, parent before children, and calls the method on each object that
// carries a T; objects without one are passed over but their children are still visited.
template <class T>
void eachIn(eng::Object& o, void (T::*call)()) {
  if (T* t = o.get<T>()) (t->*call)();
  for (const auto& child : o.children()) eachIn(*child, call);
}

}  // namespace

// Takes a 1-based world and pulls one out of range to the nearest end, so world 0 reads world 1's
// entry. The result is at least 1, which ShowLevels relies on when it subtracts 1 for an index.
int QZ_Menu::levelsOpen(int world) {
  const int w = std::clamp(world, 1, kWorlds);
  return storedWithin(StoreManager::LevelsData[static_cast<size_t>(w - 1)], 1, kLevels);
}

int QZ_Menu::worldsOpen() { return storedWithin(PlayerPrefManager::levels_Wa_Unlocked, 1, kWorlds); }

bool QZ_Menu::hasTrack(int world, int level) {
  // An empty list sets no limit. With {8, 3}, world 2 has levels 1 to 3, and world 3 has none.
  if (levelsPerWorld.empty()) return true;
  return world >= 1 && world <= static_cast<int>(levelsPerWorld.size()) && level >= 1 &&
         level <= levelsPerWorld[static_cast<size_t>(world - 1)];
}

int QZ_Menu::shownWorld() { return std::clamp(SelectWorld_TW::selectedWorld, 1, kWorlds); }

void QZ_Menu::StarsStringSet() {
  for (const std::string& key : StoreManager::LevelStarsData) {
    std::string stars = PlayerPrefManager::getStrVal(key, "");
    if (static_cast<int>(stars.size()) >= totallevels) continue;
    // Only the missing tail is filled, so earned stars stay in place: "32" with five levels
    // becomes "32000". CheckstarFun counts a '0' as no stars.
    stars.append(static_cast<size_t>(totallevels) - stars.size(), '0');
    PlayerPrefManager::setStrVal(key, stars);
  }
}

void QZ_Menu::onCreate() {
  StarsStringSet();
  Obj = this;
}

void QZ_Menu::onStart() {
  show(Menu_Set, true);
  // ShowLevels puts the carousel back at this position on each visit, so it is read before
  // ShowLevels can run below.
  if (All_Levels) Lv_posi = All_Levels->position();
  for (const auto* o : {&Levels_water, &All_Levels, &All_Worlds, &Upgrade_Stage}) show(*o, false);
  for (const std::string& key : StoreManager::LevelsData)
    if (!PlayerPrefManager::hasKey(key)) PlayerPrefManager::setIntVal(key, 1);
  if (PlayerPrefManager::hasKey(StoreManager::AllStarCount))
    AllStarCount = PlayerPrefManager::getIntVal(StoreManager::AllStarCount, AllStarCount);
  else
    PlayerPrefManager::setIntVal(StoreManager::AllStarCount, AllStarCount);
  CheckWolrdLock();
  eng::engine().time().setTimeScale(1);
  isLevelSelection = isWorldSelection = false;
  setFieldOfView(kFieldOfView);
  // The flag is static and outlives the scene, so the flight plays once a run. Later visits go
  // straight to the menu, or to the levels after a level's "Next".
  if (isFromNextscene) {
    show(Menu_Bike, true);
    show(Anim_bike, false);
    show(Pipe_Water, false);
    isNextLevelClicked ? ShowLevels() : ShowMenu();
  } else {
    after(kFirstCut, &QZ_Menu::ChangeCam);
    // Menu_Tarnwick::onStart closes its page only while this is still false, so on the first visit
    // it has to run before this line.
    isFromNextscene = true;
    if (Camera && Bike_Cam_pos2)
      eng::tween::moveTo(*Camera, {.position = Bike_Cam_pos2->position(),
                                   .time = kFirstFlight,
                                   .delay = kFirstFlightDelay,
                                   .local = true});
  }
  LevelComplte_Tarnwick::StarCount = 3;
}

void QZ_Menu::ChangeCam() {
  // The opening glide still has time to run; left alone, it would drag the camera off the pose set
  // next.
  stopCamera();
  if (Bike_Cam_pos3) MoveCam(*Bike_Cam_pos3);
  after(kTitleCut, &QZ_Menu::Main_Menu_pos);
}

void QZ_Menu::Main_Menu_pos() {
  show(Anim_bike, false);
  show(Menu_Bike, true);
  // This pose is where the glide in Menu_Final_View starts from, so the jump has to come first.
  if (Title_Cam_pos) MoveCam(*Title_Cam_pos);
  Menu_Final_View();
}

void QZ_Menu::Menu_Final_View() {
  show(Pipe_Water, false);
  if (Camera && MenuPosi) {
    eng::tween::moveTo(*Camera, {.position = MenuPosi->position(), .time = kMenuGlide, .local = true});
    // Only the position glides; the rotation is set straight away, so the camera already faces the
    // menu's way as it moves.
    Camera->setRotation(MenuPosi->rotation());
  }
  // Opens the page that its own onStart closed on the first visit. The static instance stands in
  // when the scene sets no reference.
  if (Menu_Tarnwick* page = MenuReff ? MenuReff.get() : Menu_Tarnwick::instance.get()) page->Open(0);
  show(PlayBtn, true);
  after(kMenuSettles, &QZ_Menu::ShowMenu);
}

void QZ_Menu::ShowMenu() {
  show(Menu_Set, true);
  for (const auto* o : {&All_Worlds, &Upgrade_Stage, &All_Levels, &Levels_water}) show(*o, false);
  stopCamera();
  // Called early, this method would otherwise run a second time when the timer from
  // Menu_Final_View fires.
  cancel(&QZ_Menu::ShowMenu);
  show(PlayBtn, true);
  setFieldOfView(kFieldOfView);
  if (MenuPosi) MoveCam(*MenuPosi);
}

void QZ_Menu::ShowWorlds() {
  // The order matters: this fills the star sums per world, CheckWorld below turns them into the
  // stored count of open worlds, and only then are worldsOpen() and UnlockStarCount read.
  CheckstarFun();
  show(All_Worlds, true);
  for (const auto* o : {&Upgrade_Stage, &All_Levels, &Levels_water, &Menu_Set}) show(*o, false);
  stopCamera();
  // A player who leaves the menu before it settles would be pulled back to it by the pending
  // timer.
  cancel(&QZ_Menu::ShowMenu);
  isLevelSelection = false;
  isWorldSelection = true;
  setFieldOfView(kFieldOfView);
  closeMenuPage();
  if (World_posi) MoveCam(*World_posi);
  CheckWorld();
  if (WolrdSelection::obj) WolrdSelection::obj->Open();
  // The control counts from 0, so with three worlds open it heads for 2.
  if (SwipeControl::mee) SwipeControl::mee->currentValue = worldsOpen() - 1;
  if (TotalStarCount)
    TotalStarCount->text = fmt::format("{} / {}", UnlockStarCount, kWorlds * kLevels * kLevelStars);
}

void QZ_Menu::ShowLevels() {
  for (const auto* o : {&All_Worlds, &Upgrade_Stage, &Menu_Set}) show(*o, false);
  UnlockLevelNo = levelsOpen(SelectWorld_TW::selectedWorld);
  if (WolrdSelection::obj) WolrdSelection::obj->Close();
  isLevelSelection = true;
  isWorldSelection = false;
  show(All_Levels, true);
  show(Levels_water, true);
  if (All_Levels) {
    // Dragging leaves the carousel turned, so each visit resets it and faces the newest open
    // level, whose angles are at UnlockLevelNo - 1.
    All_Levels->setPosition(Lv_posi, eng::Move::Jump);
    All_Levels->setRotation(eng::euler(LevelPosi[static_cast<size_t>(UnlockLevelNo - 1)]), eng::Move::Jump);
  }
  setFieldOfView(kFieldOfView);
  closeMenuPage();
  if (LsCamPosi) MoveCam(*LsCamPosi);
  if (LevelSelection::obj) LevelSelection::obj->Open();
  // The approach ends at the pose the camera holds now, so MoveCam has to come before it.
  if (Camera)
    eng::tween::moveFrom(*Camera, {.z = kLevelsApproach,
                                   .time = kLevelsApproachTime,
                                   .delay = kLevelsApproachDelay,
                                   .ease = eng::Ease::Linear,
                                   .local = true});
  CheckLevels();
  // Used up here, so that the next start of the scene shows the menu unless "Next" is chosen
  // again.
  isNextLevelClicked = false;
}

void QZ_Menu::GoUpgradePage(int LevelNo) {
  show(Upgrade_Stage, true);
  for (const auto* o : {&All_Worlds, &All_Levels, &Levels_water, &Menu_Set}) show(*o, false);
  spdlog::debug("LevelNo:={}", LevelNo);
  // LevelNo counts from 1 and levelToLoad from 0: level 5 is stored as 4.
  LevelsManager::levelToLoad = LevelNo - 1;
  setFieldOfView(kUpgradeFieldOfView);
  if (UpgradePage_Tarnwick* page =
          upgradeScriptRef ? upgradeScriptRef.get() : UpgradePage_Tarnwick::instance.get())
    page->Open();
  if (UPCamPosi) MoveCam(*UPCamPosi);
}

// Cuts to the pose without a glide. It does not stop a running tween, which would go on moving the
// camera, so ShowMenu and ShowWorlds call stopCamera first.
void QZ_Menu::MoveCam(eng::Object& pose) {
  if (!Camera) return;
  Camera->setPosition(pose.position(), eng::Move::Jump);
  Camera->setRotation(pose.rotation(), eng::Move::Jump);
}

void QZ_Menu::CheckLevels() {
  if (All_Levels) eachIn(*All_Levels, &LoadLevel::CheckLocks);
}

void QZ_Menu::CheckWorld() {
  // Brings the stored count of open worlds up to date before the tiles check their locks.
  CheckWolrdLock();
  if (!All_Worlds) return;
  eachIn(*All_Worlds, &selectingWorld::ShowStarsCount);
  eachIn(*All_Worlds, &selectingWorld::CheckLocks);
}

// Each character holds one level's stars, and anything but '1' to '3' adds nothing: "3102" gives
// 6. Each sum is replaced, not added to, so repeated calls do not inflate it.
void QZ_Menu::CheckstarFun() {
  for (int w = 0; w < WdNo; ++w) {
    const std::string stars =
        PlayerPrefManager::getStrVal(StoreManager::LevelStarsData[static_cast<size_t>(w)], "");
    int sum = 0;
    for (int i = 0; i < LvNo && i < static_cast<int>(stars.size()); ++i) {
      const char c = stars[static_cast<size_t>(i)];
      if (c >= '1' && c <= '3') sum += c - '0';
    }
    TotalaStarCount[static_cast<size_t>(w)] = sum;
  }
}

void QZ_Menu::CheckWolrdLock() {
  AllStarCount = 0;
  for (int stars : TotalaStarCount) AllStarCount += stars;
  // A saved game holds no more stars than the campaign has: a count beyond them, or below none,
  // was never saved, and would open every world for good.
  int saved = PlayerPrefManager::getIntVal(StoreManager::SavedGameCoins, 0);
  if (saved < 0 || saved > kWorlds * kLevels * kLevelStars) saved = 0;
  // Saved stars count only when they exceed the earned ones, and are then added: 40 earned with 50
  // saved gives 90, with 30 saved it stays 40.
  UnlockStarCount = saved > AllStarCount ? saturatingAdd(AllStarCount, saved) : AllStarCount;
  // Runs from the last world down and stops at the first threshold met; without the break a lower
  // world would overwrite it. World 1 has no test, and if no threshold is met the stored value is
  // left as it is.
  for (int w = kWorlds; w >= 2; --w) {
    if (UnlockStarCount >= unlockWorld[static_cast<size_t>(w - 1)]) {
      PlayerPrefManager::setIntVal(PlayerPrefManager::levels_Wa_Unlocked, w);
      break;
    }
  }
  spdlog::debug("AllStarCount--------{} =:levels_Wa_Unlocked:==={}", AllStarCount,
                PlayerPrefManager::getIntVal(PlayerPrefManager::levels_Wa_Unlocked, 1));
}

void QZ_Menu::onFrame() {
  if (isLevelSelection || isWorldSelection) dragCarousel();
}

void QZ_Menu::dragCarousel() {
  const FirstPointer finger = FirstPointer::read(object().engine().input());
  if (finger.down) {
    onpress = true;
    // Holds the finger's x, despite the name. On the frame of the press the difference below is
    // therefore 0, which halts a carousel that is still coasting.
    inity = finger.position.x;
  }
  if (finger.up) {
    onpress = false;
    // The release frame also passes through the else branch below, so the turn is damped twice, to
    // about 0.90 of its value.
    offset *= kCoasting;
  }
  if (onpress) {
    ydiff = finger.position.x - inity;
    inity = finger.position.x;
    // The turn follows this frame's movement alone: 20 px gives 0.7 degrees, and a finger held
    // still gives 0.
    offset = ydiff * kTurnPerPx;
  } else {
    offset *= kCoasting;
  }
  if (isLevelSelection && All_Levels)
    All_Levels->setLocalRotation(All_Levels->local().rotation * eng::euler(0, offset, 0));
  // Tested for both carousels, though only the level one is turned here, so a quick enough drag in
  // either direction clears directClick in world selection too.
  if (offset > kDragTurn || offset < -kDragTurn) directClick = false;
}

void QZ_Menu::stopCamera() {
  if (Camera) eng::tween::stop(*Camera);
}

void QZ_Menu::setFieldOfView(float degrees) {
  // Without a camera object, or a Camera on it, the field of view is left alone.
  if (eng::Camera* lens = Camera ? Camera->get<eng::Camera>() : nullptr) lens->fieldOfView = degrees;
}

void QZ_Menu::closeMenuPage() {
  if (Menu_Tarnwick::instance) Menu_Tarnwick::instance->Close();
}
