// The 2D level page's row of tiles: the builder with locks, the tile that grows in focus, the
// slider that the finger drags sideways, and the play button's check of the tile in focus.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
class Texture;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng

class LevelButtonsCreator_TW;

/// Drags the object that carries the tiles sideways under the finger; pulled past either end it
/// springs back.
class SliderControllerNew : public eng::Behaviour {
 public:
  static constexpr float kDragGain = 0.0053f;  // units of offset per px of finger travel
  static constexpr float kCoastDecay = 0.95f;  // of the offset kept each frame once let go
  static constexpr float kSpring = 10;         // of the way back to an end each second
  static inline eng::Ref<SliderControllerNew> Mee;

  eng::Ref<eng::Object> Slider;
  /// Set by a builder once its row stands.
  bool isReady = false;
  bool onpress = false;
  float initx = 0;  // px, the finger's x the frame before
  float offset = 0;
  int maxRight = 0;   // units, the slider's x at the first tile
  float maxLeft = 0;  // units, the slider's x at the last tile, set by a builder
  /// The slider's place as composed, where it goes back to when the page closes.
  eng::vec3 orignalPos{0};

 protected:
  void onCreate() override;
  void onStart() override { Mee = this; }
  void onFrame() override;
  void onDisable() override;

 private:
  void follow();
  void springBack();
};

/// A tile of the row: it grows while it stands before the focus point and then names the level
/// chosen on the page. A locked tile shows faded.
class LevelSObject : public eng::Behaviour {
 public:
  static constexpr float kCheckDelay = 0.5f;  // s before a new tile reacts to the focus
  static constexpr float kFocusReach = 3;     // units from the focus point, rounded
  static constexpr float kFocusScale = 1.5f;
  static constexpr float kGrowTime = 0.5f;  // s
  static constexpr float kLockedAlpha = 0.3f;

  eng::Ref<eng::Object> objToCheck;
  eng::Ref<eng::ui::Text> lvlNumber;
  eng::Ref<eng::ui::Image> skin;
  /// Shown over a locked tile.
  eng::Ref<eng::Object> lockMark;
  eng::Ref<LevelButtonsCreator_TW> levelsBtnCreatorRef;
  int number = 1;  // the level, 1-based
  int isLock = 0;  // 1: locked
  bool canCheck = false;
  eng::vec4 col1{1}, col2{1, 1, 1, kLockedAlpha};

  /// Shows the builder's picture for this level, and its lock.
  void UpdateSprite();
  /// Names the tile: its number and its text.
  void setNumber(int level);
  void ActiveChecking() { canCheck = true; }

 protected:
  void onStart() override;
  void onAfterFrame() override;

 private:
  void showLock();
};

/// Builds the row of a world's tiles with their locks and pictures each time the page opens,
/// and takes it down, all but the first tile, when it closes. Worlds 3 to 5 get no tiles.
class LevelButtonsCreator_TW : public eng::Behaviour {
 public:
  static constexpr int kOrderLength = 16;  // the last entry of each order is not used
  static constexpr std::array<int, kOrderLength> kOrderW1 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5};
  static constexpr std::array<int, kOrderLength> kOrderW2 = {4, 4, 2, 3, 2, 2, 4, 2, 2, 6, 6, 0, 2, 1, 3, 5};

  eng::Ref<SliderControllerNew> sliderScriptRef;
  float spaceBetween = 5;  // units between tiles
  int total_W1 = 15, total_W2 = 15;
  /// The first tile, composed in the scene; the others are copies of `tileTemplate`.
  eng::Ref<eng::Object> tile;
  std::string tileTemplate;
  std::vector<eng::Ref<LevelSObject>> lvlButtons;
  std::vector<std::shared_ptr<eng::Texture>> sprits;
  std::vector<std::shared_ptr<eng::Texture>> themsSkins, themsSkins_W2;
  std::array<int, kOrderLength> spritesOrder_W1 = kOrderW1, spritesOrder_W2 = kOrderW2;
  float currentLevelDistance = 0;  // units, the slider's x when the row was built
  int totalLvls = 1;
  /// Shown instead of a row where the world has no tiles.
  eng::Ref<eng::Object> emptyNote;
  /// The levels that each world has to ride, world 1 first: a tile past them stays locked
  /// whatever is stored, so that play never starts a level that isn't there.
  std::vector<int> playableLevels;

  void CreateTiles(int total);
  void DestroyLevels();
  /// The tile of level n (1-based), or none where the row has no such tile.
  LevelSObject* tileOf(int level) const;
  /// Whether level n has a tile and it is open.
  bool isOpen(int level) const;
  /// The levels of the chosen world that are open: stored, and there to ride.
  int openLevels() const;

 protected:
  void onEnable() override;
  void onDisable() override { DestroyLevels(); }
};

/// Lets the play button be pressed only while the tile in focus is open.
class CheckForActiveLvl_TW : public eng::Behaviour {
 public:
  static constexpr float kFirstCheck = 1;  // s after the page shows
  static constexpr float kPeriod = 0.5f;   // s

  eng::Ref<LevelButtonsCreator_TW> lvlBtnCreatorRef;
  eng::Ref<eng::ui::Button> btn;

  void chkForActLvls();

 protected:
  void onEnable() override;
  void onDisable() override;
};

namespace level_row {

/// The slider's x that brings the n-th tile (from 0) to the first tile's place.
float rowPosition(float spaceBetween, int index);
/// Puts copies of `templateName` under `parent`, `spaceBetween` apart from `first`, numbered
/// 2..total, and returns their tiles.
std::vector<LevelSObject*> copyTiles(eng::Object& parent, const eng::Object& first,
                                     const std::string& templateName, float spaceBetween, int total);
/// Sets the slider's x, keeping its y and z.
void placeSlider(SliderControllerNew& slider, float x);

}  // namespace level_row
