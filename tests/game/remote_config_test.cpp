// The remote configuration: reading both documents, what is refused, and the loader's fall-backs.
#include "game/services/remote_config.h"

#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_fetch.h"
#include "game/services/service_links.h"
#include "game/services/service_settings.h"

namespace {

// Reads a packaged file straight from the assets folder, without going through ServiceFetch. A
// file that can't be opened gives an empty string and no exception.
std::string packaged(const std::string& relative) {
  std::ifstream in(std::string(SCREE_ASSETS) + "/" + relative);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(RemoteConfig, TheCommonDocumentFillsEveryField) {
  // The last key belongs to no field. It must be passed over, so that one document can serve
  // several games.
  const auto read = readCommonData(R"({
    "MenuAd": {"excludeMenuAds": ["com.a.b", "com.c.d"],
               "PellamAd": {"Landscape_Link": "https://cdn.example.org/l.png",
                            "Portrait_Link": "http://cdn.example.org/p.png", "PackageName": "com.e.f"}},
    "ExitPage": {"Landscape_Link": "https://example.org/exit", "Portrait_Link": "https://example.org/exitp"},
    "MoreGames": "Pellam Games",
    "MiniMoreGames": {"isEnabled": true, "folderLocation": "https://cdn.example.org/mini/",
                      "miniGamesPkg": ["com.g.h"], "version": 4},
    "AKeyOfAnotherGame": [1, 2]
  })");
  // The assertion ends the test here when the document was refused, because the next line reads
  // the record without checking it again.
  ASSERT_TRUE(read.record) << read.error;
  const CommonData& c = *read.record;
  EXPECT_EQ(c.MenuAd.excludeMenuAds, (std::vector<std::string>{"com.a.b", "com.c.d"}));
  EXPECT_EQ(c.MenuAd.PellamAd.Landscape_Link, "https://cdn.example.org/l.png");
  EXPECT_EQ(c.MenuAd.PellamAd.Portrait_Link, "http://cdn.example.org/p.png");
  EXPECT_EQ(c.MenuAd.PellamAd.PackageName, "com.e.f");
  EXPECT_EQ(c.ExitPage.Landscape_Link, "https://example.org/exit");
  EXPECT_EQ(c.ExitPage.Portrait_Link, "https://example.org/exitp");
  EXPECT_EQ(c.MoreGames, "Pellam Games");
  EXPECT_TRUE(c.MiniMoreGames.isEnabled);
  EXPECT_EQ(c.MiniMoreGames.folderLocation, "https://cdn.example.org/mini/");
  EXPECT_EQ(c.MiniMoreGames.miniGamesPkg, std::vector<std::string>{"com.g.h"});
  EXPECT_EQ(c.MiniMoreGames.version, 4);
}

TEST(RemoteConfig, TheBaseDocumentFillsEveryField) {
  // The values differ from those of a new record, so a field that the reader forgot would show up.
  // For example, the showing types are 0 and 2, while a new record has ROTATIONAL.
  const auto read = readBaseData(R"({
    "InterstitialAdsShowingType": 0, "RewardedAdsShowingType": 2,
    "BackupRotationalInterstitialAdsCount": 3, "BackupRotationalRewardedAdsCount": 5,
    "MenuAds": [2, 0], "VideoAds": [3], "RewardVideoAds": [1, 6], "InterstitialAds": [4],
    "Promo": {"isEnabled": true, "PromoCoins": 100, "PromoCode": "SCREE123"},
    "Share": {"FacebookShare": "f", "WhatsAppShare": "w", "TwitterShare": "t"},
    "RatePopUp": {"isEnabled": true, "levelNumbers": [3, 7], "message": "Rate&#10;us", "Coins": 50,
                  "isNotNowButton": true},
    "SharePopUp": {"levelNumbers": [5], "message": "Please Share!", "Coins": 20},
    "AdsDelay": {"AdToAdDelay": 30, "LevelCompletedDelay": 1.5, "LevelFailedDelay": 0.25},
    "isBannerAdAvailable": true, "isMiniBannerAdAvailable": true, "isAdaptiveBannerAdAvailable": true,
    "version": {"armv7": "1.2", "x86": "1.3"}, "isalterAds": true,
    "ExitGame": {"gameLink": "https://cdn.example.org/exit.png", "gamePackage": "com.i.j"},
    "exitPageAdType": 2
  })");
  ASSERT_TRUE(read.record) << read.error;
  const BaseData& b = *read.record;
  EXPECT_EQ(b.InterstitialAdsShowingType, ADSHOWINGTYPE::NORMAL);
  EXPECT_EQ(b.RewardedAdsShowingType, ADSHOWINGTYPE::BACKUP_ROTATIONAL);
  EXPECT_EQ(b.BackupRotationalInterstitialAdsCount, 3);
  EXPECT_EQ(b.BackupRotationalRewardedAdsCount, 5);
  // Networks are sent as numbers and their order is kept: [2, 0] becomes ADMOB, then PELLAM.
  EXPECT_EQ(b.MenuAds, (std::vector<ADS>{ADS::ADMOB, ADS::PELLAM}));
  EXPECT_EQ(b.VideoAds, std::vector<ADS>{ADS::VUNGLE});
  EXPECT_EQ(b.RewardVideoAds, (std::vector<ADS>{ADS::ENGINEADS, ADS::APPLOVIN}));
  EXPECT_EQ(b.InterstitialAds, std::vector<ADS>{ADS::IRONSOURCE});
  EXPECT_TRUE(b.Promo.isEnabled);
  EXPECT_EQ(b.Promo.PromoCoins, 100);
  EXPECT_EQ(b.Promo.PromoCode, "SCREE123");
  // Joining the three texts checks them together: "fwt" comes out only if each one landed in its
  // own field.
  EXPECT_EQ(b.Share.FacebookShare + b.Share.WhatsAppShare + b.Share.TwitterShare, "fwt");
  EXPECT_TRUE(b.RatePopUp.isEnabled);
  EXPECT_EQ(b.RatePopUp.levelNumbers, (std::vector<int>{3, 7}));
  // The reader keeps the message as it was sent. The "&#10;" is not turned into a line break at
  // this stage.
  EXPECT_EQ(b.RatePopUp.message, "Rate&#10;us");
  EXPECT_EQ(b.RatePopUp.Coins, 50);
  EXPECT_TRUE(b.RatePopUp.isNotNowButton);
  EXPECT_EQ(b.SharePopUp.levelNumbers, std::vector<int>{5});
  EXPECT_EQ(b.SharePopUp.message, "Please Share!");
  EXPECT_EQ(b.SharePopUp.Coins, 20);
  EXPECT_FLOAT_EQ(b.AdsDelay.AdToAdDelay, 30);
  EXPECT_FLOAT_EQ(b.AdsDelay.LevelCompletedDelay, 1.5f);
  EXPECT_FLOAT_EQ(b.AdsDelay.LevelFailedDelay, 0.25f);
  EXPECT_TRUE(b.isBannerAdAvailable && b.isMiniBannerAdAvailable && b.isAdaptiveBannerAdAvailable);
  EXPECT_EQ(b.version.armv7, "1.2");
  EXPECT_EQ(b.version.x86, "1.3");
  EXPECT_TRUE(b.isalterAds);
  EXPECT_EQ(b.ExitGame.gameLink, "https://cdn.example.org/exit.png");
  EXPECT_EQ(b.ExitGame.gamePackage, "com.i.j");
  EXPECT_EQ(b.exitPageAdType, 2);
}

