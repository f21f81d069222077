// The start-up, from the hub's creation to "BaseScene": with the packaged defaults, and against a
// server on loopback that answers well, asks for an update, counts the install, or fails in every
// way a server can. Whatever the server does, the start-up reaches "BaseScene" with the player's
// state whole.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "device/devices.h"
#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "game/services/application.h"
#include "game/services/connectivity_probe.h"
#include "game/services/game_constants.h"
#include "game/services/game_data_handler.h"
#include "game/services/mediation_ads.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_fetch.h"
#include "game/services/service_settings.h"
#include "tests/device/recording_presenter.h"
#include "tests/net/loopback_server.h"
#include "tests/store/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Measured on the steady clock, not in frames. The tests that expect the start-up to be held pass
// their own limit of 1 s, so they don't sit out this one.
constexpr float kPatience = 25;  // s of real time before a start-up counts as stuck
// Stands for the player's saved state: written before the first frame of a failing start-up and
// read back after it.
constexpr const char* kCoinsKey = "TotalCoins";
constexpr int kCoins = 1234;

// This game's document as a server of the operator's might hold it: recognisable by its delay.
constexpr float kServedDelay = 42;
// The 42 has to equal kServedDelay, since the tests tell this document from the packaged one by
// comparing the parsed AdToAdDelay with that constant.
const std::string kServedBase = R"({"RewardVideoAds": [7], "AdsDelay": {"AdToAdDelay": 42}})";
const std::string kServedCommon = R"({"MoreGames": "org.screerider.more"})";

// Each test sets up the server, calls start() and then drives frames with reachBaseScene(). The
// server, the folder and the presenter outlive the engine, so a second start() acts as a second
// run against the same server and the same stored data.
struct StartupTest : ::testing::Test {
  nettest::LoopbackServer server;
  storetest::ScratchFolder folder;
  std::shared_ptr<devicetest::RecordingPresenter> presenter =
      std::make_shared<devicetest::RecordingPresenter>();
  std::unique_ptr<eng::Engine> engine;
  /// What the system was asked to open; it stands for the store and always opens.
  std::vector<std::string> opened;
  // Handed over when start() sets up the devices, so a test has to fill it before that call.
  std::string storePage;
  // Copied while the fixture is built, before online() or a failing case rewrites the static
  // settings. The destructor puts it back for the next test.
  ServiceSettings saved = ServiceSettings::active;

  StartupTest() {
    ServiceFetch::web = ServiceFetch::throughEngine();
    // Fixed to true so that the result doesn't depend on the network of the machine that runs the
    // tests; only the probe's answer can then make the game offline.
    PluginManager::networkConnected = [] { return true; };
    GameConstants_Pellam::LocalGameDataPath = folder.file(GameConstants_Pellam::kGameDataFileName);
  }
  ~StartupTest() override {
    // The engine goes first, while the test's settings, server and folder are still in place for
    // whatever its objects do as they are destroyed.
    engine.reset();
    ServiceSettings::active = saved;
    PluginManager::networkConnected = &eng::desktop::networkReachable;
    GameConstants_Pellam::LocalGameDataPath.clear();
  }

  /// Points every service at the loopback server, each at a path that answers well.
  void online() {
    ServiceSettings& s = ServiceSettings::active;
    s.InternetCheckURL = server.url("/probe");
    s.CommonDataURL = server.url("/CommonData.json");
    s.BaseDataURL = server.url("/BaseData.json");
    // The time and track services get only the server's root; their requests arrive at the two
    // .php paths served below.
    s.TimeServer = server.url("");
    s.TrackServer = server.url("");
    server.serve("/probe", "ok", "text/plain");
    server.serve("/CommonData.json", kServedCommon, "application/json");
    server.serve("/BaseData.json", kServedBase, "application/json");
    // Day first: the test of the server's time expects 5 January 2027, 09:04:03 from this text.
    server.serve("/time.php", "05-01-2027#09:04:03", "text/plain");
    server.serve("/gamedownload/installcount.php", "1", "text/plain");
  }

