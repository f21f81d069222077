// The editor's two modes: editing, with its camera moves and zoom, and the test ride.
#include "game/editor/main_view.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "game/classic/classic_menu.h"
#include "game/editor/editor_tutorial.h"
#include "game/editor/inventory_list.h"
#include "game/editor/legacy_tutorial.h"
#include "game/editor/level_parser.h"
#include "game/editor/main_camera.h"
#include "game/editor/rt_controller.h"
#include "game/editor/user_level_items.h"
#include "game/level/finish_blast.h"
#include "game/level/game_controller.h"
#include "game/level/legacy_hud.h"
#include "game/level/level_complete_page.h"
#include "game/level/level_triggers_3d.h"
#include "game/level/motorcycle_controller.h"
#include "game/level/scene_3d_hud.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"
#include "game/ride/follow_camera.h"
#include "game/track/carriers.h"

namespace {

// Does nothing for a reference that is unset or whose object is gone, so callers can pass optional
// buttons and markers without a check of their own.
void show(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* object = o.get()) object->setActive(on);
}

// The share is held at 1, so a long frame lands on the goal instead of passing it: at rate 10 a
// frame of 0.2 s asks for a share of 2 and gets 1.
eng::vec3 towards(eng::vec3 from, eng::vec3 to, float share) {
  return from + (to - from) * std::min(share, 1.0f);
}

}  // namespace

// The mode flag and the remembered pieces are static and outlive the scene, so each new view
// clears them before anything else reads them. The rest runs only when isloaded is set.
void MainView::onCreate() {
  nowinTestMode = false;
  placedForRide.reset();
  if (!isloaded) return;
  eng::Engine& e = eng::engine();
  if (eng::Object* completion = e.find("Completecamera")) {
    if (auto* loop = completion->get<Loopmove>()) loop->setEnabled(false);
    if (auto* camera = completion->get<eng::Camera>()) camera->setEnabled(false);
  }
  // The running tutorial's fixed place wins over the level's length. Otherwise the finish goes to
  // the marker whose name ends in the length index, so lvldistance 2 looks for Endpoint2; with no
  // such marker the finish stays where the scene has it.
  eng::Object* finish = e.find(names::kLevelEnd);
  const eng::Object* end = e.find("Endpoint" + std::to_string(Menu::lvldistance));
  if (finish && Tutorialhelp::running())
    finish->setPosition(Tutorialhelp::kFinish, eng::Move::Jump);
  else if (finish && end)
    finish->setPosition(end->position(), eng::Move::Jump);
}

// Lets the level-complete page's retry lead back to editing. onDisable must undo exactly this
// pair, or a disabled view would still be called.
void MainView::onEnable() { LevelComplte_Tarnwick::editorRetry.subscribe(*this, &MainView::gotoEditScene); }

void MainView::onDisable() {
  LevelComplte_Tarnwick::editorRetry.unsubscribe(*this, &MainView::gotoEditScene);
}

// Pauses the editor for the opening move. The switchButtons call at 1 s still finds that pause and
// hides both mode buttons; stopcamera lifts it at 3.5 s and shows the right one.
void MainView::onStart() {
  eng::Engine& e = eng::engine();
  Editortarget::ispaused = true;
  after(kOpeningTime, &MainView::stopcamera);
  if (const eng::Object* start = e.find("Startpoint")) Startposition = start->position();
  if (prevCreated::lvledit) LevelParser::loadMyObjectsAfterSceneLoad();
  mee = this;
  if (auto* follow = object().get<SmoothFollowCs>()) follow->setEnabled(false);
  dummyBike = e.find("Playerpos");
  show(testSceneBtn, false);  // until the opening move ends
  after(kButtonsAfter, &MainView::switchButtons);
}

void MainView::stopcamera() {
  makeCameMove = false;
  Editortarget::ispaused = false;
  // The opening is over: the mode button that it held back shows, by the mode alone. A piece
  // made and selected during the opening must not keep the test ride from the player.
  show(testSceneBtn, !nowinTestMode);
  show(editSceneBtn, nowinTestMode);
}

