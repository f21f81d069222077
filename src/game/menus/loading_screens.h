// The small pieces of the loading screens: a turning "Loading..." whose dots grow and start again
// (loadRotater, and the splash DravoLoading over the same body), and DontDestroy, which keeps its
// object across scene loads.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace eng::ui {
class Text;
}

/// What the two spinners share: the turn every frame and the dots every half second.
class LoadingDots : public eng::Behaviour {
 public:
  eng::Ref<eng::ui::Text> loadingTxt;

  /// One more dot; past ten letters the text starts again.
  void loadingprogress();

 protected:
  void startDots(std::string text);
  void onFrame() override;

 private:
  static constexpr float kDotEvery = 0.5f;  // s
  static constexpr float kTurn = -3;        // degrees a frame about its own z
  static constexpr size_t kLongest = 10;    // letters
  std::string first_;
};

class loadRotater : public LoadingDots {
 public:
  eng::Ref<eng::Object> bg;

 protected:
  void onCreate() override;
};

class DravoLoading : public LoadingDots {
 public:
  eng::Ref<eng::Object> dravologo, plystore;

 protected:
  void onCreate() override;
};

class DontDestroy : public eng::Behaviour {
 protected:
  void onCreate() override;
};

/// The start-up splash of the older generation.
class Premenu : public eng::Behaviour {
 public:
  /// The splash may go on to the classic menu; a level server of another version holds it.
  static inline bool runWithOutStop = true;
};
