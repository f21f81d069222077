// The house ad against a server on loopback: fetched once a day for each advertised game and
// reused, shown full screen in "BaseScene" with its store link, and every way its download fails
// leaves the earlier picture whole and still reaches the next scene.
#include <chrono>
#include <functional>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/image.h"
#include "game/names/scene_names.h"
#include "game/services/application.h"
#include "game/services/back_stack.h"
#include "game/services/device_bridge.h"
#include "game/services/game_constants.h"
#include "tests/net/promotion_fixture.h"

namespace {

using namespace promotest;
using namespace std::chrono_literals;

constexpr const char* kPanel = "MenuAdCanvas/MenuAd";
constexpr const char* kGame = "com.pellam.harbourhop";
constexpr float kShortLimit = 0.5f;  // s: the time limit of a download meant to give up

struct HouseAdTest : PromotionFixture {
  std::string picture = pictureBytes(folder, {1, 0.4f, 0.1f, 1});
  std::string adFile = folder.file(PellamAdHandler_Pellam::kPictureFile);

  HouseAdTest() { advertise(server.url("/ad/landscape.png"), kGame); }
  void advertise(const std::string& landscape, const std::string& package) {
    common().MenuAd.PellamAd = {
        .Landscape_Link = landscape, .Portrait_Link = server.url("/ad/portrait.png"), .PackageName = package};
    base().MenuAds = {ADS::PELLAM};
  }
  void setDay(int day) {
    engine.clock().set(*eng::WallClock::parse(fmt::format("2026-03-{:02}T09:30:00", day)), nullptr);
  }
  /// The hub's start-up step, to its end in "BaseScene".
  bool startUp() {
    if (engine.sceneName() == names::kSceneBase) {
      engine.loadScene(kNextScene);
      engine.frame();
    }
    hub().run(downloader().Initialize());
    return frameUntil([&] { return engine.sceneName() == names::kSceneBase; });
  }
  /// From "BaseScene" on: through the panel's close when it shows, to the next scene.
  bool leaveThroughThePanel() {
    frames(3);
    if (shows(kPanel)) click("MenuAdCanvas/MenuAd/CloseButton");
    return frameUntil([&] { return engine.sceneName() == kNextScene; }, 1);
  }
  std::string keys() {
    const eng::Preferences& prefs = engine.prefs();
    return prefs.getString(GameConstants_Pellam::PreviousAdPkg, "-") + " " +
           prefs.getString(GameConstants_Pellam::MENUAD_DOWNLOADED, "-");
  }
};

TEST_F(HouseAdTest, ThePictureIsFetchedOnceADayForEachGameAndShownFullScreen) {
  server.serve("/ad/landscape.png", picture);
  setDay(10);
  ASSERT_TRUE(startUp());
  EXPECT_EQ(server.hits("/ad/landscape.png"), 1);
  EXPECT_EQ(fileText(adFile), picture);
  EXPECT_EQ(keys(), std::string(kGame) + " 2026-03-10T00:00:00");
  frames(3);
  ASSERT_TRUE(shows(kPanel));
  auto* shown = engine.find("MenuAdCanvas/MenuAd/PictureLink/Picture")->get<eng::ui::Image>();
  ASSERT_TRUE(shown->texture);
  EXPECT_EQ(shown->texture->size(), glm::ivec2(8, 8));

  // The picture is a link to the game's store page, and the panel stays open over it.
  click("MenuAdCanvas/MenuAd/PictureLink");
  EXPECT_EQ(*opened, (std::vector<std::string>{std::string(kStorePage) + kGame}));
  EXPECT_TRUE(shows(kPanel));
  // Back from the store, the game goes on.
  engine.setApplicationPaused(true);
  engine.setApplicationPaused(false);
  ASSERT_TRUE(frameUntil([&] { return engine.sceneName() == kNextScene; }, 1));

  // Later the same day: no request, and start-up goes on in the same frame.
  setDay(10);
  hub().run(downloader().Initialize());
  engine.frame();
  EXPECT_EQ(engine.sceneName(), names::kSceneBase);
  EXPECT_EQ(server.hits("/ad/landscape.png"), 1);
  // The house ad was shown in this run, so the scene passes on without it.
  ASSERT_TRUE(frameUntil([&] { return engine.sceneName() == kNextScene; }, 1));
  EXPECT_FALSE(shows(kPanel));

  setDay(11);
  ASSERT_TRUE(startUp());
  EXPECT_EQ(server.hits("/ad/landscape.png"), 2);
  EXPECT_EQ(keys(), std::string(kGame) + " 2026-03-11T00:00:00");

  // Another advertised game is fetched at once, the same day.
  server.serve("/ad/other.png", picture);
  advertise(server.url("/ad/other.png"), "com.pellam.glacier");
  ASSERT_TRUE(startUp());
  EXPECT_EQ(server.hits("/ad/other.png"), 1);
  EXPECT_EQ(keys(), "com.pellam.glacier 2026-03-11T00:00:00");
}

TEST_F(HouseAdTest, APortraitGameFetchesThePortraitPictureAndAnHttpsLinkStaysHttps) {
  ServiceSettings::active.isPotraitGame = true;
  server.serve("/ad/portrait.png", picture);
  ASSERT_TRUE(startUp());
  EXPECT_EQ(server.hits("/ad/portrait.png"), 1);
  EXPECT_EQ(server.hits("/ad/landscape.png"), 0);

  // Over https the loopback server, which speaks only http, is never asked for the picture: the
  // request is not turned into a plain one.
  ServiceSettings::active.isPotraitGame = false;
  std::string secure = server.url("/ad/landscape.png");
  secure.replace(0, 4, "https");
  advertise(secure, "com.pellam.glacier");
  server.serve("/ad/landscape.png", picture);
  const std::string before = keys();
  ASSERT_TRUE(startUp());
  EXPECT_EQ(server.hits("/ad/landscape.png"), 0);
  EXPECT_EQ(keys(), before);
}

struct Failure {
  const char* name;
  std::function<std::string(nettest::LoopbackServer&, const std::string& picture)> address;
  friend void PrintTo(const Failure& row, std::ostream* out) { *out << row.name; }
  PictureLimits limits{};
};

const Failure kFailures[] = {
    {"ServerDown",
     [](nettest::LoopbackServer&, const std::string&) {
       nettest::LoopbackServer gone;
       return gone.url("/ad.png");  // its port closes with it
     }},
    {"NotFound", [](nettest::LoopbackServer& s, const std::string&) { return s.url("/missing.png"); }},
    {"ServerError",
     [](nettest::LoopbackServer& s, const std::string&) {
       s.fail("/ad.png", 500);
       return s.url("/ad.png");
     }},
    {"HangsPastTheTimeLimit",
     [](nettest::LoopbackServer& s, const std::string&) {
       s.hang("/ad.png");
       return s.url("/ad.png");
     },
     {.timeout = kShortLimit}},
    {"CutShort",
     [](nettest::LoopbackServer& s, const std::string& picture) {
       s.cutShort("/ad.png", picture);
       return s.url("/ad.png");
     }},
    {"NoiseInsteadOfAPicture",
     [](nettest::LoopbackServer& s, const std::string&) {
       s.serve("/ad.png", std::string(3000, '\x5a'));
       return s.url("/ad.png");
     }},
    {"NotHttpAtAll", [](nettest::LoopbackServer& s, const std::string&) { return s.noiseUrl(); }},
    {"AHugePictureInAFewBytes",
     [](nettest::LoopbackServer& s, const std::string&) {
       s.serve("/ad.png", hugePictureHeader(15000));  // 900 MB of pixels
       return s.url("/ad.png");
     }},
    {"WiderThanAllowed",
     [](nettest::LoopbackServer& s, const std::string&) {
       const storetest::ScratchFolder scratch;
       s.serve("/ad.png", pictureBytes(scratch, {1, 1, 1, 1}, 64));
       return s.url("/ad.png");
     },
     {.maxSide = 32}},
    {"MoreBytesThanAllowed",
     [](nettest::LoopbackServer& s, const std::string&) {
       s.serve("/ad.png", std::string(300 * 1024, 'x'));
       return s.url("/ad.png");
     },
     {.maxBytes = 200 * 1024}},
    {"NoAddressAtAll", [](nettest::LoopbackServer&, const std::string&) { return std::string(); }},
    {"AFileOnTheMachine",
     [](nettest::LoopbackServer&, const std::string&) { return std::string("file:///etc/hostname"); }},
};

struct HouseAdFailureTest : HouseAdTest, testing::WithParamInterface<Failure> {};

TEST_P(HouseAdFailureTest, LeavesTheEarlierPictureWholeWritesNoKeyAndStillReachesTheNextScene) {
  const std::string earlier = pictureBytes(folder, {0.1f, 0.7f, 1, 1});
  storetest::writeBytes(adFile, {earlier.begin(), earlier.end()});
  downloader().limits = GetParam().limits;
  advertise(GetParam().address(server, picture), kGame);
  ASSERT_TRUE(startUp()) << "start-up stopped at the house ad";
  EXPECT_EQ(fileText(adFile), earlier);
  EXPECT_EQ(keys(), "- -");
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().string().find(".fetched"), std::string::npos)
        << entry.path() << " was left behind";
  // The earlier picture is still the one shown, and the way on is open.
  frames(3);
  EXPECT_TRUE(shows(kPanel));
  EXPECT_TRUE(leaveThroughThePanel());
}

