// The page shells that go with the 3D carousels, and the level carousel's world textures.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "game/menus/campaign_page.h"

namespace eng {
class Texture;
}
class Menu_Tarnwick;

/// The page over the world carousel. Composed shown; it hides itself when it is made.
class WolrdSelection : public CampaignPage {
 public:
  static inline eng::Ref<WolrdSelection> obj;
  eng::Ref<Menu_Tarnwick> ReffMenu;

  void Open();
  void Close();
  /// Back to the main menu.
  void backClose();

 protected:
  void onCreate() override;
};

/// The page over the level carousel. Composed shown; it hides itself when it is made.
class LevelSelection : public CampaignPage {
 public:
  static inline eng::Ref<LevelSelection> obj;
  /// The world that its last OpenLevelSelection named; nothing reads it.
  static inline int selectedWorld = 2;
  eng::Ref<Menu_Tarnwick> menuScriptRef;
  eng::Ref<eng::Object> Back;  // its tweens stop whenever the page shows

  void Open();
  void Close();
  /// Back to the world carousel.
  void OpenMenu();
  void backClose() { OpenMenu(); }
  void OpenLevelSelection(int woldNumber);

 protected:
  void onCreate() override;
  void onEnable() override;
};

/// Dresses the level carousel's objects in the chosen world's texture.
class changeTexture : public eng::Behaviour {
 public:
  static inline eng::Ref<changeTexture> mee;
  std::vector<eng::Ref<eng::Object>> changeAllTextures;  // each carries a MeshRenderer
  /// World n's texture at n - 1 ("WorldTexture_1".."WorldTexture_5").
  std::array<std::shared_ptr<eng::Texture>, 5> worldTextures;

  void changeMyTexture();

 protected:
  void onStart() override;
};
