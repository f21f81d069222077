// The user-level pages: their entrances, the road from the hub to the editor, and the list of
// levels made on this device.
#include "game/editor/user_level_pages.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/classic/classic_menu.h"
#include "game/editor/level_parser.h"
#include "game/editor/user_level_items.h"
#include "game/menus/loading.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/select_world.h"
#include "game/names/scene_names.h"
#include "game/progress/player_pref_manager.h"

namespace {

// Moves the player between the pages by hiding one and showing the next, and fills two lists from
// the level ids and per-level values kept in preferences. The hub leads to the created levels,
// from there to the new-level page, which stores the creator's name and length choice and then
// loads the editor scene. Each list fills its rows on the first call after its onCreate, which
// clears the static flag that makeRows sets. A stored flag shared by two pages makes the tutorial
// prompt appear once.
constexpr std::string_view kTutorialShown = "Onceshow";
constexpr float kGrowTime = 0.5f, kGrowFirst = 0.3f, kGrowStep = 0.2f;  // s
constexpr float kRiseTime = 0.5f, kRiseStep = 0.3f, kFadeTime = 1;      // s

eng::Preferences& store() { return eng::engine().prefs(); }

void show(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* object = o.get()) object->setActive(on);
}

// An absent key reads as "false"; any other stored text counts as shown.
bool tutorialShown() { return store().getString(kTutorialShown, "false") != "false"; }

}  // namespace

// Each tween starts displaced, shrunk or transparent and ends at the state the object has now, so
// the layout itself is the target. Earlier tweens are stopped first so that two do not drive one
// object. Empty references are skipped but still use up their index in the stagger.
void UserLevelPage::enter(Entrance how) {
  for (const auto& ref : objectsType1)
    if (eng::Object* o = ref.get()) {
      eng::tween::stop(*o);
      eng::tween::moveFrom(*o, {.y = o->local().position.y + val, .time = how.dropTime, .local = true});
    }
  for (size_t i = 0; i < objectsType2.size(); ++i)
    if (eng::Object* o = objectsType2[i].get()) {
      eng::tween::stop(*o);
      // The delay grows with the index: 0.3 s, 0.5 s, 0.7 s for the first three objects.
      eng::tween::scaleFrom(*o, {.scale = eng::vec3(0),
                                 .time = kGrowTime,
                                 .delay = kGrowFirst + kGrowStep * static_cast<float>(i)});
    }
  for (size_t i = 0; i < objectsType3.size(); ++i)
    if (eng::Object* o = objectsType3[i].get()) {
      eng::tween::stop(*o);
      if (how.thirdRises)
        eng::tween::moveFrom(*o, {.y = o->local().position.y - val,
                                  .time = kRiseTime,
                                  .delay = kRiseStep * static_cast<float>(i),
                                  .local = true});
      else
        eng::tween::fadeFrom(*o, {.alpha = 0, .time = kFadeTime});
    }
}

// The hub.

void UserLevels_TW::Open() {
  show(userLevelsPop, true);
  enter({});
  // The bars are reset half a second after the page is shown, not in this call.
  after(kScrollResetAfter, &UserLevels_TW::SetScrolValToStart);
  Menu_Tarnwick::IsMultiPlayer = false;
}

void UserLevels_TW::Close() { show(userLevelsPop, false); }

void UserLevels_TW::OpenMenu() {
  Close();
  if (Menu_Tarnwick* menu = menuScriptRef.get()) menu->Open(0);
}

void UserLevels_TW::OpenWorldSelection() {
  Close();
  if (SelectWorld_TW* worlds = woldselectionRef.get()) worlds->Open();
}

void UserLevels_TW::OpenCreatedLvlPop() {
  Close();
  // The page is shown before its list is looked up, since the list registers itself in mee from
  // its onCreate. With no list registered the page still opens, unfilled.
  show(createPop1, true);
  if (SlidercreatelvlControlHorizontal* list = SlidercreatelvlControlHorizontal::mee.get())
    list->setCreatedItems();
}

void UserLevels_TW::OpenDownloadedLevels() {
  Close();
  show(downloadPop, true);
  if (SliderControlHorizontal* list = SliderControlHorizontal::mee.get()) list->setDownloadedItems();
}

void UserLevels_TW::SetScrolValToStart() {
  for (const auto* bar : {&scroll, &scroll2})
    if (eng::ui::Scrollbar* b = bar->get()) b->setValue(0);
}

