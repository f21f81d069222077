// The friends page: after a login it lists the friends and their requests from the addresses of
// the settings (packaged by default), says so when a list can't be had, keeps the token out of the
// log, and answers the selection and the requests.
#include "game/services/friends_page.h"

#include <gtest/gtest.h>

#include "content/scenes/login.h"
#include "engine/frame/engine.h"
#include "engine/net/http.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/localisation/service_language.h"
#include "game/names/scene_names.h"
#include "game/services/service_fetch.h"
#include "game/services/service_settings.h"
#include "tests/game/log_capture.h"
#include "tests/net/loopback_server.h"

namespace {

// signIn() spreads this over 600 passes of 5 / 600 s, about 8 ms each, so a server that stays
// silent ends the wait and fails the checks after it, where an open wait would hang the run.
constexpr float kAnswerWait = 5;  // s at most for the loopback server's answers

// Plays the login scene against static state: the settings, the fetch hook, the loaded languages
// and their observers outlive a test, so the constructor sets what signIn() depends on and the
// destructor puts the settings and the hook back.
struct FriendsPageTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  gametest::LogCapture log;
  // A copy taken before a test can change the active settings; the token and addresses set for one
  // test would otherwise still be there in the next.
  const ServiceSettings packaged = ServiceSettings::active;

  // The hook has to be in place before signIn(), which watches engine.http() to learn when the
  // answers are in. The cleared languages and observers are leftovers of tests that ran earlier in
  // the same process.
  FriendsPageTest() {
    Localization::TextReader::allLanguages.clear();
    LanguageHandler::observers.clear();
    ServiceFetch::web = ServiceFetch::throughEngine();
    content::registerLogin(engine);
    // The builder is empty because the tests compare the scene's name and need nothing inside it.
    engine.registerScene(ServiceSettings::active.NextScene, [](eng::Engine&) {});
  }
  ~FriendsPageTest() override {
    ServiceSettings::active = packaged;
    // The destructor's body runs before the members are destroyed, so the hook is dropped while
    // the engine it goes through still exists.
    ServiceFetch::web = nullptr;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
  /// Opens the page from the login scene and signs in there, unless a login before this one is
  /// remembered, which signs in again by itself.
  FacebookRequestFriendsHandler& signIn() {
    engine.loadScene(names::kSceneLogin);
    frames(3);
    engine.find("FriendsBtn")->get<eng::ui::Button>()->click();
    frames(1);
    // With a remembered login this button is absent, as can happen from the second pass of the
    // replies loop on, and the page signs in without a click.
    if (eng::Object* login = engine.find("FacebookLoginBtn")) login->get<eng::ui::Button>()->click();
    for (int i = 0; i < 600; ++i) {
      frames(1);
      // An empty queue in the first frames may mean that no request has started yet, so the loop
      // can't end before i is 3, after its fourth frame.
      if (engine.http().inFlight() == 0 && i > 2) break;
      engine.http().awaitAnswer(kAnswerWait / 600);
    }
    frames(1);
    return *FacebookRequestFriendsHandler::Instance;
  }
  // Follows the order of the list's children, so rows()[n] is the nth friend shown; the pointers
  // belong to the scene and go stale when signIn() loads it again.
  std::vector<UserItem*> rows() {
    std::vector<UserItem*> all;
    for (const auto& row : engine.find("FriendsList")->find("Content")->children())
      all.push_back(row->get<UserItem>());
    return all;
  }
  std::string status() {
    return engine.find("FriendsPage")->find("Panel/Status")->get<eng::ui::Text>()->text;
  }
};

TEST_F(FriendsPageTest, WithThePackagedListsNothingLeavesTheMachineAndTheLoginPageStays) {
  FacebookRequestFriendsHandler& page = signIn();
  EXPECT_EQ(engine.sceneName(), names::kSceneLogin) << "a login on the friends page stays on it";
  EXPECT_FALSE(engine.find("LoginState"));
  EXPECT_TRUE(engine.find("RequestState"));
  // An assertion that stops the test, since the next lines index into the rows.
  ASSERT_EQ(rows().size(), 6u);
  EXPECT_EQ(rows()[1]->Name->text, "Tomas Reyes");
  EXPECT_EQ(rows()[1]->itemIndex, 1);
  EXPECT_TRUE(page.SelectAll->interactable);
  EXPECT_EQ(status(), "");
  page.Close();
  EXPECT_TRUE(engine.find("LoginPage")) << "the login page is back";
}

// One case of the replies loop. An empty serve picks the address that answers with noise; the
// three lists are compared in the order of the rows.
struct Reply {
  const char* what;
  std::function<void(nettest::LoopbackServer&)> serve;
  std::vector<std::string> names;           // the rows
  std::vector<std::string> giving, asking;  // rows whose Receive, and whose Send, can be pressed
  const char* status;
};

TEST_F(FriendsPageTest, AServerAddressIsAskedWithTheTokenWhichNeverReachesTheLog) {
  const std::string token = std::string(116, 'Q') + std::string(116, '7');  // one line of 232
  const Reply replies[] = {
      {"a good reply; ids that could break out of a link are left out, and a request's kind is exact",
       [](nettest::LoopbackServer& s) {
         // Evil's id holds a slash and a question mark and is dropped with its row, which leaves
         // Ana, Ben and Cy.
         s.serve("/friends", R"({"data": [{"name": "Ana", "id": "1"}, {"name": "Evil", "id": "../x?y=1"},
                                          {"name": "Ben", "id": "2"}, {"name": "Cy", "id": "3"}]})");
         // Request 71 is a "give" from friend 1, so Ana's Receive can be pressed; 72 is an "ask"
         // from friend 2, so Ben's Send can. Cy gets neither: "Ask" in 73 has the wrong case, and
         // the id "7 4" holds a space.
         s.serve("/requests", R"({"data": [{"id": "71", "data": "give", "from": {"id": "1"}},
                                           {"id": "72", "data": "ask", "from": {"id": "2"}},
                                           {"id": "73", "data": "Ask", "from": {"id": "3"}},
                                           {"id": "7 4", "data": "give", "from": {"id": "3"}}]})");
       },
       {"Ana", "Ben", "Cy"},
       {"Ana"},
       {"Ben"},
       ""},
      {"not found",
       [](nettest::LoopbackServer& s) { s.fail("/friends", 404); },
       {},
       {},
       {},
       "Friends can't be loaded right now"},
      {"a reply that is not JSON",
       [](nettest::LoopbackServer& s) { s.serve("/friends", "<html>"); },
       {},
       {},
       {},
       "Friends can't be loaded right now"},
      {"noise that is not HTTP", {}, {}, {}, {}, "Friends can't be loaded right now"},
  };
  for (const Reply& r : replies) {
    // A new server for each reply starts its count of hits from zero and serves nothing from the
    // reply before.
    nettest::LoopbackServer server;
    ServiceSettings::active.AccessToken = token;
    // The addresses have to be set before signIn(), which is what makes the page ask them.
    ServiceSettings::active.FriendsURL = r.serve ? server.url("/friends") : server.noiseUrl();
    ServiceSettings::active.AppRequestsURL = r.serve ? server.url("/requests") : server.noiseUrl();
    if (r.serve) r.serve(server);
    signIn();
    std::vector<std::string> names, giving, asking;
    for (UserItem* row : rows()) {
      names.push_back(row->Name->text);
      if (row->ReceiveButton->interactable) giving.push_back(row->Name->text);
      if (row->SendButton->interactable) asking.push_back(row->Name->text);
    }
    EXPECT_EQ(names, r.names) << r.what;
    EXPECT_EQ(giving, r.giving) << r.what;
    EXPECT_EQ(asking, r.asking) << r.what;
    EXPECT_EQ(status(), r.status) << r.what;
    if (r.serve) {
      // Exactly one hit also means that a failed answer isn't followed by a second try. The noise
      // case has no path to count.
      EXPECT_EQ(server.hits("/friends"), 1) << r.what;
    }
  }
  // The log belongs to the fixture, so these three checks cover all four replies together.
  EXPECT_TRUE(log.has("friends: http://127.0.0.1")) << "the failures are logged, by their address";
  // The first 40 characters are enough to look for: they catch a token that was cut short in the
  // log as well as a whole one.
  EXPECT_FALSE(log.has(token.substr(0, 40)));
  EXPECT_TRUE(log.has("access_token=(token)")) << "the client names the address it asked";
}