TEST(RemoteConfig, AMissingKeyKeepsTheNewRecordsValue) {
  // Promo is there but holds a single key. Defaults must hold inside a group that is present as
  // well as for groups that are left out.
  const auto read = readBaseData(R"({"Promo": {"PromoCoins": 9}})");
  ASSERT_TRUE(read.record) << read.error;
  // The default is ROTATIONAL and not the value numbered 0, which is NORMAL, so an absent key
  // can't be treated as a zero.
  EXPECT_EQ(read.record->InterstitialAdsShowingType, ADSHOWINGTYPE::ROTATIONAL);
  EXPECT_EQ(read.record->RewardedAdsShowingType, ADSHOWINGTYPE::ROTATIONAL);
  EXPECT_EQ(read.record->Promo.PromoCoins, 9);
  EXPECT_FALSE(read.record->Promo.isEnabled);
  EXPECT_TRUE(read.record->MenuAds.empty());
}

TEST(RemoteConfig, AValueOfTheWrongTypeRefusesTheDocumentAndNamesTheKey) {
  // Each document is paired with text that its error must contain. Besides plain type errors, the
  // rows cover a fraction and an oversized number for an integer, numbers with no matching enum
  // value (11 and 3), a number too large for a float (1e300), and text that is no JSON object.
  const std::map<std::string, std::string> refused = {
      {R"({"Promo": {"PromoCoins": "100"}})", "Promo.PromoCoins"},
      {R"({"Promo": {"PromoCoins": 1.5}})", "Promo.PromoCoins"},
      {R"({"Promo": {"PromoCoins": 99999999999}})", "Promo.PromoCoins"},
      {R"({"isalterAds": 1})", "isalterAds"},
      {R"({"MenuAds": [0, "ADMOB"]})", "MenuAds"},
      {R"({"MenuAds": [11]})", "MenuAds"},
      {R"({"MenuAds": 0})", "MenuAds"},
      {R"({"InterstitialAdsShowingType": 3})", "InterstitialAdsShowingType"},
      {R"({"RatePopUp": [true]})", "RatePopUp"},
      {R"({"RatePopUp": {"levelNumbers": [3, null]}})", "RatePopUp.levelNumbers"},
      {R"({"version": {"armv7": 12}})", "version.armv7"},
      {R"({"AdsDelay": {"LevelFailedDelay": "1"}})", "AdsDelay.LevelFailedDelay"},
      {R"({"AdsDelay": {"AdToAdDelay": 1e300}})", "AdsDelay.AdToAdDelay"},
      {R"([1, 2])", "one JSON object"},
      {R"(<html><body>502 Bad Gateway</body></html>)", "not JSON"},
      {R"({"version": {"armv7": "1.0"})", "not JSON"},
  };
  for (const auto& [document, key] : refused) {
    const auto read = readBaseData(document);
    // One bad value refuses the whole document. No partly filled record comes back, so a caller
    // can't mix good and bad fields.
    EXPECT_FALSE(read.record) << document;
    // Keys inside a group are named with their path, such as "Promo.PromoCoins", so the faulty
    // entry can be found in a long document.
    EXPECT_NE(read.error.find(key), std::string::npos) << document << " gave: " << read.error;
  }
  const auto common = readCommonData(R"({"MiniMoreGames": {"version": "2"}})");
  EXPECT_FALSE(common.record);
  EXPECT_NE(common.error.find("MiniMoreGames.version"), std::string::npos);
}

