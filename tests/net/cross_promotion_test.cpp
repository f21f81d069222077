// The cross-promotion against a server on loopback: a set's banners and icons arrive and the set
// is recorded, a second run records again, every way a picture fails keeps the earlier files and
// the earlier record, and the links keep their scheme and carry only encoded names.
#include "game/services/cross_promotion.h"

#include <filesystem>
#include <functional>

#include "game/names/scene_names.h"
#include "tests/net/promotion_fixture.h"

namespace {

using namespace promotest;

// The index ties everything together: kNames[i] is the last dot-separated part of kSet[i], and
// banners[i] and icons[i] belong to the same game. "glacier" has no dot, so the id is its own
// name. A new game needs an entry in both lists, at the same place.
const std::vector<std::string> kSet = {"com.pellam.canyon", "com.pellam.harbour", "glacier"};
const std::vector<std::string> kNames = {"canyon", "harbour", "glacier"};

// The constructor puts a whole set on the server and announces it as version 2. A test then
// changes a route or a setting and calls download(), and compares the stored files, the hit counts
// and the saved record.
struct CrossPromotionTest : PromotionFixture {
  std::vector<std::string> banners, icons;

  CrossPromotionTest() {
    for (std::size_t i = 0; i < kSet.size(); ++i) {
      // Shades of 0.2, 0.5 and 0.8 give each game its own bytes, so a picture stored under another
      // game's index fails the comparison.
      const float shade = 0.2f + 0.3f * static_cast<float>(i);
      banners.push_back(pictureBytes(folder, {shade, 0.3f, 0.8f, 1}, 16));
      icons.push_back(pictureBytes(folder, {0.9f, shade, 0.2f, 1}));
      server.serve("/promo/" + kNames[i] + "_L.jpg", banners[i]);
      server.serve("/promo/" + kNames[i] + "_I.png", icons[i]);
    }
    promote(2);
  }
  // This only changes the settings; a download has to be started separately. The ids stay the same
  // from version to version, so the version number is what tells one recorded set from another.
  void promote(int version) {
    common().MiniMoreGames = {
        .isEnabled = true, .folderLocation = server.url("/promo/"), .miniGamesPkg = kSet, .version = version};
  }
  std::string banner(int i) { return fileText(folder.path() / bannerFileName(i)); }
  std::string icon(int i) { return fileText(folder.path() / iconFileName(i)); }
  /// One run of the downloads, until every request has had its answer.
  void download() {
    downloader().run(downloader().DownloadMiniMoreGames());
    // These 4 frames give the run time to send requests. Without them the wait below could see
    // nothing in flight before the first request and end at once.
    frames(int(kSet.size()) + 1);
    EXPECT_TRUE(frameUntil([&] { return engine.http().inFlight() == 0; }));
    frames(3);  // the last completions wait for the queue's turn
  }
};

TEST_F(CrossPromotionTest, EveryBannerAndIconArrivesAndTheSetIsRecordedInEachRun) {
  download();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(banner(i), banners[i]) << i;
    EXPECT_EQ(icon(i), icons[i]) << i;
  }
  EXPECT_EQ(state().miniMoregames, kSet);
  EXPECT_EQ(state().miniMoregamesVersion, 2);

  // The count starts again with the next run in the same process, so its set is recorded too.
  promote(3);
  download();
  // Two hits mean that the second run asked again although the icon was already on the disk.
  EXPECT_EQ(server.hits("/promo/canyon_I.png"), 2);
  EXPECT_EQ(state().miniMoregamesVersion, 3);
}

TEST_F(CrossPromotionTest, APortraitGameFetchesThePortraitBannerAndStoresItUnderTheSameName) {
  ServiceSettings::active.isPotraitGame = true;
  // The portrait path gets the picture of game 2, while canyon_L.jpg still serves banner 0, so the
  // stored bytes also show which address was used.
  server.serve("/promo/canyon.jpg", banners[2]);
  common().MiniMoreGames.miniGamesPkg = {"com.pellam.canyon"};
  download();
  EXPECT_EQ(server.hits("/promo/canyon.jpg"), 1);
  EXPECT_EQ(server.hits("/promo/canyon_L.jpg"), 0);
  EXPECT_EQ(banner(0), banners[2]);
  EXPECT_EQ(state().miniMoregames, std::vector<std::string>{"com.pellam.canyon"});
}

