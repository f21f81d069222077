// The theme panel: its slide, its buttons, and the theme shown.
#include "game/editor/themes_list.h"

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/classic/classic_menu.h"
#include "game/editor/inventory_list.h"
#include "game/editor/main_view.h"

namespace {

constexpr float kNoFog = 1e9f;  // metres: a fog that begins this far off is no fog

/// The scene's environment: the first active one, as the renderer takes it.
eng::Environment* sceneEnvironment(const eng::Object& o) {
  // An inactive object hides its whole subtree from the search. An object's own environment is
  // taken before those of its children.
  if (!o.activeInHierarchy()) return nullptr;
  if (auto* env = o.get<eng::Environment>(); env && env->enabled()) return env;
  for (const auto& child : o.children())
    if (eng::Environment* env = sceneEnvironment(*child)) return env;
  return nullptr;
}

eng::Environment* sceneEnvironment() {
  for (const auto& root : eng::engine().roots())
    if (eng::Environment* env = sceneEnvironment(*root)) return env;
  return nullptr;
}

// Maps -1 or 4 to 0, so the result is always a valid index of objectNames.
int shownTheme(int theme) {
  return theme >= 0 && theme < static_cast<int>(ThemesList::objectNames.size()) ? theme : 0;
}

}  // namespace

void ThemesList::onStart() {
  mee = this;
  isOpen = false;
  // The buttons must exist before AssignTextures() runs, kTexturesAfter later.
  items = copyButtons(gobTemplate, gob.get(), objectNames.size());
  after(kTexturesAfter, &ThemesList::AssignTextures);
  ChangeThemeTo(Menu::skyboxnumber);
}

void ThemesList::onEnable() {
  InventoryList::isInventoryOpenEvent.subscribe(*this, &ThemesList::HideThemesList);
  MainView::IsTestingModeEvent.subscribe(*this, &ThemesList::TestingOpened);
  // EditorOpened belongs to the base class, so the subscriber type is named; onDisable() has to
  // name the same one.
  MainView::IsEditorModeEvent.subscribe<SlidingPanel>(*this, &SlidingPanel::EditorOpened);
}

void ThemesList::onDisable() {
  InventoryList::isInventoryOpenEvent.unsubscribe(*this, &ThemesList::HideThemesList);
  MainView::IsTestingModeEvent.unsubscribe(*this, &ThemesList::TestingOpened);
  MainView::IsEditorModeEvent.unsubscribe<SlidingPanel>(*this, &SlidingPanel::EditorOpened);
}

void ThemesList::AssignTextures() {
  // Stops at the shorter list. A missing button is skipped without shifting the others, so themeId
  // stays equal to the position in `themes` and `skybox`.
  for (size_t i = 0; i < objectNames.size() && i < items.size(); ++i) {
    eng::ui::Image* button = items[i].get();
    if (!button) continue;
    if (i < ThemeSkins.size()) button->texture = ThemeSkins[i];
    if (auto* theme = button->object().get<ThemeObject>()) {
      theme->themeId = static_cast<int>(i);
      theme->themeListRef = this;
    }
  }
}

void ThemesList::ShowThemesList() {
  // The direction comes from the state before the flip; listeners to the event see the new state.
  slide(isOpen ? -1 : 1);
  isOpen = !isOpen;
  isThemesOpenEvent.raise();
}

void ThemesList::HideThemesList() {
  spdlog::info("hide Themes {}", isOpen);
  // Slides are relative, so shutting a panel that is already shut would push it further out.
  if (!isOpen) return;
  slide(-1);
  isOpen = false;
}

void ThemesList::ChangeThemeTo(int theme) {
  theme = shownTheme(theme);
  // All scenery goes off first, which leaves at most the chosen theme's showing.
  for (const eng::Ref<eng::Object>& scenery : themes)
    if (eng::Object* o = scenery.get()) o->setActive(false);
  if (static_cast<size_t>(theme) < themes.size())
    if (eng::Object* o = themes[static_cast<size_t>(theme)].get()) o->setActive(true);
  if (static_cast<size_t>(theme) < skybox.size())
    if (eng::Environment* sky = sceneEnvironment()) {
      // Assigns only the Atmosphere part of the environment and leaves its other settings as they
      // were. A theme with no skybox entry keeps the sky shown before.
      static_cast<eng::Atmosphere&>(*sky) = skybox[static_cast<size_t>(theme)];
      // Fog in the first theme only.
      if (theme != 0) {
        sky->fogStart = sky->fogEnd = kNoFog;
        sky->heightFogDensity = 0;
      }
    }
  ThemeChangedEvent.raise();
}

void ThemesList::TestingOpened() {
  HideThemesList();
  // The wait is as long as kSlideTime, so the panel has time to slide shut before its buttons
  // vanish.
  after(kHideButtonsAfter, &ThemesList::HideListButton);
}

void ThemeObject::changeTheme() {
  ThemesList* list = themeListRef.get();
  if (!list) return;
  // Toggles the panel: a press on a theme button in the open panel shuts it.
  list->ShowThemesList();
  list->ChangeThemeTo(themeId);
  // Stores the theme really shown, not the raw id; onStart() reads it back to show the same theme
  // again.
  Menu::skyboxnumber = shownTheme(themeId);
}
