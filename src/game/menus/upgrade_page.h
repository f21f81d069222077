// The upgrade page before a level: the page shell around the shop, which moves the camera to what
// the shop's category is about and plays the change effect.
#pragma once

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "engine/tween/callback.h"
#include "game/menus/campaign_page.h"

class UpgradeController_TW;

/// The page shell: camera stations by category, the change effect, the stage bike's animation.
class UpgradePage_Tarnwick : public CampaignPage {
 public:
  static constexpr float kCameraMove = 1;        // s
  static constexpr float kEffectShown = 1;       // s
  static constexpr float kBikeAnimation = 1.1f;  // s
  static constexpr float kEntrance = 1.5f;       // s the page's groups take to slide in
  static inline eng::Ref<UpgradePage_Tarnwick> instance;
  eng::Ref<UpgradeController_TW> upgradeCtrScriptRef;
  /// The main menu page's set of scenery, shown while this page is open.
  eng::Ref<eng::Object> menuSet;
  eng::Ref<eng::Object> Loading;       // shown while the level loads
  Objects objectsType1, objectsType2;  // slide in from above and from below
  eng::Ref<eng::Object> upgradeCamPos, trouserCamPos, pantCamPos, helmetPos;
  eng::Ref<eng::Object> bikeObjectRef, bikeUpgradeEffect;
  /// Shown while the page is closed, and while it is open.
  eng::Ref<eng::Object> set1, set2;
  /// The coin counter's "+": the lead's way to the free coins page.
  eng::Callback<> openFreeCoins;
  float val = 150;  // px the groups slide from
  eng::vec3 targPos{0}, targRotation{0};

  /// Shows the page over the stage and registers it with the open-page list.
  void Open();
  void Close();
  /// Back to the level carousel.
  void OpenLvlSelection();
  void backClose() { OpenLvlSelection(); }
  /// "Ride": loads the level when the shown item is owned; otherwise its unlock starts.
  void GotoLevel(eng::Object& clicked);
  /// The page's own "Ride": asks before spending coins on the shown item (the buy alert);
  /// otherwise the same as the stage's "Ride".
  void RidePressed(eng::Object& clicked);
  /// The daily challenge's level, with no lock test.
  void GotoLvlFromWC();
  void moveCamTo(int category);
  void SetBikesRotation();
  void AnimateBikeObject();
  void completeAnim();
  void hidebikeEffect();
  void MoreCoins() { openFreeCoins(object()); }

  static inline const eng::Messages<UpgradePage_Tarnwick> messages{
      {"backClose", &UpgradePage_Tarnwick::backClose}};

 protected:
  void onCreate() override;
  void onEnable() override;

 private:
  bool leaving_ = false;
};
