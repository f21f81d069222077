// The main menu's pages of user levels: the hub, the page that starts a new level with its
// creator's name and length, and the lists of the levels made and played on this device.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/messages.h"

namespace eng {
class Texture;
namespace ui {
class Button;
class InputField;
class Scrollbar;
}  // namespace ui
}  // namespace eng

class Menu_Tarnwick;
class SelectWorld_TW;
class SlidercreatelvlControlHorizontal;

using PageObjects = std::vector<eng::Ref<eng::Object>>;

/// What the user-level pages share: three groups that come in as a page shows, the first dropping
/// from above, the second growing one after another, the third rising from below or fading in.
class UserLevelPage : public eng::Behaviour {
 public:
  PageObjects objectsType1, objectsType2, objectsType3;
  float val = 1000;  // px the first and third groups travel

 protected:
  struct Entrance {
    float dropTime = 1;
    bool thirdRises = true;  // else it fades in
  };
  void enter(Entrance how);
};

class UserLevels_TW : public UserLevelPage {
 public:
  static constexpr float kScrollResetAfter = 0.5f;  // s

  eng::Ref<Menu_Tarnwick> menuScriptRef;
  eng::Ref<SelectWorld_TW> woldselectionRef;
  eng::Ref<eng::Object> userLevelsPop, createPop1, createPop2, downloadPop;
  eng::Ref<eng::ui::Scrollbar> scroll, scroll2;
  eng::Ref<SlidercreatelvlControlHorizontal> userCreatedLvlsScriptRef;

  void Open();
  void Close();
  void OpenMenu();
  void OpenWorldSelection();
  void OpenCreatedLvlPop();
  void OpenDownloadedLevels();
  void SetScrolValToStart();
  void backClose() { OpenWorldSelection(); }

  /// "Open" is how the main menu opens the hub: the menus name no class of the editor's.
  static inline const eng::Messages<UserLevels_TW> messages{
      {"SetScrolValToStart", &UserLevels_TW::SetScrolValToStart},
      {"backClose", &UserLevels_TW::backClose},
      {"Open", &UserLevels_TW::Open}};
};

class CreatedLevels_TW : public UserLevelPage {
 public:
  eng::Ref<UserLevels_TW> userLevelsScript;
  eng::Ref<eng::Object> cretePop2;

  void Open();
  void Close();
  void Back();
  void OpenCreateNewPop();
  void createTutVideo();
  void backClose() { Back(); }

  static inline const eng::Messages<CreatedLevels_TW> messages{{"backClose", &CreatedLevels_TW::backClose}};

 protected:
  void onEnable() override { enter({.dropTime = 1, .thirdRises = false}); }
};

class CreateNewLevel_TW : public UserLevelPage {
 public:
  static constexpr int kLengths[] = {250, 500, 1000};  // units, by button

  eng::Ref<UserLevels_TW> userLvlsScriptRef;
  eng::Ref<CreatedLevels_TW> createdLvlsScripRef;
  eng::Ref<eng::Object> Seethetutobj;  // the first-time prompt to see the tutorial
  std::vector<eng::Ref<eng::ui::Button>> distanceBtns;
  std::string playerNametext;
  eng::Ref<eng::ui::InputField> inputVal;
  eng::Ref<eng::ui::Button> createLvlBtn;
  std::string tutorialScene;  // where Gototut leads

  void Open();
  void Close();
  void Back();
  void checkToactivateCreateBtn();
  void SelectedDistance(int length);
  void OpenEditor();
  void Closeseethetut();
  void Gototut();
  void backClose() { Back(); }

  static inline const eng::Messages<CreateNewLevel_TW> messages{{"backClose", &CreateNewLevel_TW::backClose}};

 protected:
  void onStart() override;
  void onEnable() override;
};

/// What the two lists of levels share: a row for each id of a stored list, made once for each
/// list, under its pager, each showing its level's theme picture.
class LevelRows : public eng::Behaviour {
 public:
  static constexpr float kScrollResetAfter = 0.5f;  // s

  eng::Ref<eng::ui::Scrollbar> _scroller;
  std::vector<std::shared_ptr<eng::Texture>> aa;  // theme pictures, by theme
  std::vector<eng::Ref<eng::Object>> iconArray;
  /// Shown while the list holds no level.
  eng::Ref<eng::Object> emptyNote;

 protected:
  /// The ids of the list `listKey`, with a place in iconArray for each; their rows, named
  /// "Button" + index, are made under `pager` from `rowTemplate` unless `made` says they were.
  std::vector<std::string> makeRows(std::string_view listKey, bool& made, eng::Object* pager,
                                    const std::string& rowTemplate);
  /// The picture of the theme stored for `id`; a theme outside the four reads as the first.
  std::shared_ptr<eng::Texture> themePicture(const std::string& id) const;
  void resetBar();
};

/// The created-levels list: an item for each level made on this device, made once a scene.
class SlidercreatelvlControlHorizontal : public LevelRows {
 public:
  static inline eng::Ref<SlidercreatelvlControlHorizontal> mee;
  static inline bool levelsCreated = false;

  eng::Ref<eng::Object> sliderpager;
  std::string refObj;  // the item's template
  std::vector<std::string> allCreatedItes;
  int totalButtons = 5;

  void setCreatedItems();
  void resetScroll() { resetBar(); }

  static inline const eng::Messages<SlidercreatelvlControlHorizontal> messages{
      {"resetScroll", &SlidercreatelvlControlHorizontal::resetScroll}};

 protected:
  void onCreate() override;
};

/// The levels whose pieces were built on this device, a row each, made once.
class SliderControlHorizontal : public LevelRows {
 public:
  static inline eng::Ref<SliderControlHorizontal> mee;
  static inline bool levelsDownloaded = false;

  eng::Ref<eng::Object> sliderpage;
  std::string refObj;  // the row's template
  int totalButtons = 10;
  std::vector<std::string> allDownloadedItes;

  void setDownloadedItems();
  void SetScrolValToZero() { resetBar(); }

  static inline const eng::Messages<SliderControlHorizontal> messages{
      {"SetScrolValToZero", &SliderControlHorizontal::SetScrolValToZero}};

 protected:
  void onCreate() override;
};
