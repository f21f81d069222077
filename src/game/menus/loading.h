// loading: the kept scene loader, and the overlay that shows a load's progress.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace eng::ui {
class Text;
class Image;
}  // namespace eng::ui

class loading : public eng::Behaviour {
 public:
  static inline eng::Ref<loading> Instance;
  /// Left for the older loading scene; nothing reads it.
  static inline std::string levelname;
  /// Frames an asynchronous load takes, so that its overlay is seen to fill.
  static constexpr int kLoadFrames = 12;

  eng::Ref<eng::Object> img;
  eng::Ref<eng::ui::Text> progressTxt;
  eng::Ref<eng::ui::Image> LoadingBar;

  /// Starts loading a scene behind the overlay.
  static void LoadTheLevel(std::string_view sceneName);
  void HandleActive(bool on);

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onFrame() override;

 private:
  void sceneLoaded();
  static inline bool loading_ = false;
};
