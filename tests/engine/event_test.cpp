// Static events: a handler whose owner is gone is never called, and unsubscribing a new owner
// removes its own entry even where a dead owner's entry shares its address.
#include "engine/scene/event.h"

#include <cstddef>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct Listener : eng::Tracked {
  explicit Listener(int& heard) : heard(&heard) {}
  int* heard;
  void hear() { ++*heard; }
};

TEST(EventTest, AnOwnerMadeWhereADeadOneWasUnsubscribesItsOwnEntry) {
  eng::Event<> event;
  int first = 0, second = 0;
  // The same storage for both owners, so the same address.
  alignas(Listener) std::byte slot[sizeof(Listener)];
  Listener* dead = std::construct_at(reinterpret_cast<Listener*>(slot), first);
  event.subscribe(*dead, &Listener::hear);
  std::destroy_at(dead);
  Listener* live = std::construct_at(reinterpret_cast<Listener*>(slot), second);
  event.subscribe(*live, &Listener::hear);
  event.unsubscribe(*live, &Listener::hear);
  event.raise();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0) << "the live owner's entry was removed, not the dead one's";
  EXPECT_EQ(event.size(), 0u);
  std::destroy_at(live);
}

}  // namespace