// IsTestingModeEnabled is also true while a piece is selected in edit mode (see onAfterFrame), so
// the first branch covers more than the ride. With a piece selected both buttons are hidden, as
// selctedoneobj holds back the edit one too.
void MainView::switchButtons() {
  if (Inventory::IsTestingModeEnabled || nowinTestMode || Editortarget::ispaused) {
    show(testSceneBtn, false);
    show(editSceneBtn, !selctedoneobj && !TutorialCheck::inTutorialMoode && !iscrashed &&
                           !Editortarget::ispaused && !Finishblast::isfinished);
  } else {
    show(testSceneBtn, true);
    show(editSceneBtn, false);
  }
}

// Covers a share of the way that is left, so the move is quick at first and slows near the goal.
// At 60 frames a second and rate 10 each frame takes a sixth of the rest, which leaves about 0.4%
// after the half second of a glide.
void MainView::glideTo(eng::vec3 goal, float rate) {
  object().setPosition(towards(object().position(), goal, rate * eng::engine().time().deltaTime()));
}

void MainView::onFrame() {
  // crash stays set until crashHandling clears it a second later. iscrashed lets only the first of
  // those frames start the reset, or each would bring a bike of its own.
  if (Motorcycle_Controller::crash && !iscrashed) {
    iscrashed = true;
    resetBike();
  }
  if (makeCameMove) glideTo(TutorialCheck::inTutorialMoode ? kLegacyOpeningView : kOpeningView, kOpeningRate);
  const eng::vec3 here = object().position();
  // Both glides aim at the camera's present z, so they move it along the level without changing
  // its distance.
  if (isStart) glideTo({Startposition.x, Startposition.y, here.z}, kGlideRate);
  if (isEnd)
    if (const eng::Object* finish = eng::engine().find("Finishingpoint"))
      glideTo(eng::vec3(finish->position().x, finish->position().y, here.z) + kEndPointOffset, kGlideRate);
  // A held zoom button zooms a step a frame.
  if (canZoomIn) ZoomIn();
  if (canZoomOut) ZoomOut();
}

void MainView::gotoEndPoint() {
  // Both conditions are needed to refuse: a paused ride does, the pause of the opening move in
  // edit mode does not.
  if (Editortarget::ispaused && nowinTestMode) return;
  isEnd = true;
  show(startPointBtn, true);
  show(endPointBtn, false);
  after(kGlideFor, &MainView::Makefalse);
  Tutorialhelp::reach(5);
}

void MainView::gotoStartPoint() {
  if (Editortarget::ispaused && nowinTestMode) return;
  isStart = true;
  show(startPointBtn, false);
  show(endPointBtn, true);
  after(kGlideFor, &MainView::Makefalse);
  // In the tutorial the test button becomes usable only here, once the player has come back to the
  // start point.
  if (Tutorialhelp::running()) {
    Tutorialhelp::reach(6);
    if (eng::Object* test = Tutorialhelp::Obj->Testlevelbtn.get())
      if (auto* button = test->get<eng::ui::Button>()) button->setEnabled(true);
  }
}

// Ends whichever glide is running and drops calls of itself that still wait, so that they can't
// cut a later glide short.
void MainView::Makefalse() {
  isStart = isEnd = false;
  // Only the glides end here: the opening move's end still comes.
  cancel(&MainView::Makefalse);
}

// Not a mere test: it also brings the field of view back within 50 to 70 degrees. At exactly 50 it
// returns false and ZoomIn goes to 49.8; the next call sets 50 again and returns true, so that
// call takes no step. A missing camera counts as crossed, which is what lets the zoom methods use
// camref without a check.
bool MainView::IsSizeLimitsCrossed() {
  eng::Camera* camera = camref.get();
  if (!camera) return true;
  if (camera->fieldOfView < kNarrowest || camera->fieldOfView > kWidest) {
    camera->fieldOfView = std::clamp(camera->fieldOfView, kNarrowest, kWidest);
    return true;
  }
  return false;
}

