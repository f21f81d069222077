// The games service through the hub: sign-in and out, the service's screens, scores and
// achievements kept in the local profile, and the cloud copy of the services' record.
#include <algorithm>

#include <gtest/gtest.h>

#include "device/devices.h"
#include "device/profile_games_service.h"
#include "engine/frame/engine.h"
#include "game/localisation/service_language.h"
#include "game/services/game_constants.h"
#include "game/services/game_data_handler.h"
#include "game/services/games_service_handler.h"
#include "game/services/plugin_manager.h"
#include "tests/game/log_capture.h"
#include "tests/store/scratch_folder.h"

namespace {

constexpr const char* kNextScene = "MainMenu";

/// Keeps the titles of the screens that the profile shows.
struct Screens : device::Presenter {
  // Dialogs and boards share this one list, in the order shown. Toasts are not kept here; the
  // tests look for those in the log.
  std::vector<std::string> shown;
  void toast(const std::string&) override {}
  void showLoading(const std::string&, const std::string&) override {}
  void hideLoading() override {}
  void showDialog(const device::DialogSpec& spec, device::DialogAnswered) override {
    shown.push_back(spec.title);
  }
  void hideDialog() override {}
  void showBoard(const device::BoardSpec& spec) override { shown.push_back(spec.title); }
  void showWebView(const std::string&, device::WebViewActed) override {}
  void hideWebView() override {}
  void showAdCard(const device::AdCardSpec&, std::function<void()>) override {}
  void setAdCardRemaining(float) override {}
  void hideAdCard() override {}
};

/// What the hub passes on of each sign-in and sign-out.
struct SignInListener : eng::Behaviour {
  // One entry for each answer, in order, so a signal raised twice would show as an extra entry.
  std::vector<bool> heard;
  void onEnable() override { PluginManager::signedInChanged.subscribe(*this, &SignInListener::hear); }
  void onDisable() override { PluginManager::signedInChanged.unsubscribe(*this, &SignInListener::hear); }
  void hear(bool signedIn) { heard.push_back(signedIn); }
};

// Runs the real hub and handlers on a profile kept in a scratch folder. What a test does through
// the hub can be checked in the live service, or in a second profile opened on the same file.
struct GamesServiceTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  storetest::ScratchFolder folder;
  const std::string profileFile = folder.file("games_profile.json");
  std::shared_ptr<Screens> screens = std::make_shared<Screens>();
  eng::Ref<device::Devices> devices;
  PluginManager* hub = nullptr;
  eng::Ref<SignInListener> listener;
  gametest::LogCapture log;

