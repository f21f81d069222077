// The service state file: created on first start, read whole or not at all, never half written.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "game/services/game_constants.h"
#include "game/services/game_data_handler.h"
#include "tests/store/scratch_folder.h"

namespace {

using storetest::readBytes;
using storetest::writeBytes;

// Gives each test its own folder and a handler that has not run a frame yet. Members are built in
// the order written, so the folder exists before the path is made from it.
struct GameDataTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  storetest::ScratchFolder folder;
  const std::string path = folder.file(GameConstants_Pellam::kGameDataFileName);
  GameDataHandler* handler = nullptr;

  GameDataTest() {
    // Set before the handler is created, so that its first frame already finds the test's path.
    GameConstants_Pellam::LocalGameDataPath = path;
    handler = &engine.create("PluginManager").add<GameDataHandler>();
  }
  ~GameDataTest() override { GameConstants_Pellam::LocalGameDataPath.clear(); }

  // Reads from the disk, not from the handler's memory; it comes back empty when the file holds no
  // whole record.
  std::optional<GameData> inFile() const { return gameDataFromJson(handler->getLocalGameData(path)); }
};

// All sixteen fields differ from a fresh record's, so one that is lost on the way shows up in the
// comparison. The quotes and the line break test the escaping, and the empty list entry must
// survive. A new field of GameData has to be added here to be covered.
GameData everyFieldSet() {
  return {.reservedFlag1 = true,
          .isPromoCodeApplied = true,
          .isRated = true,
          .reservedFlag2 = true,
          .reservedText1 = "a",
          .reservedText2 = "b",
          .reservedText3 = "c",
          .reservedText4 = "d",
          .reservedText5 = "e",
          .reservedText6 = "f",
          .reservedText7 = "g",
          .reservedText8 = "h \"quoted\"\n",
          .reservedNumber = -12,
          .reservedList = std::vector<std::string>{"x", ""},
          .miniMoregames = std::vector<std::string>{"com.a.b", "com.c.d"},
          .miniMoregamesVersion = 3};
}

TEST_F(GameDataTest, TheFirstStartWritesANewRecord) {
  EXPECT_EQ(handler->getLocalGameData(path), "");
  // The handler's first frame is what creates the record; until then there is neither a file nor a
  // record in memory.
  engine.frame();
  ASSERT_TRUE(std::filesystem::exists(path));
  const std::optional<GameData> stored = inFile();
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, GameData{});
  EXPECT_EQ(stored->reservedText5, "") << "the one text that is never absent";
  EXPECT_FALSE(stored->reservedText1);
  EXPECT_FALSE(stored->miniMoregames);
  // A write goes to this file beside the real one, which must be gone once the write is done.
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(GameDataTest, EverySixteenthFieldComesBack) {
  engine.frame();
  handler->SetLocalData(path, everyFieldSet());
  EXPECT_EQ(inFile(), everyFieldSet());
  handler->NoInternetLoadGameData();
  EXPECT_EQ(handler->GameData, everyFieldSet());

  GameData noText5 = everyFieldSet();
  // An absent text is stored as absent; it is the load that turns it into an empty one and saves
  // the result.
  noText5.reservedText5.reset();
  handler->SetLocalData(path, noText5);
  handler->NoInternetLoadGameData();
  EXPECT_EQ(handler->GameData->reservedText5, "") << "mended on load";
  EXPECT_EQ(inFile()->reservedText5, "") << "and saved";
}

TEST_F(GameDataTest, AFileThatCantBeReadCountsAsNoneAndIsReplaced) {
  engine.frame();
  handler->SetLocalData(path, everyFieldSet());
  // The damaged versions are cut from a file the handler really wrote, so they keep up with
  // changes of its format.
  const std::vector<char> whole = readBytes(path);
  const std::string allKeys(whole.begin(), whole.end());
  const std::string damaged[] = {
      allKeys.substr(0, allKeys.size() / 2),  // cut off in the middle of a write
      "",                                     // created, never written
      "\x89PNG\r\n\x1a\n garbage",            // another kind of file
      "[true, false, true]",                  // JSON of another shape
      R"({"isRated": true})",                 // a record with keys missing
      [&] {                                   // every key, one of the wrong type
        std::string s = allKeys;
        // The number -12 becomes the text "-12": still valid JSON with all its keys, so a check of
        // the types has to catch it.
        s.replace(s.find("-12"), 3, "\"-12\"");
        return s;
      }(),
  };
  for (const std::string& content : damaged) {
    // Damaged anew on each pass, because the load at the end of the pass before left a good record
    // in the file.
    writeBytes(path, {content.begin(), content.end()});
    EXPECT_EQ(handler->getLocalGameData(path), "") << content;
    handler->NoInternetLoadGameData();
    EXPECT_EQ(handler->GameData, GameData{}) << "flags start again from false: " << content;
    EXPECT_EQ(inFile(), GameData{}) << "a new record replaces the file at once: " << content;
  }
}

TEST_F(GameDataTest, AChangeReachesTheFileWhenTheGamePausesOrQuits) {
  engine.frame();
  // Changes the record in memory alone; pausing or quitting carries it to the disk.
  handler->GameData->isRated = true;
  EXPECT_FALSE(inFile()->isRated) << "not before the next save";
  engine.setApplicationPaused(true);
  EXPECT_TRUE(inFile()->isRated);

  handler->GameData->isPromoCodeApplied = true;
  engine.setApplicationPaused(false);
  EXPECT_FALSE(inFile()->isPromoCodeApplied) << "resuming writes nothing";
  engine.quit();
  EXPECT_TRUE(inFile()->isPromoCodeApplied);
}

TEST_F(GameDataTest, AFailedWriteLeavesTheOldFileWhole) {
  engine.frame();
  handler->SetLocalData(path, everyFieldSet());
  // The file beside it can't be made, as on a full or read-only disk.
  std::filesystem::create_directory(path + ".part");
  // A directory now has the name that the write needs for its own file, so the write fails before
  // it can touch the real one.
  GameData changed = everyFieldSet();
  changed.isRated = false;
  handler->SetLocalData(path, changed);
  EXPECT_EQ(inFile(), everyFieldSet());
  std::filesystem::remove(path + ".part");
  // The same call succeeds once the obstacle is gone, so a failed write doesn't block later ones.
  handler->SetLocalData(path, changed);
  EXPECT_EQ(inFile(), changed);
}

TEST_F(GameDataTest, NothingIsWrittenBeforeTheHandlerHoldsARecord) {
  // No frame has run, so the handler holds no record, and both ways of saving have to leave the
  // disk alone.
  handler->SetLocalData(path, everyFieldSet());
  EXPECT_FALSE(std::filesystem::exists(path));
  handler->CheckInItSave();
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