void MainView::ZoomIn() {
  if (IsSizeLimitsCrossed() || Editortarget::ispaused || !canZoomIn) return;
  if (TutorialCheck::inTutorialMoode && TutorialCheck::HelpCount < kLegacyZoomStep) return;
  eng::Camera& camera = *camref;
  // The edit view stands at z -20, so it passes; a camera at z -60 or further back takes no step.
  if (object().position().z > kNoZoomBeyondZ) {
    // The first zoom at this step moves the older tutorial on. The step count rises with the page,
    // so the frames that follow while the button is held don't turn further pages.
    if (TutorialCheck::atStep({kLegacyZoomStep})) {
      TutorialCheck::pointArrow({0.71f, -0.01f, 0}, 1);
      TutorialCheck::setPlane(2, false);
      TutorialCheck::showPage(++TutorialCheck::HelpCount);
    }
    camera.fieldOfView -= kFovStep;
    camera.orthographicSize -= kSizeStep;
  }
  // A zoom takes over from a glide to the start or end point that is still running.
  isStart = isEnd = false;
}

void MainView::ZoomOut() {
  if (IsSizeLimitsCrossed() || Editortarget::ispaused || !canZoomOut) return;
  isStart = isEnd = false;
  if (TutorialCheck::inTutorialMoode && TutorialCheck::HelpCount < kLegacyZoomStep) return;
  eng::Camera& camera = *camref;
  // The legacy tutorial's view is close in: it zooms out twice as fast.
  const int steps = TutorialCheck::inTutorialMoode && object().position().z < kLegacyOpeningView.z ? 2 : 1;
  // A double step widens the view by 0.4 degrees and the orthographic size by 0.2 in one call.
  camera.orthographicSize += kSizeStep * static_cast<float>(steps);
  camera.fieldOfView += kFovStep * static_cast<float>(steps);
}

// Sets the field of view to the middle of the zoom range and leaves the orthographic size alone.
void MainView::FitToScreen() {
  if (eng::Camera* camera = camref.get(); camera && !Editortarget::ispaused)
    camera->fieldOfView = kFitFieldOfView;
}

// The search starts from -6, so the crash zone is never set higher than -36. Pieces at y 3 and -10
// give a lowest of -10 and a zone at -40; pieces at 3 and 5 give -36.
void MainView::LowestValue() {
  eng::Engine& e = eng::engine();
  Lowestvaluey = kLowestAllowed;
  for (const eng::Object* piece : e.findAllWithTag(names::kTagInventory))
    Lowestvaluey = std::min(Lowestvaluey, piece->position().y);
  if (eng::Object* crash = e.find("Crash")) {
    const eng::vec3 at = crash->position();
    crash->setPosition({at.x, Lowestvaluey - kCrashBelow, at.z});
  }
}

// Fills the descriptions and ridden_ in the same loop, skipping destroyed pieces in both, so that
// one index names the same piece in each. putPiecesBack depends on that pairing. Only x, y and the
// turn about z are kept.
void MainView::rememberPlacedPieces() {
  std::vector<LevelPiece> placed;
  ridden_.clear();
  for (const eng::Ref<eng::Object>& ref : allobjs)
    if (const eng::Object* piece = ref.get()) {
      placed.push_back(
          {piece->name(), piece->position().x, piece->position().y, eng::eulerAngles(piece->rotation()).z});
      ridden_.push_back(ref);
    }
  placedForRide = std::move(placed);
}

