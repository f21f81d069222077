// The device bridge and what stands on it: what each request asks of the companion, what each of
// the companion's answers does, the daily reminders, the share and rate prompts, and the earlier
// bridge's calls.
#include "game/services/device_bridge.h"

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "device/companion.h"
#include "device/devices.h"
#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "game/services/application.h"
#include "game/services/game_constants.h"
#include "game/services/game_data_handler.h"
#include "game/services/local_notifications.h"
#include "game/services/older_device_bridge.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "tests/store/scratch_folder.h"

namespace {

using Calls = std::vector<std::string>;

/// A companion that does nothing and writes down every call, as "name(arguments)".
class RecordingCompanion : public device::Companion {
 public:
  // Calls in the order they arrived. take() empties it, so an expectation sees only what happened
  // since the previous take().
  Calls calls;
  bool installed = false;
  // Returned by openLink, so by default each link counts as opened.
  bool opens = true;

  // The logged name is what the tests compare against and need not match the method's own
  // spelling, so renaming one does not rename the other.
  void initialise(const std::string& o) override { log("Initilize", o); }
  // Not logged, so running frames adds no entries through this call.
  void update(float) override {}
  void createNotificationChannel(const std::string& n, const std::string& d, const std::string& i) override {
    log("createNotificationChannel", n, d, i);
  }
  bool isAppInstalled(const std::string& p) override {
    log("isAppInstalled", p);
    return installed;
  }
  void showMessage(const std::string& t) override { log("showMessage", t); }
  void showLoading(const std::string& t, const std::string& m) override { log("showLoading", t, m); }
  void dismissLoading() override { log("dismissLoading"); }
  void nativeShare(const std::string& p, const std::string& t) override { log("nativeShare", p, t); }
  void nativeIntentShare(const std::string& t) override { log("nativeIntentShare", t); }
  // Logged under the same name as showWebView below. Only the arguments tell them apart: loading
  // gives "showWebView(address, object)", showing gives "showWebView()".
  void loadWebView(const std::string& a, const std::string& o) override { log("showWebView", a, o); }
  void showWebView() override { log("showWebView"); }
  void hideWebView() override { log("hideWebView"); }
  bool backPressed() override { return false; }
  void showAlertDialog(const std::string& t, const std::string& m, const std::string& y, const std::string& n,
                       bool field) override {
    // The flag is turned into a word first because log takes only arguments that convert to a
    // string.
    log("showAlertDialog", t, m, y, n, field ? "true" : "false");
  }
  void hideIcon(int h, int u) override { log("hideIcon", std::to_string(h), std::to_string(u)); }
  void unHideIcon() override { log("unHideIcon"); }
  void setNotification(int id, std::int64_t ms, const std::string& title, const std::string& message,
                       const std::string& large, const std::string& small, const std::string& bundle,
                       const std::string& channel) override {
    log("SetNotification", std::to_string(id), std::to_string(ms), title, message, large, small, bundle,
        channel);
  }
  void cancelNotification(int id) override { log("CancelNotification", std::to_string(id)); }
  bool openLink(const std::string& a) override {
    log("openLink", a);
    return opens;
  }

 private:
  // Joins the arguments with ", " into one line of text. An empty pack gives "hideWebView()", and
  // an empty last argument still leaves its separator, as in "..., )". An argument that itself
  // holds a comma cannot be told from two arguments.
  template <class... A>
  void log(const char* name, const A&... args) {
    std::vector<std::string> all{args...};
    calls.push_back(fmt::format("{}({})", name, fmt::join(all, ", ")));
  }
};

// The order of the members matters. makeHub runs as the initialiser of hub and needs the engine.
// It also writes companion, so companion must be declared before hub or its own nullptr
// initialiser would wipe the pointer afterwards. bridge dereferences Instance, so it must come
// after the hub has been made.
struct DeviceBridgeTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  RecordingCompanion* companion = nullptr;
  PluginManager& hub = makeHub();
  PellamLibHandler_Pellam& bridge = *PellamLibHandler_Pellam::Instance;