struct Break {
  const char* name;
  std::function<void(nettest::LoopbackServer&, const std::string& path)> apply;
  friend void PrintTo(const Break& row, std::ostream* out) { *out << row.name; }
  // A row that gives its own limits replaces this default as a whole: {.timeout = 0.5f} takes its
  // byte limit from PictureLimits, not the 2 MiB written here.
  PictureLimits limits{.maxBytes = 2u * 1024 * 1024};
};

// Each row spoils one path, and its limits make the slow cases end. The endless body comes in
// chunks of 1024 bytes with 20 ms between them, so it takes 64 chunks, or about 1.3 s, to fill the
// 64 KiB allowed.
const Break kBreaks[] = {
    {"NotFound", [](nettest::LoopbackServer& s, const std::string& p) { s.fail(p, 404); }},
    {"ServerError", [](nettest::LoopbackServer& s, const std::string& p) { s.fail(p, 500); }},
    {"HangsPastTheTimeLimit",
     [](nettest::LoopbackServer& s, const std::string& p) { s.hang(p); },
     {.timeout = 0.5f}},
    {"CutShort",
     [](nettest::LoopbackServer& s, const std::string& p) { s.cutShort(p, std::string(500, 'p')); }},
    {"NoiseInsteadOfAPicture",
     [](nettest::LoopbackServer& s, const std::string& p) { s.serve(p, std::string(2000, '\x13')); }},
    {"AHugePictureInAFewBytes",
     [](nettest::LoopbackServer& s, const std::string& p) { s.serve(p, hugePictureHeader(15000)); }},
    {"MoreBytesThanAllowed",
     [](nettest::LoopbackServer& s, const std::string& p) { s.endless(p); },
     {.maxBytes = 64 * 1024}},
};

struct CrossPromotionBreakTest : CrossPromotionTest, testing::WithParamInterface<Break> {
  /// The first set, whole on the disk and recorded, as an earlier run left it.
  void earlierSet() {
    promote(1);
    download();
    ASSERT_EQ(state().miniMoregamesVersion, 1);
    promote(2);
    // The row's limits are set after the good run, so they can't spoil the set that the test
    // relies on as the earlier one.
    downloader().promotionLimits = GetParam().limits;
  }
};

TEST_P(CrossPromotionBreakTest, AFailedIconKeepsItsEarlierFileAndTheEarlierRecord) {
  earlierSet();
  // The new icon is what proves that game 0 was fetched again in the failing run; with unchanged
  // bytes, a kept file would look the same as a fresh one.
  const std::string newer = pictureBytes(folder, {0, 1, 0, 1});
  server.serve("/promo/canyon_I.png", newer);
  GetParam().apply(server, "/promo/harbour_I.png");
  download();
  EXPECT_EQ(icon(0), newer) << "the others still arrive";
  EXPECT_EQ(icon(1), icons[1]) << "the failed one keeps its earlier file";
  // Version 2 was announced, but one failed picture out of six leaves the record at 1. The id list
  // is the same in both versions, so this check is the one that would notice a premature record.
  EXPECT_EQ(state().miniMoregamesVersion, 1);
  EXPECT_EQ(state().miniMoregames, kSet);
}