TEST(RemoteConfig, AddressesFromADocumentAreWebAddressesOnly) {
  // Each address is paired with whether it may be used. The scheme may be in capitals, a host must
  // follow it, and blanks or line breaks are refused.
  const std::map<std::string, bool> addresses = {
      {"https://cdn.example.org/a.png", true},
      {"HTTP://cdn.example.org/a.png", true},
      {"", true},  // no picture
      {"file:///home/player/.ssh/id_rsa", false},
      {"jar:file:///data/app.apk!/assets/x.txt", false},
      {"asset:config/BaseData.json", false},
      {"/etc/passwd", false},
      {"ftp://example.org/a.png", false},
      {"http:///etc/passwd", false},
      {"https://example.org/a b.png", false},
      {"https://example.org/a.png\\r\\nHost: elsewhere", false},  // a line break, JSON-escaped
  };
  for (const auto& [address, accepted] : addresses) {
    // The same address is tried in three fields of the common document and in one of the base
    // document, so the rule is shown to hold for each of these fields and not just for one.
    for (const std::string& doc : {R"({"MenuAd": {"PellamAd": {"Portrait_Link": ")" + address + R"("}}})",
                                   R"({"ExitPage": {"Landscape_Link": ")" + address + R"("}})",
                                   R"({"MiniMoreGames": {"folderLocation": ")" + address + R"("}})"}) {
      EXPECT_EQ(readCommonData(doc).record.has_value(), accepted) << doc;
    }
    const auto base = readBaseData(R"({"ExitGame": {"gameLink": ")" + address + R"("}})");
    EXPECT_EQ(base.record.has_value(), accepted) << address;
  }
}

