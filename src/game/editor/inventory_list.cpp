// The piece inventory: the panel's slide and buttons, the sub-type strip, and making a piece at a
// tap on the editing area.
#include "game/editor/inventory_list.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_view.h"
#include "game/editor/editor_tutorial.h"
#include "game/editor/legacy_tutorial.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_controller.h"
#include "game/editor/themes_list.h"
#include "game/names/object_names.h"

namespace {

// Fills the piece panel and the sub-type strip, and turns a tap into a piece. A piece button
// leaves its name in objectNameToCreate and a sub-type button sets objectSelected;
// createSelectedObject() needs both. It passes the name to Inventory, which finds the point under
// the finger, instantiates the template, and registers the piece as the one selected under the
// gizmo. Closing the panel, opening the themes or starting a test ride moves the strip out of
// view.
constexpr float kStripAbove = 0.5f;   // shares of the screen's width: where the strip waits over a button
constexpr float kStripBelow = 0.18f;  // and where it slides to under it
constexpr float kStripTexturesAfter = 0.2f;  // s
constexpr float kStripParked = 2;            // screen heights up: where the strip waits out of view
constexpr const char* kWrongPiece = "wrongselection";
constexpr float kSquareEnough = 0.05f;  // of a ray's direction along z: it meets the pieces' plane

}  // namespace

// The panel.

void InventoryList::onStart() {
  mee = this;
  // Static, so it may still hold a value from an earlier scene. It must be false before
  // ShowInventoryList() below, which toggles and would otherwise close the panel.
  isOpen = false;
  objectNameToCreate.clear();
  items = copyButtons(gobTemplate, gob.get(), objectNames.size());
  after(kTexturesAfter, &InventoryList::AssignTextures);
  // It opens by itself as the editor starts.
  ShowInventoryList();
}

void InventoryList::onEnable() {
  ThemesList::isThemesOpenEvent.subscribe(*this, &InventoryList::HideInventoryList);
  MainView::IsTestingModeEvent.subscribe(*this, &InventoryList::TestingOpened);
  MainView::IsEditorModeEvent.subscribe<SlidingPanel>(*this, &SlidingPanel::EditorOpened);
}

void InventoryList::onDisable() {
  ThemesList::isThemesOpenEvent.unsubscribe(*this, &InventoryList::HideInventoryList);
  MainView::IsTestingModeEvent.unsubscribe(*this, &InventoryList::TestingOpened);
  MainView::IsEditorModeEvent.unsubscribe<SlidingPanel>(*this, &SlidingPanel::EditorOpened);
}

// One index ties button, name, picture and id together, so the lists must keep the same order. A
// button without a picture keeps its texture but still gets its name and id.
void InventoryList::AssignTextures() {
  const Inventory* maker = inventoryScript.get();
  for (size_t i = 0; i < objectNames.size() && i < items.size(); ++i) {
    eng::ui::Image* button = items[i].get();
    if (!button) continue;
    if (maker && i < maker->ObjImages.size()) button->texture = maker->ObjImages[i];
    if (auto* piece = button->object().get<InventoryObjectBase>()) {
      piece->objectName = objectNames[i];
      piece->id = static_cast<int>(i);
    }
  }
  if (eng::ui::Scrollbar* bar = _scrollBar.get()) bar->setValue(0);
}

void InventoryList::ShowInventoryList() {
  if (isOpen) {
    slide(-1);
    isInventoryCloseEvent.raise();
  } else {
    slide(1);
    isInventoryOpenEvent.raise();
    HideObjectHintText();
    // Opening the panel drops the sub-type chosen before, so a tap makes nothing until another is
    // picked. The piece name is kept.
    InventoryObject::objectSelected = false;
  }
  isOpen = !isOpen;
}

void InventoryList::HideInventoryList() {
  spdlog::info("hide Inventory {}", isOpen);
  // Keeps the close event to real closings, though several events ask for this.
  if (!isOpen) return;
  slide(-1);
  isOpen = false;
  HideObjectHintText();
  isInventoryCloseEvent.raise();
}

void InventoryList::TestingOpened() {
  HideInventoryList();
  after(kSlideTime, &InventoryList::HideListButton);
}

void InventoryList::ShowObjectHintText() {
  if (eng::Object* hint = ObjectHintText.get()) hint->setActive(!hint->activeSelf());
}

void InventoryList::OnlyShowHintText() {
  if (eng::Object* hint = ObjectHintText.get()) hint->setActive(true);
}

