// The triggered movers' rules: what each does on "Startnow", and how the re-arming ones re-arm.
#include "game/track/triggered_movers.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/physics3d/physics3d.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/names/object_names.h"
#include "game/ride/campaign_bike.h"
#include "game/track/relay_triggers.h"

namespace {

/// The object of the first relay in `top`'s subtree (active objects only), or empty.
eng::Ref<eng::Object> relayUnder(const eng::Object* top) {
  if (!top) return {};
  // The reference is to the relay's object, not the component, because rearm reaches it by
  // message.
  if (auto* relay = top->getInChildren<Checktriggeraction>()) return eng::Ref<eng::Object>(&relay->object());
  return {};
}

/// Re-arms a relay; nothing needs to answer.
void rearm(const eng::Ref<eng::Object>& relay) {
  // Checktriggeraction answers by clearing Isaction, which lets the next wheel entry send
  // "Startnow" again.
  if (relay) relay->sendMessageUpwards("Reset");
}

}  // namespace

void Movefwd::onStart() {
  if (auto* body = object().get<eng::Rigidbody2D>()) Rigidobj = body;
}

void Movefwd::onContactStay2D(const eng::Contact2D& contact) {
  // Startnow only sets the flag; the push itself happens here, and only while the cart rests on
  // the push track.
  if (!Isstart || !Rigidobj || !contact.other || contact.other->name() != names::kPushTrack) return;
  // The whole velocity is measured, so falling or sliding sideways counts towards the limit too.
  if (glm::length(Rigidobj->velocity()) >= Maxspeed) return;
  const float angle = Rigidobj->rotation() * eng::kDegToRad;
  const eng::vec2 right{std::cos(angle), std::sin(angle)};
  // Scaling by mass gives light and heavy carts the same acceleration: mass 2 at Speedmove 5 gets
  // a force of 10, which is 5 units/s^2. The direction is the cart's own right, so a cart tilted
  // by 90 degrees is pushed straight up.
  Rigidobj->addForce(right * Rigidobj->mass() * Speedmove);
}

void Moveinpath::onStart() { Triggerobj = relayUnder(object().parent()); }

void Moveinpath::Startnow() {
  if (!Ismove) {
    // Following the path never re-arms the relay; only the hop below does.
    eng::tween::moveTo(object(),
                       {.path = Pathstring, .time = Timetofinish, .ease = eng::Ease::Linear, .local = true});
    return;
  }
  if (!Pointmove) return;
  // The hop rises from where the block stands in its parent's space, so a block under a raised
  // parent hops by Heightvalue too instead of being thrown up by the parent's height.
  eng::tween::moveTo(object(), {.y = object().local().position.y + Heightvalue,
                                .time = kHopTime,
                                .ease = eng::Ease::Linear,
                                .local = true});
  // The delay equals the hop's length, so the travel starts as the hop ends. The target is a world
  // position, hence not local like the hop.
  eng::tween::moveTo(object(), {.position = Pointmove->position(),
                                .time = Timetofinish,
                                .delay = kHopTime,
                                .ease = eng::Ease::Linear,
                                .local = false});
  // With three entries in Movepos, Count goes 0 to 1 to 2 and then stops, so the relay is re-armed
  // twice and the block can make three trips. The cast matters for an empty list: unsigned 0 - 1
  // would wrap to a huge number, while here it is -1 and nothing is re-armed.
  if (Count < static_cast<int>(Movepos.size()) - 1) {
    ++Count;
    // By default this waits 3.15 s, the hop and the travel together, so the relay stays spent
    // until the block has arrived.
    after(Timetofinish + kHopTime, &Moveinpath::Resettrigger);
  }
}

void Moveinpath::Resettrigger() { rearm(Triggerobj); }

void Simplemove::Startnow() {
  eng::tween::moveTo(
      object(),
      eng::tween::onAxis(eng::tween::MoveArgs{.time = timetofinish, .delay = delayvalue, .local = true},
                         Axisname, Valuetomove));
}

