// The login scene: the agreements come first, a guest or a profile login leads on to the next
// scene, a failure says so and leads on too, and the back key and the language board work there.
#include "game/services/login_page.h"

#include <gtest/gtest.h>

#include "content/scenes/login.h"
#include "device/local_companion.h"
#include "engine/frame/engine.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/localisation/service_language.h"
#include "game/names/scene_names.h"
#include "game/services/back_stack.h"
#include "game/services/device_bridge.h"
#include "game/services/login_handler.h"
#include "game/services/plugin_manager.h"
#include "game/services/service_settings.h"
#include "game/services/social_network_handler.h"
#include "tests/game/log_capture.h"

namespace {

using Type = LoginHandler::LoginType;
// Works the login scene through its own toggles and buttons and checks where that leads: the
// scene's name, the stored preferences, and the toasts, which are read back from the captured log.
// The next scene is registered empty, since arriving there by name is all a test needs to see.
// Social logins are played by raising the handler's events directly, so no network takes part.
// ServiceSettings::active is static, so the test that changes it keeps a copy and puts it back.
constexpr int kToastGone = 4 * 60;  // frames: the device's notice has gone by then

// The log is declared after the engine and before the constructor's body runs, so it catches
// everything from the loading of the scene on. It is also destroyed first, which gives the earlier
// logger back before the engine goes.
struct LoginPageTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  gametest::LogCapture log;