INSTANTIATE_TEST_SUITE_P(Each, HouseAdFailureTest, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HouseAdTest, WithNoPictureOrTheGameInstalledOrTheAdExcludedTheSceneGoesStraightOn) {
  const std::string broken = "not a picture";
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"no picture file", [&] { std::filesystem::remove(adFile); }},
      {"a file that is no picture",
       [&] {
         storetest::writeBytes(adFile, {broken.begin(), broken.end()});
       }},
      {"the advertised game installed", [&] { recordLinks({kGame}); }},
      {"this game excluded", [&] { common().MenuAd.excludeMenuAds = {Application::kBundleId}; }},
      {"the other network first, then ours, but no picture",
       [&] {
         base().MenuAds = {ADS::ADMOB, ADS::PELLAM};
         std::filesystem::remove(adFile);
       }},
      {"only the other network", [&] { base().MenuAds = {ADS::ADMOB}; }},
      {"an empty list", [&] { base().MenuAds = {}; }},
      {"an entry of another kind first",
       [&] {
         base().MenuAds = {ADS::VUNGLE, ADS::PELLAM};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storetest::writeBytes(adFile, {picture.begin(), picture.end()});
    MenuAdHandler_Pellam::isAdLoaded = false;
    recordLinks({});
    advertise(server.url("/ad/landscape.png"), kGame);
    common().MenuAd.excludeMenuAds.clear();
    c.arrange();
    engine.loadScene(names::kSceneBase);
    ASSERT_TRUE(frameUntil([&] { return engine.sceneName() == kNextScene; }, 1));
    EXPECT_FALSE(shows(kPanel));
  }
  // The other network's entry is passed over for ours, whose picture then shows.
  MenuAdHandler_Pellam::isAdLoaded = false;
  base().MenuAds = {ADS::ADMOB, ADS::PELLAM};
  storetest::writeBytes(adFile, {picture.begin(), picture.end()});
  const std::size_t entries = PellamLibHandler_Pellam::Instance->StackManager->pages.size();
  engine.loadScene(names::kSceneBase);
  frames(4);
  ASSERT_TRUE(shows(kPanel));
  EXPECT_EQ(PellamLibHandler_Pellam::Instance->StackManager->pages.size(), entries + 1);
  // The back key closes it as its close button does.
  engine.input().keyDown(eng::Key::Escape);
  engine.frame();
  engine.input().keyUp(eng::Key::Escape);
  ASSERT_TRUE(frameUntil([&] { return engine.sceneName() == kNextScene; }, 1));
  EXPECT_EQ(PellamLibHandler_Pellam::Instance->StackManager->pages.size(), entries);
}

TEST_F(HouseAdTest, StartUpGoesOnEvenWhenTheClockStandsStillDuringTheDownload) {
  server.hang("/ad/landscape.png");
  downloader().limits.timeout = kShortLimit;
  engine.time().setTimeScale(0);  // the main-thread queue waits with the clock
  EXPECT_TRUE(startUp());
  engine.time().setTimeScale(1);
  EXPECT_EQ(keys(), "- -");
}

}  // namespace
