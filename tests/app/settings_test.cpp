// The settings file: single values over the defaults, bad ones named, and the services handed theirs.
#include "app/settings.h"

#include <cstdlib>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "game/services/game_constants.h"
#include "game/services/service_fetch.h"
#include "game/services/service_settings.h"
#include "tests/store/scratch_folder.h"

namespace {

using storetest::ScratchFolder;

// Writes the text byte for byte into the scratch folder and returns the full path, ready to hand
// to Settings::read. A name with a subfolder in it, as the user-file test passes, goes with a
// folder created beforehand.
std::string written(const ScratchFolder& folder, const std::string& text,
                    const std::string& name = "s.json") {
  const std::string path = folder.file(name);
  storetest::writeBytes(path, {text.begin(), text.end()});
  return path;
}

/// The error that reading `text` as the settings file gives, or "" when it reads.
std::string errorOf(const std::string& text) {
  ScratchFolder folder;
  try {
    // The false leaves out the user's own settings file, so the result depends on the given text
    // alone.
    app::Settings::read(written(folder, text), false);
  } catch (const std::runtime_error& e) {
    // Copied into the returned string here, because the text behind what() need not outlive the
    // handler.
    return e.what();
  }
  // An accepted file gives "", in which no expected sentence can be found, so a bad value that
  // slips through fails the table test below.
  return "";
}

TEST(Settings, TheDefaultsPointEveryAddressAtAPackagedFile) {
  const app::Settings s = app::Settings::read(std::nullopt, false);
  for (const std::string& address :
       {s.services.CommonDataURL, s.services.BaseDataURL, s.services.TrackServer})
    EXPECT_TRUE(address.starts_with(ServiceFetch::kPackaged)) << address;
  EXPECT_EQ(s.services.NextScene, "MainMenu");
  EXPECT_TRUE(s.services.AccessToken.empty());
  EXPECT_EQ(s.windowWidth, 1280);
}

// The file sets five keys; the settings checked after them are absent from it and must keep their
// defaults.
TEST(Settings, AFileOverridesSingleValues) {
  ScratchFolder folder;
  const app::Settings s = app::Settings::read(
      written(folder, R"({"BaseDataURL": "https://config.example.org/base.json", "isPotraitGame": true,
                          "RewardedVideoID": "unit-7", "AccessToken": "t0ken", "windowWidth": 800})"),
      false);
  EXPECT_EQ(s.services.BaseDataURL, "https://config.example.org/base.json");
  EXPECT_TRUE(s.services.isPotraitGame);
  EXPECT_EQ(s.services.RewardedVideoID, "unit-7");
  EXPECT_EQ(s.services.AccessToken, "t0ken");
  EXPECT_EQ(s.windowWidth, 800);
  // Comparing with a freshly built ServiceSettings lets the default addresses change without
  // touching this test.
  const ServiceSettings defaults;
  EXPECT_EQ(s.services.CommonDataURL, defaults.CommonDataURL);
  EXPECT_EQ(s.services.TrackServer, defaults.TrackServer);
  EXPECT_EQ(s.windowHeight, 720);
}