void InventoryList::HideObjectHintText() {
  if (eng::Object* hint = ObjectHintText.get()) hint->setActive(false);
}

void InventoryList::onFrame() {
  eng::Input& input = eng::engine().input();
  if (!input.pointerPressed()) return;
  // A press on a button, or during a test ride, makes no piece.
  if (input.takenByWidgets.contains(input.touches().front().id) || MainView::nowinTestMode) return;
  run(createSelectedObject());
}

eng::Routine InventoryList::createSelectedObject() {
  // Position and choice are both read after the wait, so they are those of 0.1 s after the press.
  // On a screen 1000 high, a pointer at y = 700 or above makes nothing.
  co_await eng::wait(kTapWait);
  const eng::vec2 screen = eng::engine().logicalSize();
  if (eng::engine().input().pointerPosition().y >= kPanelsAbove * screen.y) co_return;  // on the panels
  if (!InventoryObject::objectSelected || objectNameToCreate.empty()) co_return;
  if (Inventory* maker = inventoryScript.get()) maker->creatObject(objectNameToCreate);
  // This toggles: selectObject() switched the hint on, so here it goes off.
  ShowObjectHintText();
  // One choice makes one piece. The name stays, so picking a sub-type again is enough for the
  // next.
  InventoryObject::objectSelected = false;
}

// Making a piece.

std::string Inventory::legacyGate(std::string name) {
  if (!TutorialCheck::inTutorialMoode) return name;
  int& step = TutorialCheck::HelpCount;
  const auto& wanted = TutorialCheck::ObjecttoSelect;
  if (step == 0 && name == wanted[0]) {
    step = 1;
    TutorialCheck::showPage(1);
    TutorialCheck::pointArrow({0.542f, 0.62f, 0}, 2);
  } else if (step == 4 && name == wanted[1]) {
    TutorialCheck::pointArrow({0.87f, 0.3f, 0});
    TutorialCheck::setPlane(0, false);
    TutorialCheck::setPlane(1, true);
    step = 5;
    TutorialCheck::showPage(5);
  } else if (step == 7 && name == wanted[2]) {
    TutorialCheck::pointArrow({0.6f, 0.5f, 0}, 1);
    TutorialCheck::setPlane(1, false);
    TutorialCheck::setPlane(2, true);
  } else {
    return kWrongPiece;
  }
  return name;
}

void Inventory::creatObject(std::string name) {
  eng::Engine& e = eng::engine();
  if (eng::Object* player = e.find("Soundmanager")) player->sendMessage("Checksound", eng::MessageArg{4});
  if (eng::Object* camera = e.findWithTag(names::kTagMainCamera))
    if (auto* view = camera->get<eng::Camera>()) {
      raay = view->screenPointToRay(e.input().pointerPosition());
      // Under the finger on the plane of the pieces. A fixed reach along the ray would put it
      // there only for a camera square to the plane; the editor's looks down on it.
      const float reach =
          std::abs(raay.direction.z) > kSquareEnough ? -raay.origin.z / raay.direction.z : kReach;
      // A negative reach means that the plane lies behind the ray, and kReach is used then too.
      const eng::vec3 at = raay.origin + raay.direction * (reach > 0 ? reach : kReach);
      point = {at.x, at.y};
    }
  spdlog::info("Obj to create :: {}", name);
  Tutorialhelp::advance();
  rtc = e.find("RTControllers");
  name = legacyGate(std::move(name));
  if (name == kWrongPiece) return;
  // The 3D bike's on-screen controls make way for the piece.
  if (eng::Object* controls = e.find("Playarecontrols"))
    for (const auto& child : controls->children())
      if (auto* picture = child->get<eng::ScreenTexture>()) picture->setEnabled(false);
  for (std::string_view table : InventoryList::objectNames) {
    // This matches part of a name, and each match makes a piece. None of the 22 names is contained
    // in another, so a full name makes just one. Keep that true when adding names: "Ramp1" would
    // also match "Ramp10".
    if (table.find(name) == std::string_view::npos) continue;
    eng::Object& piece = e.instantiate(std::string(InventoryList::kTemplateFolder) + std::string(table));
    inv_Object = &piece;
    ApplyRtController(piece, name);
  }
}

// Enters the new piece in both the view's and the gizmo's lists and makes it the selected one. The
// piece must be placed first, because the gizmo copies its position.
void Inventory::ApplyRtController(eng::Object& piece, const std::string& name) {
  piece.setName(name);
  piece.setPosition({point.x, point.y, 0}, eng::Move::Jump);
  piece.tag = names::kTagInventory;
  MainView::allobjs.emplace_back(&piece);
  if (eng::Object* gizmo = rtc.get()) gizmo->setPosition(piece.position(), eng::Move::Jump);
  RTController::InventortList.emplace_back(&piece);
  RTController::selectedObject = RTController::highLightedObject = &piece;
}

