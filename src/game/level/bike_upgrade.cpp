// Showing and dressing the chosen bike; the race mode's count and progress pointers.
#include "game/level/bike_upgrade.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/frame/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/menus/loading.h"
#include "game/menus/menu_tarnwick.h"
#include "game/ride/campaign_bike.h"
#include "game/ride/rider_crash.h"

namespace {

// Picks one bike from the scene's set, dresses it from the texture tables and registers its rider
// as the one in play. In a race it also pauses the ride, dresses an opponent and moves two
// pointers along a progress bar. onCreate settles the bike and the race distance that onFrame
// divides by, and onStart records where the pointer rests. StartGame begins the countdown whose
// last tick lifts the pause.
template <class T>
const T& at(const std::array<T, 10>& items, int number) {
  // Numbers count from 1 and are held to the table: 0 gives the first item, 3 the one at index 2,
  // 12 the tenth.
  return items[static_cast<size_t>(std::clamp(number, 1, 10) - 1)];
}

}  // namespace

void BikeUpgrade::onCreate() {
  Instance = this;
  const bool race = Menu_Tarnwick::IsMultiPlayer;
  if (race) {
    IsGamePaused = true;
    if (eng::ui::Text* t = StartText.get()) {
      t->object().setActive(true);
      t->text = "CONNECTING";
      // Left alignment keeps the word still while waitingAnim changes the number of dots behind
      // it.
      t->style.align = eng::Align::Left;
    }
    every(0, 0.2f, &BikeUpgrade::waitingAnim);
  }
  // All bikes go off first, so that only the chosen one is left on.
  for (const auto& b : bikes)
    if (eng::Object* o = b.get()) o->setActive(false);
  if (race) {
    if (eng::Object* p = Pause.get()) p->setActive(false);
    if (eng::Object* m = MultiPlayerMap.get()) m->setActive(true);
    if (eng::Object* o = OpponentBike.get()) o->setActive(true);
  }
  // Bike number 3 is index 2, and 0 or less is taken as the first. A number past the list leaves
  // Bike as it was set.
  const size_t chosen = static_cast<size_t>(std::max(1, current_bike) - 1);
  if (chosen < bikes.size()) Bike = bikes[chosen];
  if (eng::Object* bike = Bike.get()) {
    bike->setActive(true);
    if (race) {
      StartPosition = bike->position();
      // Track length is measured along x alone, as progress is in onFrame.
      distance = std::abs(StartPosition.x - FinalPosition.x);
    }
  }
  if (eng::Object* opponent = OpponentBike.get(); race && opponent) {
    // The bike number also serves as the opponent's helmet, jacket and trousers number.
    dress(*opponent, current_bike, current_bike, current_bike);
    // The opponent never crashes itself: every crash detector below it is switched off.
    std::function<void(eng::Object&)> calm = [&](eng::Object& o) {
      for (const auto& c : o.components())
        if (dynamic_cast<CollisionTester2D*>(c.get()) || dynamic_cast<RCollisionTester*>(c.get()))
          c->setEnabled(false);
      // The walk reaches every depth, so detectors on nested parts are found too.
      for (const auto& child : o.children()) calm(*child);
    };
    calm(*opponent);
  }
  if (eng::Object* bike = Bike.get()) dress(*bike, current_helmet, current_jacket, current_pant);
}

void BikeUpgrade::dress(eng::Object& bike, int helmet, int jacket, int pant) {
  RBike* rider = bike.getInChildren<RBike>();
  if (!rider) return;
  rider->SetHelmetTexture(at(helmets, helmet));
  rider->SetCharJacketTexture(at(jackets, jacket));
  rider->SetCharPantTexture(at(pants, pant));
  // Only the player's own bike becomes the current rider, so Bike must be chosen before dress is
  // called; the opponent leaves RBike::obj alone.
  if (&bike == Bike.get()) RBike::obj = rider;
}

void BikeUpgrade::onStart() {
  if (eng::Object* p = PointerSelf.get()) PointerInitialPosition = p->local().position;
  if (Menu_Tarnwick::IsMultiPlayer) every(1, 0.1f, &BikeUpgrade::SendPlayerInfo);
}

void BikeUpgrade::onFrame() {
  // A distance of zero, as when no bike was found, would divide by zero below.
  if (!Menu_Tarnwick::IsMultiPlayer || distance <= 0) return;
  auto progress = [&](const eng::Ref<eng::Object>& o) {
    // With a start at x 10 and a distance of 200, a bike at x 60 has progress 0.25; its pointer
    // then moves 250 of the default 1000.
    return o ? std::clamp(std::abs(o->position().x - StartPosition.x) / distance, 0.0f, 1.0f) : 0.0f;
  };
  auto place = [&](const eng::Ref<eng::Object>& pointer, float p) {
    if (eng::Object* o = pointer.get())
      o->setLocalPosition({PointerInitialPosition.x + p * PointerToTravel, PointerInitialPosition.y,
                           PointerInitialPosition.z});
  };
  place(PointerSelf, progress(Bike));
  place(PointerOpponent, progress(OpponentBike));
}

void BikeUpgrade::waitingAnim() {
  static constexpr const char* kDots[] = {"WAITING.", "WAITING..", "WAITING..."};
  if (eng::ui::Text* t = StartText.get()) t->text = kDots[count];
  // Wraps at 3 to stay within kDots.
  count = (count + 1) % 3;
}

void BikeUpgrade::StartGame() {
  if (loading* loader = loading::Instance.get()) loader->HandleActive(false);
  every(1, 1, &BikeUpgrade::ShowStart);
}

void BikeUpgrade::ShowStart() {
  static constexpr const char* kCount[] = {"1", "2", "3", "Go"};
  // Stops the dots, which would otherwise overwrite the count.
  cancel(&BikeUpgrade::waitingAnim);
  eng::ui::Text* t = StartText.get();
  if (t) {
    t->style.align = eng::Align::Centre;
    eng::tween::scaleFrom(t->object(), {.x = 3, .y = 3});
  }
  // Four ticks show "1", "2", "3" and "Go"; the fifth falls through, lifts the pause and ends the
  // timer, so "Go" stays up for a full tick.
  if (startVal < 4) {
    if (t) t->text = kCount[startVal];
    ++startVal;
    return;
  }
  IsGamePaused = false;
  if (t) t->object().setActive(false);
  cancel(&BikeUpgrade::ShowStart);
}
