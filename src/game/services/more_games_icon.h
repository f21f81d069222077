// The more-games buttons' small endless animations: a sliding arrow, a flip, a pulse with two
// sparks running round it, stepping sprites, and the packaged M1 to M4 cycle. Distances are in
// `unit`s of the animated objects' parent space (px for the interface), times in seconds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace eng {
class Texture;
}

/// An arrow that slides out and starts over, while the button's own picture steps through four.
class type1Script : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> arrowImg;
  std::vector<std::shared_ptr<eng::Texture>> type1SpirteList;  // at least 4
  int textureCount = 1;
  float unit = 1;

  void arrowMoveMent();
  void changeTexture();
  void arrowInitialPos();

  static constexpr float kArrowEnd = 0.9f;     // units, where the slide ends
  static constexpr float kArrowStart = 1.08f;  // units
  static constexpr float kSlide = 0.6f;        // s a run
  static constexpr float kStep = 1.2f;         // s a picture

 protected:
  void onStart() override;
};

/// A flip: the button's height shrinks to nothing and grows back, again and again.
class type2script : public eng::Behaviour {
 public:
  float flipSpeed = 0.6f;  // s between phases
  void scaleOut();
  void scaleIn();
  static constexpr float kFlip = 0.5f;  // s a phase's tween

 protected:
  void onStart() override;
};

/// The icon pulses while two sparks run round a rectangle below the object, on opposite sides.
class type3Script : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> type3Spark1, type3Spark2, MGIcon;
  float sparkMoveSpeed = 1;  // s for a long side; a short side takes half
  float posX = 0, posY = 0;  // the reference point, taken at the start
  float unit = 1;

  void scaleOut();
  void scaleIn();
  void moveTo1();
  void moveTo2();
  void moveTo3();
  void moveTo4();

  static constexpr float kPulse = 0.5f;       // s a pulse's phase
  static constexpr float kPulseSmall = 0.7f;  // of the icon's size
  static constexpr float kDrop = 0.9f;        // units from the object down to the reference point
  static constexpr float kLeft = -1.18f, kRight = 1.13f, kBottom = 0.48f, kTop = 1.25f;  // units from it

 protected:
  void onStart() override;

 private:
  /// Both sparks along one axis: to `first` and `second` units from the reference point.
  void sparks(bool alongX, float first, float second, float seconds);
  /// Where each spark is headed. Each leg tweens to the whole corner, because a leg that starts
  /// replaces the one before in the frame that would have finished it.
  eng::vec3 corner1_{0}, corner2_{0};
};

/// The button's own picture steps through five.
class type4Script : public eng::Behaviour {
 public:
  std::vector<std::shared_ptr<eng::Texture>> type4SpirteList;  // at least 5
  int textureCount = 1;
  void changeTexture();
  static constexpr float kStep = 0.5f;  // s a picture

 protected:
  void onStart() override;
};

/// The packaged more-games pictures M1, M2, M3 and M4 in turn on the button's own picture.
class Moregamesanim : public eng::Behaviour {
 public:
  std::shared_ptr<eng::Texture> M1, M2, M3, M4;
  float speed = 0.5f;  // s a picture

  void Moregame1();
  void Moregame2();
  void Moregame3();
  void Moregame4();

  /// The packaged picture Mn (1 to 4), by its path below the assets folder.
  static std::string picturePath(int n);

 protected:
  void onStart() override;

 private:
  void show(const std::shared_ptr<eng::Texture>& picture, void (Moregamesanim::*next)());
};
