// The companion's stand-in: answers that come once and later, share through the clipboard, links
// through the opener, and the record of what a phone would schedule.
#include <gtest/gtest.h>

#include "device/local_companion.h"
#include "engine/frame/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "tests/device/recording_presenter.h"
#include "tests/store/scratch_folder.h"

namespace {

using device::LocalCompanion;
using device::LocalCompanionSetup;
using devicetest::RecordingPresenter;
using Answer = std::pair<std::string, std::string>;

/// The answer object: keeps every answer it is sent, by name.
class AnswerLog : public eng::Behaviour {
 public:
  // Entries stay in arrival order, so comparing the whole vector checks the message name, its
  // text, the order and the number of answers at once.
  std::vector<Answer> got;
  void alert(std::string s) { got.emplace_back("AlertCallback", s); }
  void promo(std::string s) { got.emplace_back("PromoCallback", s); }
  void webView(std::string s) { got.emplace_back("WebViewCallback", s); }
  void notFound(std::string s) { got.emplace_back("OnShareAppNotFound", s); }
  static inline const eng::Messages<AnswerLog> messages{{"AlertCallback", &AnswerLog::alert},
                                                        {"PromoCallback", &AnswerLog::promo},
                                                        {"WebViewCallback", &AnswerLog::webView},
                                                        {"OnShareAppNotFound", &AnswerLog::notFound}};
};

/// A clipboard that refuses, as one does where there is nothing to paste into.
class RefusingClipboard : public device::Clipboard {
 public:
  // Returning false is what sends nativeShare down its app-not-found path.
  bool setText(const std::string&) override { return false; }
  std::optional<std::string> text() const override { return std::nullopt; }
};

// A fresh engine, presenter and clipboard are built for each test. Member order matters: answers
// is created out of engine, so engine has to be declared first. Fatal faults let the
// missing-object test catch an eng::Fault.
struct CompanionTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  std::shared_ptr<device::MemoryClipboard> clipboard = std::make_shared<device::MemoryClipboard>();
  // Filled by the opener that setup() builds. That lambda captures this, so a companion must not
  // outlive the fixture; the tests keep theirs as locals or temporaries.
  std::vector<std::string> opened;
  // The object's name has to match the one make() passes to initialise, or the answers would not
  // reach this log.
  AnswerLog& answers = engine.create("PluginManager").add<AnswerLog>();

  LocalCompanionSetup setup() {
    return {.presenter = presenter, .clipboard = clipboard, .opener = [this](const std::string& a) {
              opened.push_back(a);
              return true;
            }};
  }
  // The setup comes in by value, so a test can change a field of setup() first, then either move
  // it in or keep it to build another companion from the same settings.
  std::unique_ptr<LocalCompanion> make(LocalCompanionSetup s) {
    auto c = std::make_unique<LocalCompanion>(std::move(s));
    c->initialise("PluginManager");
    return c;
  }
};

TEST_F(CompanionTest, ADialogsAnswerArrivesOnceAndOnlyOnTheNextUpdate) {
  auto companion = make(setup());
  companion->showAlertDialog("Scree Rider", "Quit?", "Yes", "No", false);
  ASSERT_TRUE(presenter->dialog);
  EXPECT_EQ(presenter->dialog->message, "Quit?");
  EXPECT_FALSE(presenter->dialog->textField);

  // Both presses come before any update, so the log must still be empty afterwards. The second
  // update then shows that the one answer is not sent again.
  presenter->answerDialog(true, "");
  presenter->answerDialog(false, "");  // a second press of the closing dialog
  EXPECT_TRUE(answers.got.empty());
  companion->update(eng::Time::kFrame);
  companion->update(eng::Time::kFrame);
  EXPECT_EQ(answers.got, (std::vector<Answer>{{"AlertCallback", "yes"}}));
}

