// The analytics fan-out: every event reaches the three back-ends with the names and values that
// each takes, through the hub as directly, and nothing at all without a fan-out.
#include <gtest/gtest.h>

#include "device/devices.h"
#include "engine/frame/engine.h"
#include "game/level/levels_manager.h"
#include "game/services/analytics.h"
#include "game/services/plugin_manager.h"
#include "game/services/service_settings.h"
#include "tests/game/log_capture.h"

namespace {

using Page = AnalyticsHandler_Pellam::Page;

/// Writes down what each back-end receives, one line a call.
struct Recorder : device::CloudAnalytics, device::AttributionAnalytics, device::EngineAnalytics {
  // One object stands in for all three services, so each keeps its own list. Otherwise a line
  // meant for one back-end could satisfy the check of another.
  std::vector<std::string> cloud, attribution, engine;
  // An event without a level leaves the bare name, so an expected "LC_page" also proves that no
  // parameter was sent with it.
  void logEvent(const std::string& name) override { cloud.push_back(name); }
  void logEvent(const std::string& name, const std::string& parameter, std::int64_t value) override {
    cloud.push_back(name + " " + parameter + "=" + std::to_string(value));
  }
  // A std::map is walked in key order, so the text of a line does not depend on the order in which
  // the values were put in. The quotes show that the value arrived as text: level 34 reads
  // Game_Page="34" here and Game_Page=34 in the engine's list.
  void trackEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
    std::string line = name;
    for (const auto& [k, v] : values) line += " " + k + "=\"" + v + "\"";
    attribution.push_back(line);
  }
  void customEvent(const std::string& name, const std::map<std::string, int>& data) override {
    std::string line = name;
    for (const auto& [k, v] : data) line += " " + k + "=" + std::to_string(v);
    engine.push_back(line);
  }
};

// The recorder is put in place before a test body runs. No hub is made here: each test calls
// PluginManager::hub() itself, because events sent before that call are dropped.
struct AnalyticsFanOutTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  // The fixture shares ownership with the device slots, so a test can reset one slot and still
  // read what the others received.
  std::shared_ptr<Recorder> sent = std::make_shared<Recorder>();
  AnalyticsFanOutTest() {
    engine.beginComposition();
    auto& devices = engine.create("Devices").add<device::Devices>();
    devices.cloudAnalytics = sent;
    devices.attribution = sent;
    devices.engineAnalytics = sent;
    engine.endComposition();
  }
};

// Each row expects exactly one line per back-end; the last three fields are those lines.
struct Case {
  const char* what;
  std::function<void()> send;
  const char* cloud;
  const char* engine;
  const char* attribution;
};

TEST_F(AnalyticsFanOutTest, EachBackEndGetsTheEventInItsOwnForm) {
  // This has to come before the first row, since without the hub the rows would send nothing.
  PluginManager::hub();
  const Case cases[] = {
      {"a page", [] { PluginManager::SetReachedPage(Page::LC_page); }, "LC_page", "LC_page",
       "LC_page LC_page=\"Pellam\""},
      // The level is an integer for two of them and decimal text for the attribution service.
      {"a page with its level", [] { PluginManager::SetReachedPage(Page::Game_Page, 34); },
       "Game_Page level_no=34", "Game_Page Game_Page=34", "Game_Page Game_Page=\"34\""},
      {"a text, its case kept", [] { PluginManager::SetReachedPage("New_RatePop_later_Button_Clicked"); },
       "New_RatePop_later_Button_Clicked", "New_RatePop_later_Button_Clicked",
       "New_RatePop_later_Button_Clicked New_RatePop_later_Button_Clicked=\"Pellam\""},
      {"a text with a level", [] { PluginManager::SetReachedPage(std::string("Boss"), 7); },
       "Boss level_no=7", "Boss Boss=7", "Boss Boss=\"7\""},
      {"the level builder's, straight to the fan-out",
       [] { AnalyticsHandler_Pellam::SetReachedPage(Page::Game_Page, LevelsManager::absoluteLevel(3, 3)); },
       "Game_Page level_no=34", "Game_Page Game_Page=34", "Game_Page Game_Page=\"34\""},
      // The interstitial requests report their page without a level number.
      {"the level-complete interstitial", [] { PluginManager::ShowLevelCompletedInterstitialAd(); },
       "LC_page", "LC_page", "LC_page LC_page=\"Pellam\""},
      {"the pause-to-home interstitial", [] { PluginManager::ShowPauseToHomeInterstitalAd(); },
       "Pause_To_Home", "Pause_To_Home", "Pause_To_Home Pause_To_Home=\"Pellam\""},
  };
  for (const Case& c : cases) {
    *sent = {};
    c.send();
    // Whole lists are compared, so an event sent twice fails just as a missing one does.
    EXPECT_EQ(sent->cloud, std::vector<std::string>{c.cloud}) << c.what;
    EXPECT_EQ(sent->engine, std::vector<std::string>{c.engine}) << c.what;
    EXPECT_EQ(sent->attribution, std::vector<std::string>{c.attribution}) << c.what;
  }
}

TEST_F(AnalyticsFanOutTest, WithoutAFanOutNothingIsSentOrKeptForLater) {
  PluginManager::SetReachedPage(Page::LF_page);
  AnalyticsHandler_Pellam::SetReachedPage("Early", 1);
  PluginManager::hub();
  // The frame gives anything held back from the two early events a chance to come out before the
  // lists are checked.
  engine.frame();
  EXPECT_TRUE(sent->cloud.empty());
  EXPECT_TRUE(sent->engine.empty());
  EXPECT_TRUE(sent->attribution.empty());
  PluginManager::SetReachedPage(Page::LF_page);
  // The list holds one LF_page, not two, so the early one was dropped and not delivered late.
  EXPECT_EQ(sent->cloud, std::vector<std::string>{"LF_page"});
}

TEST_F(AnalyticsFanOutTest, ABackEndThatIsMissingIsNamedOnceAndTheOthersStillHear) {
  gametest::LogCapture log;
  // Only the cloud slot is emptied, and before the hub starts, since the message is expected from
  // its start-up. The recorder lives on through the other slots.
  device::Devices::Instance->cloudAnalytics.reset();
  PluginManager::hub();
  engine.frame();
  EXPECT_TRUE(log.has("the analytics service is not available"));
  PluginManager::SetReachedPage(Page::Game_Page, 2);
  EXPECT_EQ(sent->engine, std::vector<std::string>{"Game_Page Game_Page=2"});
  EXPECT_EQ(sent->attribution, std::vector<std::string>{"Game_Page Game_Page=\"2\""});
}

TEST_F(AnalyticsFanOutTest, TheAttributionKeyIsUsedButNeverLogged) {
  gametest::LogCapture log;
  // The settings are static and outlive the fixture, so a copy is kept to put back. Without it,
  // later tests would run with this test's key.
  const ServiceSettings packaged = ServiceSettings::active;
  ServiceSettings::active.AttributionKey = "k3yThatMustStayHidden";
  PluginManager::hub();
  engine.frame();
  ServiceSettings::active = packaged;
  // This line must be present for the next check to mean anything: it shows that the key was taken
  // up, so its absence from the log is not just silence.
  EXPECT_TRUE(log.has("with its developer key"));
  EXPECT_FALSE(log.has("k3yThatMustStayHidden"));
}

}  // namespace