  PluginManager& makeHub() {
    eng::Object& o = engine.create("Devices");
    // One test loads scenes. Without this the loads would take the Devices object with them, and
    // the raw companion pointer would dangle.
    engine.keepAcrossLoads(o);
    auto owned = std::make_unique<RecordingCompanion>();
    // The Devices component owns the companion. The fixture keeps only a plain pointer for reading
    // the log, taken before ownership moves.
    companion = owned.get();
    o.add<device::Devices>().companion = std::move(owned);
    // Asked for only once the companion is in place, so that whatever the start-up sends is
    // recorded and not lost.
    PluginManager& h = PluginManager::hub();
    for (int i = 0; i < 10; ++i) engine.frame();  // the packaged configuration comes in
    // Drops what the start-up logged, so each test begins with an empty list.
    companion->calls.clear();
    return h;
  }
  // A reference to the live configuration: a test sets up its case by writing through it, and the
  // bridge reads the new values at its next call.
  BaseData& base() { return *ServerDataHandler::Instance->BaseData; }
  // Needs a loaded state. It must not be called after a test has reset GameData.
  GameData& state() { return *GameDataHandler::Instance->GameData; }
  // Hands over the recorded calls and leaves an empty list behind. Comparing the result with a
  // full list therefore also proves that nothing else was called.
  Calls take() { return std::exchange(companion->calls, {}); }
};

TEST_F(DeviceBridgeTest, EachShareGoesToItsAppWithItsTextAndOfflineOnlySaysSo) {
  // There is no Instagram text here. That share is expected to carry the Facebook one, "fb", while
  // the common share carries the product name and names no app.
  base().Share = {.FacebookShare = "fb", .WhatsAppShare = "wa", .TwitterShare = "tw"};
  const struct {
    NativeShare kind;
    std::string call;
  } cases[] = {
      {NativeShare::FACEBOOK, "nativeShare(com.facebook.katana, fb)"},
      {NativeShare::TWITTER, "nativeShare(com.twitter.android, tw)"},
      {NativeShare::WHATSAPP, "nativeShare(com.whatsapp, wa)"},
      {NativeShare::INSTAGRAM, "nativeShare(com.instagram.android, fb)"},
      {NativeShare::COMMON, std::string("nativeIntentShare(") + Application::kProductName + ")"},
  };
  for (const auto& c : cases) {
    PluginManager::NativeShare(c.kind);
    EXPECT_EQ(take(), Calls{c.call});
  }
  // A value outside the enumeration: online it matches no app and must make no call at all.
  bridge.NativeSharing(static_cast<NativeShare>(9));
  EXPECT_TRUE(take().empty());

  hub.isInternetAvailable = false;
  // The same unknown kind offline still gets the message, which shows that the connection is
  // checked before the kind is looked at.
  bridge.NativeSharing(static_cast<NativeShare>(9));
  EXPECT_EQ(take(), Calls{"showMessage(Internet Not Available)"});
}

TEST_F(DeviceBridgeTest, AMissingShareAppIsNamedOnlyForTheFourItKnows) {
  for (const char* pkg : {"com.facebook.katana", "com.whatsapp", "com.twitter.android",
                          "com.instagram.android", "com.example.other"})
    bridge.OnShareAppNotFound(pkg);
  // Five packages go in and four messages come out: the unknown one is passed over silently. The
  // texts are compared exactly, including the two spaces in the WhatsApp one.
  EXPECT_EQ(take(),
            (Calls{"showMessage(Facebook App Not Installed)", "showMessage(WhatsApp  Not Installed)",
                   "showMessage(Twitter App Not Installed)", "showMessage(Instagram App Not Installed)"}));
}