// A back press returns true only while a dialog is open. It closes the dialog at once, but the
// "no" still waits for the next update like a pressed button.
TEST_F(CompanionTest, TheBackKeyClosesAnOpenDialogAsItsOtherButtonAndOnlyThen) {
  auto companion = make(setup());
  EXPECT_FALSE(companion->backPressed()) << "no dialog: the game has the key";
  companion->showAlertDialog("Scree Rider", "Quit?", "Yes", "No", false);
  EXPECT_TRUE(companion->backPressed());
  EXPECT_FALSE(presenter->dialog);
  EXPECT_FALSE(companion->backPressed());
  companion->update(eng::Time::kFrame);
  EXPECT_EQ(answers.got, (std::vector<Answer>{{"AlertCallback", "no"}}));
}

TEST_F(CompanionTest, AnOlderDialogsButtonIsNotTheAnswerOfTheNewOne) {
  auto companion = make(setup());
  companion->showAlertDialog("Scree Rider", "Share?", "Share", "Cancel", false);
  // A copy is needed because the next showAlertDialog overwrites presenter->answerDialog.
  auto older = presenter->answerDialog;
  companion->showAlertDialog("Scree Rider", "Enter PromoCode", "Apply", "Cancel", true);
  // The first dialog had no text field, so if this late press counted, an AlertCallback "yes"
  // would stand in the log beside the promo code.
  older(true, "");
  presenter->answerDialog(true, "SCREE50");
  companion->update(eng::Time::kFrame);
  EXPECT_EQ(answers.got, (std::vector<Answer>{{"PromoCallback", "SCREE50"}}));

  // Cancelling a dialog with a text field answers as a plain one does: AlertCallback with "no",
  // and the typed text is dropped. The log still holds SCREE50 from above, hence back().
  companion->showAlertDialog("Scree Rider", "Enter PromoCode", "Apply", "Cancel", true);
  presenter->answerDialog(false, "typed but cancelled");
  companion->update(eng::Time::kFrame);
  EXPECT_EQ(answers.got.back(), (Answer{"AlertCallback", "no"}));
}

TEST_F(CompanionTest, AnAnswerForAMissingObjectIsAFaultThatNamesIt) {
  auto companion = make(setup());
  // A second initialise replaces the name set in make(), and the engine holds no object called
  // NoSuchHub.
  companion->initialise("NoSuchHub");
  companion->showAlertDialog("Scree Rider", "Quit?", "Yes", "No", false);
  presenter->answerDialog(true, "");
  try {
    // The answer is looked up and delivered here, so the fault surfaces from update and not from
    // the button press.
    companion->update(eng::Time::kFrame);
    FAIL() << "no fault";
  } catch (const eng::Fault& f) {
    EXPECT_NE(std::string(f.what()).find("NoSuchHub"), std::string::npos) << f.what();
  }
}

TEST_F(CompanionTest, SharePutsTheTextOnTheClipboardAndSaysSo) {
  auto companion = make(setup());
  companion->nativeShare("com.whatsapp", "Ride with me");
  EXPECT_EQ(clipboard->text(), "Ride with me");
  companion->nativeIntentShare("https://store.example/scree");
  EXPECT_EQ(clipboard->text(), "https://store.example/scree");
  EXPECT_EQ(presenter->toasts, (std::vector<std::string>{device::notice::kShared, device::notice::kShared}));
  // An update is run first because a queued answer would only show up then; a share that worked
  // sends none.
  companion->update(eng::Time::kFrame);
  EXPECT_TRUE(answers.got.empty());
}

TEST_F(CompanionTest, ShareWithNowhereToPutItAnswersThatTheAppIsMissing) {
  auto s = setup();
  // The clipboard is swapped before make(), which takes the setup over.
  s.clipboard = std::make_shared<RefusingClipboard>();
  auto companion = make(std::move(s));
  companion->nativeShare("com.facebook.katana", "Ride with me");
  companion->update(eng::Time::kFrame);
  EXPECT_EQ(answers.got, (std::vector<Answer>{{"OnShareAppNotFound", "com.facebook.katana"}}));
}

