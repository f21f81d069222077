// The save point, star and bomb rules: which collider of the bike each one answers, and what it
// leaves behind.
#include "game/ride/bike_trigger.h"

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/effect_replay.h"
#include "game/level/game_controller.h"
#include "game/menus/menu_tarnwick.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"
#include "game/sound/sound_manager.h"

namespace {
constexpr const char* kExplosionTemplate = "FireExplosion";

void playClip(int clip) {
  if (SoundManager* sound = SoundManager::obj.get()) sound->PlaySource2Clip(clip, 0);
}
}  // namespace

// The trigger sits on a child, so the parent is the whole visible pick-up. Without a parent the
// trigger's own object stands in, so callers get an object to destroy either way.
eng::Object& BikeTrigger::pickUp() const {
  eng::Object* parent = object().parent();
  return parent ? *parent : object();
}

void BikeTrigger::onTriggerEnter2D(const eng::Contact2D& contact) {
  if (!contact.other) return;
  const std::string& name = contact.other->name();
  // The bomb test comes before Type is read and returns whatever the outcome, so the bike's body
  // brushing a bomb does not go on to the star or save point rules.
  if (object().name() == names::kBombShape) {
    if (name == names::kFrontWheel || name == names::kRearWheel) explode();
    return;
  }
  if (name != names::kBikeBody) return;
  if (Type == isStar) {
    if (usedUp_) return;
    usedUp_ = true;
    eng::engine().destroy(pickUp());
    return;
  }
  // Both riders' bodies pass the name test above in a race, so the tag tells whose pass this is.
  if (Menu_Tarnwick::IsMultiPlayer) {
    savePointRace(contact.other->tag == names::kTagOpponent);
    return;
  }
  savePoint();
}

void BikeTrigger::explode() {
  if (usedUp_) return;
  usedUp_ = true;
  if (RBike* bike = RBike::obj.get()) bike->Exploid();
  eng::Engine& e = eng::engine();
  // The effect takes its place from the pick-up, so it is made before the pick-up is destroyed.
  e.instantiate(kExplosionTemplate, pickUp().position(), eng::quat(1, 0, 0, 0));
  e.destroy(pickUp());
  playClip(kBombClip);
}

void BikeTrigger::savePoint() {
  // Stored on every pass, lit lamp or not. RBike::onStart moves the bike set here when the bike
  // next starts.
  GameController::savepoint = object().position();
  lightLamp(true);
}

void BikeTrigger::lightLamp(bool withSound) {
  // The lamp's colour decides: a second pass finds it green, so neither clip nor burst plays
  // again. With no lamp set, every pass counts as the first.
  const bool firstPass = !savePointLight2 || savePointLight2->colour != kLampLit;
  if (savePointLight && firstPass) {
    savePointLight->material().colour = kBodyLit;
    if (withSound) playClip(kSavePointClip);
  }
  if (!savePointLight2) return;
  // The light's own burst, held ready below it, marks the moment it comes on.
  if (firstPass) replayEffects(savePointLight2->object());
  savePointLight2->colour = kLampLit;
}

void BikeTrigger::savePointRace(bool opponent) {
  // An opponent's pass lights the lamp silently and leaves this rider's restart position alone.
  if (opponent) {
    lightLamp(false);
    return;
  }
  if (savePointLight) savePointLight->material().colour = kBodyLit;
  if (RBike* bike = RBike::obj.get()) bike->SafePointPos_MultiPlayer = object().position();
}