  /// A new run of the game on the same data folder: its store, its devices and the hub.
  void start() {
    // make_unique builds the new engine before the assignment drops the old one, so without this
    // line two engines would be alive at once during a restart.
    engine.reset();
    engine = std::make_unique<eng::Engine>(eng::EngineSetup{.faultsAreFatal = true});
    auto prefs = std::make_unique<eng::Preferences>();
    prefs->open(folder.file("prefs.db"));
    // The store is in place before the devices and the hub are created, so nothing of the start-up
    // runs without the player's data.
    engine->setPrefs(std::move(prefs));
    engine->registerScene("BaseScene", [](eng::Engine& e) { e.create("HouseAd"); });
    eng::Object& devices = engine->create("Devices");
    // Opening "BaseScene" is a scene load, and the tests still use dialogs and ad cards after it.
    engine->keepAcrossLoads(devices);
    devices.add<device::Devices>().useStandIns(
        {.presenter = presenter, .storePage = storePage, .opener = [this](const std::string& address) {
           opened.push_back(address);
           return true;
         }});
    PluginManager::hub().leadsToBaseScene = true;
  }

  /// Frames at the game's own pace while a request is out, until "BaseScene" is open.
  bool reachBaseScene(float limit = kPatience) {
    // Returns false when the limit runs out. Tests use that as the expected result too, to show
    // that a dialog or a visit to the store holds the start-up.
    const auto began = Clock::now();
    while (engine->sceneName() != "BaseScene") {
      if (std::chrono::duration<float>(Clock::now() - began).count() > limit) return false;
      const auto frameStart = Clock::now();
      engine->frame();
      // The server answers in real time, so frames are spaced 16 ms apart while a request is out.
      // With none out they run back to back, and a start-up without requests takes almost no real
      // time.
      if (engine->http().inFlight() > 0) std::this_thread::sleep_until(frameStart + 16ms);
    }
    return true;
  }

  // Follows the handler's instance without a check, so call it only once the start-up has created
  // it and loaded its document.
  const BaseData& baseData() const { return *ServerDataHandler::Instance->BaseData; }
  bool dialogAsks(const std::string& message) const {
    return presenter->dialog && presenter->dialog->message == message;
  }
};

TEST_F(StartupTest, ThePackagedDefaultsReachBaseSceneInAFewFramesOnline) {
  start();
  int frames = 0;
  // The bound of 30 only ends the loop if the scene never opens; the real demand is the 10 frames
  // checked after it.
  while (engine->sceneName() != "BaseScene" && frames < 30) {
    engine->frame();
    ++frames;
  }
  EXPECT_LE(frames, 10);
  EXPECT_TRUE(PluginManager::Instance->isInternetAvailable);
  EXPECT_FALSE(presenter->dialog);
  // The rewarded videos are ready to be asked for; nothing else of the ads is on.
  EXPECT_FALSE(baseData().RewardVideoAds.empty());
  EXPECT_TRUE(baseData().InterstitialAds.empty());
  EXPECT_TRUE(baseData().MenuAds.empty());
}

TEST_F(StartupTest, GoodDocumentsFromTheServerAreTakenWithTheServersTime) {
  online();
  start();
  ASSERT_TRUE(reachBaseScene());
  EXPECT_TRUE(PluginManager::Instance->isInternetAvailable);
  EXPECT_EQ(baseData().AdsDelay.AdToAdDelay, kServedDelay);
  EXPECT_EQ(ServerDataHandler::Instance->CommonData->MoreGames, "org.screerider.more");
  // The time comes beside the main sequence; let it arrive.
  for (int i = 0; i < 60 && server.hits("/time.php") == 0; ++i) engine->frame();
  // A hit shows only that the request reached the server. The answer still has to travel back and
  // be handled in a frame, so more frames follow.
  for (int i = 0; i < 30; ++i) {
    engine->frame();
    engine->http().awaitAnswer(0.02f);
  }
  using namespace std::chrono;
  const LocalDateTime told = local_days{year{2027} / 1 / 5} + 9h + 4min + 3s;
  EXPECT_EQ(PluginManager::Instance->currentDateTime, told);
}

TEST_F(StartupTest, TheInstallIsCountedOnceAcrossRuns) {
  online();
  start();
  ASSERT_TRUE(reachBaseScene());
  // The count goes out beside the main sequence, so "BaseScene" can be open before the request has
  // reached the server.
  ASSERT_TRUE(server.awaitHits("/gamedownload/installcount.php", 1));
  for (int i = 0; i < 30 && !engine->prefs().hasKey(GameConstants_Pellam::INSTALLCOUNT_INCREASE); ++i) {
    engine->frame();
    engine->http().awaitAnswer(0.02f);
  }
  EXPECT_EQ(engine->prefs().getString(GameConstants_Pellam::INSTALLCOUNT_INCREASE), "Increased");

  // Same folder, new engine: the stored key is all that tells this run that the install was
  // counted.
  start();
  ASSERT_TRUE(reachBaseScene());
  for (int i = 0; i < 30; ++i) engine->frame();
  // The server lives through both runs, so 1 is the total of the two; a second count would make it
  // 2.
  EXPECT_EQ(server.hits("/gamedownload/installcount.php"), 1);
}

