// The editor tutorial's pages, one for each step that the editor reports.
#include "game/editor/editor_tutorial.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/editor/legacy_tutorial.h"
#include "game/level/finish_line.h"
#include "game/menus/all_menu_controller.h"
#include "game/menus/loading.h"
#include "game/names/scene_names.h"

namespace {

// Runs the tutorial from one shared counter. Editor actions come in through advance() or reach(),
// which change Helpcount and have Nexthelp() hide the help or bring up that step's page. A page
// that should wait is stored by later() in HelpNum, Xpos and Ypos, and CallAfterDlay() shows it
// from there. At the start, timed calls lock buttons and the list's scrolling so that the player
// is led to the first piece.
constexpr const char* kFirstPieceButton = "InventoryObj";
constexpr float kLockAfter = 1, kScrollLockAfter = 2;  // s from the start

// Accepts null and objects without a Button, so callers can pass references that are not set.
void setButton(eng::Object* o, bool on) {
  if (!o) return;
  if (auto* button = o->get<eng::ui::Button>()) button->setEnabled(on);
}

void show(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* object = o.get()) object->setActive(on);
}

/// The arrow's turn for each direction that points it: left, down, right, up.
constexpr float kArrowTurn[] = {180, 90, 0, 270};
// kNoArrow is also the length of kArrowTurn: directions 0 to 3 index the table, and 4 or more must
// not.
constexpr int kNoArrow = 4, kMovedPage = 5;

}  // namespace

void Tutorialhelp::onCreate() {
  show(HelpHolder, false);
  Obj = this;
  // The counter is static and outlives the scene, so a tutorial begun again has to set it back.
  if (HelpMode) Helpcount = 0;
}

// The bike at the tutorial's finish line is its last action.
void Tutorialhelp::onEnable() {
  LevelFinishTrigger::tutorialFinished.subscribe(*this, &Tutorialhelp::finished);
}

void Tutorialhelp::onDisable() {
  LevelFinishTrigger::tutorialFinished.unsubscribe(*this, &Tutorialhelp::finished);
}

void Tutorialhelp::onStart() {
  if (!HelpMode) return;
  show(Help_images, false);
  after(kScrollLockAfter, &Tutorialhelp::Disablescrollbar);
  after(kLockAfter, &Tutorialhelp::Disableallbtns);
  // Booked after Disableallbtns() for the same moment, because it turns on again the first piece's
  // button that Disableallbtns() turns off.
  after(kLockAfter, &Tutorialhelp::Checknow);
}

void Tutorialhelp::Disableallbtns() {
  for (const auto* o : {&Inventorybtn, &Snapbtn, &Themebtn, &Endpointbtn, &Testlevelbtn})
    setButton(o->get(), false);
  if (eng::Object* list = Objlistpar.get())
    for (const auto& child : list->children())
      if (child->name() == kFirstPieceButton) setButton(child.get(), false);
  ShowHelp(1, -579, 72, 0);
}

void Tutorialhelp::Checknow() {
  // Only the template button, the first piece, stays usable: its clones carry a number.
  if (eng::Object* list = Objlistpar.get())
    for (const auto& child : list->children()) setButton(child.get(), child->name() == kFirstPieceButton);
}

void Tutorialhelp::Disablescrollbar() {
  if (eng::Object* list = Inventorylist.get())
    if (auto* scroll = list->get<eng::ui::ScrollView>()) scroll->setEnabled(false);
}

void Tutorialhelp::Enableendpoint() { setButton(Endpointbtn.get(), true); }

void Tutorialhelp::DisbleStartPoint() { setButton(Startpointbtn.get(), false); }

void Tutorialhelp::Disableobjbutton() {
  if (eng::Object* list = Objlistpar.get())
    for (const auto& child : list->children())
      if (child->name() == kFirstPieceButton) setButton(child.get(), false);
  setButton(Inventorybtn.get(), false);
}

void Tutorialhelp::gotoEditor() {
  AllMenuController_Tarnwick::startwithPage = 2;
  loading::LoadTheLevel(names::kSceneMainMenu);
}

// The arrow is placed and hidden first, then shown again only for directions 0 to 3. With
// kMovedPage, x and y also place the page picture; with kNoArrow the picture stays where it was.
void Tutorialhelp::ShowHelp(int page, float x, float y, int direction) {
  show(HelpHolder, true);
  if (eng::Object* images = Help_images.get()) {
    auto* pages = images->get<TutSprite>();
    auto* picture = images->get<eng::ui::Image>();
    if (pages && picture) pages->showPage(page, *picture);
    images->setActive(true);
  }
  eng::Object* arrow = Arrow.get();
  if (arrow) {
    arrow->setLocalPosition({x, y, 0});
    arrow->setActive(false);
  }
  if (direction >= 0 && direction < kNoArrow && arrow) {
    arrow->setLocalRotation(eng::euler(0, 0, kArrowTurn[direction]));
    arrow->setActive(true);
  } else if (direction == kMovedPage) {
    if (eng::Object* images = Help_images.get()) images->setLocalPosition({x, y, 0});
  }
}

void Tutorialhelp::CallAfterDlay() {
  ShowHelp(HelpNum, static_cast<float>(Xpos), static_cast<float>(Ypos), kMovedPage);
}

// The values are shared, not kept per call: a second call within kPageDelay replaces the page that
// the first one's timer will show.
void Tutorialhelp::later(int page, int x, int y) {
  HelpNum = page;
  Xpos = x;
  Ypos = y;
  after(kPageDelay, &Tutorialhelp::CallAfterDlay);
}

void Tutorialhelp::Nexthelp() {
  spdlog::info("help count {}", Helpcount);
  // A count outside 1 to 8 changes nothing on the screen.
  switch (Helpcount) {
    case 1:  // a sub-type chosen
      show(HelpHolder, false);
      break;
    case 2:  // the first piece made
      show(HelpHolder, false);
      later(2, -401, 119);
      break;
    case 3:  // moved into the target, then turned
      HelpNum = 2;
      // Steps 4 and 5 reuse this position for their pages. Step 6 then stores 0, 0, which step 8
      // reuses.
      Xpos = -383;
      Ypos = 107;
      ShowHelp(2, 0, 0, kNoArrow);
      break;
    case 4:  // turned, then moved into the target
      later(3, Xpos, Ypos);
      break;
    case 5:  // the end point
      later(4, Xpos, Ypos);
      break;
    case 6:  // the start point
      later(5, 0, 0);
      break;
    case 7:  // the test ride
      HelpNum = 6;
      show(HelpHolder, false);
      break;
    case 8:  // the finish
      later(7, Xpos, Ypos);
      // The button appears at once, kPageDelay ahead of page 7.
      show(okBtn, true);
      break;
    default:
      break;
  }
}

// Counts from wherever the tutorial stands, so each report moves it one step on, and the order of
// the reports matters.
void Tutorialhelp::advance() {
  if (!running()) return;
  ++Helpcount;
  Obj->Nexthelp();
}

// Reporting the same step twice shows it again and does not move the tutorial on.
void Tutorialhelp::reach(int step) {
  if (!running()) return;
  Helpcount = step;
  Obj->Nexthelp();
}