TEST(RemoteConfig, StoreIdsAreCheckedAndLinkValuesEncoded) {
  EXPECT_TRUE(readCommonData(R"({"MenuAd": {"PellamAd": {"PackageName": "com.pellam.x_2"}}})").record);
  // Each of these would change the meaning of a link or a path that it is put into: an extra
  // parameter, a step up the folders, a blank or a slash.
  for (const std::string id : {"com.x&referrer=evil", "../../etc", "com x", "com/x"}) {
    EXPECT_FALSE(readCommonData(R"({"MenuAd": {"PellamAd": {"PackageName": ")" + id + R"("}}})").record)
        << id;
    EXPECT_FALSE(readCommonData(R"({"MiniMoreGames": {"miniGamesPkg": ["com.a", ")" + id + R"("]}})").record)
        << id;
    EXPECT_FALSE(readCommonData(R"({"MenuAd": {"excludeMenuAds": [")" + id + R"("]}})").record) << id;
    EXPECT_FALSE(readBaseData(R"({"ExitGame": {"gamePackage": ")" + id + R"("}})").record) << id;
  }
  EXPECT_EQ(storePageLink("com.pellam.screerider"), "market://details?id=com.pellam.screerider");
  // The link builder encodes whatever it is given and doesn't count on the reader's check: &
  // becomes %26, = becomes %3D and a blank becomes %20.
  EXPECT_EQ(storePageLink("a&b=c d"), "market://details?id=a%26b%3Dc%20d");
  // Only the name is encoded, and the "pub:" before it stays as it is. Letters outside ASCII are
  // encoded by their UTF-8 bytes, so Ü turns into %C3%9C.
  EXPECT_EQ(publisherPageLink("Pellam Games/Ünö"), "market://search?q=pub:Pellam%20Games%2F%C3%9Cn%C3%B6");
  // A bare # would start the fragment of the address, and the rest of the id would never reach the
  // server. As %23 it stays part of the value.
  EXPECT_EQ(installCountLink("https://t.example.org", "com.a#b"),
            "https://t.example.org/gamedownload/installcount.php?gamesid=com.a%23b");
}

TEST(RemoteConfig, TheExampleDocumentsAreReadableDocuments) {
  // The pair holds the common document first and the base document second. Each is then read by
  // its own reader.
  const auto [common, base] = PluginManager::exampleDocuments();
  const auto c = readCommonData(common);
  const auto b = readBaseData(base);
  ASSERT_TRUE(c.record) << c.error;
  ASSERT_TRUE(b.record) << b.error;
  EXPECT_EQ(c.record->MenuAd.excludeMenuAds.size(), 3u);
  EXPECT_EQ(b.record->MenuAds, (std::vector<ADS>{ADS::ADMOB, ADS::PELLAM}));
  EXPECT_EQ(b.record->Promo.PromoCode.size(), 8u);
  EXPECT_EQ(b.record->RatePopUp.levelNumbers, (std::vector<int>{3, 7, 10}));
}

// The loader falls back on these two files when the server gives nothing usable, so their values
// decide what a player sees offline. The checks fix that choice: rewarded videos are offered, and
// the other advertising and the pop-ups are off.
TEST(RemoteConfig, ThePackagedDocumentsRespectThePlayer) {
  const auto common = readCommonData(packaged("config/CommonData.json"));
  const auto base = readBaseData(packaged("config/BaseData.json"));
  ASSERT_TRUE(common.record) << common.error;
  ASSERT_TRUE(base.record) << base.error;
  EXPECT_FALSE(base.record->RewardVideoAds.empty()) << "rewarded videos stay available";
  EXPECT_TRUE(base.record->InterstitialAds.empty());
  EXPECT_TRUE(base.record->MenuAds.empty()) << "no house ad";
  EXPECT_FALSE(common.record->MiniMoreGames.isEnabled) << "no cross-promotion";
  EXPECT_TRUE(base.record->version.armv7.empty()) << "no update dialog";
  EXPECT_FALSE(base.record->RatePopUp.isEnabled);
  EXPECT_TRUE(base.record->RatePopUp.levelNumbers.empty());
  EXPECT_TRUE(base.record->SharePopUp.levelNumbers.empty());
  EXPECT_FALSE(base.record->Promo.isEnabled);
  EXPECT_FALSE(base.record->isBannerAdAvailable || base.record->isMiniBannerAdAvailable ||
               base.record->isAdaptiveBannerAdAvailable);
}

TEST(RemoteConfig, EveryDefaultAddressIsAPackagedFile) {
  const ServiceSettings defaults;
  for (const std::string& address : {defaults.CommonDataURL, defaults.BaseDataURL, defaults.TrackServer}) {
    EXPECT_TRUE(address.starts_with(ServiceFetch::kPackaged)) << address;
    // Stays false if the callback never runs. No engine and no frames exist here, so a packaged
    // address must be answered within get() itself.
    bool answered = false;
    // TrackServer is the front part of an address and not a file. The link for one game is built
    // first, and that must name a packaged file.
    const std::string fetched =
        address == defaults.TrackServer ? installCountLink(address, "com.pellam.screerider") : address;
    ServiceFetch::get(fetched, [&](const eng::HttpReply& reply) { answered = reply.ok; });
    EXPECT_TRUE(answered) << address;
  }
}