void MainView::putPiecesBack() {
  // Each piece's parts are built afresh as edit mode starts (CollisionConverter); the piece
  // itself goes back where it was placed, and one that the ride destroyed is made again there.
  if (!placedForRide) return;
  eng::Engine& e = eng::engine();
  std::vector<eng::Ref<eng::Object>> pieces;
  // Follows the placing order, so a piece made again takes the place of the one it replaces in
  // allobjs, and the order of the level text holds.
  for (size_t i = 0; i < placedForRide->size() && i < ridden_.size(); ++i) {
    const LevelPiece& p = (*placedForRide)[i];
    const eng::vec3 at{p.x, p.y, 0};
    const eng::quat turn = eng::euler(0, 0, p.rotz);
    eng::Object* piece = ridden_[i].get();
    if (piece) {
      piece->setPosition(at, eng::Move::Jump);
      piece->setRotation(turn, eng::Move::Jump);
    } else {
      piece = &e.instantiate(std::string(InventoryList::kTemplateFolder) + p.name, at, turn);
      // Name, tag and list entry are what the rest of the editor finds a piece by:
      // rememberPlacedPieces stores the name and LowestValue searches by the tag.
      piece->setName(p.name);
      piece->tag = names::kTagInventory;
      RTController::InventortList.emplace_back(piece);
    }
    pieces.emplace_back(piece);
  }
  allobjs = std::move(pieces);
  ridden_.clear();
  // From here on the level is again what allobjs holds, no longer the remembered places.
  placedForRide.reset();
}

// These values are shared across rides, so a finished level, a savepoint or a slowed clock would
// carry over into the next one.
void MainView::forgetTheRide() {
  // Every test ride starts as the first did.
  GameController::isLevelCompleted = false;
  GameController::savepoint = GameController::kNoSavepoint;
  eng::engine().time().setTimeScale(1);
  SmoothFollowCs::clearLongViews();
  Finishblast::isfinished = false;
}

// The level is saved and the pieces' places are taken first, while nothing of the ride can have
// moved them. The bike and the crash zone are ready before the event is raised, but nowinTestMode
// is still false for its listeners.
void MainView::gotoTestScene() {
  eng::Engine& e = eng::engine();
  if (LevelParser* parser = LevelParser::mee.get()) parser->saveWhatIsEdited();
  rememberPlacedPieces();
  if (auto* camera = object().get<MainCamera>()) camera->setEnabled(false);
  if (auto* follow = object().get<SmoothFollowCs>()) follow->setEnabled(true);
  Inventory::IsTestingModeEnabled = true;
  if (!originalBikeRef.empty()) {
    const eng::Object* start = dummyBike.get();
    eng::Object& bike = e.instantiate(originalBikeRef);
    bike.setActive(true);
    if (start) bike.setPosition(start->position(), eng::Move::Jump);
    originalBike = &bike;
  }
  // The test bike stands where the start marker did; the crash zone lies below the lowest piece.
  show(dummyBike, false);
  LowestValue();
  if (eng::Camera* camera = camref.get()) camera->orthographic = false;
  show(testSceneBtn, false);
  show(editSceneBtn, true);
  show(startPointBtn, false);
  show(endPointBtn, false);
  IsTestingModeEvent.raise();
  // The ride's sound is the second clip; with fewer than two the source is left as it is.
  if (auto* source = object().get<eng::AudioSource>(); source && playareaSound.size() > 1) {
    source->clip = playareaSound[1];
    source->play();
  }
  nowinTestMode = true;
  Leveltarget::ResetTimer();
  // With nothing selected and nowinTestMode true, onAfterFrame takes neither branch, so
  // IsTestingModeEnabled stays true through the ride.
  RTController::selectedObject = nullptr;
  Finishblast::isfinished = false;
  Tutorialhelp::advance();
}

// Undoes gotoTestScene. The bike goes before the pieces are put back, and the event comes last, so
// that its listeners find every remembered piece in its place.
void MainView::EditMode() {
  eng::Engine& e = eng::engine();
  Inventory::IsTestingModeEnabled = false;
  if (auto* camera = object().get<MainCamera>()) camera->setEnabled(true);
  if (auto* follow = object().get<SmoothFollowCs>()) follow->setEnabled(false);
  object().setPosition(kEditView, eng::Move::Jump);
  object().setRotation(eng::euler(kEditPitch, 0, 0), eng::Move::Jump);
  destroyTheBike();
  show(dummyBike, true);
  nowinTestMode = false;
  show(editSceneBtn, false);
  show(testSceneBtn, true);
  show(startPointBtn, false);
  show(endPointBtn, true);
  if (RBike* bike = RBike::obj.get())
    if (eng::Object* controls = bike->UiControls.get()) e.destroy(*controls);
  putPiecesBack();
  forgetTheRide();
  Leveltarget::ResetTimer();
  IsEditorModeEvent.raise();
}

