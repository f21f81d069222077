// CreateLevelButtons_TW: the older row of level tiles, without locks; its statics count the levels
// of a world.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class SliderControllerNew;

class CreateLevelButtons_TW : public eng::Behaviour {
 public:
  static inline int totalLevelsInGame = 15;
  static inline int totalLevelsInGameW1 = 15;
  static inline int totalLevelsInGameW2 = 15;

  eng::Ref<SliderControllerNew> sliderScriptRef;
  float spaceBetween = 5;  // units between tiles
  /// The first tile, composed in the scene; the others are copies of `tileTemplate`.
  eng::Ref<eng::Object> tile;
  std::string tileTemplate;
  /// Units: the slider's x once the row stands, one tile past the level chosen last.
  float currentLevelDistance = 0;

  void CreateTiles(int total);

 protected:
  void onStart() override;
};