  // Both lists are static and would carry entries over from an earlier test's engine, so they are
  // emptied before the scene fills them again.
  LoginPageTest() {
    Localization::TextReader::allLanguages.clear();
    LanguageHandler::observers.clear();
    content::registerLogin(engine);
    engine.registerScene(ServiceSettings::active.NextScene, [](eng::Engine&) {});
    open();
  }
  // Loads the login scene afresh, whichever scene was current. A failed assertion leaves only this
  // function, and the caller goes on.
  void open() {
    engine.loadScene(names::kSceneLogin);
    frames(3);
    ASSERT_EQ(engine.sceneName(), names::kSceneLogin);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
  void accept(const char* row, bool on) {
    engine.find(row)->find("Box/Check")->get<eng::ui::Toggle>()->setIsOn(on);
  }
  // With a child path the button is looked for below the named object, otherwise on the object
  // itself. The assertion stops a wrong name here, before it is followed as a null pointer.
  void click(const char* name, const char* child = nullptr) {
    eng::Object* o = engine.find(name);
    if (o && child) o = o->find(child);
    ASSERT_TRUE(o) << name;
    o->get<eng::ui::Button>()->click();
  }
  // Counts every toast since the test began, so a test that runs several cases has to compare the
  // count before and after. Each search starts one character past the last match, which ends the
  // loop at the last toast.
  int toasts() const {
    const std::string text = log.text();
    int n = 0;
    for (auto at = text.find("toast: "); at != std::string::npos; at = text.find("toast: ", at + 1)) ++n;
    return n;
  }
};

struct Case {
  const char* what;
  bool privacy, agreement, online;
  const char* button;
  const char* toast;  // the one toast, in the English of the services' table, or none
  bool leaves;        // the next scene loads
  int storedType;     // "login_page_authetication_type", -1 when absent
};

TEST_F(LoginPageTest, TheAgreementsComeFirstThenEachLoginLeadsOnOrSaysWhyNot) {
  const Case cases[] = {
      {"nothing accepted: the privacy policy is asked for first", false, false, true, "GuestBtn",
       "Please accept the privacy policy", false, -1},
      {"the policy alone", true, false, true, "ProfileBtn", "Please accept the user agreement", false, -1},
      {"a guest is in at once and nothing is stored", true, true, true, "GuestBtn", nullptr, true, -1},
      {"the profile signs in and is remembered", true, true, true, "ProfileBtn", nullptr, true, 1},
      {"the profile needs the network", true, true, false, "ProfileBtn", "Network Not Available", false, -1},
  };
  for (const Case& c : cases) {
    // The last two cases show why this is needed: the profile login stores 1, and without the
    // deletion the offline case after it would find that 1 and not -1.
    engine.prefs().deleteKey(LoginHandler::kAuthenticationType);
    PluginManager::Instance->isInternetAvailable = c.online;
    // A case that led on has left the login scene, so each case opens it again. This comes before
    // the count below, which keeps toasts from the opening out of the case's own.
    open();
    const int before = toasts();
    accept("PrivacyPolicy", c.privacy);
    accept("UserAgreement", c.agreement);
    click(c.button);
    frames(3);
    EXPECT_EQ(toasts() - before, c.toast ? 1 : 0) << c.what;
    if (c.toast) {
      // This looks through the whole log, earlier cases included. It still proves the case's own
      // toast, because the count above found one new toast and the three expected texts all
      // differ.
      EXPECT_TRUE(log.has(std::string("toast: ") + c.toast)) << c.what;
    }
    EXPECT_EQ(engine.sceneName(), c.leaves ? ServiceSettings::active.NextScene : names::kSceneLogin)
        << c.what;
    EXPECT_EQ(engine.prefs().getInt(LoginHandler::kAuthenticationType, -1), c.storedType) << c.what;
  }
  PluginManager::Instance->isInternetAvailable = true;
}

TEST_F(LoginPageTest, AGuestSeesTheLoadingScreenAndIsNamedGuest) {
  accept("PrivacyPolicy", true);
  accept("UserAgreement", true);
  click("GuestBtn");
  // No frame has run since the click, so the login scene is still there with its loading screen.
  EXPECT_TRUE(engine.find("Loading")) << "shown until the next scene is in";
  EXPECT_EQ(LoginHandler::Instance->getAuthenticatedType(), Type::GUEST);
  // A guest has a login type but doesn't count as authenticated, so callers have to ask for the
  // one they mean.
  EXPECT_FALSE(LoginHandler::Instance->isAuthenticated());
}

TEST_F(LoginPageTest, AFailedSocialLoginSaysSoAndStillLeadsOn) {
  // Neither agreement is accepted here: the failure leads on whatever the toggles say.
  FacebookHandler_Pellam::FacebookAuthenticateFailed.raise();
  frames(2);
  EXPECT_TRUE(log.has("toast: Sign-in failed"));
  EXPECT_EQ(engine.sceneName(), ServiceSettings::active.NextScene);
  EXPECT_EQ(engine.find("Loading"), nullptr);
}

TEST_F(LoginPageTest, SigningOutForgetsTheSocialLogin) {
  FacebookHandler_Pellam::FacebookAuthenticated.raise(Type::TWITTER);  // stored as the one it relays
  EXPECT_EQ(LoginHandler::Instance->getAuthenticatedType(), Type::FACEBOOK);
  // Stored by hand, so that signing out has both a login type and a player name to remove.
  engine.prefs().setString(LoginHandler::kPlayerName, "Rider");
  LoginHandler::Instance->SignOut();
  EXPECT_FALSE(engine.prefs().hasKey(LoginHandler::kAuthenticationType));
  EXPECT_FALSE(engine.prefs().hasKey(LoginHandler::kPlayerName));
}

TEST_F(LoginPageTest, AnAgreementsPageOpensOnlyFromAWebAddress) {
  const ServiceSettings packaged = ServiceSettings::active;
  for (const char* address : {"", "file:///etc/passwd", "asset:config/BaseData.json"}) {
    ServiceSettings::active.PrivacyPolicyURL = address;
    // None of the three is a web address: one is empty, one names a file and one an asset. Each
    // must end in the notice.
    click("PrivacyPolicy", "ReadBtn");
    frames(1);
    eng::Object* notice = engine.find("NativeToast");
    ASSERT_TRUE(notice) << address;
    EXPECT_EQ(notice->find("Message")->get<eng::ui::Text>()->text, device::notice::kNoAddress) << address;
    // The notice is found by name, so one still showing from the last address would pass for the
    // next one's.
    frames(kToastGone);
    ASSERT_FALSE(engine.find("NativeToast")) << "each address gets its own notice";
  }
  ServiceSettings::active = packaged;
}

TEST_F(LoginPageTest, TheBackKeyClosesTheLanguageBoardThenLeadsToTheMenu) {
  StackManager& stack = *PellamLibHandler_Pellam::Instance->StackManager;
  click("LanguageBtn");
  ASSERT_TRUE(engine.find("LanguageSelection"));
  click("Language2", "Press");
  EXPECT_EQ(LanguageHandler::currentLanguageIndex(), 2);
  EXPECT_EQ(engine.find("GuestBtn")->find("Label")->get<eng::ui::Text>()->text, "JOUER EN INVITÉ");
  // The board opened last, so its entry is the newest and runs first. Picking a language left that
  // entry in place, and only the second press reaches the page's own, which leads to the menu.
  EXPECT_TRUE(stack.runNewest());
  frames(1);
  EXPECT_FALSE(engine.find("LanguageSelection"));
  EXPECT_EQ(engine.sceneName(), names::kSceneLogin);
  EXPECT_TRUE(stack.runNewest());
  frames(2);
  EXPECT_EQ(engine.sceneName(), names::kSceneMainMenu);
}

}  // namespace
