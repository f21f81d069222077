// The editor's piece inventory: the panel of 22 piece buttons that slides down from the top, the
// strip of sub-type buttons that slides in under one, and the tap on the editing area that makes
// the chosen piece. The piece table's names are the vocabulary of the level text.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "engine/scene/messages.h"
#include "engine/scene/routine.h"
#include "game/editor/sliding_panel.h"

namespace eng {
class Texture;
namespace ui {
class Image;
class Scrollbar;
}  // namespace ui
}  // namespace eng

/// Makes the pieces: at the tap, on the plane z = 0, selected under the gizmo.
class Inventory : public eng::Behaviour {
 public:
  /// True while a test ride is on or a piece is selected. The editor's view keeps it.
  static inline bool IsTestingModeEnabled = false;
  /// x and y of the last creating tap's point.
  static inline eng::vec2 point{0};
  static constexpr float kReach = 28;  // units along a tap's ray that never meets the pieces' plane

  std::vector<std::shared_ptr<eng::Texture>> ObjImages;  // the palette picture of each piece
  eng::Ray raay;
  eng::Ref<eng::Object> inv_Object;
  eng::Ref<eng::Object> rtc;

  void creatObject(std::string name);
  void ApplyRtController(eng::Object& piece, const std::string& name);

 private:
  /// The older tutorial lets only the piece of its step be made: the name, or "wrongselection".
  static std::string legacyGate(std::string name);
};

class InventoryList : public SlidingPanel {
 public:
  static constexpr std::array<std::string_view, 22> objectNames{
      "Long1",     "Long2",     "Long3",          "Up1",         "Up2",       "Up4",
      "Pipe1",     "Pipe2",     "SavePoint",      "Bomb1",       "Chain1",    "train bogi",
      "Ramp10",    "Ramp2",     "Container1",     "AnimType2",   "AnimType1", "AnimType5",
      "AnimType4", "AnimType6", "BalancingTrack", "FallingTrack"};
  /// Each piece is the packaged template of this folder and its name.
  static constexpr std::string_view kTemplateFolder = "OBJECTS/";
  static constexpr float kTapWait = 0.1f;      // s from a press to the look at where it is
  static constexpr float kPanelsAbove = 0.7f;  // share of the height above which taps make nothing
  static constexpr float kTexturesAfter = 1;   // s

  static inline eng::Ref<InventoryList> mee;
  static inline bool isOpen = false;
  static inline std::string objectNameToCreate;
  static inline eng::Event<> isInventoryOpenEvent, isInventoryCloseEvent;

  /// The template of a piece button; the panel's first button is one.
  std::string gobTemplate;
  eng::Ref<eng::ui::Image> gob;
  std::vector<eng::Ref<eng::ui::Image>> items;
  eng::Ref<Inventory> inventoryScript;
  eng::Ref<eng::ui::Scrollbar> _scrollBar;
  eng::Ref<eng::Object> ObjectHintText;

  /// It slides down from the top of the screen.
  InventoryList() : SlidingPanel({0, -1, 0}, 180) {}

  void ShowInventoryList();
  void HideInventoryList();
  void TestingOpened();
  void AssignTextures();
  void ShowObjectHintText();
  void OnlyShowHintText();
  void HideObjectHintText();

  static inline const eng::Messages<InventoryList> messages{
      {"HideListButton", &InventoryList::HideListButton}, {"AssignTextures", &InventoryList::AssignTextures}};

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

 private:
  eng::Routine createSelectedObject();
};

class InventoryObjTypeList;

/// One piece button: it chooses its piece, and opens the sub-type strip under itself.
class InventoryObjectBase : public eng::Behaviour {
 public:
  std::string objectName;
  int id = 0;
  eng::Ref<eng::Object> InvSubObjList;
  eng::Ref<InventoryObjTypeList> InvObjTypeListRef;

  void OpenSubTypes();
  void selectObjectName() { InventoryList::objectNameToCreate = objectName; }
  void CloseSubTypes();
};

/// The strip of sub-type buttons under a piece button; a sub-type chosen lets the next tap make
/// the piece.
class InventoryObjTypeList : public eng::Behaviour {
 public:
  struct INVObjTypes {
    std::vector<std::shared_ptr<eng::Texture>> ObjImages;
  };
  static constexpr std::array<std::string_view, 20> objectNames{
      "BoxBiglThin",   "BoxSmallThin",  "Curve90",   "One4CircleSmall", "One4Circle",
      "Ramp",          "InsideCurve",   "SmallCone", "HalfCircle",      "BoxAngle",
      "BoxSmallThick", "BoxBiglThick",  "HalfRamp",  "BigCone",         "CurveConeSmall",
      "CurveConeLong", "CircleRotater", "circle",    "Booster",         "bomb"};

  static inline eng::Ref<InventoryObjTypeList> mee;
  std::string gobTemplate;
  eng::Ref<eng::ui::Image> gob;
  std::vector<eng::Ref<eng::ui::Image>> items;
  std::vector<INVObjTypes> ObjImagesArr;
  int total = 2;

  eng::Routine AssignTextures(int index, float delay);
  /// Puts the strip out of view above the screen, as the piece panel closes, the theme panel
  /// opens or a test ride starts: its piece is chosen still.
  void HideInventorySubList();
  void TestingOpened() { HideInventorySubList(); }
  void EditorOpened() {}

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
};

/// One sub-type button.
class InventoryObject : public eng::Behaviour {
 public:
  /// A sub-type was chosen and no piece made since.
  static inline bool objectSelected = false;
  eng::Ref<InventoryList> inventoryListRef;
  std::string objectName;
  int objSubIndex = 0;

  void selectObject();
};
