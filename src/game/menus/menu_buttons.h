// The 3D menu's pressable objects: the buttons that act at once, the level and world tiles that
// act on a tap but not on a drag of their carousel, and two debugging leftovers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
class WorldText;
}

/// The number after the first '_' of a tile's name ("Level_7" is 7), if there is one.
std::optional<int> tileNumber(std::string_view name);

/// A 3D button; its object's name says what it does: "playBtn", "Ride", "Next_Bike", "Prev_Bike",
/// "Wrld_Back". Enter presses "playBtn" and "Ride".
class OnMouseDowns : public eng::Behaviour {
 protected:
  void onStart() override;
  void onPress(const eng::Pointer&) override;
};

/// What a tile shares: the press that makes a tap, the release that acts a moment later if the
/// press stayed a tap.
class CarouselTile : public eng::Behaviour {
 public:
  /// How long after the release a tile acts, so that the carousel's check of the frames around the
  /// release has had its say.
  static constexpr float kTapWait = 0.2f;  // s
  bool isLocked = false;

  void AfterMouseUp();

 protected:
  /// The prefix of the tiles' names that act: "Level", "World".
  virtual std::string_view kind() const = 0;
  virtual void act() = 0;
  void onPress(const eng::Pointer&) override;
  void onRelease(const eng::Pointer&) override;
};

/// A tile of the level carousel, named "Level_N", with children "Star1".."Star3" and
/// "Lock_N_Unlock".
class LoadLevel : public CarouselTile {
 public:
  static constexpr float kLockTurn = 1;       // s that the newest level's lock takes to open
  static constexpr float kLockTurnDelay = 1;  // s before it starts
  int clevel = 0;
  int StarCount = 0;

  void starSetupFun();
  void CheckLocks();

 protected:
  std::string_view kind() const override { return "Level"; }
  void act() override;
  void onCreate() override;
  void onStart() override { starSetupFun(); }
  void onEnable() override;
  void onDisable() override;

 private:
  void unlockSetup();
};

/// A tile of the world carousel, named "World_N", with a child "Lock_N_Unlock" and its star text.
class selectingWorld : public CarouselTile {
 public:
  /// The em of the two-line unlock text, in the text's units.
  static constexpr float kUnlockCharacterSize = 0.015f;
  int WorldNo = 0;
  eng::Ref<eng::WorldText> Star_text;

  void ShowStarsCount();
  void CheckLocks();

 protected:
  std::string_view kind() const override { return "World"; }
  void act() override;
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::optional<float> countSize_;  // the star text's em as composed, for the count
};

/// Reloads the menu when pressed.
class retey : public eng::Behaviour {
 protected:
  void onPress(const eng::Pointer&) override;
};

/// Logs the number of the level tile that a press lands on.
class Gotolevel : public eng::Behaviour {
 public:
  static constexpr float kReach = 100;  // units of the ray through the pointer
  eng::Ref<eng::Object> Cam;            // carries an eng::Camera

 protected:
  void onFrame() override;
};
