// The upgrade page's shell: the camera's stations by category, the change effect, the way to the
// level and back to the level carousel.
#include "game/menus/upgrade_page.h"

#include "engine/physics3d/physics3d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/level/levels_manager.h"
#include "game/menus/level_selection.h"
#include "game/menus/loading.h"
#include "game/menus/qz_menu.h"
#include "game/names/object_names.h"
#include "game/names/scene_names.h"
#include "game/progress/upgrade_shop.h"
#include "game/sound/sound_manager.h"

namespace {

// PlaySource1Clip takes it as the clip to play for each change.
constexpr int kChangeClip = 1;  // of the sound manager's first effects source

/// Moves a stage object to a place over the camera's move, turning and scaling it there.
void followTo(eng::Object* object, const eng::Object* place) {
  // Either may be null: a station without an arrow spot leaves that arrow where it is.
  if (!object || !place) return;
  const eng::Pose& to = place->world();
  // Ends a move still running from an earlier category, so that two tweens don't pull the object
  // to different places.
  eng::tween::stop(*object);
  eng::tween::moveTo(*object, {.position = to.position, .time = UpgradePage_Tarnwick::kCameraMove});
  eng::tween::rotateTo(
      *object, {.rotation = eng::eulerAngles(to.rotation), .time = UpgradePage_Tarnwick::kCameraMove});
  eng::tween::scaleTo(*object, {.scale = to.scale, .time = UpgradePage_Tarnwick::kCameraMove});
}

}  // namespace

// Categories 1, 2 and 3 have stations of their own; any other number takes upgradeCamPos. A
// station that isn't set leaves the camera, the arrows and the effect untouched.
void UpgradePage_Tarnwick::moveCamTo(int category) {
  eng::Object* station = category == 1   ? trouserCamPos.get()
                         : category == 2 ? helmetPos.get()
                         : category == 3 ? pantCamPos.get()
                                         : upgradeCamPos.get();
  if (!station) return;
  targPos = station->position();
  targRotation = eng::eulerAngles(station->rotation());
  // Runs before the camera is looked up, so the sound and effect come even in a scene without a
  // tagged main camera.
  SetBikesRotation();
  eng::Object* camera = object().engine().findWithTag(names::kTagMainCamera);
  if (!camera) return;
  // Quick category changes restart the move from wherever the camera has got to; each lasts
  // kCameraMove, in step with the arrows.
  eng::tween::stop(*camera);
  eng::tween::moveTo(*camera, {.position = targPos, .time = kCameraMove});
  eng::tween::rotateTo(*camera, {.rotation = targRotation, .time = kCameraMove});
  // The item arrows go with it to where the new view keeps them.
  if (UpgradeController_TW* shop = upgradeCtrScriptRef.get()) {
    followTo(shop->nxtBtn.get(), station->find(names::kNextArrowSpot));
    followTo(shop->PrevBtn.get(), station->find(names::kPrevArrowSpot));
  }
}

// Turns nothing, whatever its name: it stops the bike's tweens, plays the change sound and shows
// the effect, which hidebikeEffect takes away after kEffectShown. It runs when an item is chosen
// and on each camera move.
void UpgradePage_Tarnwick::SetBikesRotation() {
  if (eng::Object* bike = bikeObjectRef.get()) eng::tween::stop(*bike);
  if (SoundManager* sound = SoundManager::obj.get()) sound->PlaySource1Clip(kChangeClip, 0);
  if (eng::Object* effect = bikeUpgradeEffect.get()) effect->setActive(true);
  after(kEffectShown, &UpgradePage_Tarnwick::hidebikeEffect);
}

// Starts no motion of its own: it stops the bike's tweens at once, and completeAnim stops them
// again 1.1 s later.
void UpgradePage_Tarnwick::AnimateBikeObject() {
  if (eng::Object* bike = bikeObjectRef.get()) eng::tween::stop(*bike);
  after(kBikeAnimation, &UpgradePage_Tarnwick::completeAnim);
}

void UpgradePage_Tarnwick::completeAnim() {
  if (eng::Object* bike = bikeObjectRef.get()) eng::tween::stop(*bike);
}

void UpgradePage_Tarnwick::hidebikeEffect() {
  // Drops hide calls still waiting from other changes, so that one hide settles them all.
  cancel(&UpgradePage_Tarnwick::hidebikeEffect);
  if (eng::Object* effect = bikeUpgradeEffect.get()) effect->setActive(false);
}