TEST(RemoteConfig, AFetchReadsNoFileButAPackagedOne) {
  for (const std::string address :
       {"file:///etc/passwd", "/etc/passwd", "asset:../../../etc/passwd", "asset:/etc/passwd", "asset:"}) {
    // Starts as a success on purpose: if the callback were never called, the check below would
    // fail instead of passing by accident.
    eng::HttpReply got{.ok = true};
    ServiceFetch::get(address, [&](const eng::HttpReply& reply) { got = reply; });
    // The packaged prefix alone isn't enough: a path that climbs out with "..", one that starts at
    // the root and one with no name are all refused.
    EXPECT_FALSE(got.ok) << address;
    EXPECT_TRUE(got.body.empty()) << address;
  }
}

/// A web that answers each address from a table on a later frame, and notes what was asked.
struct FakeWeb {
  struct Pending : eng::HttpRequest {
    void cancel() override {}
    // The request object never reports itself done. The answer callback is the only sign that a
    // reply has come.
    bool done() const override { return false; }
  };
  std::map<std::string, eng::HttpReply> replies;
  std::vector<std::string> asked;
  std::vector<std::pair<ServiceFetch::Answer, eng::HttpReply>> due;

  ServiceFetch::Web web() {
    // The function keeps a pointer to this object, so it must be taken out of ServiceFetch::web
    // before the FakeWeb goes away.
    return [this](const std::string& url, ServiceFetch::Answer answer) {
      asked.push_back(url);
      auto it = replies.find(url);
      // The reply is chosen when the request is made, so the table must be filled before that. An
      // address without an entry gets a 404.
      due.emplace_back(std::move(answer),
                       it == replies.end() ? eng::HttpReply{.status = 404, .error = "404"} : it->second);
      return std::make_shared<Pending>();
    };
  }
  void deliver() {
    // The queue is taken out before any answer is called. An answer may lead to a new request,
    // which would add to the list while the loop is still walking over it.
    for (auto& [answer, reply] : std::exchange(due, {})) answer(reply);
  }
};

eng::HttpReply served(const std::string& body) {
  return {.ok = true, .status = 200, .body = {body.begin(), body.end()}};
}

// Points the settings at two made-up addresses and the web at FakeWeb, then runs the loader on a
// real engine. Both changes are to static values, so the destructor undoes them.
struct LoaderTest : ::testing::Test {
  static constexpr const char* kCommonUrl = "https://config.example.org/CommonData.json";
  static constexpr const char* kBaseUrl = "https://config.example.org/BaseData.json";
  // Ends the wait if the loader never finishes, so that such a test fails on its count instead of
  // hanging.
  static constexpr int kFramesAtMost = 20;

  eng::Engine engine{{.faultsAreFatal = true}};
  FakeWeb fake;
  // Copied while the members are initialised, which is before the constructor's body overwrites
  // the active settings.
  ServiceSettings saved = ServiceSettings::active;
  ServerDataHandler* handler = nullptr;
  int loadedCalls = 0;

  LoaderTest() {
    ServiceSettings::active.CommonDataURL = kCommonUrl;
    ServiceSettings::active.BaseDataURL = kBaseUrl;
    ServiceFetch::web = fake.web();
    handler = &engine.create("PluginManager").add<ServerDataHandler>();
  }
  ~LoaderTest() override {
    ServiceSettings::active = saved;
    // The stored function points into fake, which is destroyed together with this fixture.
    ServiceFetch::web = nullptr;
  }
  void load(bool online) {
    handler->run(handler->LoadServerData(online, [this] { ++loadedCalls; }));
    // Each round delivers the waiting replies and then runs a frame in which the loader can go on.
    // Several rounds are needed because the second request is made only after the first is
    // answered.
    for (int i = 0; i < kFramesAtMost && loadedCalls == 0; ++i) {
      fake.deliver();
      engine.frame();
    }
    for (int i = 0; i < 3; ++i) engine.frame();  // and never a second time
  }
};