TEST_F(CompanionTest, LinksGoToTheSystemsOpenerOrSayThatNoAddressIsSet) {
  // An empty opens or toast means that nothing of that kind may happen in the row.
  struct Case {
    std::string storePage, link, opens, toast;
  };
  const std::vector<Case> cases = {
      {"", "https://pellam.example/more", "https://pellam.example/more", ""},
      {"https://store.example/app?id=", "market://details?id=com.pellam.screerider",
       "https://store.example/app?id=com.pellam.screerider", ""},
      {"", "market://details?id=com.pellam.screerider", "", device::notice::kNoAddress},
      {"https://store.example/app?id=", "", "", device::notice::kNoAddress},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // The rows share one fixture, so what the previous row recorded has to go first.
    opened.clear();
    presenter->toasts.clear();
    auto s = setup();
    s.storePage = c.storePage;
    // This companion is gone at the end of the statement, so the link must be opened or the notice
    // shown inside openLink, with no update in between.
    make(std::move(s))->openLink(c.link);
    EXPECT_EQ(opened, c.opens.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opens});
    EXPECT_EQ(presenter->toasts,
              c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
  }

  auto s = setup();
  // An opener that reports failure leads to the kCantOpen notice followed by the address. The
  // toast of the last row is still recorded, hence back().
  s.opener = [](const std::string&) { return false; };
  make(std::move(s))->openLink("https://pellam.example/more");
  EXPECT_EQ(presenter->toasts.back(), std::string(device::notice::kCantOpen) + "https://pellam.example/more");
}

TEST_F(CompanionTest, TheExitPagesActionsGoToItsOwnAnswerObject) {
  auto companion = make(setup());
  companion->loadWebView("https://pellam.example/exit", "PluginManager");
  EXPECT_FALSE(presenter->webView);  // prepared, not shown
  companion->showWebView();
  ASSERT_TRUE(presenter->webView);
  EXPECT_EQ(*presenter->webView, "https://pellam.example/exit");
  // Unlike a dialog, the page may act more than once: both actions are kept and arrive in order on
  // the same update.
  presenter->actInWebView("rateit");
  presenter->actInWebView("no");
  companion->update(eng::Time::kFrame);
  EXPECT_EQ(answers.got, (std::vector<Answer>{{"WebViewCallback", "rateit"}, {"WebViewCallback", "no"}}));
  companion->hideWebView();
  EXPECT_FALSE(presenter->webView);
}

TEST_F(CompanionTest, NotificationsAndTheIconAreRecordedNotShownAndKeptForTheNextRun) {
  storetest::ScratchFolder folder;
  auto s = setup();
  s.recordFile = folder.file("companion.json");
  {
    // The setup is copied, since two more companions are made from it below. The inner block
    // destroys this one, so the reopened companion can know only what recordFile holds.
    auto companion = make(s);
    companion->createNotificationChannel("channel name", "channel_description", "channel_id");
    // Ids 1001, 1002 and 1003 get one, two and three times 86'400'000 as their second argument.
    // Cancelling the middle one shows that the others stay and keep their order.
    for (int id : {1001, 1002, 1003})
      companion->setNotification(id, 86'400'000LL * (id - 1000), "Scree Rider", "Come back", "large", "small",
                                 "com.pellam.screerider", "channel_id");
    companion->cancelNotification(1002);
    companion->hideIcon(5, 60);
  }
  EXPECT_TRUE(presenter->toasts.empty());
  auto reopened = make(s);
  EXPECT_EQ(reopened->scheduledNotifications(), (std::vector<int>{1001, 1003}));
  EXPECT_TRUE(reopened->iconHidden());
  reopened->unHideIcon();
  // A third companion reads the record while reopened is still alive, so unHideIcon has to write
  // the file at once and not on destruction.
  EXPECT_FALSE(make(s)->iconHidden());
}

TEST_F(CompanionTest, InstalledAppsAreTheOnesItWasGiven) {
  auto s = setup();
  // An app counts as installed only if it is listed here; com.whatsapp is not, so it reads as
  // missing.
  s.installedApps = {"com.pellam.bmxrider"};
  auto companion = make(std::move(s));
  EXPECT_TRUE(companion->isAppInstalled("com.pellam.bmxrider"));
  EXPECT_FALSE(companion->isAppInstalled("com.whatsapp"));
}

}  // namespace
