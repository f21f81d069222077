// The online side of the user-level pages: the level-code page, the publish result, the list of
// levels played here and the list of online levels, which stays empty with no level server.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/messages.h"
#include "game/editor/user_level_pages.h"

namespace eng::ui {
class Text;
}

/// Asks for a level by its code.
class DownloadLevels_TW : public UserLevelPage {
 public:
  eng::Ref<UserLevels_TW> userLvlsScriptRef;
  eng::Ref<eng::ui::InputField> inputText;
  std::string levelToDownload;
  eng::Ref<eng::ui::Button> submitBtn;

  void Open();
  void Close();
  void Back();
  void checkToActivate();
  void DownLoadLevel();
  void backClose() { Back(); }

  static inline const eng::Messages<DownloadLevels_TW> messages{{"backClose", &DownloadLevels_TW::backClose}};

 protected:
  void onEnable() override { enter({}); }
};

/// Shows the code of a level that was published; nothing publishes here, so nothing opens it.
class publishPop_TW : public UserLevelPage {
 public:
  eng::Ref<eng::ui::Text> publishTxt;

  publishPop_TW() { val = 200; }
  void Open();
  void Close();
  void Replay();
  void GoHome();
  void GoHomeMain();
  void NextLevel();
  void ShowPublishedCode(const std::string& str);
  void Shareit();
  void ShareFB() {}
  void InviteFriends() {}

 protected:
  void onEnable() override;
};

/// The levels whose pieces were built on this device, a row each, made once.
class SliderControlHorizontal : public eng::Behaviour {
 public:
  static constexpr float kScrollResetAfter = 0.5f;  // s

  static inline eng::Ref<SliderControlHorizontal> mee;
  static inline bool levelsDownloaded = false;

  eng::Ref<eng::Object> sliderpage;
  eng::Ref<eng::ui::Scrollbar> _scroller;
  std::string refObj;  // the row's template
  std::vector<std::shared_ptr<eng::Texture>> aa;
  std::vector<eng::Ref<eng::Object>> iconArray;
  int totalButtons = 10;
  std::vector<std::string> allDownloadedItes;
  /// Shown while the list holds no level.
  eng::Ref<eng::Object> emptyNote;

  void setDownloadedItems();
  void SetScrolValToZero();

  static inline const eng::Messages<SliderControlHorizontal> messages{
      {"SetScrolValToZero", &SliderControlHorizontal::SetScrolValToZero}};

 protected:
  void onCreate() override;
};

/// The online levels, fifty a tab.
class SliderControlVertical : public eng::Behaviour {
 public:
  static constexpr int kPerPage = 50;
  static constexpr float kScrollResetAfter = 0.5f;  // s
  static constexpr int kFewRows = 4;  // no more rows than this, and the list says it has no data

  static inline eng::Ref<SliderControlVertical> mee;
  static inline int currentSlectedTab = 0;

  eng::Ref<eng::Object> sliderpage, loadingAnim, sortListObject;
  eng::Ref<eng::ui::Text> headTxt, dataErrorText;
  std::vector<eng::Ref<eng::Object>> iconArray;
  std::string refObj;  // the row's template
  int totalButtons = 2;
  int rows = 1;  // 1: the older numbered rows; else a row for each listed level
  float yDeff = 2;
  std::array<int, 20> tabSeries = makeTabs();
  eng::Ref<eng::ui::Scrollbar> _scroller;
  int NUM = 0;
  std::vector<eng::Ref<eng::ui::Button>> allBtns;
  float minXLimit = 0;

  void checkDataReadyForTiles();
  void createTiles(int num);
  void clearTiles();
  void Create();
  void ShowLevelsList(int serialNo);
  void SetScrolValToZero();
  void posDelay();

  static inline const eng::Messages<SliderControlVertical> messages{
      {"SetScrolValToZero", &SliderControlVertical::SetScrolValToZero}};

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  static constexpr std::array<int, 20> makeTabs() {
    std::array<int, 20> tabs{};
    for (size_t k = 0; k < tabs.size(); ++k) tabs[k] = 1 + kPerPage * static_cast<int>(k);
    return tabs;
  }
  void message(const std::string& text);
};
