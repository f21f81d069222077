// TutorialCheck: the state of the older editor tutorial, whose steps the editor's view, inventory,
// gizmo and camera carry out: the step, the pieces to pick, and the pages and arrow it shows.
// TutSprite: the help pictures of the current editor tutorial.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"

class setLanguageText;

namespace eng {
class ScreenTexture;
class Sprite;
class Texture;
namespace ui {
class Image;
}
}  // namespace eng

class TutorialCheck : public eng::Behaviour {
 public:
  static inline int HelpCount = 0;
  static inline bool inTutorialMoode = false;
  /// The pieces to pick at the three picking steps, in order.
  static constexpr std::array<std::string_view, 3> ObjecttoSelect{"Curve90", "One4CircleSmall",
                                                                  "BoxBiglThin"};
  static inline eng::Ref<TutorialCheck> mee;
  /// A height below the track: a piece let go lower than it moves it to 5 below the piece.
  static inline float Deadpoint = -6;
  static constexpr float kBelowDead = 5;

  eng::Ref<eng::ScreenTexture> helpArrow;
  std::vector<std::shared_ptr<eng::Texture>> allTextures;     // the page of each step
  std::vector<std::shared_ptr<eng::Texture>> Arrowdirection;  // the arrow's pictures by direction
  eng::Ref<eng::ScreenTexture> MainPopUp;
  std::vector<eng::Ref<eng::Object>> planess;

  /// Whether the legacy tutorial is at one of these steps.
  static bool atStep(std::initializer_list<int> steps);
  /// Shows the page of step `page` on the pop-up.
  static void showPage(int page);
  /// The arrow on, at a point given in shares of the screen, in picture `direction`.
  static void pointArrow(eng::vec3 at, int direction);
  static void pointArrow(eng::vec3 at);
  static void arrowOff();
  static void setPlane(size_t index, bool on);

 protected:
  void onStart() override;
};

/// A strip of twenty part pictures, dragged sideways with a finger and coasting on after it; a
/// press held still names the picture under it in the log.
class TestInventory : public eng::Behaviour {
 public:
  static constexpr int kItems = 20;
  static constexpr float kItemShare = 0.15f;  // an item's side, as a share of the screen's width
  static constexpr float kCoastKept = 0.89f;  // share of the speed kept from frame to frame
  static constexpr int kHoldFrames = 5;       // frames of a still press before it counts as a tap
  static constexpr float kStill = 1;          // pixels a frame that a press may drift and be still
  static constexpr float kLeftmost = -2, kRightmost = 0;  // the strip's x
  static constexpr int kLegacyStripStep = 12;             // the older tutorial's step that lets it move
  /// The pictures, in strip order.
  static constexpr std::array<std::string_view, kItems> kPictures{
      "BoxBiglThin",   "BoxSmallThin",  "Curve90",   "One4CircleSmall", "One4Circle",
      "Ramp",          "InsideCurve",   "SmallCone", "HalfCircle",      "BoxAngle",
      "BoxSmallThick", "BoxBiglThick",  "HalfRamp",  "BigCone",         "CurveConeSmall",
      "CurveConeLong", "CircleRotater", "circle",    "rocket",          "bomb"};

  eng::Ref<eng::Object> mainObj;  // the strip, the object named "InventoryDisplay"
  float itemWidth = 0;
  std::vector<std::shared_ptr<eng::Texture>> imageTexture;
  std::vector<eng::Ref<eng::Object>> Items;
  bool inventaryPaused = false;
  bool mouseDown = false;
  float x_initPos = 0, x_current = 0, x_diff = 0;  // pixels
  float offset = 0.002f;                           // strip units a pixel
  float outSpeed = 0;                              // strip units a frame
  int timeCount = 0;
  bool clicked = false;
  /// The picture last reported tapped, or "".
  std::string lastClicked;

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  void coast();
  void holdWithin();
  void reportTap(eng::vec2 at);
};

class TutSprite : public eng::Behaviour {
 public:
  /// Step n shows picture n - 1.
  std::vector<std::shared_ptr<eng::Texture>> tutImages;
  /// The words under each picture, by their keys in the language table, in the same order; the
  /// caption takes the key of the page shown.
  std::vector<std::string> tutTexts;
  eng::Ref<setLanguageText> caption;

  /// Shows page `page` (from 1): its picture on `picture`, its words on the caption.
  void showPage(int page, eng::ui::Image& picture) const;
};
