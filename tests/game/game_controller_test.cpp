// The campaign level's two signals and the completion latch.
#include "game/level/game_controller.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"

namespace {

// Counts both signals through static events that outlive any one engine, so each subscription made
// on enable is taken back on disable.
struct Listener : eng::Behaviour {
  int fails = 0, completes = 0;
  void onEnable() override {
    GameController::levelFailEvent.subscribe(*this, &Listener::failed);
    GameController::levelCompleteEvent.subscribe(*this, &Listener::completed);
  }
  void onDisable() override {
    GameController::levelFailEvent.unsubscribe(*this, &Listener::failed);
    GameController::levelCompleteEvent.unsubscribe(*this, &Listener::completed);
  }
  void failed() { ++fails; }
  void completed() { ++completes; }
};

TEST(CampaignLevelState, AFailAfterTheCompletionLatchRaisesNothingAndCompletionsEachRaise) {
  eng::Engine engine{{.faultsAreFatal = true}};
  auto& l = engine.create("Listener").add<Listener>();
  // The latch is static and keeps its value between tests, so both tests set it before they rely
  // on it.
  GameController::isLevelCompleted = false;
  GameController::NotifyLevelFail();
  EXPECT_EQ(l.fails, 1);
  GameController::isLevelCompleted = true;
  GameController::NotifyLevelFail();
  EXPECT_EQ(l.fails, 1);
  // The latch is still set here, yet both completions get through: it holds back fails alone. The
  // second call also overwrites the effects place, so (7, 6, 0) remains.
  GameController::NotifyLevelComplete({5, 6, 0});
  GameController::NotifyLevelComplete({7, 6, 0});
  EXPECT_EQ(l.completes, 2);
  EXPECT_EQ(GameController::lcEffectsPos, eng::vec3(7, 6, 0));
  GameController::isLevelCompleted = false;
}

TEST(CampaignLevelState, WithNoLevelLoadedTheSignalsReachNoOneAndChangeOnlyTheEffectsPlace) {
  eng::Engine engine{{.faultsAreFatal = true}};
  GameController::isLevelCompleted = false;
  GameController::NotifyLevelFail();
  GameController::NotifyLevelComplete({1, 2, 3});
  EXPECT_EQ(GameController::lcEffectsPos, eng::vec3(1, 2, 3));
  // Raising a completion doesn't set the latch; that is left to other code.
  EXPECT_FALSE(GameController::isLevelCompleted);
}

}  // namespace
