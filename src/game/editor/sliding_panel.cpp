// The editor's sliding panels: the slide, the buttons, and the copies of the first button.
#include "game/editor/sliding_panel.h"

#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

// The target is relative to the present position, so opens and shuts must alternate or the panel
// drifts. With an opening of {1, 0, 0} and a slideValue of 160, +1 moves it by 160 and -1 by -160.
// ListButton isn't moved.
void SlidingPanel::slide(float openOrShut) {
  for (const eng::Ref<eng::Object>* o : {&ListObject, &ListButton2})
    if (eng::Object* object = o->get())
      eng::tween::moveTo(*object, {.position = object->local().position +
                                               opening_ * (openOrShut * static_cast<float>(slideValue)),
                                   .time = kSlideTime,
                                   .local = true});
}

void SlidingPanel::EditorOpened() {
  for (const eng::Ref<eng::Object>* o : {&ListButton, &ListButton2})
    if (eng::Object* object = o->get()) object->setActive(true);
}

void SlidingPanel::HideListButton() {
  for (const eng::Ref<eng::Object>* o : {&ListButton, &ListButton2})
    if (eng::Object* object = o->get()) object->setActive(false);
}

std::vector<eng::Ref<eng::ui::Image>> SlidingPanel::copyButtons(const std::string& templateName,
                                                                eng::ui::Image* first, size_t count) {
  std::vector<eng::Ref<eng::ui::Image>> items;
  // No first button gives an empty list; an empty template name gives a list of the first alone.
  if (!first) return items;
  items.emplace_back(first);
  if (templateName.empty()) return items;
  // The first counts towards `count`: 4 makes three copies, with the suffixes 0, 1 and 2.
  for (size_t i = 0; i + 1 < count; ++i) {
    eng::Object& copy = eng::engine().instantiate(templateName, first->object().parent());
    copy.setName(first->object().name() + std::to_string(i));
    copy.setLocalScale(eng::vec3(1));
    items.emplace_back(copy.get<eng::ui::Image>());
  }
  return items;
}
