// MainCamera: the editor camera's button controls, on while editing and off for a test ride. No
// control of the editor holds its buttons, so it keeps only their state.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace eng {
class Texture;
}

class MainCamera : public eng::Behaviour {
 public:
  static inline eng::Ref<MainCamera> mee;

  std::shared_ptr<eng::Texture> maincircle, camerabutton, leftbutton, rightbutton, upbutton, downbutton;
  int x = 0, y = 0, z = 0;
  bool LeftPressed = false, RightPressed = false, UpPressed = false, DownPressed = false;
  bool ZoominPressed = false, ZoomoutPressed = false, zoomend = false, nottouch = false;
  eng::Ref<eng::Object> CamCtrs;

 protected:
  void onStart() override;
  void onFrame() override;
};
