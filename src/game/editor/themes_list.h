// The editor's themes: a panel of four theme buttons that slides in from the side; a theme shows
// its scenery and sky, with fog in the first only, and is the theme the level is saved with.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/environment.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "engine/scene/messages.h"
#include "game/editor/sliding_panel.h"

namespace eng {
class Texture;
namespace ui {
class Image;
}
}  // namespace eng

class ThemesList : public SlidingPanel {
 public:
  static constexpr std::array<std::string_view, 4> objectNames{"Theme1", "Theme2", "Theme3", "Theme4"};
  static constexpr float kTexturesAfter = 1;        // s
  static constexpr float kHideButtonsAfter = 0.5f;  // s into a test ride

  static inline eng::Ref<ThemesList> mee;
  static inline bool isOpen = false;
  static inline eng::Event<> isThemesOpenEvent, ThemeChangedEvent;

  std::string gobTemplate;  // the template of a theme button; the panel's first button is one
  eng::Ref<eng::ui::Image> gob;
  std::vector<eng::Ref<eng::ui::Image>> items;
  std::vector<std::shared_ptr<eng::Texture>> ThemeSkins;
  std::vector<eng::Ref<eng::Object>> themes;  // each theme's scenery
  std::vector<eng::Atmosphere> skybox;        // each theme's sky, sun and fog

  /// It slides in from the left.
  ThemesList() : SlidingPanel({1, 0, 0}, 160) {}

  void ShowThemesList();
  void HideThemesList();
  /// Shows theme `theme`; one outside the four shows the first.
  void ChangeThemeTo(int theme);
  void TestingOpened();
  void AssignTextures();

  static inline const eng::Messages<ThemesList> messages{{"HideListButton", &ThemesList::HideListButton},
                                                         {"AssignTextures", &ThemesList::AssignTextures}};

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
};

/// A theme button.
class ThemeObject : public eng::Behaviour {
 public:
  int themeId = 0;
  eng::Ref<ThemesList> themeListRef;

  void changeTheme();
};
