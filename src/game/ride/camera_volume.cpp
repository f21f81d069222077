// What each kind of camera volume does when the front wheel enters it.
#include "game/ride/camera_volume.h"

#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"
#include "game/ride/follow_camera.h"
#include "game/sound/sound_manager.h"

namespace {
constexpr int kFireClip = 8;
}

void Checkcamtrigger::onStart() {
  // Booster pads stay in sight; every other volume is invisible in play.
  if (auto* r = object().get<eng::MeshRenderer>(); r && object().tag != names::kTagBooster)
    r->setEnabled(false);
}

void Checkcamtrigger::onTriggerEnter2D(const eng::Contact2D& contact) {
  // The bike has several colliders; answering one wheel keeps one pass from setting the volume off
  // once for each of them.
  if (!contact.other || contact.other->name() != names::kFrontWheel) return;
  const std::string& tag = object().tag;
  SmoothFollowCs* cam = SmoothFollowCs::mee.get();
  // Writes all three flags together, so switching one view on ends the others; all false is the
  // normal view.
  auto views = [&](bool a, bool b, bool c) {
    if (!cam) return;
    cam->Islongview = a;
    cam->Islongview2 = b;
    cam->Islongview3 = c;
  };
  if (tag == names::kTagLongview) {
    views(true, false, false);
  } else if (tag == names::kTagLongview2) {
    views(false, true, false);
  } else if (tag == names::kTagLongview3) {
    views(false, false, true);
  } else if (tag == names::kTagNormalview) {
    views(false, false, false);
  } else if (tag == names::kTagBooster) {
    if (RBike::obj) RBike::obj->SetBoosterForce();
  } else if (tag == names::kTagCaptureImg) {
    // With its collider off, the volume cannot be entered a second time.
    if (auto* c = object().get<eng::Collider2D>()) c->setEnabled(false);
  }
  orginalName = object().name();
  // This goes by name, outside the tag chain above, so a tagged volume can switch the view and
  // play a fire as well. The effect is looked up under the volume's full name with an "a" added.
  // The clip plays even when no such effect is found.
  if (orginalName.size() >= 12 && orginalName.starts_with(names::kFireTriggerPrefix)) {
    if (eng::Object* effect = eng::engine().find(orginalName + "a"))
      if (auto* fx = effect->get<eng::ParticleSystem>()) fx->play();
    if (SoundManager* sound = SoundManager::obj.get()) sound->PlaySource2Clip(kFireClip, 0);
  }
}
