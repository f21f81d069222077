// The menu world's moving scenery, each piece driven once a frame.
#include "game/menus/menu_scenery.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "game/menus/menu_pointer.h"
#include "game/menus/qz_menu.h"
#include "game/menus/swipe_controls.h"

namespace {

// The world row's layout about the item in front, by its distance d (in items) from the front.
constexpr float kFarthest = 4;        // items: from here on an item has shrunk to nothing
constexpr float kDipReach = 2;        // items over which the front dips
constexpr float kDip = -0.3f;         // units that the front item stands lower
constexpr float kRowHeight = 5;       // y of the row
constexpr float kRowDepth = -100;     // z of the row
constexpr float kDepthBase = 110;     // the row's z offset, in steps of kDepthStep, at d = 0
constexpr float kDepthStep = 0.005f;  // units nearer per item nearer the front
constexpr float kFlatten = 10;        // x and y of an item are its z size over this

const std::string kBikeName = "BIKE OBJECT";

}  // namespace

void Example3DObjectCharacter::onStart() {
  mee = this;
  xDist = maxXPos - minXPos;
  if (!swipeCtrl) swipeCtrl = &object().add<SwipeControl>();
  SwipeControl& control = *swipeCtrl;
  const eng::vec2 screen = object().engine().logicalSize();
  // One item needs no swiping, but a row of one must still not divide by nothing.
  const int steps = std::max(1, static_cast<int>(obj.size()) - 1);
  control.skipAutoSetup = true;
  control.clickEdgeToSwitch = false;
  control.SetMouseRect({0, 0, screen.x, screen.y});
  control.maxValue = static_cast<int>(obj.size()) - 1;
  control.currentValue = control.maxValue;
  // A row that the world carousel shows before it ever started faces the world that the carousel
  // chose, rather than gliding away from it to its own start.
  const bool shownByCarousel = QZ_Menu::Obj && QZ_Menu::Obj->isWorldSelection;
  control.startValue = shownByCarousel ? QZ_Menu::worldsOpen() - 1 : kStartValue;
  // Whole pixels a step: the width is shared out in integers.
  const int stepPx = static_cast<int>(screen.x) / steps;
  control.partWidth = static_cast<float>(stepPx);
  control.Setup();
  swipeSmoothFactor = 1.0f / static_cast<float>(steps);
}

void Example3DObjectCharacter::onFrame() {
  if (!swipeCtrl) return;
  const float s = swipeCtrl->smoothValue.x;
  for (size_t i = 0; i < obj.size(); ++i) {
    eng::Object* item = obj[i].get();
    if (!item) continue;
    const float at = static_cast<float>(i);
    const float d = std::abs(at - s);
    xx = minXPos + xDist * swipeSmoothFactor * at - s * swipeSmoothFactor * xDist;
    zz = increaseSize * (kFarthest - std::min(d, kFarthest));
    yy = (1 - std::min(d, kDipReach)) * kDip;
    zz1 = (kDepthBase - std::min(d, kFarthest)) * kDepthStep;
    item->setPosition({xx, yy + kRowHeight, zz1 + kRowDepth});
    item->setLocalScale({zz / kFlatten, zz / kFlatten, zz});
  }
}

void ObjectOrbitRotator::onFrame() {
  const FirstPointer finger = FirstPointer::read(object().engine().input());
  if (finger.down) {
    hit = hitUnder(Cam.get(), finger.position, kReach);
    canRotate = hit && hit.object && hit.object->name() == kBikeName;
  }
  if (!canRotate) return;
  if (finger.down) {
    isDown = true;
    initx = finger.position.x;
    inity = finger.position.y;
  }
  if (finger.up) {
    isDown = false;
    offsetx *= kCoasting;
    offsety *= kCoasting;
  }
  if (isDown) {
    xdiff = finger.position.x - initx;
    ydiff = finger.position.y - inity;
    offsetx = xdiff * kTurnPerPx;
    offsety = ydiff * kTurnPerPx;
    initx = finger.position.x;
    inity = finger.position.y;
  } else {
    offsetx *= kCoasting;
    offsety *= kCoasting;
  }
  if (CamPoint) CamPoint->setLocalRotation(CamPoint->local().rotation * eng::euler(0, -offsetx, 0));
}

void LoopTrack::onFrame() {
  const size_t wrapped = std::min<size_t>(kWrapped, Objects.size());
  for (const auto& ref : Objects) {
    for (size_t k = 0; k < wrapped; ++k) {
      eng::Object* piece = Objects[k].get();
      if (!piece || piece->position().x > kLeaves) continue;
      const eng::vec3 at = piece->position();
      piece->setLocalPosition({kEnters, at.y, at.z}, eng::Move::Jump);
    }
    if (eng::Object* piece = ref.get())
      piece->setPosition(piece->position() + piece->rotation() * eng::vec3(-kStep, 0, 0));
  }
}

void menuCartRide::onFrame() {
  eng::Object* first = mainRoad1.get();
  eng::Object* second = mainRoad2.get();
  if (!first || !second) return;
  const auto z = [](const eng::Object& o) { return static_cast<double>(o.position().z); };
  if (z(*first) < kFirstStarts) {
    const eng::vec3 at = first->position();
    first->setLocalPosition({at.x, at.y, at.z + kCreep});
  }
  if (z(*first) >= kEnds) {
    const eng::vec3 at = first->position();
    first->setLocalPosition({at.x, at.y, 0}, eng::Move::Jump);
  }
  if (z(*second) < kEnds) {
    const eng::vec3 at = second->position();
    second->setLocalPosition({at.x, at.y, at.z + kCreep});
  }
  if (z(*second) >= kEnds) {
    second->setLocalPosition({first->position().x, second->position().y, 0}, eng::Move::Jump);
  }
}

void swipeDetection::onFrame() {
  const FirstPointer finger = FirstPointer::read(object().engine().input());
  eng::Object& self = object();
  if (finger.down) firstPressPos = finger.position;
  if (finger.up) {
    secondPressPos = finger.position;
    const eng::vec2 moved = secondPressPos - firstPressPos;
    // A release where the press began is no swipe, and has no direction to normalise.
    if (moved != eng::vec2(0)) {
      currentSwipe = glm::normalize(moved);
      if (currentSwipe.y > -kSideways && currentSwipe.y < kSideways) {
        if (currentSwipe.x < 0) val = self.position().x - change;
        if (currentSwipe.x > 0) val = self.position().x + change;
      }
    }
  }
  eng::vec3 at = self.position();
  if (at.x >= kLeftmost && at.x <= kRightmost) {
    const eng::vec3 target{val, at.y, at.z};
    self.setPosition(eng::lerp(at, target, eng::time().deltaTime() * speed));
  } else {
    at.x = std::clamp(at.x, kLeftmost, kRightmost);
    self.setPosition(at);
  }
}
