// The older editor tutorial's pages and arrow.
#include "game/editor/legacy_tutorial.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "game/localisation/localised_text.h"

// The static helpers below reach the arrow, pop-up and planes through mee, and do nothing when it
// refers to no live object.
void TutorialCheck::onStart() {
  mee = this;
  inTutorialMoode = true;
  HelpCount = 0;
}

// The flag is tested as well as the step because HelpCount is 0 by default, so a test for step 0
// would otherwise pass with no tutorial running.
bool TutorialCheck::atStep(std::initializer_list<int> steps) {
  return inTutorialMoode && std::ranges::find(steps, HelpCount) != steps.end();
}

void TutorialCheck::showPage(int page) {
  TutorialCheck* t = mee.get();
  // A page out of range leaves the current picture up: with three textures, pages 0 to 2 are taken
  // and 3 is ignored.
  if (!t || page < 0 || static_cast<size_t>(page) >= t->allTextures.size()) return;
  if (eng::ScreenTexture* popUp = t->MainPopUp.get())
    popUp->texture = t->allTextures[static_cast<size_t>(page)];
}

void TutorialCheck::pointArrow(eng::vec3 at) {
  TutorialCheck* t = mee.get();
  eng::ScreenTexture* arrow = t ? t->helpArrow.get() : nullptr;
  if (!arrow) return;
  arrow->setEnabled(true);
  arrow->object().setPosition(at, eng::Move::Jump);
}

// The arrow is moved and switched on first, so a direction without a picture still shows it at the
// new place, in the picture it had.
void TutorialCheck::pointArrow(eng::vec3 at, int direction) {
  pointArrow(at);
  TutorialCheck* t = mee.get();
  eng::ScreenTexture* arrow = t ? t->helpArrow.get() : nullptr;
  if (arrow && direction >= 0 && static_cast<size_t>(direction) < t->Arrowdirection.size())
    arrow->texture = t->Arrowdirection[static_cast<size_t>(direction)];
}

void TutorialCheck::arrowOff() {
  if (TutorialCheck* t = mee.get())
    if (eng::ScreenTexture* arrow = t->helpArrow.get()) arrow->setEnabled(false);
}

void TutorialCheck::setPlane(size_t index, bool on) {
  if (TutorialCheck* t = mee.get(); t && index < t->planess.size())
    if (eng::Object* plane = t->planess[index].get()) plane->setActive(on);
}

void TestInventory::onStart() {
  eng::Engine& e = eng::engine();
  itemWidth = e.logicalSize().x * kItemShare;
  mainObj = e.find("InventoryDisplay");
  eng::Object* strip = mainObj.get();
  if (!strip) e.raise("the part strip has no object named InventoryDisplay");
  for (int i = 0; i < kItems; ++i) {
    const std::string_view name = kPictures[static_cast<size_t>(i)];
    imageTexture.push_back(eng::resources().texture("textures/Inventory/" + std::string(name) + ".png"));
    eng::Object& item = strip->addChild("Item_" + std::to_string(i));
    auto& picture = item.add<eng::ScreenTexture>();
    picture.texture = imageTexture.back();
    // Items lie side by side from the left: on a screen 1000 wide each is 150 wide, and item 3
    // starts at 450. Items, imageTexture and kPictures share this order, which reportTap relies on
    // to name a hit.
    picture.pixelInset = {{itemWidth * static_cast<float>(i), 0}, {itemWidth, itemWidth}};
    item.setLocalScale(eng::vec3(0));
    item.setPosition({0, 0.8f, 0}, eng::Move::Jump);
    Items.emplace_back(&item);
  }
}

void TestInventory::onFrame() {
  // Pausing freezes the strip where it is, coasting included, and leaves the press state as it
  // was.
  if (inventaryPaused) return;
  eng::Input& input = eng::engine().input();
  const float x = input.pointerPosition().x;
  if (input.pointerPressed()) {
    mouseDown = true;
    x_initPos = x;
  } else if (input.pointerReleased()) {
    timeCount = 0;
    mouseDown = false;
    clicked = false;
    // outSpeed still holds the last drag frame's speed, so a flick carries on from there.
    coast();
  } else if (mouseDown) {
    // At other steps of the older tutorial a held finger neither drags nor counts towards a tap.
    if (TutorialCheck::inTutorialMoode && TutorialCheck::HelpCount != kLegacyStripStep) return;
    ++timeCount;
    x_diff = x - x_initPos;
    outSpeed = x_diff * offset;
    // Moving the start along makes x_diff the drift since the last frame, not since the press. A
    // drift of 10 pixels moves the strip by 0.02.
    x_initPos = x_current = x;
    if (eng::Object* strip = mainObj.get())
      strip->setPosition(strip->position() + eng::vec3(outSpeed, 0, 0), eng::Move::Jump);
    // The earliest report comes on the sixth held frame, and clicked limits it to one for each
    // press.
    if (!clicked && timeCount > kHoldFrames && std::abs(x_diff) <= kStill) {
      clicked = true;
      reportTap(input.pointerPosition());
    }
  } else {
    coast();
  }
  holdWithin();
}

// A speed of 0.02 falls to 0.0178, then to about 0.0158, so the whole glide adds about eight times
// the starting speed.
void TestInventory::coast() {
  outSpeed *= kCoastKept;
  if (eng::Object* strip = mainObj.get())
    strip->setPosition(strip->position() + eng::vec3(outSpeed, 0, 0), eng::Move::Jump);
}

// Runs after dragging and coasting alike, so neither can leave the strip outside its range: an x
// of 0.03 is put back to 0.
void TestInventory::holdWithin() {
  eng::Object* strip = mainObj.get();
  if (!strip) return;
  eng::vec3 at = strip->position();
  if (at.x > kRightmost || at.x < kLeftmost) {
    at.x = std::clamp(at.x, kLeftmost, kRightmost);
    strip->setPosition(at, eng::Move::Jump);
    x_diff = 0;
  }
}

// The first item hit in strip order wins; a tap that hits none leaves lastClicked unchanged.
void TestInventory::reportTap(eng::vec2 at) {
  for (size_t i = 0; i < Items.size(); ++i) {
    const eng::Object* item = Items[i].get();
    const auto* picture = item ? item->get<eng::ScreenTexture>() : nullptr;
    if (picture && picture->hitTest(at)) {
      lastClicked = kPictures[i];
      spdlog::info("clicked obj: {}", lastClicked);
      return;
    }
  }
}

void TutSprite::showPage(int page, eng::ui::Image& picture) const {
  if (page < 1) return;
  const auto i = static_cast<size_t>(page - 1);
  // Picture and words are bounded separately: with three pictures and two texts, page 3 changes
  // the picture and keeps the old caption.
  if (i < tutImages.size()) picture.texture = tutImages[i];
  if (setLanguageText* words = caption.get(); words && i < tutTexts.size()) {
    words->txtAttribute = tutTexts[i];
    words->setText();
  }
}
