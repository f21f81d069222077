// The upgrade shop's 3D preview: the chosen bike on the garage's stage, its rider dressed in the
// chosen helmet, jacket and pants.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
class Texture;
}

/// Shows one of the bike models, its rider dressed in the chosen helmet, jacket and pants.
class BikeUpgrade_Menu : public eng::Behaviour {
 public:
  static inline eng::Ref<BikeUpgrade_Menu> Instance;
  int current_bikeMenu = 1, current_jacketMenu = 1, current_pantMenu = 1, current_helmetMenu = 1;
  std::vector<eng::Ref<eng::Object>> bikes;  // bike n at n - 1
  eng::Ref<eng::Object> Bike;                // the model shown
  std::array<std::shared_ptr<eng::Texture>, 10> helmets, jackets, pants;

  void UpdateBike() {
    ShowBike();
    ShowChar();
  }
  void ShowBike();
  void ShowChar();

 protected:
  /// Starts from what the ride was last handed, so that what is shown is what is worn.
  void onCreate() override;
  void onStart() override { Instance = this; }
};