TEST_F(StartupTest, AFailedInstallCountIsTriedAgainNextRun) {
  online();
  // Has to follow online(), which serves a good answer at the same path.
  server.fail("/gamedownload/installcount.php", 500);
  start();
  ASSERT_TRUE(reachBaseScene());
  ASSERT_TRUE(server.awaitHits("/gamedownload/installcount.php", 1));
  // No early exit here: the test shows that a key stays absent, so the failed answer must have had
  // time to be handled.
  for (int i = 0; i < 30; ++i) {
    engine->frame();
    engine->http().awaitAnswer(0.02f);
  }
  EXPECT_FALSE(engine->prefs().hasKey(GameConstants_Pellam::INSTALLCOUNT_INCREASE));
  start();
  ASSERT_TRUE(reachBaseScene());
  EXPECT_TRUE(server.awaitHits("/gamedownload/installcount.php", 2));
}

TEST_F(StartupTest, ANewerVersionAsksAndWaitsThenCancelGoesOn) {
  online();
  server.serve("/BaseData.json", R"({"version": {"armv7": "9.9.9"}})", "application/json");
  start();
  // One second is enough to fetch the document and ask; after that the unanswered dialog must keep
  // the scene closed.
  EXPECT_FALSE(reachBaseScene(1));
  ASSERT_TRUE(dialogAsks("Please Update The Game To Latest Version!!!"));
  EXPECT_EQ(presenter->dialog->yes, "Update");
  presenter->answerDialog(false, "");
  EXPECT_TRUE(reachBaseScene(1));
}

TEST_F(StartupTest, UpdateWaitsForTheReturnFromTheStoreAndGoesOnOnce) {
  online();
  storePage = "https://store.example/app?id=";
  server.serve("/BaseData.json", R"({"version": {"armv7": "9.9.9"}})", "application/json");
  start();
  EXPECT_FALSE(reachBaseScene(1));
  ASSERT_TRUE(presenter->dialog);
  presenter->answerDialog(true, "");
  EXPECT_FALSE(reachBaseScene(1)) << "the start-up went on before the player came back";
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], storePage + Application::kBundleId);
  // Pausing and resuming the application stands for leaving for the store and coming back. The
  // return, not the "Update" answer, lets the start-up go on.
  engine->setApplicationPaused(true);
  engine->setApplicationPaused(false);
  EXPECT_TRUE(reachBaseScene(1));
  // A second return finds nothing pending.
  engine->setApplicationPaused(true);
  engine->setApplicationPaused(false);
  EXPECT_EQ(PellamLibHandler_Pellam::Instance->nativeDialogType, NativeDialogType::NONE);
}

TEST_F(StartupTest, UpdateWithNoStorePageToOpenGoesOnAtOnce) {
  online();
  server.serve("/BaseData.json", R"({"version": {"armv7": "9.9.9"}})", "application/json");
  start();
  EXPECT_FALSE(reachBaseScene(1));
  ASSERT_TRUE(presenter->dialog);
  presenter->answerDialog(true, "");
  // No pause and resume is needed, unlike in the test above: with no page opened there is no
  // return to wait for.
  EXPECT_TRUE(reachBaseScene(1));
}

TEST_F(StartupTest, TheSameVersionOrOfflineAsksNothing) {
  online();
  // Built from the running version, so the comparison stays equal when the game's version changes.
  server.serve("/BaseData.json", std::string(R"({"version": {"armv7": ")") + Application::kVersion + "\"}}",
               "application/json");
  start();
  ASSERT_TRUE(reachBaseScene());
  EXPECT_FALSE(presenter->dialog);
}