  GamesServiceTest() {
    Localization::TextReader::allLanguages.clear();  // the toasts in the words the code holds
    // Set before the hub exists and the first frames run, so the services' record lands in the
    // scratch folder.
    GameConstants_Pellam::LocalGameDataPath = folder.file(GameConstants_Pellam::kGameDataFileName);
    engine.registerScene(kNextScene, [](eng::Engine&) {});
    engine.beginComposition();
    eng::Object& o = engine.create("Devices");
    // Keeps the devices and the listener through a change of scene, which would otherwise take
    // them away in the middle of a test.
    engine.keepAcrossLoads(o);
    devices = &o.add<device::Devices>();
    devices->gamesService = profile();
    listener = &o.add<SignInListener>();
    engine.endComposition();
    // Asked for after the devices are complete, so the hub starts with the profile service and
    // with a listener already in place.
    hub = &PluginManager::hub();
    // Lets the handlers start; the tests use their Instance pointers without checking them.
    frames(3);
  }
  ~GamesServiceTest() override { GameConstants_Pellam::LocalGameDataPath.clear(); }
  // Each call makes a separate service on the same file and the same screens. The copy a test
  // opens later therefore knows only what the first one has stored on disk.
  std::unique_ptr<device::ProfileGamesService> profile() const {
    return std::make_unique<device::ProfileGamesService>(
        device::ProfileGamesServiceSetup{.profileFile = profileFile, .presenter = screens});
  }
  device::ProfileGamesService& stored() {
    // The cast holds because the constructor installs a ProfileGamesService; a test that puts
    // another kind of service in its place must not call this.
    return static_cast<device::ProfileGamesService&>(*devices->gamesService);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
  GamesServiceHandler& games() { return *GamesServiceHandler::Instance; }
};

TEST_F(GamesServiceTest, SignInIsAToggleAndTheHubHearsEachAnswer) {
  PluginManager::GoogleSignIn();
  // The answer to a sign-in comes in a later frame. The sign-out below takes effect within the
  // call, so no frames are run after it.
  frames(2);
  EXPECT_TRUE(games().isSignIn);
  EXPECT_TRUE(devices->gamesService->signedIn());
  EXPECT_TRUE(screens->shown.empty()) << "a plain sign-in opens nothing";
  PluginManager::GoogleSignIn();
  EXPECT_FALSE(games().isSignIn);
  EXPECT_FALSE(devices->gamesService->signedIn());
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(log.has("games service: authentication succeeded"));
}

TEST_F(GamesServiceTest, TheScreensOpenAfterASignInEvenWhenAlreadySignedIn) {
  PluginManager::ShowLeaderboard();
  frames(2);
  PluginManager::ShowAcheivments();
  // The service is signed in already, but the second screen still waits for the answer to its own
  // sign-in, two frames on.
  EXPECT_TRUE(screens->shown == std::vector<std::string>{"Leaderboards"}) << "not before the new answer";
  frames(2);
  EXPECT_EQ(screens->shown, (std::vector<std::string>{"Leaderboards", "Achievements"}));
}

TEST_F(GamesServiceTest, OfflineTheScreensSayWhyAndAQuietSignInDoesNothing) {
  hub->isInternetAvailable = false;
  PluginManager::ShowLeaderboard();
  PluginManager::GoogleSignInOnStart();
  PluginManager::UnlockAchievment("first_flip");
  PluginManager::PushScoreToLeaderboard("canyon", 500);
  frames(2);
  EXPECT_TRUE(screens->shown.empty());
  EXPECT_FALSE(devices->gamesService->signedIn());
  // No call made offline may leave a kind of sign-in waiting, or a later sign-in could act on it.
  EXPECT_EQ(games().signInType, GamesServiceHandler::SignInType::NONE);
  const std::string text = log.text();
  EXPECT_TRUE(log.has("toast: Internet Not Available"));
  // The first and the last match are at the same place, so the text holds exactly one toast: the
  // quiet sign-in, the achievement and the score add none.
  EXPECT_EQ(text.find("toast:"), text.rfind("toast:")) << "one toast, for the leaderboard only";
  EXPECT_EQ(stored().bestScore("canyon"), 0);
  EXPECT_EQ(stored().achievementPercent("first_flip"), 0);
}

TEST_F(GamesServiceTest, ScoresAndAchievementsReachTheProfileAndStayInIt) {
  PluginManager::UnlockAchievment("first_flip");  // signed in or not
  PluginManager::PushScoreToLeaderboard("canyon", 7700);
  // The lower score comes second to show that the best one is kept: 7700 stays after 4200.
  PluginManager::PushScoreToLeaderboard("canyon", 4200);
  games().IncrementAchievement("hundred_flips", 3);
  frames(2);
  // Opened while the first service is still running, so the values must already be in the file and
  // not wait for a shutdown.
  const auto reopened = profile();
  EXPECT_EQ(reopened->bestScore("canyon"), 7700);
  EXPECT_EQ(reopened->achievementPercent("first_flip"), 100);
  EXPECT_EQ(reopened->achievementSteps("hundred_flips"), 3);
}

// A starting state and its outcome. An absent cloud or local stands for a side without a record;
// cloudWritten tells whether the cloud must end up equal to the local file or stay as it was.
struct CloudCase {
  const char* what;
  std::optional<GameData> cloud, local;
  bool expectRated, expectPromo;
  bool cloudWritten;
};

TEST_F(GamesServiceTest, TheCloudSaveMergesWithTheLocalRecordWhichWinsWhenThere) {
  GameDataHandler& records = *GameDataHandler::Instance;
  const std::string& path = GameConstants_Pellam::LocalGameDataPath;
  const GameData rated{.isRated = true, .reservedText1 = "café"};
  const GameData promo{.isPromoCodeApplied = true};
  // The records differ in one flag each, so the outcome shows which one won. With both present the
  // result is rated but without the promo code: the local record replaces the cloud's whole, and
  // the fields are not combined.
  const CloudCase cases[] = {
      {"neither: a fresh record in both places", std::nullopt, std::nullopt, false, false, true},
      {"only local: it goes up", std::nullopt, rated, true, false, true},
      {"only cloud: it comes down, the cloud stays", promo, std::nullopt, false, true, false},
      {"both: the local one replaces the cloud's", promo, rated, true, false, true},
  };
  for (const CloudCase& c : cases) {
    // The cases share one handler and one profile, so the file, the record in memory and the cloud
    // copy are all set again on each pass.
    std::filesystem::remove(path);
    // The handler must hold some record even when there is no local file, since SetLocalData
    // writes nothing without one.
    records.GameData = c.local ? c.local : GameData{};
    if (c.local) records.SetLocalData(path, *c.local);
    const std::string before = c.cloud ? gameDataJson(*c.cloud) : "";
    devices->gamesService->commitSavedGame(GamesServiceHandler::kCloudSave, before, {});
    games().signInType = GamesServiceHandler::SignInType::CLOUD_DATA;
    games().SignIn(GamesServiceHandler::SignInType::CLOUD_DATA);
    // Signing in, reading the cloud and writing it back answer one after another in later frames,
    // so several are needed.
    frames(6);
    EXPECT_TRUE(games().isInitialized) << c.what;

    std::string cloud;
    // The answer arrives in a later frame and writes to the local string by reference, so the
    // frame below has to run before that string goes out of scope.
    devices->gamesService->readSavedGame(GamesServiceHandler::kCloudSave,
                                         [&](bool, std::string b) { cloud = b; });
    frames(1);
    const auto inCloud = gameDataFromJson(cloud);
    const auto inFile = gameDataFromJson(records.getLocalGameData(path));
    ASSERT_TRUE(inCloud && inFile) << c.what;
    EXPECT_EQ(inFile->isRated, c.expectRated) << c.what;
    EXPECT_EQ(inFile->isPromoCodeApplied, c.expectPromo) << c.what;
    if (c.cloudWritten) {
      EXPECT_EQ(*inCloud, *inFile) << c.what;
      // The "é" of "café" is two bytes in UTF-8, C3 A9, both above 7F, so it has to be stored as a
      // JSON escape. The cast matters where char is signed: such bytes would be negative there and
      // pass the comparison.
      EXPECT_TRUE(std::ranges::all_of(cloud, [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
          << c.what << ": the cloud holds ASCII only";
    } else {
      // Compared as text, not as records, so even a rewrite with the same content would show if it
      // changed a byte.
      EXPECT_EQ(cloud, before) << c.what;
    }
  }
  // The copy is the profile's: a new run reads back the same record.
  const auto reopened = profile();
  std::string kept;
  reopened->readSavedGame(GamesServiceHandler::kCloudSave, [&](bool, std::string b) { kept = b; });
  // This second service isn't among the engine's devices, so no frame updates it; the call
  // delivers the pending answer by hand.
  reopened->update(0);
  const auto record = gameDataFromJson(kept);
  ASSERT_TRUE(record);
  // The last case sent up the rated record, and its accented text comes back from the escaped form
  // unchanged.
  EXPECT_EQ(record->reservedText1, "café");
  EXPECT_TRUE(record->isRated);
}

}  // namespace