TEST_F(FriendsPageTest, SelectAllPicksEachFriendOnceAndTheRequestsAreAnswered) {
  FacebookRequestFriendsHandler& page = signIn();
  // Nothing is selected yet, so this asks no one and shows the toast instead.
  page.AskSelected();
  EXPECT_TRUE(log.has("toast: Please select at least one friend"));
  page.SelectAll->setIsOn(true);
  // The ids stand in the order of the rows and once each; a second entry would make the vectors
  // differ.
  EXPECT_EQ(page.selectedFriends,
            (std::vector<std::string>{"10021", "10022", "10023", "10024", "10025", "10026"}));
  page.SelectAll->setIsOn(false);
  EXPECT_TRUE(page.selectedFriends.empty());
  // A single row's box has to fill the selection as the page's toggle does, or the next call would
  // end in the same toast as the first.
  rows()[2]->checkBox->setIsOn(true);
  page.AskSelected();
  EXPECT_TRUE(log.has("toast: Request sent"));

  UserItem& maya = *rows()[0];
  ASSERT_TRUE(maya.ReceiveButton->interactable);
  EXPECT_EQ(maya.ReceiveButton->subtreeTint, eng::vec4(1)) << "shown as one to press";
  // Answering changes three places that must agree: the button, the gifts grouped under the
  // friend, and the page's flat list of requests.
  maya.Receive();
  EXPECT_FALSE(maya.ReceiveButton->interactable);
  EXPECT_NE(maya.ReceiveButton->subtreeTint, eng::vec4(1)) << "and at once as one that is done";
  EXPECT_TRUE(page.AppRequestsByFriend["10021"].gives.empty());
  EXPECT_TRUE(log.has("toast: Gift received"));
  EXPECT_EQ(page.appRequests.data.size(), 2u) << "the answered gift is forgotten, the others kept";
}

TEST_F(FriendsPageTest, GroupingTheSameRequestsTwiceListsThemTwice) {
  FacebookRequestFriendsHandler& page = signIn();
  const std::size_t gifts = page.AppRequestsByFriend["10024"].gives.size();
  // The grouping appends to what AppRequestsByFriend already holds: n gifts after the login become
  // 2n here. Code that groups a new list has to empty the map first, or old gifts are listed
  // again.
  page.DivideAppRequestByFriend();
  EXPECT_EQ(page.AppRequestsByFriend["10024"].gives.size(), 2 * gifts);
}

}  // namespace