TEST_F(LoaderTest, EachDocumentFallsBackOnItsOwn) {
  // Only the common document fails. It comes from the packaged file, while the base document from
  // the server must still be used.
  fake.replies[kCommonUrl] = {.status = 503, .error = "HTTP 503"};
  fake.replies[kBaseUrl] =
      served(R"({"MenuAds": [0, 2], "InterstitialAds": [2, 3], "RewardVideoAds": [1], "exitPageAdType": 1})");
  load(true);
  EXPECT_EQ(loadedCalls, 1);
  EXPECT_EQ(fake.asked, (std::vector<std::string>{kCommonUrl, kBaseUrl}));
  ASSERT_TRUE(handler->CommonData && handler->BaseData);
  EXPECT_FALSE(handler->CommonData->MiniMoreGames.isEnabled);
  EXPECT_EQ(handler->BaseData->exitPageAdType, 1) << "the server's BaseData";
  // The loader rewrites the networks after reading: 2 and 3 both become MEDIATION, and so does the
  // 1 in the rewarded list. The length of a list doesn't change, so duplicates stay.
  EXPECT_EQ(handler->BaseData->InterstitialAds, (std::vector<ADS>{ADS::MEDIATION, ADS::MEDIATION}));
  EXPECT_EQ(handler->BaseData->RewardVideoAds, std::vector<ADS>{ADS::MEDIATION});
  // The menu list is left as it was sent: 0 and 2 are still PELLAM and ADMOB.
  EXPECT_EQ(handler->BaseData->MenuAds, (std::vector<ADS>{ADS::PELLAM, ADS::ADMOB}));
}

TEST_F(LoaderTest, ABrokenOrWronglyTypedDocumentIsAFailedRequest) {
  // The first body isn't JSON at all, and the second is valid JSON with a text where a list
  // belongs. Both count as a failed request, even though the server answered 200.
  for (const std::string body : {"<html>Service Unavailable</html>", R"({"MenuAds": "PELLAM"})"}) {
    fake.replies[kCommonUrl] = served(R"({"MoreGames": "com.from.server"})");
    fake.replies[kBaseUrl] = served(body);
    // Both rounds use the same fixture. Without this reset the loop in load() would stop at once,
    // because it runs only while the count is 0.
    loadedCalls = 0;
    load(true);
    EXPECT_EQ(loadedCalls, 1) << body;
    // The common document was fine and is kept, so the refusal of one document doesn't throw away
    // the other.
    EXPECT_EQ(handler->CommonData->MoreGames, "com.from.server") << body;
    EXPECT_TRUE(handler->BaseData->MenuAds.empty()) << "the packaged BaseData holds: " << body;
    EXPECT_FALSE(handler->BaseData->RewardVideoAds.empty()) << body;
  }
}

TEST_F(LoaderTest, OfflineBothComeFromThePackagedFilesAndTheWebIsNeverAsked) {
  // The reply table is empty, but it makes no difference: offline, the loader must go to the
  // packaged files without trying an address first.
  load(false);
  EXPECT_EQ(loadedCalls, 1);
  EXPECT_TRUE(fake.asked.empty());
  ASSERT_TRUE(handler->CommonData && handler->BaseData);
  EXPECT_EQ(handler->BaseData->RewardVideoAds, std::vector<ADS>{ADS::MEDIATION});
}

TEST_F(LoaderTest, WithNoDocumentAnywhereTheRecordsAreNewOnes) {
  // Both sources fail here: the web has no replies and gives 404, and the packaged names match no
  // file. The destructor puts the real names back.
  ServiceSettings::active.CommomDataFileName = "NoSuchFile";
  ServiceSettings::active.BaseDataFileName = "NoSuchFileEither";
  load(true);
  EXPECT_EQ(loadedCalls, 1);
  // The handler still holds two records, filled with default values, so code that runs after the
  // load finds something to read.
  ASSERT_TRUE(handler->CommonData && handler->BaseData);
  EXPECT_EQ(handler->BaseData->InterstitialAdsShowingType, ADSHOWINGTYPE::ROTATIONAL);
  EXPECT_TRUE(handler->BaseData->MenuAds.empty());
}

TEST_F(LoaderTest, TheLoadEndsOnlyWhenBothDocumentsAreIn) {
  fake.replies[kCommonUrl] = served("{}");
  // This reply is ready but is never reached, since its address isn't even asked for.
  fake.replies[kBaseUrl] = served("{}");
  // Started directly and not through load(), which would deliver the replies. Without a delivery
  // the first request stays open, and the loader must wait on it.
  handler->run(handler->LoadServerData(true, [this] { ++loadedCalls; }));
  for (int i = 0; i < 5; ++i) engine.frame();
  EXPECT_EQ(loadedCalls, 0) << "nothing was answered yet";
  EXPECT_EQ(fake.asked, std::vector<std::string>{kCommonUrl}) << "BaseData waits for CommonData";
  EXPECT_FALSE(handler->BaseData);
}

}  // namespace
