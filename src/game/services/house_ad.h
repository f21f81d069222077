// PellamAdHandler_Pellam: the start-up's house-ad step (the full step comes with the house ad).
#pragma once

#include "engine/scene/behaviour.h"

class PellamAdHandler_Pellam : public eng::Behaviour {
 public:
  static inline eng::Ref<PellamAdHandler_Pellam> Instance;
  eng::Routine Initialize();

 protected:
  void onCreate() override { Instance = this; }
};
