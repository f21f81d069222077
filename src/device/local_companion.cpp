// The companion's stand-in: answers queued for the main thread, share through the clipboard,
// links through the system's opener, and a record file for what a phone would schedule.
#include "device/local_companion.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "device/stored_file.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace device {
namespace {

// Shows messages, dialogs and pages through the presenter, and queues replies in a shared
// `Answers` that update() empties by messaging scene objects by name. Presenter callbacks hold
// that queue weakly, so one that fires after the companion is gone does nothing. Channels,
// notifications and the launcher icon live in a JSON record, written out whole by store() after
// each change. Call initialise() before anything that answers, since the object's name is taken
// when a dialog or page is shown.
constexpr std::string_view kStoreLink = "market://details?id=";

}  // namespace

/// Answers wait here until the next update hands them to their object.
struct LocalCompanion::Answers {
  struct Waiting {
    std::string object, name, text;
  };
  std::vector<Waiting> waiting;
  int dialog = 0;  // the dialog on screen; an answer from an older one is dropped
  // True at the start, so backPressed() has nothing to close before the first dialog.
  bool dialogAnswered = true;
};

// All three parts exist from the start, so the const readers can use at() even when no file was
// loaded.
struct LocalCompanion::Record {
  nlohmann::json json = {{"channels", nlohmann::json::object()},
                         {"notifications", nlohmann::json::object()},
                         {"launcherIcon", {{"hidden", false}}}};
};

LocalCompanion::LocalCompanion(LocalCompanionSetup setup)
    : setup_(std::move(setup)), answers_(std::make_shared<Answers>()), record_(std::make_unique<Record>()) {
  if (setup_.recordFile.empty()) return;
  const auto text = readWhole(setup_.recordFile);
  if (!text) return;
  // With exceptions off, bad JSON yields a discarded value, which is not an object.
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  // A record that can't be read only loses what a phone would have scheduled; begin afresh.
  if (parsed.is_object()) {
    // Parts are taken one by one: a file holding only "channels" keeps the default icon and no
    // notifications.
    for (const char* part : {"channels", "notifications", "launcherIcon"})
      if (parsed.contains(part) && parsed[part].is_object()) record_->json[part] = parsed[part];
  } else {
    spdlog::warn("{} can't be read; the companion begins a new one", setup_.recordFile);
  }
}

// Defined here because unique_ptr needs the full Record to delete it, and the header only declares
// it.
LocalCompanion::~LocalCompanion() = default;

void LocalCompanion::initialise(const std::string& answerObject) { answerObject_ = answerObject; }

void LocalCompanion::update(float) {
  // Taken out before the loop, since a handler may queue a new answer; that one waits for the next
  // update.
  auto due = std::move(answers_->waiting);
  answers_->waiting.clear();
  auto& world = eng::World::current();
  for (const auto& a : due) {
    eng::Object* target = world.find(a.object);
    if (!target) world.raise("the companion's answer " + a.name + " has no object named " + a.object);
    if (!target->sendMessage(a.name, {a.text})) world.raise(a.object + " doesn't answer " + a.name);
  }
}

void LocalCompanion::createNotificationChannel(const std::string& name, const std::string& description,
                                               const std::string& id) {
  record_->json["channels"][id] = {{"name", name}, {"description", description}};
  store();
}

bool LocalCompanion::isAppInstalled(const std::string& package) {
  return std::ranges::find(setup_.installedApps, package) != setup_.installedApps.end();
}

void LocalCompanion::showMessage(const std::string& text) {
  if (setup_.presenter) setup_.presenter->toast(text);
}

void LocalCompanion::showLoading(const std::string& title, const std::string& message) {
  if (setup_.presenter) setup_.presenter->showLoading(title, message);
}

void LocalCompanion::dismissLoading() {
  if (setup_.presenter) setup_.presenter->hideLoading();
}

// Copies the text whatever the package; only when that fails is the package name sent back as an
// answer.
void LocalCompanion::nativeShare(const std::string& package, const std::string& text) {
  if (setup_.clipboard && setup_.clipboard->setText(text)) {
    showMessage(notice::kShared);
    return;
  }
  answers_->waiting.push_back({answerObject_, answer::kShareAppNotFound, package});
}

void LocalCompanion::nativeIntentShare(const std::string& text) {
  const bool copied = setup_.clipboard && setup_.clipboard->setText(text);
  showMessage(copied ? notice::kShared : notice::kNothingToShareWith);
}

// Only remembers the page; showWebView() presents it.
void LocalCompanion::loadWebView(const std::string& address, const std::string& answerObject) {
  webViewAddress_ = address;
  webViewAnswerObject_ = answerObject;
}

