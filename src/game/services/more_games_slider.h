// SliderMenuAdHandler: the more-games side icon and its slider (the full slider comes with it).
#pragma once

#include "engine/scene/behaviour.h"

class SliderMenuAdHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<SliderMenuAdHandler> Instance;
  void ShowMoreGamesSideOff() {}

 protected:
  void onCreate() override { Instance = this; }
};