TEST_F(StartupTest, AnOperatorsDocumentPutsAnInterstitialOnEveryOtherFailedLevel) {
  online();
  // Both delays are zero, so the time since the last ad can't hold a card back and only the
  // alternation decides.
  server.serve("/BaseData.json",
               R"({"InterstitialAds": [2], "RewardVideoAds": [7], "isalterAds": true,
                   "AdsDelay": {"AdToAdDelay": 0, "LevelFailedDelay": 0}})",
               "application/json");
  // The counter is static and would carry over from other tests, shifting which failed levels show
  // a card.
  PluginManager::LevelFailCount = 0;
  start();
  ASSERT_TRUE(reachBaseScene());
  int cards = 0;
  for (int fail = 1; fail <= 4; ++fail) {
    PluginManager::RequestInterstitial();
    // Waits until an ad is loaded, at most 120 frames, so that a missing card means the game chose
    // to show none.
    for (int i = 0; i < 120 && PluginManager::Instance->LoadedAd != ADS::MEDIATION; ++i) engine->frame();
    PluginManager::ShowLevelFailedInterstitialAd();
    for (int i = 0; i < 3 && !presenter->adCard; ++i) engine->frame();
    if (presenter->adCard) ++cards;
    for (int i = 0; i < 6 * 60; ++i) engine->frame();  // the card runs its five seconds and goes
    EXPECT_FALSE(presenter->adCard);
  }
  // Four failed levels with a card on every other one give two.
  EXPECT_EQ(cards, 2);
}

/// How a server can fail the start-up, and what the game is left with.
struct Failing {
  const char* name;
  // Runs after online() and before start(), so it can replace a served path or redirect a service
  // address before the first request.
  std::function<void(nettest::LoopbackServer&)> misbehave;
  bool online;  // the probe still got through
};

class StartupAgainstAFailingServer : public StartupTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(StartupAgainstAFailingServer, ReachesBaseSceneOnThePackagedDocumentsWithNothingLost) {
  online();
  GetParam().misbehave(server);
  start();
  // The store exists only after start(), and no frame has run yet, so the whole failing start-up
  // passes over this value.
  engine->prefs().setInt(kCoinsKey, kCoins);
  // For the servers that hang or never end, this also checks that the game gives up on the request
  // by itself within kPatience.
  ASSERT_TRUE(reachBaseScene()) << GetParam().name;
  EXPECT_EQ(PluginManager::Instance->isInternetAvailable, GetParam().online);
  // The "cut short" server sends part of the document that holds 42, so a half-read answer taken
  // as good would show up here.
  EXPECT_NE(baseData().AdsDelay.AdToAdDelay, kServedDelay) << "the packaged document holds";
  EXPECT_FALSE(baseData().RewardVideoAds.empty());
  EXPECT_EQ(engine->prefs().getInt(kCoinsKey), kCoins);
  EXPECT_TRUE(GameDataHandler::Instance->GameData);
  EXPECT_FALSE(GameDataHandler::Instance->getLocalGameData(GameConstants_Pellam::LocalGameDataPath).empty());
}

void downEverywhere(nettest::LoopbackServer&) {
  // A port that nobody listens on: the loopback server's own, a moment after a server there stopped.
  ServiceSettings& s = ServiceSettings::active;
  std::string closed;
  {
    nettest::LoopbackServer gone;
    // The address is kept as a string, as the server and its port are gone at the end of this
    // block.
    closed = gone.url("");
  }
  s.InternetCheckURL = closed + "/probe";
  s.CommonDataURL = closed + "/CommonData.json";
  s.BaseDataURL = closed + "/BaseData.json";
  s.TimeServer = closed;
  s.TrackServer = closed;
}

// Only "down" and "probe hangs" touch the probe, so only they expect the game to be offline. The
// others spoil the base document alone.
INSTANTIATE_TEST_SUITE_P(
    Servers, StartupAgainstAFailingServer,
    ::testing::Values(Failing{"down", downEverywhere, false},
                      Failing{"404", [](auto& s) { s.fail("/BaseData.json", 404); }, true},
                      Failing{"500", [](auto& s) { s.fail("/BaseData.json", 500); }, true},
                      Failing{"cut short", [](auto& s) { s.cutShort("/BaseData.json", kServedBase); }, true},
                      Failing{"noise", [](auto& s) { ServiceSettings::active.BaseDataURL = s.noiseUrl(); },
                              true},
                      Failing{"hangs", [](auto& s) { s.hang("/BaseData.json"); }, true},
                      Failing{"never ends", [](auto& s) { s.endless("/BaseData.json"); }, true},
                      Failing{"probe hangs", [](auto& s) { s.hang("/probe"); }, false}),
    [](const auto& info) {
      std::string name = info.param.name;
      // Test names can't hold spaces or punctuation, so "cut short" becomes "cut_short", while
      // "404" stays as it is.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