void LocalCompanion::showWebView() {
  if (!setup_.presenter) return;
  std::weak_ptr<Answers> answers = answers_;
  // Chosen when the page is shown, so a later loadWebView() doesn't redirect the answers of a page
  // already open.
  std::string object = webViewAnswerObject_.empty() ? answerObject_ : webViewAnswerObject_;
  setup_.presenter->showWebView(webViewAddress_, [answers, object](std::string action) {
    if (auto a = answers.lock()) a->waiting.push_back({object, answer::kWebView, std::move(action)});
  });
}

void LocalCompanion::hideWebView() {
  if (setup_.presenter) setup_.presenter->hideWebView();
}

void LocalCompanion::showAlertDialog(const std::string& title, const std::string& message,
                                     const std::string& yes, const std::string& no, bool textField) {
  if (!setup_.presenter) return;
  const int dialog = ++answers_->dialog;
  answers_->dialogAnswered = false;
  std::weak_ptr<Answers> answers = answers_;
  std::string object = answerObject_;
  auto answered = [answers, object, dialog, textField](bool saidYes, std::string typed) {
    auto a = answers.lock();
    // If dialog 2 has replaced dialog 1, a late answer from 1 finds the number 2 and is dropped;
    // so is a second answer to the same dialog.
    if (!a || a->dialog != dialog || a->dialogAnswered) return;
    a->dialogAnswered = true;
    // Typed text goes out only on yes; a no from a text dialog is sent as a plain alert answer.
    if (textField && saidYes) {
      a->waiting.push_back({object, answer::kPromo, std::move(typed)});
    } else {
      a->waiting.push_back({object, answer::kAlert, saidYes ? "yes" : "no"});
    }
  };
  // This copy serves the back button and must be made before `answered` is moved away below.
  answerOpenDialog_ = answered;
  setup_.presenter->showDialog(
      {.title = title, .message = message, .yes = yes, .no = no, .textField = textField},
      std::move(answered));
}

// Back counts as "no" to an open dialog; false tells the caller there was none. A stored answer
// implies a presenter, so it isn't checked again.
bool LocalCompanion::backPressed() {
  if (answers_->dialogAnswered || !answerOpenDialog_) return false;
  setup_.presenter->hideDialog();
  answerOpenDialog_(false, "");
  return true;
}

void LocalCompanion::hideIcon(int hideDelay, int unhideDelay) {
  record_->json["launcherIcon"] = {{"hidden", true}, {"hideDelay", hideDelay}, {"unhideDelay", unhideDelay}};
  store();
}

void LocalCompanion::unHideIcon() {
  record_->json["launcherIcon"] = {{"hidden", false}};
  store();
}

// Only records the request: nothing here counts the delay down, and the entry stays until replaced
// or cancelled.
void LocalCompanion::setNotification(int id, std::int64_t delayMs, const std::string& title,
                                     const std::string& message, const std::string& largeIcon,
                                     const std::string& smallIcon, const std::string& bundleId,
                                     const std::string& channelId) {
  // The same id scheduled again replaces the earlier one, as one notification slot per id.
  record_->json["notifications"][std::to_string(id)] = {
      {"delayMs", delayMs},     {"title", title},       {"message", message},  {"largeIcon", largeIcon},
      {"smallIcon", smallIcon}, {"bundleId", bundleId}, {"channel", channelId}};
  store();
}

void LocalCompanion::cancelNotification(int id) {
  if (record_->json["notifications"].erase(std::to_string(id)) > 0) store();
}

bool LocalCompanion::openLink(const std::string& address) {
  std::string target = address;
  if (target.starts_with(kStoreLink)) {
    target = setup_.storePage.empty() ? "" : setup_.storePage + target.substr(kStoreLink.size());
  }
  if (target.empty()) {
    showMessage(notice::kNoAddress);
    return false;
  }
  if (setup_.opener && setup_.opener(target)) return true;
  showMessage(notice::kCantOpen + target);
  return false;
}

std::vector<int> LocalCompanion::scheduledNotifications() const {
  std::vector<int> ids;
  for (const auto& [key, _] : record_->json.at("notifications").items()) {
    int id = 0;
    const auto [end, fault] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key must be a number: "12" counts, "12a" doesn't.
    if (fault == std::errc{} && end == key.data() + key.size()) ids.push_back(id);
  }
  // Keys are kept in text order, where "10" comes before "9".
  std::ranges::sort(ids);
  return ids;
}

bool LocalCompanion::iconHidden() const { return record_->json.at("launcherIcon").value("hidden", false); }

// A failed write only warns; the record stays in memory and goes out whole with the next change.
void LocalCompanion::store() const {
  if (setup_.recordFile.empty()) return;
  if (!replaceWhole(setup_.recordFile, record_->json.dump(2)))
    spdlog::warn("the companion couldn't write {}", setup_.recordFile);
}

}  // namespace device