// The piece buttons and the sub-type strip.

void InventoryObjectBase::OpenSubTypes() {
  InventoryList::objectNameToCreate = objectName;
  eng::Object* strip = InvSubObjList.get();
  if (!strip) return;
  const float width = eng::engine().logicalSize().x;
  // A slide still under way would go on moving the strip after it is put at its new start.
  eng::tween::stop(*strip);
  // With a screen 1000 wide, the strip starts 500 above the button and slides to 180 below it.
  strip->setPosition(object().position() + eng::vec3(0, kStripAbove * width, 0), eng::Move::Jump);
  eng::tween::moveTo(*strip, {.position = object().position() - eng::vec3(0, kStripBelow * width, 0),
                              .time = InventoryList::kSlideTime});
  if (InventoryObjTypeList* types = InvObjTypeListRef.get())
    run(types->AssignTextures(id, kStripTexturesAfter));
}

void InventoryObjectBase::CloseSubTypes() {
  if (eng::Object* strip = InvSubObjList.get())
    strip->setPosition(object().position() + eng::vec3(0, kStripAbove * eng::engine().logicalSize().x, 0),
                       eng::Move::Jump);
}

void InventoryObjTypeList::onStart() {
  mee = this;
  // At least one button is asked for; a negative total would turn into a huge size_t.
  items = SlidingPanel::copyButtons(gobTemplate, gob.get(), static_cast<size_t>(std::max(total, 1)));
}

void InventoryObjTypeList::HideInventorySubList() {
  // Without this, a slide still running would pull the strip back into view.
  eng::tween::stop(object());
  const eng::vec3 at = object().position();
  object().setPosition({at.x, kStripParked * eng::engine().logicalSize().y, at.z}, eng::Move::Jump);
}

void InventoryObjTypeList::onEnable() {
  InventoryList::isInventoryCloseEvent.subscribe(*this, &InventoryObjTypeList::HideInventorySubList);
  ThemesList::isThemesOpenEvent.subscribe(*this, &InventoryObjTypeList::HideInventorySubList);
  MainView::IsTestingModeEvent.subscribe(*this, &InventoryObjTypeList::TestingOpened);
  MainView::IsEditorModeEvent.subscribe(*this, &InventoryObjTypeList::EditorOpened);
}

void InventoryObjTypeList::onDisable() {
  InventoryList::isInventoryCloseEvent.unsubscribe(*this, &InventoryObjTypeList::HideInventorySubList);
  ThemesList::isThemesOpenEvent.unsubscribe(*this, &InventoryObjTypeList::HideInventorySubList);
  MainView::IsTestingModeEvent.unsubscribe(*this, &InventoryObjTypeList::TestingOpened);
  MainView::IsEditorModeEvent.unsubscribe(*this, &InventoryObjTypeList::EditorOpened);
}

eng::Routine InventoryObjTypeList::AssignTextures(int index, float delay) {
  co_await eng::wait(delay);
  spdlog::info("assignTextures to sub types of objects");
  // The index is the piece button's id. One outside the array gives no pictures, but the buttons
  // still get their names and numbers.
  const INVObjTypes* pictures = index >= 0 && static_cast<size_t>(index) < ObjImagesArr.size()
                                    ? &ObjImagesArr[static_cast<size_t>(index)]
                                    : nullptr;
  // Needs total to be from 0 to 20, as i also indexes the 20 entries of objectNames.
  for (size_t i = 0; i < static_cast<size_t>(total) && i < items.size(); ++i) {
    eng::ui::Image* button = items[i].get();
    if (!button) continue;
    if (pictures && i < pictures->ObjImages.size()) button->texture = pictures->ObjImages[i];
    if (auto* type = button->object().get<InventoryObject>()) {
      type->objectName = objectNames[i];
      type->objSubIndex = static_cast<int>(i);
    }
  }
}

// Arms the next tap and counts as a tutorial action: from a count of 0 this shows step 1, and
// making the piece then shows step 2.
void InventoryObject::selectObject() {
  objectSelected = true;
  spdlog::info("objectSelected  {}", objectSelected);
  if (InventoryList* list = inventoryListRef.get()) list->OnlyShowHintText();
  Tutorialhelp::advance();
}