TEST_P(CrossPromotionBreakTest, AFailedBannerKeepsItsEarlierFileAndItsIconIsNotAskedFor) {
  earlierSet();
  GetParam().apply(server, "/promo/glacier_L.jpg");
  download();
  EXPECT_EQ(banner(2), banners[2]);
  // An icon is requested after its own banner has arrived, so a failed banner leaves the count at
  // the 1 from earlierSet().
  EXPECT_EQ(server.hits("/promo/glacier_I.png"), 1) << "only the earlier run asked for it";
  EXPECT_EQ(state().miniMoregamesVersion, 1);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Each, CrossPromotionBreakTest, testing::ValuesIn(kBreaks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrossPromotionTest, WithTheServerDownTheHouseAdSceneStillReachesTheNextScene) {
  ::GameData before = state();
  // The temporary server stops as the lambda returns, so the address is well formed but its port
  // is closed.
  common().MiniMoreGames.folderLocation = [] {
    nettest::LoopbackServer gone;
    return gone.url("/promo/");
  }();
  base().MenuAds = {};
  engine.loadScene(names::kSceneBase);
  ASSERT_TRUE(frameUntil([&] { return engine.sceneName() == kNextScene; }, 1));
  ASSERT_TRUE(downloader().crossPromotion()) << "a changed version starts the downloads";
  EXPECT_TRUE(frameUntil([&] { return engine.http().inFlight() == 0; }));
  frames(3);
  EXPECT_EQ(state().miniMoregamesVersion, before.miniMoregamesVersion);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / bannerFileName(0)));

  // The same version as the one stored starts nothing.
  state().miniMoregamesVersion = 2;
  GameDataHandler::Instance->CheckInItSave();
  // The address of the current run is kept for the last check: the same pointer after the second
  // visit to the scene means that no new run took its place.
  auto* run = downloader().crossPromotion().get();
  MenuAdHandler_Pellam::isAdLoaded = false;
  engine.loadScene(names::kSceneBase);
  ASSERT_TRUE(frameUntil([&] { return engine.sceneName() == kNextScene; }, 1));
  EXPECT_EQ(downloader().crossPromotion().get(), run);
}

TEST_F(CrossPromotionTest, AnEmptySetAsksForNothingAndRecordsNothing) {
  common().MiniMoreGames.miniGamesPkg = {};
  // The whole state is copied, not just the version, so a change to any compared field shows.
  // Version 2 is still announced here, and an empty set must not record it.
  const ::GameData before = state();
  download();
  EXPECT_EQ(state(), before);
}

TEST_F(CrossPromotionTest, MoreGamesOpensAGamesPageOrThePublishersListWithTheNameEncoded) {
  const std::pair<const char*, const char*> cases[] = {
      {"com.pellam.canyon", "https://store.example/app/com.pellam.canyon"},
      {"Pellam Games & Co", "market://search?q=pub:Pellam%20Games%20%26%20Co"},
      {"com.pellam/../x?y", nullptr},  // a dot but no store id: nothing opens
      {"", nullptr},
  };
  // A valid id with a dot opens the game's page, and a name without one opens a search for the
  // publisher, with the space as %20 and "&" as %26. A null link stands for an empty list, so the
  // list is cleared before each case.
  for (const auto& [target, link] : cases) {
    opened->clear();
    common().MoreGames = target;
    PluginManager::MoreGames();
    frames(1);
    EXPECT_EQ(*opened, link ? std::vector<std::string>{link} : std::vector<std::string>{}) << target;
  }
}

TEST(PromotionLinks, KeepTheFolderSchemeTakeTheIdsLastPartAndEncodeIt) {
  struct Case {
    const char* folder;
    const char* id;
    bool portrait;
    const char* banner;
    const char* icon;
  };
  // In the last case the part after the final dot of "com.x.a/../b?c" is "/b?c". Encoded as
  // %2Fb%3Fc, it stays one file name and can't add a folder or a query to the link. Portrait drops
  // "_L" from the banner, while the icon's name is the same both ways.
  const Case cases[] = {
      {"https://cdn.example/promo/", "com.pellam.canyon", false, "https://cdn.example/promo/canyon_L.jpg",
       "https://cdn.example/promo/canyon_I.png"},
      {"https://cdn.example/promo/", "glacier", true, "https://cdn.example/promo/glacier.jpg",
       "https://cdn.example/promo/glacier_I.png"},
      {"http://cdn.example/p/", "com.x.a/../b?c", true, "http://cdn.example/p/%2Fb%3Fc.jpg",
       "http://cdn.example/p/%2Fb%3Fc_I.png"},
  };
  for (const Case& c : cases) {
    const PromotionLinks links = promotionLinks(c.folder, c.id, c.portrait);
    EXPECT_EQ(links.banner, c.banner);
    EXPECT_EQ(links.icon, c.icon);
  }
}

}  // namespace
