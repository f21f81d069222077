// The language board: lit buttons and its entry on the back stack.
#include "game/services/language_selection.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/localisation/service_language.h"
#include "game/services/back_stack.h"

// Enabling the board lights the current language's button and puts a close entry on the back
// stack; closing takes the newest entry off and switches the object off.
void LanguageSelection::onEnable() {
  HighLightButton();
  StackManager* stack = StackManager::active();
  if (!stack) return;
  // Enabled again while its own entry is still on top, the board keeps that one instead of
  // stacking a second.
  if (callMethod && !stack->pages.empty() && stack->pages.back() == callMethod) return;
  callMethod = std::make_shared<CallMethod>();
  callMethod->fun = [this] { OnCloseClick(); };
  stack->pages.push_back(callMethod);
}

void LanguageSelection::HighLightButton() {
  eng::Object* board = Board.get();
  if (!board) return;
  const int current = LanguageHandler::currentLanguageIndex();
  // An index that matches no child, such as -1, leaves every button unlit.
  for (size_t i = 0; i < board->children().size(); ++i)
    if (auto* image = board->children()[i]->get<eng::ui::Image>())
      image->texture = static_cast<int>(i) == current ? hilighttx : normaltx;
}

void LanguageSelection::OnLanguageSelect(int) { HighLightButton(); }

void LanguageSelection::OnCloseClick() {
  if (StackManager* stack = StackManager::active()) stack->removeNewest();
  object().setActive(false);
}