TEST(Settings, ABadValueIsNamedInAClearError) {
  // Maps a whole settings file to a fragment of the error it must give. CommonDataUrl differs from
  // the real key only in the case of its last letters, so this row also holds key names to their
  // exact case.
  const std::map<std::string, std::string> bad = {
      {R"({"CommonDataURL": "file:///etc/passwd"})", "CommonDataURL must be an http or https address"},
      {R"({"TrackServer": "ftp://example.org"})", "TrackServer must be"},
      {R"({"CommonDataUrl": "https://example.org/c.json"})", "CommonDataUrl is not a setting"},
      {R"({"BaseDataFileName": "../../etc/passwd"})", "BaseDataFileName must be a file name"},
      {R"({"isPotraitGame": "yes"})", "isPotraitGame must be true or false"},
      {R"({"NextScene": ""})", "NextScene must not be empty"},
      {R"({"windowWidth": 10})", "windowWidth must be a whole number from 320"},
      {R"({"AccessToken": 42})", "AccessToken must be a text"},
      {R"({"smoothing": "yes"})", "smoothing must be true, false"},
      {R"(["CommonDataURL"])", "must hold one JSON object"},
      {R"({"NextScene": "MainMenu",})", "is not JSON"},
  };
  for (const auto& [text, sentence] : bad) {
    const std::string error = errorOf(text);
    EXPECT_NE(error.find(sentence), std::string::npos) << text << " gave: " << error;
    // s.json is the name that written() gives by default.
    EXPECT_NE(error.find("s.json"), std::string::npos) << "names the file: " << error;
  }
  EXPECT_NE(errorOf("").find("is not JSON"), std::string::npos);
  // The token itself is valid here; the unknown key provokes the error, which must name that key
  // without echoing the rest of the file.
  const std::string secret = errorOf(R"({"AccessToken": "SECRET1234", "Bogus": 1})");
  EXPECT_NE(secret.find("Bogus"), std::string::npos);
  EXPECT_EQ(secret.find("SECRET1234"), std::string::npos) << "the token is never repeated";
  // A path that was asked for must exist, whereas nullopt simply means the defaults.
  EXPECT_THROW(app::Settings::read("/nonexistent/settings.json", false), std::runtime_error);
}

TEST(Settings, TheUsersFileCountsUnlessAnotherIsChosen) {
  ScratchFolder config;
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, which may invalidate the pointer from getenv; afterwards that pointer is
  // only tested for null.
  const std::string saved = before ? before : "";
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  std::filesystem::create_directories(config.path() / "scree-rider");
  written(config, R"({"NextScene": "InGameNew"})", "scree-rider/settings.json");
  // Lands beside the scree-rider folder as s.json, so it can be read only by being passed
  // explicitly.
  const std::string chosen = written(config, R"({"bannerID": "b"})");

  EXPECT_EQ(app::Settings::userFile(), (config.path() / "scree-rider/settings.json").string());
  EXPECT_EQ(app::Settings::read(std::nullopt).services.NextScene, "InGameNew");
  // Same call with the user's file switched off: NextScene falls back from InGameNew to MainMenu.
  EXPECT_EQ(app::Settings::read(std::nullopt, false).services.NextScene, "MainMenu");
  const app::Settings s = app::Settings::read(chosen);
  EXPECT_EQ(s.services.NextScene, "MainMenu") << "--settings stands instead of the user's file";
  EXPECT_EQ(s.services.bannerID, "b");

  // A variable that was unset must be unset again, not left empty. The checks above are EXPECTs,
  // so a failed one still reaches this restoration.
  if (before)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

TEST(Settings, TheGameHandsTheServicesTheirSettingsAndStateFile) {
  ScratchFolder folder;
  // Starting the game overwrites this process-wide value, so it is kept to be put back for the
  // tests that follow.
  const ServiceSettings saved = ServiceSettings::active;
  app::Launch launch{.dataDir = folder.file("data"),
                     .settingsFile = written(folder, R"({"bannerID": "banner-1"})"),
                     .userSettings = false,
                     .faultsAreFatal = true};
  {
    // The inner block destroys the game before the shared settings are restored and before its
    // data folder goes out of scope.
    app::Game game = app::startGame(launch);
    EXPECT_EQ(ServiceSettings::active.bannerID, "banner-1");
    EXPECT_EQ(GameConstants_Pellam::LocalGameDataPath, folder.file("data/GameData.dat"));
    for (int i = 0; i < 5; ++i) game.engine->frame();
    EXPECT_TRUE(std::filesystem::exists(folder.file("data/GameData.dat")));
  }
  ServiceSettings::active = saved;
  GameConstants_Pellam::LocalGameDataPath.clear();
}

}  // namespace
