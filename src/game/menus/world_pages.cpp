// The 2D road's world and level pages.
#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/level/levels_manager.h"
#include "game/localisation/localised_text.h"
#include "game/menus/daily_challenge.h"
#include "game/menus/level_selection.h"
#include "game/menus/level_tiles.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"
#include "game/menus/upgrade_page.h"

namespace {

using Objects = std::vector<eng::Ref<eng::Object>>;

/// Each object comes to its place from `rise` px above it (below, when negative).
void moveInFrom(const Objects& objects, float rise, float seconds, float delay) {
  for (const auto& ref : objects)
    if (eng::Object* o = ref.get())
      eng::tween::moveFrom(
          *o, {.y = o->local().position.y + rise, .time = seconds, .delay = delay, .local = true});
}

void fadeInFrom(const Objects& objects, float seconds) {
  for (const auto& ref : objects)
    if (eng::Object* o = ref.get()) eng::tween::fadeFrom(*o, {.alpha = 0, .time = seconds});
}

void stopAll(const Objects& objects) {
  for (const auto& ref : objects)
    if (eng::Object* o = ref.get()) eng::tween::stop(*o);
}

void openMenuPage() {
  if (Menu_Tarnwick* menu = Menu_Tarnwick::instance.get()) menu->Open(0);
}

}  // namespace

void SelectWorld_TW::onEnable() {
  Menu_Tarnwick::IsMultiPlayer = false;
  for (const Objects* group : {&objectsType1, &objectsType2, &objectsType3}) stopAll(*group);
  moveInFrom(objectsType1, val, kDropTime, kDropDelay);
  for (size_t k = 0; k < objectsType2.size(); ++k)
    if (eng::Object* o = objectsType2[k].get())
      eng::tween::scaleFrom(
          *o,
          {.scale = eng::vec3(0), .time = kPopTime, .delay = kDropDelay + kPopStep * static_cast<float>(k)});
  fadeInFrom(objectsType3, kFadeTime);
}

void SelectWorld_TW::Open() { object().setActive(true); }

void SelectWorld_TW::Close() { object().setActive(false); }

void SelectWorld_TW::OpenLevelSelection(int woldNumber) {
  Menu_Tarnwick::IsMultiPlayer = false;
  Close();
  selectedWorld = woldNumber;
  if (LevelSelection_Tarnwick* page = lvlSelection.get()) page->Open();
}

void SelectWorld_TW::OpenMenu() {
  Close();
  openMenuPage();
}

void LevelSelection_Tarnwick::onEnable() {
  moveInFrom(objectsType1, moveValue, kMoveTime, 0);
  moveInFrom(objectsType2, -moveValue, kMoveTime, 0);
  fadeInFrom(objectsType3, kFadeTime);
  DailyChallangePage_TW::isDailyChalLevelPlaying = false;
  showTitle();
}

void LevelSelection_Tarnwick::showTitle() {
  setLanguageText* words = title.get();
  const int world = SelectWorld_TW::selectedWorld;
  if (!words || world < 1 || world > static_cast<int>(titleImgs.size())) return;
  words->txtAttribute = titleImgs[static_cast<size_t>(world - 1)];
  // A title not yet enabled takes its words, and its size, when it is.
  if (words->myIntFontSize > 0) words->setText();
}

void LevelSelection_Tarnwick::Open() {
  for (const auto& o : objs)
    if (o) o->setActive(true);
}

void LevelSelection_Tarnwick::Close() {
  for (const auto& o : objs)
    if (o) o->setActive(false);
}

void LevelSelection_Tarnwick::OpenWorldSelection() {
  Close();
  if (SelectWorld_TW* page = worldSelectionRef.get()) page->Open();
}

void LevelSelection_Tarnwick::OpenMenu() {
  Close();
  openMenuPage();
}

void LevelSelection_Tarnwick::OpenUpgrade() {
  const LevelButtonsCreator_TW* row = levelButtonsCreatorRef.get();
  const LevelSObject* tile = row ? row->tileOf(SelectedLevel) : nullptr;
  spdlog::info("SelectedLevel {} stats {}", SelectedLevel, tile ? tile->isLock : -1);
  // A row without that tile (worlds 3 to 5 have none) leads nowhere.
  if (!tile || tile->isLock == 1) return;
  LevelsManager::levelToLoad = SelectedLevel - 1;
  Close();
  // The upgrade page stands on the 3D menu's stage: the menu shows the stage and turns its camera
  // there, as it does for a level chosen on its own road.
  if (QZ_Menu* menu = QZ_Menu::Obj.get()) {
    menu->GoUpgradePage(SelectedLevel);
    return;
  }
  UpgradePage_Tarnwick* upgrade =
      upgradeScriptRef ? upgradeScriptRef.get() : UpgradePage_Tarnwick::instance.get();
  if (upgrade) upgrade->Open();
}
