// The level-code page, the publish result and the two lists of levels.
#include "game/editor/online_levels.h"

#include "engine/frame/engine.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/editor/level_parser.h"
#include "game/editor/level_server.h"
#include "game/editor/user_level_items.h"
#include "game/level/game_controller.h"
#include "game/menus/all_menu_controller.h"
#include "game/menus/loading.h"
#include "game/names/scene_names.h"

namespace {

constexpr const char* kNoData = "Data not available";
constexpr const char* kOffline = "Network Error..Pls check Internet..";
constexpr int kNewLevelsTab = 1;

void resetBar(const eng::Ref<eng::ui::Scrollbar>& bar) {
  if (eng::ui::Scrollbar* b = bar.get()) b->setValue(0);
}

}  // namespace

// The level-code page.

void DownloadLevels_TW::Open() { object().setActive(true); }

void DownloadLevels_TW::Close() { object().setActive(false); }

void DownloadLevels_TW::Back() {
  Close();
  if (UserLevels_TW* hub = userLvlsScriptRef.get()) hub->Open();
}

// Has to run after each change of the text, as the button keeps its last state in between. Without
// a field the button stays off.
void DownloadLevels_TW::checkToActivate() {
  const eng::ui::InputField* field = inputText.get();
  if (eng::ui::Button* submit = submitBtn.get()) submit->interactable = field && !field->text.empty();
}

// Tests for empty text itself instead of relying on the button's state. The code goes to the
// parser as typed; its form is not checked here.
void DownloadLevels_TW::DownLoadLevel() {
  levelToDownload = inputText ? inputText->text : std::string();
  if (levelToDownload.empty()) return;
  if (LevelParser* parser = LevelParser::mee.get()) parser->getLevelDataAt(levelToDownload, 0);
}

// The publish result.

void publishPop_TW::onEnable() {
  // Each object slides to its own resting place from val above it: one resting at y 20 with a val
  // of 300 starts at 320.
  for (const auto& ref : objectsType1)
    if (eng::Object* o = ref.get())
      eng::tween::moveFrom(*o,
                           {.y = o->local().position.y + val, .time = 0.5f, .delay = 0.5f, .local = true});
  // The objects grow from nothing one after another, at 0.5, 0.7 and 0.9 s and so on. An empty
  // entry still uses up its turn.
  for (size_t k = 0; k < objectsType2.size(); ++k)
    if (eng::Object* o = objectsType2[k].get())
      eng::tween::scaleFrom(*o,
                            {.scale = eng::vec3(0), .time = 1, .delay = 0.5f + 0.2f * static_cast<float>(k)});
  for (size_t k = 0; k < objectsType3.size(); ++k)
    if (eng::Object* o = objectsType3[k].get())
      eng::tween::scaleFrom(*o, {.scale = eng::vec3(0),
                                 .time = 0.3f,
                                 .delay = 0.2f + 0.1f * static_cast<float>(k),
                                 .ease = eng::Ease::InOutBack});
  // Cleared as the page appears, so that Replay, which loads the same scene again, begins without
  // a savepoint.
  GameController::savepoint = GameController::kNoSavepoint;
}

void publishPop_TW::Open() { object().setActive(true); }

// Sets the clock to normal speed whatever it was, so a game stopped or slowed behind the page runs
// again.
void publishPop_TW::Close() {
  object().setActive(false);
  eng::engine().time().setTimeScale(1);
}

void publishPop_TW::Replay() {
  Close();
  eng::engine().loadScene(eng::engine().sceneName());
}

// The three ways to the main menu differ in startwithPage: 2 here, 1 in NextLevel, and left
// unchanged by GoHomeMain. It is set before the load begins.
void publishPop_TW::GoHome() {
  AllMenuController_Tarnwick::startwithPage = 2;
  loading::LoadTheLevel(names::kSceneMainMenu);
}

void publishPop_TW::GoHomeMain() { loading::LoadTheLevel(names::kSceneMainMenu); }

void publishPop_TW::NextLevel() {
  AllMenuController_Tarnwick::startwithPage = 1;
  GameController::starsCollected = 0;
  loading::LoadTheLevel(names::kSceneMainMenu);
}

void publishPop_TW::ShowPublishedCode(const std::string& str) {
  if (eng::ui::Text* code = publishTxt.get()) code->text = str;
}

// Shares the parser's own file name, not the text that ShowPublishedCode put on the page.
void publishPop_TW::Shareit() { LevelParser::shareText(LevelParser::_FileName); }

// The online levels.

void SliderControlVertical::onStart() {
  mee = this;
  totalButtons = kPerPage;
  iconArray.assign(kPerPage, nullptr);
  checkDataReadyForTiles();
  message("");
  // Comes last because filling the rows and the clearing above write to the same line and would
  // wipe the notice.
  if (!eng::engine().http().reachable()) message(kOffline);
}

void SliderControlVertical::onEnable() {
  KeldJsonListParser::topLevelsReadyEvent.subscribe(*this, &SliderControlVertical::checkDataReadyForTiles);
}

void SliderControlVertical::onDisable() {
  KeldJsonListParser::topLevelsReadyEvent.unsubscribe(*this, &SliderControlVertical::checkDataReadyForTiles);
}

