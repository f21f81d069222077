// The gizmo: a press on a piece selects it and starts moving it at once; a press on the turning
// ring turns it; a press on empty space drops the gizmo; a press on the delete box deletes it.
#include "game/editor/rt_controller.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/messages.h"
#include "engine/scene/object.h"
#include "engine/scene/tinted.h"
#include "game/editor/editor_camera.h"
#include "game/editor/editor_tutorial.h"
#include "game/editor/legacy_tutorial.h"
#include "game/editor/main_view.h"
#include "game/names/object_names.h"

namespace {

// 180/π: turns the radians of std::atan2 into the degrees that the Euler angles here are in.
constexpr float kDegrees = 57.29578f;

/// Whether `hit` is `piece` or a part of it.
bool isPartOf(const eng::Object* hit, const eng::Object& piece) {
  // Climbs from the hit towards the root, so a hit on a child shape counts as its piece. A null
  // hit skips the loop and gives false.
  for (; hit; hit = hit->parent())
    if (hit == &piece) return true;
  return false;
}

/// Background, the ground of the scenery and the crash zone count as empty space: a finger there
/// pans the view.
bool isEmptySpace(const eng::Object* hit) {
  return !hit || hit->name() == "Plane003" || hit->name() == "Crash" || hit->tag == names::kTagGround;
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float roundEven(float v) { return std::nearbyint(v); }

}  // namespace

// ControllerOnScreen is static and outlives the gizmo, so each start has to clear it.
void RTController::onStart() {
  object().setPosition(kStart, eng::Move::Jump);
  ControllerOnScreen = false;
}

void RTController::sound(const char* message, int number) {
  // A negative number, the default, means the message goes out with no argument, as "Stopsound"
  // does.
  if (eng::Object* player = eng::engine().find("Soundmanager"))
    player->sendMessage(message, number < 0 ? eng::MessageArg{} : eng::MessageArg{number});
}

void RTController::setPlaneAlpha(const char* plane, float alpha) {
  eng::Object* o = eng::engine().find(plane);
  if (!o) return;
  // Writes only the alpha of each tinted component and keeps its colour. A plane that isn't found
  // is skipped.
  for (const auto& c : o->components())
    if (auto* tinted = dynamic_cast<eng::Tinted*>(c.get())) {
      eng::vec4 colour = tinted->tint();
      colour.a = alpha;
      tinted->setTint(colour);
    }
}

// Solves origin.z + t * direction.z = 0 for t. With origin.z = -10 and direction.z = 0.5, t is 20.
// A ray almost parallel to the plane has no usable t, so its origin is returned instead of
// dividing by nearly zero.
eng::vec3 RTController::planePoint(eng::vec2 screen) const {
  const eng::Ray r = cameraUsing->screenPointToRay(screen);
  if (std::abs(r.direction.z) < 1e-6f) return r.origin;
  return r.origin + r.direction * (-r.origin.z / r.direction.z);
}

float RTController::pointerAngle() const {
  const eng::vec2 pointer = eng::engine().input().pointerPosition();
  // With no screen point for the gizmo the pointer stands in for it; both differences are then 0
  // and so is the angle. Otherwise the result lies between -180 and 180.
  const eng::vec3 at = cameraUsing->worldToScreen(object().position()).value_or(eng::vec3(pointer, 0));
  return std::atan2(pointer.y - at.y, pointer.x - at.x) * kDegrees;
}

void RTController::faceCamera(eng::vec3 pieceAngles) {
  const eng::vec3 camera = eng::eulerAngles(cameraUsing->object().rotation());
  object().setRotation(eng::euler(pieceAngles + camera), eng::Move::Jump);
}

// Ends any move or turn but leaves the selection refs alone; callers that want them cleared do it
// themselves.
void RTController::drop() {
  object().setPosition(kHidden, eng::Move::Jump);
  ControllerOnScreen = isRotating = isTranslating = false;
  if (RTCameraController* camera = RTCameraController::me.get()) camera->cameraSliderOnn(true);
}

void RTController::onFrame() {
  eng::Input& input = eng::engine().input();
  if (input.touchCount() > 1) return;  // two fingers belong to the pinch zoom
  if (!cameraUsing) return;
  // release() sets Poslock and turn() sets Rotlock, both later in a frame than this test, so the
  // gizmo rests from the frame after the second target is met.
  if (Poslock == kLocked && Rotlock == kLocked) {
    // The tutorial's piece is turned and placed: the end point may be set, and the gizmo rests.
    if (Tutorialhelp::running()) {
      Tutorialhelp::Obj->HideRTController();
      Tutorialhelp::advance();
    }
    setEnabled(false);
    return;
  }
  if (MainView::nowinTestMode) {
    object().setPosition(kHidden, eng::Move::Jump);
    ControllerOnScreen = false;
    return;
  }
  // Release comes before press, so the end of one grip can't cancel a grip begun in the same
  // frame. A new grip already reaches turn() or drag() in the frame of its press.
  if (input.pointerReleased()) release();
  // A press on a button of the HUD is the button's: it neither picks nor drops a piece.
  if (input.pointerPressed() && !input.takenByWidgets.contains(input.touches().front().id)) press();
  if (isRotating) turn();
  if (isTranslating) drag();
}

void RTController::release() {
  sound("Stopsound");
  rotoffset = 0;
  isRotating = isTranslating = false;
  setPlaneAlpha("TranslatingPlane", kRestAlpha);
  setPlaneAlpha("RotatingPlane", kRestAlpha);
  // The kill height is only ever lowered here: a piece left beneath it pulls it down to kBelowDead
  // under the piece.
  if (const eng::Object* piece = selectedObject.get();
      piece && piece->position().y < TutorialCheck::Deadpoint) {
    TutorialCheck::Deadpoint = piece->position().y - TutorialCheck::kBelowDead;
    spdlog::info("{} kill point", piece->position().y);
  }
  const eng::vec3 at = object().position();
  // The target is tested against the gizmo's position, which drag() keeps equal to the piece's.
  if (Tutorialhelp::Obj && at.x >= Tutorialhelp::kTargetLeft && at.x <= Tutorialhelp::kTargetRight &&
      at.y >= Tutorialhelp::kTargetLow && at.y <= Tutorialhelp::kTargetHigh) {
    Tutorialhelp::Helpcount = 3;
    Poslock = kLocked;
    spdlog::info(" objectmatched  ");
  }
  if (TutorialCheck::inTutorialMoode) legacyStepAtRelease();
}

void RTController::legacyStepAtRelease() {
  const eng::vec3 at = object().position();
  // A reference, so every ++step below moves the shared HelpCount itself.
  int& step = TutorialCheck::HelpCount;
  switch (step) {
    case 1:
      // A gizmo let go at (5, -5) is inside this box and moves step 1 to step 2.
      if (at.x >= 4.5f && at.x <= 6.6f && at.y >= -5.7f && at.y <= -4.5f) {
        TutorialCheck::showPage(++step);
        TutorialCheck::pointArrow({0.67f, 0.62f, 0}, 0);
        spdlog::info(" objectmatched  ");
      }
      break;
    // Needs no target: the next release, wherever it is, goes on to step 3.
    case 2:
      TutorialCheck::arrowOff();
      TutorialCheck::showPage(++step);
      break;
    case 5:
      if (at.x >= 16 && at.y <= -3.2f && eng::eulerAngles(object().local().rotation).z > 16) {
        spdlog::info("entering  ");
        TutorialCheck::showPage(++step);
      }
      break;
    case 6:
      TutorialCheck::pointArrow({0.3f, -0.01f, 0}, 1);
      // Jumps over steps 7 and 8, since the piece they would work on is deleted below.
      step = 9;
      TutorialCheck::showPage(step);
      TutorialCheck::setPlane(2, false);
      if (eng::Object* piece = selectedObject.get()) {
        std::erase_if(MainView::allobjs,
                      [piece](const eng::Ref<eng::Object>& p) { return p.get() == piece; });
        eng::engine().destroy(*piece);
      }
      selectedObject = currentSelectedObject = nullptr;
      break;
    case 7:
      if (at.x >= 6.5f && at.y <= 0) {
        TutorialCheck::pointArrow({0.9f, 0.5f, 0}, 0);
        TutorialCheck::showPage(++step);
      }
      break;
    default:
      break;
  }
}

// Called by press() once something solid was hit. A wrong piece at step 1 or 5 stays selected,
// though it can't be moved; step 7 and the steps without a case also clear the selection.
// highLightedObject isn't touched.
bool RTController::legacyNameGate() {
  if (!TutorialCheck::inTutorialMoode || TutorialCheck::HelpCount == 0) return true;
  const eng::Object* piece = selectedObject.get();
  const std::string name = piece ? piece->name() : std::string();
  switch (TutorialCheck::HelpCount) {
    case 1:
      return name == "Curve90";
    case 5:
      spdlog::info("{} aaaaaaaaaa", name);
      return name == "One4CircleSmall";
    case 7:
      if (name == "BoxBiglThin") return true;
      break;
    case 8:
      return false;
    default:
      break;
  }
  currentSelectedObject = selectedObject = nullptr;
  return false;
}

void RTController::press() {
  eng::Engine& e = eng::engine();
  const eng::vec2 screen = e.logicalSize();
  const eng::vec2 pointer = e.input().pointerPosition();  // y from the bottom
  // Ignores the lowest strip of the screen: at a height of 1050 the band is 1000, so a press with
  // y under 50 ends here.
  if (pointer.y < screen.y - screen.y * kBottomBand) return;

  // The delete box is measured from the top and the pointer from the bottom, so y is flipped for
  // the comparison.
  const eng::vec2 fromTop{pointer.x, screen.y - pointer.y};
  const eng::ScreenRect& box = MainView::closeBtnBox;
  // The reach counts from box.position: on a 2000 by 1000 screen it is 400 wide and 150 high. This
  // has to come before the selection is cleared below, because DeleteObject() acts on
  // selectedObject.
  if (fromTop.x >= box.position.x && pointer.x <= box.position.x + kDeleteReachX * screen.x &&
      fromTop.y >= box.position.y && fromTop.y <= box.position.y + kDeleteReachY * screen.y)
    DeleteObject();

  ray = cameraUsing->screenPointToRay(pointer);
  // At the older tutorial's picking steps the selection holds through a press on empty space.
  const bool keepsSelection = TutorialCheck::atStep({1, 5, 7, 8});
  // highLightedObject is kept on purpose of the planes below: a press on one of them may match no
  // listed piece and still has to act on the last piece picked.
  if (!keepsSelection) currentSelectedObject = selectedObject = nullptr;
  const eng::RayHit3D hit = e.physics3d().raycast(ray.origin, ray.direction);
  const eng::Object* hitObject = hit ? hit.object.get() : nullptr;
  if (hitObject)
    for (const eng::Ref<eng::Object>& entry : InventortList)
      if (eng::Object* piece = entry.get(); piece && isPartOf(hitObject, *piece)) {
        currentSelectedObject = highLightedObject = selectedObject = piece;
        break;
      }

  if (isEmptySpace(hitObject)) {
    if (keepsSelection) return;
    drop();
    if (eng::Object* controls = e.find("Playarecontrols"))
      for (const auto& child : controls->children()) child->setActive(true);
    return;
  }
  if (!legacyNameGate()) return;
  // The camera must not pan while a piece is held. drop() gives panning back; release() doesn't.
  if (RTCameraController* camera = RTCameraController::me.get()) camera->cameraSliderOnn(false);
  eng::Object* piece = highLightedObject.get();
  if (piece && hitObject->name() == "RotatingPlane") {
    selectedObject = piece;
    setPlaneAlpha("RotatingPlane", kPressedAlpha);
    const float angle = pointerAngle();
    // Chosen so the piece doesn't jump at the first turn(), which adds 360 to negative angles. For
    // a piece at 20 degrees, a press at 30 gives 350 and turn() makes 30 + 350 = 380; a press at
    // -30 gives 50 and turn() makes 330 + 50 = 380. Both are 20 degrees.
    rotoffset = (angle >= 0 ? 360.0f : 0.0f) - angle + eng::eulerAngles(piece->rotation()).z;
    ControllerOnScreen = isRotating = true;
  } else if (piece && (isPartOf(hitObject, *piece) || hitObject->name() == "TranslatingPlane")) {
    sound("Checksoundloop", 2);
    selectedObject = piece;
    const eng::vec3 grip = planePoint(pointer);
    // Keeps the gripped spot under the finger: a piece at (5, 2) gripped at (4.5, 2.5) gets the
    // offset (0.5, -0.5), which drag() adds back.
    transOffset = {piece->position().x - grip.x, piece->position().y - grip.y};
    // Marks this pointer position as handled, so a snapped piece stays put until the finger moves.
    prepos = {pointer, 0};
    isTranslating = true;
    object().setPosition(piece->position(), eng::Move::Jump);
    faceCamera(eng::eulerAngles(piece->rotation()));
    setPlaneAlpha("TranslatingPlane", kPressedAlpha);
    ControllerOnScreen = true;
  } else if (ControllerOnScreen) {
    drop();
  }
}

void RTController::turn() {
  sound("Checksoundloop", 3);
  float angle = pointerAngle();
  if (angle < 0) angle += 360;
  // Only z follows the pointer; x and y stay at rotX and rotY.
  angleVector = {rotX, rotY, angle + rotoffset};
  faceCamera(angleVector);
  if (eng::Object* piece = selectedObject.get())
    piece->setLocalRotation(eng::euler(angleVector), eng::Move::Jump);
  const float z = eng::eulerAngles(object().rotation()).z;
  if (Tutorialhelp::Obj && z > Tutorialhelp::kTurnLow && z < Tutorialhelp::kTurnHigh) {
    Rotlock = kLocked;
    Tutorialhelp::Helpcount = 2;
  }
}

void RTController::drag() {
  if (TutorialCheck::inTutorialMoode) TutorialCheck::arrowOff();
  eng::Object* piece = highLightedObject.get();
  // Puts gizmo and piece back on the floor and ignores the pointer for this frame. At exactly
  // kLowest the test fails, so the next frame follows the pointer again.
  if (object().position().y < kLowest) {
    const eng::vec3 at = object().position();
    object().setPosition({at.x, kLowest, at.z}, eng::Move::Jump);
    if (piece) piece->setPosition(object().position(), eng::Move::Jump);
    return;
  }
  if (!piece) {
    drop();
    return;
  }
  const eng::vec2 pointer = eng::engine().input().pointerPosition();
  const eng::vec3 at = planePoint(pointer);
  if (!SnapOn) {
    piece->setPosition({at.x + transOffset.x, at.y + transOffset.y, 0}, eng::Move::Jump);
  } else if (eng::vec3(pointer, 0) != prepos) {
    // With gridSize 1, a pointer at x = 4.6 and an offset of 0.5 put the piece at 5 + 0.5 = 5.5:
    // the pointer's point is rounded, not the piece's.
    piece->setPosition(
        {transOffset.x + roundEven(at.x) * gridSize, transOffset.y + roundEven(at.y) * gridSize, 0},
        eng::Move::Jump);
    prepos = {pointer, 0};
  }
  object().setPosition(piece->position(), eng::Move::Jump);
}

void RTController::DeleteObject() {
  sound("Checksound", 1);
  // During the older tutorial only step 8 lets a piece be deleted; at other steps the sound is all
  // that happens.
  if (TutorialCheck::inTutorialMoode) {
    if (TutorialCheck::HelpCount != 8) return;
    TutorialCheck::pointArrow({0.29f, -0.01f, 0}, 1);
    TutorialCheck::showPage(++TutorialCheck::HelpCount);
    TutorialCheck::setPlane(2, false);
    currentSelectedObject = nullptr;
  }
  eng::Object* piece = selectedObject.get();
  if (!piece) return;
  // Taken out of allobjs while the piece still exists, so its address can be compared.
  // InventortList keeps its entry, which press() skips.
  std::erase_if(MainView::allobjs, [piece](const eng::Ref<eng::Object>& p) { return p.get() == piece; });
  eng::engine().destroy(*piece);
  selectedObject = nullptr;
}
