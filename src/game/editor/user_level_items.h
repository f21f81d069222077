// The items of the user-level lists: a level created on this device (whose edit button opens it
// in the editor), a level played here, and a row of the online list.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/messages.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

struct LVO;

/// An item of the created-levels list.
class prevCreated : public eng::Behaviour {
 public:
  /// True: the editor works on the stored level `overwriteLevelName`, and saves overwrite it.
  /// False: the next save draws a new id.
  static inline bool lvledit = false;
  static inline std::string overwriteLevelName;

  std::string levelName;  // the level's id, which is its code
  eng::Ref<eng::Object> playBtn, editlvl, published, sharebtn;
  eng::Ref<eng::ui::Image> createlvlGui;
  eng::Ref<eng::ui::Text> createdlvlcode, totalPlays;
  /// What tells the player's levels apart whether published or not: the code, and the length.
  eng::Ref<eng::ui::Text> levelTitle;
  std::string NameStringUname = "users";

  void PlayLevel();
  void EditLevel();
  void Share();

 protected:
  void onStart() override;
};

/// An item of the played-levels list.
class prevDonloaded : public eng::Behaviour {
 public:
  static constexpr int kCodeFontShare = 45;  // the code's font is the screen's width over this

  std::string levelName;
  eng::Ref<eng::Object> playBtn;
  eng::Ref<eng::ui::Image> myLvlGui;
  eng::Ref<eng::ui::Text> downloadlvlcodetext;
  bool playactive = false;

  void PlayDLoadedLevel();
  void Share();

 protected:
  void onStart() override;
};

/// A row of the online level list.
class UserLevel_TW : public eng::Behaviour {
 public:
  eng::Ref<eng::ui::Text> Name, Code, totalPlays;
  eng::Ref<eng::Object> tick;  // the level was played here
  std::string levelNameString;

  void TimeMsg(const LVO& voo);
  void LoadThisLevel();
};
