// The older editor tutorial's pages and arrow.
#include "game/editor/legacy_tutorial.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "game/localisation/localised_text.h"

void TutorialCheck::onStart() {
  mee = this;
  inTutorialMoode = true;
  HelpCount = 0;
}

bool TutorialCheck::atStep(std::initializer_list<int> steps) {
  return inTutorialMoode && std::ranges::find(steps, HelpCount) != steps.end();
}

void TutorialCheck::showPage(int page) {
  TutorialCheck* t = mee.get();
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

void TutSprite::showPage(int page, eng::ui::Image& picture) const {
  if (page < 1) return;
  const auto i = static_cast<size_t>(page - 1);
  if (i < tutImages.size()) picture.texture = tutImages[i];
  if (setLanguageText* words = caption.get(); words && i < tutTexts.size()) {
    words->txtAttribute = tutTexts[i];
    words->setText();
  }
}
