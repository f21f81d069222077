// A set piece's voice on the beat of a piece that runs by itself: in time with it, still while the
// game is paused, and silent out of earshot.
#include "content/track/piece_voice.h"

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "content/track/piece_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "game/names/object_names.h"

namespace {

using content::pieces::PieceVoice;

struct VoiceWorld : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  VoiceWorld() { content::registerGame(engine); }
  PieceVoice& voice(float beat, float phase, bool onGameClock) {
    auto& v = engine.create("Piece").add<PieceVoice>();
    v.clip = content::pieces::sound("ram_punch");
    v.beat = beat;
    v.phase = phase;
    v.onGameClock = onGameClock;
    return v;
  }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
};

TEST_F(VoiceWorld, ABeatFromItsFirstFrameCuesAtOnceAndThenEveryBeatOfGameTime) {
  PieceVoice& v = voice(1, 0, false);
  seconds(3.5f);
  EXPECT_EQ(v.cues(), 4) << "at 0, 1, 2 and 3 s";
  engine.time().setTimeScale(0);
  seconds(3);
  EXPECT_EQ(v.cues(), 4) << "nothing while paused";
  engine.time().setTimeScale(1);
  seconds(0.6f);
  EXPECT_EQ(v.cues(), 5);
}

TEST_F(VoiceWorld, ABeatOnTheGameClockFallsWhereTheClockSaysNotWhereTheVoiceBegan) {
  seconds(0.3f);  // the clock has run before the piece appears
  PieceVoice& v = voice(1, 0.5f, true);
  engine.frame();
  EXPECT_EQ(v.cues(), 0) << "not on its first frame, which is off the beat";
  seconds(0.25f);  // past 0.5 s of the clock
  EXPECT_EQ(v.cues(), 1);
  seconds(1);
  EXPECT_EQ(v.cues(), 2);
}

TEST_F(VoiceWorld, AVoiceOutOfEarshotOfTheCameraIsCuedButNotHeard) {
  eng::Object& camera = engine.create("Main Camera");
  camera.tag = std::string(names::kTagMainCamera);
  PieceVoice& v = voice(1, 0, false);
  v.earshot = 25;
  v.object().setPosition({30, 0, 0});
  seconds(0.5f);
  EXPECT_EQ(v.cues(), 1);
  EXPECT_EQ(v.object().get<eng::AudioSource>(), nullptr) << "30 units away";
  camera.setPosition({10, 0, 0});
  seconds(1);
  EXPECT_EQ(v.cues(), 2);
  EXPECT_NE(v.object().get<eng::AudioSource>(), nullptr) << "20 units away";
}

}  // namespace