TEST_F(DeviceBridgeTest, DialogAnswersActOnTheOpenDialogsKindAndOnlyOnExactWords) {
  const std::string store = std::string("openLink(market://details?id=") + Application::kBundleId + ")";
  PluginManager::ShowSharePopUp();
  // Discards the dialog's own call, so that the next check sees only what the answer does.
  take();
  // The answer word is compared with its case, so "Yes" is ignored and the dialog's kind stays set
  // for the "yes" that follows.
  bridge.AlertCallback("Yes");
  EXPECT_TRUE(take().empty());
  bridge.AlertCallback("yes");
  EXPECT_EQ(take(), Calls{std::string("nativeIntentShare(") + Application::kProductName + ")"});

  PluginManager::ShowRatePopUp();
  EXPECT_EQ(take(), Calls{fmt::format("showAlertDialog({}, Please Rate this game, Rate US, Cancel, false)",
                                      Application::kProductName)});
  // Declining records nothing and leaves the kind at RATEPOPUP, which is why the "yes" after it
  // still counts as an answer to the rate prompt.
  bridge.AlertCallback("no");
  EXPECT_FALSE(state().isRated);
  bridge.AlertCallback("yes");
  EXPECT_EQ(take(), Calls{store});
  EXPECT_TRUE(state().isRated);
  EXPECT_EQ(bridge.nativeDialogType, NativeDialogType::RATEPOPUP) << "only the update dialog's no clears it";

  // A rate answered while no state is loaded opens the store and records nothing.
  GameDataHandler::Instance->GameData.reset();
  // Works without a new dialog because the kind is still RATEPOPUP from the answer before. From
  // here on state() has nothing to refer to.
  bridge.AlertCallback("yes");
  EXPECT_EQ(take(), Calls{store});

  // The button labels are free text. The answers that come back are still the lower-case "yes" and
  // "no".
  bridge.ShowAlertDialog("Do you want to exit?", "Yes", "No", NativeDialogType::EXITPAGE);
  bridge.AlertCallback("no");
  EXPECT_FALSE(engine.quitRequested());
  bridge.AlertCallback("yes");
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(DeviceBridgeTest, AnAcceptedPromoCodeCreditsItsCoinsOncePerInstall) {
  int credited = 0;
  // The callback is static and holds a reference to a local of this test, so it has to be cleared
  // before the test returns.
  PluginManager::promoCredited = [&](int coins) { credited += coins; };
  // isEnabled is false and the code is still accepted below: the callback does not look at that
  // flag.
  base().Promo = {.isEnabled = false, .PromoCoins = 250, .PromoCode = "RideHard"};
  // The rows build on each other and must keep their order. The third row matches "RideHard"
  // regardless of case and marks the code as used, so the fourth meets the one-time message. The
  // credited column is a running total, hence 250 twice and not 500.
  const struct {
    const char* typed;
    const char* toast;
    int credited;
  } cases[] = {
      {"ridesoft", "Invalid PromoCode", 0},
      {"", "Invalid PromoCode", 0},
      {"RIDEHARD", "Promo Code Applied Successfully..!", 250},
      {"ridehard", "Promo Code is valid for one time..!", 250},
  };
  for (const auto& c : cases) {
    bridge.PromoCallback(c.typed);
    // Compares only the last call of each attempt, so calls before the message would go unnoticed.
    EXPECT_EQ(take().back(), fmt::format("showMessage({})", c.toast)) << c.typed;
    EXPECT_EQ(credited, c.credited) << c.typed;
  }
  EXPECT_TRUE(state().isPromoCodeApplied);
  PluginManager::promoCredited = nullptr;
}

TEST_F(DeviceBridgeTest, AnUnsetPromoCodeAcceptsNothing) {
  base().Promo = {.PromoCoins = 250, .PromoCode = ""};
  // The typed text equals the configured one here, both being empty, yet it has to be refused.
  // Otherwise a game without a promo code would credit coins for an empty box.
  bridge.PromoCallback("");
  EXPECT_EQ(take(), Calls{"showMessage(Invalid PromoCode)"});
  EXPECT_FALSE(state().isPromoCodeApplied);
}

TEST_F(DeviceBridgeTest, TheExitPageOpensOutsideTheStartUpAndOnlineOnly) {
  // Two different links, so the expected call shows which one was picked: the landscape one.
  ServerDataHandler::Instance->CommonData->ExitPage = {.Landscape_Link = "https://a.example/l",
                                                       .Portrait_Link = "https://a.example/p"};
  bridge.LoadWebView();
  EXPECT_EQ(take(), Calls{"showWebView(https://a.example/l, PluginManager)"});
  // Loading only prepares the page. The flag changes when the page is shown.
  EXPECT_FALSE(bridge.isWebViewShown);

  engine.registerScene("BaseScene", [](eng::Engine&) {});
  engine.registerScene("Menu", [](eng::Engine&) {});
  // While BaseScene is the current scene, showing the page must neither call the companion nor set
  // the flag.
  engine.loadScene("BaseScene");
  engine.frame();
  bridge.ShowWebView();
  EXPECT_TRUE(take().empty());
  EXPECT_FALSE(bridge.isWebViewShown);

  engine.loadScene("Menu");
  engine.frame();
  bridge.ShowWebView();
  EXPECT_TRUE(bridge.isWebViewShown);
  // Going offline with the page open: hiding then does nothing, so the flag stays true and the log
  // holds only the earlier showing.
  hub.isInternetAvailable = false;
  bridge.HideWebView();
  EXPECT_TRUE(bridge.isWebViewShown) << "offline the view is left as it is";
  EXPECT_EQ(take(), Calls{"showWebView()"});
}

TEST_F(DeviceBridgeTest, TheExitPagesActionsAndAStoreIdFromItThatIsChecked) {
  // Four answers give three calls. "rateit" opens this game's own store page, a text that passes
  // as a store id opens that id's page, and "no" hides the view.
  bridge.WebViewCallback("rateit");
  bridge.WebViewCallback("org.example.racer");
  bridge.WebViewCallback("org.example.racer&evil=1");  // not a store id: nothing is opened
  bridge.WebViewCallback("no");
  EXPECT_EQ(take(), (Calls{std::string("openLink(market://details?id=") + Application::kBundleId + ")",
                           "openLink(market://details?id=org.example.racer)", "hideWebView()"}));
  // Unlike "no", which returns to the game, "close" ends it.
  bridge.WebViewCallback("close");
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(DeviceBridgeTest, TheBackKeyWithNothingOpenFollowsTheConfiguredExitKind) {
  // Kind 0 asks through the native dialog. Kinds 2 and 3 make no companion call while online, but
  // kind 3 falls back to the dialog when offline, so the back key still gives a way out.
  const struct {
    int kind;
    bool online;
    Calls calls;
  } cases[] = {
      {0,
       true,
       {fmt::format("showAlertDialog({}, Do you want to exit?, Yes, No, false)", Application::kProductName)}},
      {3, true, {}},
      {2, true, {}},
      {3,
       false,
       {fmt::format("showAlertDialog({}, Do you want to exit?, Yes, No, false)", Application::kProductName)}},
  };
  for (const auto& c : cases) {
    base().exitPageAdType = c.kind;
    hub.isInternetAvailable = c.online;
    bridge.OnBackButton();
    EXPECT_EQ(take(), c.calls) << "kind " << c.kind << (c.online ? " online" : " offline");
  }
}

TEST_F(DeviceBridgeTest, AQuitSavesTheServiceState) {
  storetest::ScratchFolder folder;
  // This path is static and shared with the other tests, so it points into the scratch folder only
  // for the length of the quit.
  GameConstants_Pellam::LocalGameDataPath = folder.file(GameConstants_Pellam::kGameDataFileName);
  state().isRated = true;
  // No frame runs between this and the reading of the file, so the save has to be finished when
  // quit returns.
  engine.quit();
  const auto saved =
      gameDataFromJson(GameDataHandler::Instance->getLocalGameData(GameConstants_Pellam::LocalGameDataPath));
  // Cleared before the assertion, which would leave the test early on failure and let the path
  // reach later tests.
  GameConstants_Pellam::LocalGameDataPath.clear();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->isRated);
}

struct RemindersTest : DeviceBridgeTest {
  LocalNotificationHandler_Pellam& reminders = *LocalNotificationHandler_Pellam::Instance;
  // The stored list of scheduled ids, each one followed by "#", for example "1001#1002#".
  std::string ids() { return engine.prefs().getString(GameConstants_Pellam::NOTIFICATION_IDS); }
};

TEST_F(RemindersTest, APauseSchedulesOneADayAndAResumeCancelsThemAll) {
  // The same text three times, so the expectation holds whichever text falls on which day.
  reminders.notificationTexts = {"Your bike is cold", "Your bike is cold", "Your bike is cold"};
  engine.setApplicationPaused(true);
  EXPECT_EQ(ids(), "1001#1002#1003#");
  const Calls scheduled = take();
  // Must stop the test on a mismatch, because the loop below indexes three entries.
  ASSERT_EQ(scheduled.size(), 3u);
  // Day 1 has id 1001 and a delay of 86,400,000 ms; day 3 has id 1003 and 259,200,000 ms.
  for (int day = 1; day <= 3; ++day)
    EXPECT_EQ(
        scheduled[day - 1],
        fmt::format("SetNotification({}, {}, {}, Your bike is cold, icon_large, icon_small, {}, channel_id)",
                    1000 + day, day * 86'400'000LL, Application::kProductName, Application::kBundleId));

  engine.setApplicationPaused(true);  // a second pause without a resume lists them again
  EXPECT_EQ(ids(), "1001#1002#1003#1001#1002#1003#");
  take();
  engine.setApplicationPaused(false);
  // Six cancels for three distinct ids: the list is worked through as it stands, duplicates
  // included.
  EXPECT_EQ(take().size(), 6u);
  EXPECT_EQ(ids(), "");
}

TEST_F(RemindersTest, OnlyWholeNumbersInTheListAreCancelled) {
  // Splits into 1001, an empty entry, x, 12x, 0 and 1002. Only the first and the last are
  // cancelled: "12x" is not taken as 12, and 0 is skipped although it is a number. The list is
  // emptied all the same.
  engine.prefs().setString(GameConstants_Pellam::NOTIFICATION_IDS, "1001##x#12x#0#1002#");
  reminders.CancelNotifications();
  EXPECT_EQ(take(), (Calls{"CancelNotification(1001)", "CancelNotification(1002)"}));
  EXPECT_EQ(ids(), "");

  reminders.notificationTexts.clear();
  engine.setApplicationPaused(true);
  EXPECT_EQ(ids(), "") << "no texts, nothing scheduled";
  EXPECT_TRUE(take().empty());
}

TEST_F(DeviceBridgeTest, TheRatePromptNeedsItsLevelAnEnabledFlagAndNoRatingYet) {
  base().RatePopUp = {.isEnabled = true, .levelNumbers = {3, 7}};
  base().SharePopUp = {.levelNumbers = {5}, .message = "Share it"};
  // The first row meets every condition and each of the others breaks just one: level 4 is not
  // listed, then the flag is off, then the game is already rated.
  const struct {
    int level;
    bool enabled, rated;
    bool offered;
  } cases[] = {
      {3, true, false, true}, {4, true, false, false}, {7, false, false, false}, {7, true, true, false}};
  for (const auto& c : cases) {
    base().RatePopUp.isEnabled = c.enabled;
    state().isRated = c.rated;
    PluginManager::ShowRatePopUp(c.level);
    EXPECT_EQ(take().size(), c.offered ? 1u : 0u) << "level " << c.level;
  }
  // The share prompt has no switch of its own: its list is enough.
  PluginManager::ShowSharePopUp(4);
  EXPECT_TRUE(take().empty());
  PluginManager::ShowSharePopUp(5);
  EXPECT_EQ(take(), Calls{fmt::format("showAlertDialog({}, Share it, Share, Cancel, false)",
                                      Application::kProductName)});
}

TEST_F(DeviceBridgeTest, TheEarlierBridgeForwardsItsCallsUnchanged) {
  eng::Object& o = engine.create("OlderBridge");
  o.add<PellamLibHandler>();
  PellamLibHandler& older = *PellamLibHandler::Instance();
  // The two texts are joined by a line break into the single text that the share takes.
  older.FBShare("Scree", "jump the gap");
  older.ShowAlert("T", "M", "Y", "N", true);
  // This older call has no title, so the product name fills in. It uses one icon for both sizes
  // and passes an empty channel, which is why the expected text ends in ", )".
  older.SetLocalNotification(7, 1000, "hi");
  EXPECT_EQ(take(), (Calls{"nativeShare(com.facebook.katana, Scree\njump the gap)",
                           "showAlertDialog(T, M, Y, N, true)",
                           fmt::format("SetNotification(7, 1000, {}, hi, icon_localnotification, "
                                       "icon_localnotification, {}, )",
                                       Application::kProductName, Application::kBundleId)}));
}

}  // namespace
