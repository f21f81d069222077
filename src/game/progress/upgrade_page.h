// The upgrade page before a level: the 3D preview of the chosen bike and rider, and the page shell
// that moves the camera to what the shop's category is about and plays the change effect.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/maths/pose.h"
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
  void onCreate() override { UpdateBike(); }
  void onStart() override { Instance = this; }
};

/// The page shell: camera stations by category, the change effect, the stage bike's animation.
class UpgradePage_Tarnwick : public eng::Behaviour {
 public:
  static constexpr float kCameraMove = 1;        // s
  static constexpr float kEffectShown = 1;       // s
  static constexpr float kBikeAnimation = 1.1f;  // s
  static inline eng::Ref<UpgradePage_Tarnwick> instance;
  eng::Ref<eng::Object> upgradeCamPos, trouserCamPos, pantCamPos, helmetPos;
  eng::Ref<eng::Object> bikeObjectRef, bikeUpgradeEffect;
  eng::vec3 targPos{0}, targRotation{0};

  /// Shows the page over the stage and registers it with the open-page list.
  void Open();
  void Close();
  /// Back to the level carousel.
  void OpenLvlSelection();
  void backClose() { OpenLvlSelection(); }
  /// "Ride": loads the level when the shown item is owned; otherwise its unlock starts.
  void GotoLevel(eng::Object& clicked);
  /// The daily challenge's level, with no lock test.
  void GotoLvlFromWC();
  void moveCamTo(int category);
  void SetBikesRotation();
  void AnimateBikeObject();
  void completeAnim();
  void hidebikeEffect();

 protected:
  void onCreate() override { instance = this; }
};