// The created levels.

void CreatedLevels_TW::Open() { object().setActive(true); }

void CreatedLevels_TW::Close() { object().setActive(false); }

void CreatedLevels_TW::Back() {
  Close();
  if (UserLevels_TW* hub = userLevelsScript.get()) hub->Open();
}

void CreatedLevels_TW::OpenCreateNewPop() {
  Close();
  show(cretePop2, true);
  // Only OpenEditor sets the flag, so each visit before that asks for the video view again.
  if (!tutorialShown()) createTutVideo();
}

void CreatedLevels_TW::createTutVideo() {
  // The lookup by name keeps a second call from adding another view.
  if (!eng::engine().find("WebView")) eng::engine().create("WebView");
}

// A new level.

void CreateNewLevel_TW::onStart() {
  playerNametext.clear();
  show(Seethetutobj, false);
}

void CreateNewLevel_TW::onEnable() {
  enter({.dropTime = 1.5f});
  // The page shows the shortest length chosen, and that is the length the level gets.
  SelectedDistance(kLengths[0]);
  checkToactivateCreateBtn();
}

void CreateNewLevel_TW::Open() { object().setActive(true); }

void CreateNewLevel_TW::Close() { object().setActive(false); }

void CreateNewLevel_TW::Back() {
  Close();
  if (CreatedLevels_TW* page = createdLvlsScripRef.get()) page->Open();
}

// A missing input field counts as an empty name and leaves the button disabled. OpenEditor makes
// the same test itself, so it does not depend on the button's state.
void CreateNewLevel_TW::checkToactivateCreateBtn() {
  const eng::ui::InputField* name = inputVal.get();
  if (eng::ui::Button* create = createLvlBtn.get()) create->interactable = name && !name->text.empty();
}

// The chosen button is the one that can't be pressed, so all are enabled first and one is then
// disabled. For 500, index 1 matches: the second button goes dead and lvldistance becomes 2. A
// length not in kLengths leaves every button enabled and lvldistance unchanged.
void CreateNewLevel_TW::SelectedDistance(int length) {
  spdlog::info("selected distance{}", length);
  for (const auto& b : distanceBtns)
    if (eng::ui::Button* button = b.get()) button->interactable = true;
  for (size_t i = 0; i < std::size(kLengths); ++i) {
    if (kLengths[i] != length) continue;
    if (i < distanceBtns.size())
      if (eng::ui::Button* chosen = distanceBtns[i].get()) chosen->interactable = false;
    // lvldistance counts from 1, and is set even when no button exists for that length.
    Menu::lvldistance = static_cast<int>(i) + 1;
  }
}

// The first call with a name stops at the tutorial prompt; a later one goes through to the editor.
// The name is stored before that split, so it is kept even if the player leaves for the tutorial.
void CreateNewLevel_TW::OpenEditor() {
  const eng::ui::InputField* name = inputVal.get();
  if (!name || name->text.empty()) return;  // a level has a creator
  playerNametext = name->text;
  store().setString(PlayerPrefManager::Last_UserName, playerNametext);
  if (!tutorialShown()) {
    // The flag must be set before the prompt is answered: Closeseethetut calls OpenEditor again,
    // and without it the prompt would come straight back.
    store().setString(kTutorialShown, "true");
    show(Seethetutobj, true);
    return;
  }
  show(Seethetutobj, false);
  loading::LoadTheLevel(names::kSceneEditor);
}

// Declining the tutorial resumes the interrupted start, with the name checked and stored anew.
void CreateNewLevel_TW::Closeseethetut() {
  show(Seethetutobj, false);
  OpenEditor();
}

void CreateNewLevel_TW::Gototut() {
  show(Seethetutobj, false);
  // With no scene named, the prompt just closes and the page stays.
  if (!tutorialScene.empty()) loading::LoadTheLevel(tutorialScene);
}

// The lists of levels.