void MainView::destroyTheBike() {
  eng::Engine& e = eng::engine();
  // A crash sets the 3D copy, with the bike under it, and the rider's ragdoll loose from the set.
  if (const RBike* bike = RBike::obj.get())
    for (const eng::Ref<eng::Object>* loose : {&bike->bike3d_col, &bike->PhChar})
      if (eng::Object* o = loose->get()) e.destroy(*o);
  // Destroyed after the loose parts, which no longer go with it once a crash has freed them.
  // Clearing the reference lets the next ride or reset start with none.
  if (eng::Object* set = originalBike.get()) e.destroy(*set);
  originalBike = nullptr;
}

void MainView::gotoEditScene() {
  EditMode();
  if (auto* source = object().get<eng::AudioSource>()) source->stop();
  // Sets the save position back to the start marker, or a crash early in the next ride would put
  // the bike where the last one had got to.
  if (const eng::Object* start = dummyBike.get()) triggercheck::savepos = start->position();
}

void MainView::resetBike() { run(crashHandling()); }

// Both crash flags are cleared even when no new bike follows, so that a later crash is noticed.
eng::Routine MainView::crashHandling() {
  co_await eng::wait(kCrashHandling);
  Motorcycle_Controller::crash = false;
  iscrashed = false;
  // The player can go back to editing during the wait, and a bike made then would stand in the
  // edited level.
  if (!Inventory::IsTestingModeEnabled) co_return;
  destroyTheBike();
  eng::Engine& e = eng::engine();
  const eng::Object* start = dummyBike.get();
  // A save position of all zeros counts as none; then the start marker serves, and without a
  // marker the origin.
  const eng::vec3 at = triggercheck::savepos != eng::vec3(0) ? triggercheck::savepos
                       : start                               ? start->position()
                                                             : eng::vec3(0);
  // The new bike is made from kBike3D, whatever template originalBikeRef gave for the first.
  originalBike = &e.instantiate(kBike3D, at, start ? start->rotation() : eng::quat(1, 0, 0, 0));
}

// Derives the shared flags from the selection each frame, so a value set elsewhere in edit mode
// lasts only until here. During a ride without a selection they are left alone.
void MainView::onAfterFrame() {
  const eng::vec2 screen = eng::engine().logicalSize();
  if (RTController::selectedObject) {
    // Both sides come from the width, which keeps the box square and its right edge on the
    // screen's: 1280 by 720 gives x 1190.4, y 360 and a side of 89.6.
    closeBtnBox = {{0.93f * screen.x, 0.5f * screen.y}, {0.07f * screen.x, 0.07f * screen.x}};
    selctedoneobj = Inventory::IsTestingModeEnabled = true;
  } else if (!nowinTestMode) {
    selctedoneobj = Inventory::IsTestingModeEnabled = false;
  }
}

void MainView::onDrawImmediate() {
  // Drawn over every canvas: not over the pause page.
  if (!RTController::selectedObject || Editortarget::ispaused) return;
  eng::Renderer* renderer = eng::engine().renderer();
  if (!renderer) return;
  // The box is kept from the top left; the layer counts from the bottom.
  const float height = eng::engine().logicalSize().y;
  // Turns the top-left box into one measured from the bottom: with a height of 720, y 360 and side
  // 89.6 the lower edge is at 270.4.
  const eng::ScreenRect box{{closeBtnBox.position.x, height - closeBtnBox.position.y - closeBtnBox.size.y},
                            closeBtnBox.size};
  renderer->immediate().rect(box, deleteStyl);
}