void SliderControlVertical::message(const std::string& text) {
  if (eng::ui::Text* line = dataErrorText.get()) line->text = text;
}

// Fewer than two entries counts as a list that has not arrived: the waiting sign shows and no row
// is touched until the next call.
void SliderControlVertical::checkDataReadyForTiles() {
  if (KeldJsonListParser::AllUserLevelsList.size() < 2) {
    if (eng::Object* waiting = loadingAnim.get()) waiting->setActive(true);
    return;
  }
  // The rows are made while the waiting sign may still show, and Create doesn't report missing
  // data as long as it does.
  createTiles(currentSlectedTab);
  if (eng::Object* waiting = loadingAnim.get()) waiting->setActive(false);
}

// num is the index in the list of the first level to show, not a tab or page number. The old rows
// must go first, since Create overwrites the references to them.
void SliderControlVertical::createTiles(int num) {
  NUM = num;
  clearTiles();
  Create();
}

void SliderControlVertical::clearTiles() {
  for (const auto& row : iconArray)
    if (eng::Object* o = row.get()) eng::engine().destroy(*o);
}

void SliderControlVertical::Create() {
  eng::Engine& e = eng::engine();
  const auto& listed = KeldJsonListParser::AllUserLevelsList;
  // The count is held at 0 or more before the cast, as a negative one would become a huge size.
  // Slots that get no row stay null, which clearTiles skips.
  iconArray.assign(static_cast<size_t>(std::max(totalButtons, 0)), nullptr);
  if (rows == 1) {
    // The older numbered rows: one fewer than a page holds.
    for (int k = 0; k + 1 < totalButtons; ++k) {
      eng::Object& row = e.instantiate(refObj, sliderpage.get());
      row.setActive(true);
      row.setLocalPosition({0.3f, yDeff * static_cast<float>(k) + 2, 0.1f});
      row.setName("Button" + std::to_string(k));
      if (eng::Object* number = row.find("Number"))
        if (auto* text = number->get<eng::ui::Text>()) text->text = std::to_string(k + 1);
      iconArray[static_cast<size_t>(k)] = &row;
    }
  } else {
    for (int k = 0; k < totalButtons; ++k) {
      // With NUM 10, row 3 shows entry 13 of the list.
      const size_t index = static_cast<size_t>(NUM) + static_cast<size_t>(k);
      if (index >= listed.size()) {
        const eng::Object* waiting = loadingAnim.get();
        // Reports missing data only when the list ends within the first rows, k up to kFewRows,
        // and nothing is still loading. A longer page that is merely cut short says nothing.
        if (k <= kFewRows && !(waiting && waiting->activeInHierarchy())) message(kNoData);
        break;
      }
      eng::Object& row = e.instantiate(refObj, sliderpage.get());
      row.setActive(true);
      row.setLocalScale(eng::vec3(1));
      row.setLocalRotation(eng::quat(1, 0, 0, 0));
      if (auto* level = row.get<UserLevel_TW>()) level->TimeMsg(listed[index]);
      iconArray[static_cast<size_t>(k)] = &row;
      // Each filled row clears an older notice; one written after it, when the list ends early,
      // stays.
      message("");
    }
  }
  // The bar is set back to the start by a later call, not in this one.
  after(kScrollResetAfter, &SliderControlVertical::SetScrolValToZero);
}

// A tab is given by its place in tabSeries, which holds the index of its first level: if that were
// 0 and 50, tab 1 would list from entry 50. A number outside the table changes nothing.
void SliderControlVertical::ShowLevelsList(int serialNo) {
  if (serialNo < 0 || static_cast<size_t>(serialNo) >= tabSeries.size()) return;
  currentSlectedTab = tabSeries[static_cast<size_t>(serialNo)];
  createTiles(currentSlectedTab);
  allBtns.clear();
  if (eng::Object* tabs = sortListObject.get()) {
    // A std::function, so that the lambda can call itself by name. It takes a button before those
    // below it, so the tabs' order in the scene must match tabSeries.
    std::function<void(eng::Object&)> collect = [&](eng::Object& o) {
      if (auto* button = o.get<eng::ui::Button>()) allBtns.emplace_back(button);
      for (const auto& child : o.children()) collect(*child);
    };
    for (const auto& child : tabs->children()) collect(*child);
  }
  for (const auto& b : allBtns)
    if (eng::ui::Button* button = b.get()) button->interactable = true;
  // The chosen tab's own button is turned off after all are turned on, so exactly that one can't
  // be pressed again.
  if (static_cast<size_t>(serialNo) < allBtns.size())
    if (eng::ui::Button* own = allBtns[static_cast<size_t>(serialNo)].get()) own->interactable = false;
  if (eng::ui::Text* heading = headTxt.get())
    heading->text = serialNo == kNewLevelsTab ? "New user created levels" : "Top user created levels";
}

void SliderControlVertical::SetScrolValToZero() { resetBar(_scroller); }

// Despite its name, minXLimit is used as the height here; x is always 0.
void SliderControlVertical::posDelay() { object().setPosition({0, minXLimit, 10}, eng::Move::Jump); }
