// A level plays its own world's tune and ambience.
#include <string>

#include "content/levels/campaign_levels.h"
#include "content/worlds/world_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/level/levels_manager.h"
#include "game/menus/select_world.h"
#include "game/sound/sound_manager.h"
#include "tests/app/texts_on_screen.h"

namespace {

class WorldSounds : public texts::StartedGame {
 protected:
  WorldSounds() : StartedGame("world-sounds") {}
};

TEST_F(WorldSounds, EachWorldsLevelPlaysItsOwnTuneAndAmbience) {
  const int worlds = static_cast<int>(content::campaignTracks().size());
  ASSERT_GE(worlds, 2);
  for (int world = 1; world <= worlds; ++world) {
    // World and level are both chosen before the scene loads, and the load is repeated for each
    // world, so a clip left from the previous world would show up as a mismatch.
    SelectWorld_TW::selectedWorld = world;
    LevelsManager::levelToLoad = 0;
    engine().loadScene("InGameNew");
    seconds(0.1f);
    SoundManager* sound = SoundManager::obj.get();
    ASSERT_NE(sound, nullptr);
    // Worlds count from 1 but the names from 0, so world 1 takes kWorldNames[0].
    const std::string place(content::kWorldNames[static_cast<size_t>(world - 1)]);
    // Slot 0 holds the tune and slot 1 the ambience; the size is asserted first because the lines
    // below index both.
    ASSERT_EQ(sound->bg_music_clip.size(), 2u);
    EXPECT_EQ(sound->bg_music_clip[0]->name(), "sounds/" + place + "_tune.ogg");
    EXPECT_EQ(sound->bg_music_clip[1]->name(), "sounds/" + place + "_ambience.ogg");
    EXPECT_EQ(sound->Bgsource->clip, sound->bg_music_clip[0]) << place;
    EXPECT_TRUE(sound->Bgsource->isPlaying()) << place;
    EXPECT_EQ(sound->Ambiencesound->clip, sound->bg_music_clip[1]) << place;
  }
}

}  // namespace