std::vector<std::string> LevelRows::makeRows(std::string_view listKey, bool& made, eng::Object* pager,
                                             const std::string& rowTemplate) {
  std::vector<std::string> ids = LevelParser::storedIds(listKey);
  show(emptyNote, ids.empty());
  // Every call resets the places to empty, including calls that make no rows, so callers may use
  // iconArray only after the call that made them.
  iconArray.assign(ids.size(), nullptr);
  if (made) return ids;  // made once
  made = true;
  eng::Engine& e = eng::engine();
  for (size_t i = 0; i < ids.size(); ++i) {
    eng::Object& row = e.instantiate(rowTemplate, pager);
    row.setActive(true);
    row.setName("Button" + std::to_string(i));
    // The row takes scale one and no rotation relative to the pager, whatever the template holds.
    row.setLocalScale(eng::vec3(1));
    row.setLocalRotation(eng::quat(1, 0, 0, 0));
    iconArray[i] = &row;
  }
  return ids;
}

// The index is checked against the pictures present: with four of them, a stored 4 or -1 gives
// picture 0. An empty set gives null, which also keeps the fallback to 0 within range.
std::shared_ptr<eng::Texture> LevelRows::themePicture(const std::string& id) const {
  if (aa.empty()) return nullptr;
  int theme = store().getInt(id + std::string(LevelParser::kThemeSuffix));
  if (theme < 0 || theme >= static_cast<int>(aa.size())) theme = 0;
  return aa[static_cast<size_t>(theme)];
}

void LevelRows::resetBar() {
  if (eng::ui::Scrollbar* bar = _scroller.get()) bar->setValue(0);
}

void SlidercreatelvlControlHorizontal::onCreate() {
  mee = this;
  // The flag is static and outlives the scene while the rows do not; left set, it would keep a new
  // scene's list from making any.
  levelsCreated = false;
  after(kScrollResetAfter, &SlidercreatelvlControlHorizontal::resetScroll);
}

void SlidercreatelvlControlHorizontal::setCreatedItems() {
  // Read before makeRows, which sets the flag; afterwards a first call could not be told from a
  // later one.
  const bool fresh = !levelsCreated;
  allCreatedItes = makeRows(LevelParser::kCreatedLevels, levelsCreated, sliderpager.get(), refObj);
  totalButtons = static_cast<int>(allCreatedItes.size());
  if (!fresh) return;
  for (size_t i = 0; i < allCreatedItes.size(); ++i) {
    const std::string& id = allCreatedItes[i];
    auto* level = iconArray[i]->get<prevCreated>();
    // Raised before the fields below are touched, since a row without this component can't be
    // filled.
    if (!level) eng::engine().raise("the created-level item \"" + refObj + "\" carries no prevCreated");
    level->levelName = id;
    if (eng::ui::Text* plays = level->totalPlays.get()) plays->text = store().getString(id + "playcount");
    level->NameStringUname = store().getString(id + std::string(LevelParser::kCreatorSuffix));
    if (eng::ui::Image* picture = level->createlvlGui.get()) picture->texture = themePicture(id);
    // Only the exact text "true" counts as published. Such a level shows its play and share
    // buttons, play count and code; any other shows the edit button instead.
    const bool isPublished = store().getString(id + std::string(LevelParser::kPublishedSuffix)) == "true";
    show(level->editlvl, !isPublished);
    for (const auto* part : {&level->published, &level->playBtn, &level->sharebtn}) show(*part, isPublished);
    if (eng::ui::Text* plays = level->totalPlays.get()) plays->object().setActive(isPublished);
    if (eng::ui::Text* code = level->createdlvlcode.get()) code->object().setActive(isPublished);
  }
}

// The levels played here.

void SliderControlHorizontal::onCreate() {
  mee = this;
  // Cleared for the same reason as the created list's flag: the new scene has no rows yet.
  levelsDownloaded = false;
  after(kScrollResetAfter, &SliderControlHorizontal::SetScrolValToZero);
}

void SliderControlHorizontal::setDownloadedItems() {
  // As in setCreatedItems, taken before makeRows changes the flag; later calls refresh only the
  // ids, their count and the empty note.
  const bool fresh = !levelsDownloaded;
  allDownloadedItes = makeRows(LevelParser::kPlayedLevels, levelsDownloaded, sliderpage.get(), refObj);
  totalButtons = static_cast<int>(allDownloadedItes.size());
  if (!fresh) return;
  for (size_t i = 0; i < allDownloadedItes.size(); ++i) {
    auto* level = iconArray[i]->get<prevDonloaded>();
    if (!level) eng::engine().raise("the played-level row \"" + refObj + "\" carries no prevDonloaded");
    level->levelName = allDownloadedItes[i];
    if (eng::ui::Image* picture = level->myLvlGui.get()) picture->texture = themePicture(level->levelName);
  }
}