void Rotatobjectto::Startnow() {
  spdlog::info("rotate?? ");
  eng::tween::rotateTo(
      object(), eng::tween::onAxis(
                    eng::tween::RotateArgs{
                        .time = Timetofinish, .delay = delayvalue, .ease = eng::Ease::Linear, .local = true},
                    Axisname, Anglevalue));
  // The slide is given only its target, so Timetofinish and delayvalue shape the turn alone.
  if (MoveX) eng::tween::moveTo(object(), {.x = Xamout});
}

// Appends to the lists without clearing them, so it is meant to run once, from onStart; a second
// call would record each body twice.
void Enablegravity::Storepos() {
  eng::Object& root = object().root();
  Initialpos = root.position();
  Initialrot = eng::eulerAngles(root.rotation());
  for (const auto& child : object().children()) {
    // One body is taken per direct child, the first found in its subtree; any further ones there
    // are neither held nor recorded.
    auto* body = child->getInChildren<eng::Rigidbody2D>();
    if (!body) continue;
    body->setKinematic(true);
    // pos, rot and allrigids grow together, so one index means the same body in all three.
    pos.push_back(body->object().position());
    rot.push_back(eng::eulerAngles(body->object().rotation()));
    allrigids.emplace_back(body);
  }
  Triggerobj = relayUnder(&root);
}

void Enablegravity::Startnow() { after(kDropDelay, &Enablegravity::AfterDelay); }

void Enablegravity::AfterDelay() {
  for (const auto& child : object().children())
    if (auto* body = child->getInChildren<eng::Rigidbody2D>()) body->setKinematic(false);
}

void Enablegravity::Resetagain() {
  // A drop still waiting would otherwise undo the reset half a second later.
  cancel(&Enablegravity::AfterDelay);
  eng::Object& root = object().root();
  // The root goes back before the bodies: they sit beneath it, so moving it afterwards would carry
  // them off the world positions just restored.
  root.setPosition(Initialpos, eng::Move::Jump);
  root.setRotation(eng::euler(Initialrot), eng::Move::Jump);
  spdlog::info("Count is {}", allrigids.size());
  for (size_t i = 0; i < allrigids.size(); ++i) {
    eng::Rigidbody2D* body = allrigids[i].get();
    // A body that is gone is skipped but keeps its slot, so the later indices still match.
    if (!body) continue;
    // Held first, so that a body that had dropped does not fall on from its restored place.
    body->setKinematic(true);
    body->object().setPosition(pos[i], eng::Move::Jump);
    body->object().setRotation(eng::euler(rot[i]), eng::Move::Jump);
  }
  // Last, so the relay can fire only once the group is back in place.
  rearm(Triggerobj);
}

void Bounceobj::onStart() {
  if (auto* body = object().get<eng::Rigidbody2D>()) {
    Myrigidbody = body;
    body->setKinematic(true);
  }
  Triggerobj = relayUnder(object().parent());
  Initpos = object().position();
}

void Bounceobj::Startnow() {
  // The kick is the bike's own routine, run by this piece. With no bike in play, the reset and the
  // re-arming still follow.
  if (RBike::obj) run(RBike::obj->Addangularforce());
  after(kResetDelay, &Bounceobj::Resetpos);
}

void Bounceobj::Resetpos() {
  object().setPosition(Initpos, eng::Move::Jump);
  rearm(Triggerobj);
}

void Resetpos::onStart() {
  // Recorded once in world space, so each meeting with the volume returns the piece to the same
  // pose.
  Startpos = object().position();
  Startrot = object().rotation();
}

void Resetpos::onTriggerEnter3D(const eng::Contact3D& contact) {
  if (!contact.other || contact.other->name() != names::kResetVolume) return;
  object().setPosition(Startpos, eng::Move::Jump);
  object().setRotation(Startrot, eng::Move::Jump);
}
