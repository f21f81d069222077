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

int shownTheme(int theme) { return theme >= 0 && theme < static_cast<int>(ThemesList::objectNames.size()) ? theme : 0; }

}  // namespace

void ThemesList::onStart() {
  mee = this;
  isOpen = false;
  eng::Engine& e = eng::engine();
  if (eng::ui::Image* first = gob.get(); first && !gobTemplate.empty())
    for (size_t i = 0; i + 1 < objectNames.size(); ++i) {
      eng::Object& copy = e.instantiate(gobTemplate, first->object().parent());
      copy.setName(first->object().name() + std::to_string(i));
      copy.setLocalScale(eng::vec3(1));
      items.emplace_back(copy.get<eng::ui::Image>());
    }
  after(kTexturesAfter, &ThemesList::AssignTextures);
  ChangeThemeTo(Menu::skyboxnumber);
}

void ThemesList::onEnable() {
  InventoryList::isInventoryOpenEvent.subscribe(*this, &ThemesList::HideThemesList);
  MainView::IsTestingModeEvent.subscribe(*this, &ThemesList::TestingOpened);
  MainView::IsEditorModeEvent.subscribe(*this, &ThemesList::EditorOpened);
}

void ThemesList::onDisable() {
  InventoryList::isInventoryOpenEvent.unsubscribe(*this, &ThemesList::HideThemesList);
  MainView::IsTestingModeEvent.unsubscribe(*this, &ThemesList::TestingOpened);
  MainView::IsEditorModeEvent.unsubscribe(*this, &ThemesList::EditorOpened);
}

void ThemesList::AssignTextures() {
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

void ThemesList::slide(float by) {
  for (const eng::Ref<eng::Object>* o : {&ListObject, &ListButton2})
    if (eng::Object* object = o->get())
      eng::tween::moveTo(*object, {.position = object->local().position + eng::vec3(by, 0, 0),
                                   .time = kSlideTime,
                                   .local = true});
}

void ThemesList::ShowThemesList() {
  slide(isOpen ? -static_cast<float>(slideValue) : static_cast<float>(slideValue));
  isOpen = !isOpen;
  isThemesOpenEvent.raise();
}

void ThemesList::HideThemesList() {
  spdlog::info("hide Themes {}", isOpen);
  if (!isOpen) return;
  slide(-static_cast<float>(slideValue));
  isOpen = false;
}

void ThemesList::ChangeThemeTo(int theme) {
  theme = shownTheme(theme);
  for (const eng::Ref<eng::Object>& scenery : themes)
    if (eng::Object* o = scenery.get()) o->setActive(false);
  if (static_cast<size_t>(theme) < themes.size())
    if (eng::Object* o = themes[static_cast<size_t>(theme)].get()) o->setActive(true);
  if (static_cast<size_t>(theme) < skybox.size())
    if (eng::Environment* sky = sceneEnvironment()) {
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
  after(kHideButtonsAfter, &ThemesList::HideListButton);
}

void ThemesList::EditorOpened() {
  for (const eng::Ref<eng::Object>* o : {&ListButton, &ListButton2})
    if (eng::Object* object = o->get()) object->setActive(true);
}

void ThemesList::HideListButton() {
  for (const eng::Ref<eng::Object>* o : {&ListButton, &ListButton2})
    if (eng::Object* object = o->get()) object->setActive(false);
}

void ThemeObject::changeTheme() {
  ThemesList* list = themeListRef.get();
  if (!list) return;
  list->ShowThemesList();
  list->ChangeThemeTo(themeId);
  Menu::skyboxnumber = shownTheme(themeId);
}