// Wires the shop's three events to this page and then hides it, so that it stays out of sight
// until Open. The instance is set first, because LevelSelection_Tarnwick falls back on it when it
// has no reference to the page.
void UpgradePage_Tarnwick::onCreate() {
  instance = this;
  // The shop tells the page what it shows; the page moves the camera and the stage for it.
  if (UpgradeController_TW* shop = upgradeCtrScriptRef.get()) {
    shop->categoryShown = {this, &UpgradePage_Tarnwick::moveCamTo};
    shop->itemChosen = {this, &UpgradePage_Tarnwick::SetBikesRotation};
    shop->itemStepped = {this, &UpgradePage_Tarnwick::AnimateBikeObject};
  }
  object().setActive(false);
}

void UpgradePage_Tarnwick::onEnable() {
  auto slide = [this](const Objects& objects, float by) {
    for (const auto& ref : objects) {
      eng::Object* o = ref.get();
      if (!o) continue;
      eng::tween::stop(*o);
      // Starts the object away from its resting place and brings it back there. With val 150, an
      // object resting at y 40 starts from 190 in the first group and from -110 in the second.
      eng::tween::moveFrom(*o, {.y = o->local().position.y + by, .time = kEntrance, .local = true});
    }
  };
  slide(objectsType1, val);
  slide(objectsType2, -val);
}

void UpgradePage_Tarnwick::Open() {
  object().setActive(true);
  // A new visit may load a level again; GotoLevel sets this flag and nothing else clears it.
  leaving_ = false;
  if (eng::Object* set = menuSet.get()) set->setActive(true);
  if (eng::Object* set = set1.get()) set->setActive(false);
  if (eng::Object* set = set2.get()) set->setActive(true);
  // The camera comes to the station of the category on show.
  if (const UpgradeController_TW* shop = upgradeCtrScriptRef.get()) moveCamTo(shop->currentCategoryIndex);
  UpdatePageStatus();
}

void UpgradePage_Tarnwick::Close() {
  object().setActive(false);
  if (eng::Object* set = set1.get()) set->setActive(true);
  if (eng::Object* set = set2.get()) set->setActive(false);
}

// Close only switches objects on and off, so the page has to leave the open-page list here before
// the carousel shows.
void UpgradePage_Tarnwick::OpenLvlSelection() {
  Close();
  leaveList();
  if (QZ_Menu* menu = QZ_Menu::Obj.get()) menu->ShowLevels();
}

void UpgradePage_Tarnwick::GotoLevel(eng::Object& clicked) {
  // Tested before anything is disabled, so a press on a locked item leaves the button working for
  // the next one. Without a shop there is no lock to test.
  if (UpgradeController_TW* shop = upgradeCtrScriptRef.get(); shop && shop->isItemLocked()) return;
  // One press loads the level: the button that started it answers no more.
  if (auto* collider = clicked.get<eng::Collider3D>()) {
    if (!collider->enabled()) return;
    collider->setEnabled(false);
  }
  if (auto* button = clicked.get<eng::ui::Button>()) {
    if (!button->interactable) return;
    button->interactable = false;
  }
  // The disabled button stops only its own repeats; this flag also stops a press on a different
  // button while the level loads.
  if (leaving_) return;
  leaving_ = true;
  if (eng::Object* overlay = Loading.get()) overlay->setActive(true);
  loading::LoadTheLevel(names::kSceneLevel);
}

void UpgradePage_Tarnwick::RidePressed(eng::Object& clicked) {
  UpgradeController_TW* shop = upgradeCtrScriptRef.get();
  if (shop && shop->isBoughtWithCoins()) {
    shop->showBuyAlert();
    return;
  }
  // Reached for an item that needs no coin purchase, or when there is no shop; the lock test is
  // still made there.
  GotoLevel(clicked);
}

// GotoLevel relies on levelToLoad having been set on the way to this page, as OpenUpgrade does;
// this path sets it itself. SelectedLevel counts from 1 and levelToLoad from 0, so level 5 is
// stored as 4.
void UpgradePage_Tarnwick::GotoLvlFromWC() {
  LevelsManager::levelToLoad = LevelSelection_Tarnwick::SelectedLevel - 1;
  loading::LoadTheLevel(names::kSceneLevel);
}
