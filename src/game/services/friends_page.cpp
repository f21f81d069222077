// The friends page's rules: its login state, the lists that come from the settings' addresses,
// the grouping of requests, the selection and the answers to requests.
#include "game/services/friends_page.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/services/back_stack.h"
#include "game/services/device_bridge.h"
#include "game/services/login_handler.h"
#include "game/services/plugin_manager.h"
#include "game/services/service_fetch.h"
#include "game/services/service_links.h"
#include "game/services/service_settings.h"
#include "game/services/service_words.h"

namespace {

// The two texts in an app request's data that DivideAppRequestByFriend sorts by. They are compared
// exactly, so "Ask" would match neither.
constexpr const char* kAsk = "ask";
constexpr const char* kGive = "give";

/// The address as the log may show it: without its query, which carries the token.
std::string forLog(const std::string& address) { return address.substr(0, address.find('?')); }

/// A web address carries the player's token, when one is set; a packaged file needs none.
std::string withToken(const std::string& address) {
  const std::string& token = ServiceSettings::active.AccessToken;
  // Without a token, or for a packaged file, the address goes out unchanged.
  if (token.empty() || !isWebAddress(address)) return address;
  // An address that already has a query gets the token as one more parameter: "list?page=2"
  // becomes "list?page=2&access_token=...", while plain "list" becomes "list?access_token=...".
  const char joint = address.find('?') == std::string::npos ? '?' : '&';
  return address + joint + "access_token=" + encodeForLink(token);
}

/// Sets whether a button takes taps, and shows so at once: a button redraws its state only on its
/// own events, so it is told that its hover is as it was.
void setInteractable(eng::ui::Button* button, bool on) {
  if (!button) return;
  button->interactable = on;
  button->hoverChanged(button->hovered());
}

/// The client's reason for a failure, which may repeat the whole address, with the token taken
/// out wherever it stands.
std::string redacted(std::string why) {
  const std::string& token = ServiceSettings::active.AccessToken;
  // An empty search text is found at every position, so without this return the loop below would
  // insert its replacement without end.
  if (token.empty()) return why;
  // A failure text can hold the token as withToken sent it or as the settings hold it, so both
  // forms are looked for.
  for (const std::string& secret : {encodeForLink(token), token}) {
    for (auto at = why.find(secret); at != std::string::npos; at = why.find(secret, at))
      why.replace(at, secret.size(), "(token)");
  }
  return why;
}

}  // namespace

void FacebookRequestFriendsHandler::onStart() {
  if (SelectAll) SelectAll->onValueChanged = {this, &FacebookRequestFriendsHandler::selectAllChanged};
  // A player whose type is already FACEBOOK is logged in again without a tap. The lists are
  // started by OnAuthenticated, not by the type, so the page still needs that event.
  if (LoginHandler* login = LoginHandler::Instance.get();
      login && login->getAuthenticatedType() == LoginHandler::LoginType::FACEBOOK)
    login->Login(LoginHandler::LoginType::FACEBOOK);
}

void FacebookRequestFriendsHandler::onEnable() {
  LoginHandler::Authenticated.subscribe(*this, &FacebookRequestFriendsHandler::OnAuthenticated);
  LoginHandler::AuthenticateFailed.subscribe(*this, &FacebookRequestFriendsHandler::OnAuthenticateFailed);
  LoginHandler::LoadName.subscribe(*this, &FacebookRequestFriendsHandler::LoadName);
  // The entry holds this page by a bare pointer, so onDisable must close it again.
  backEntry_.open([this] { Close(); });
}

// Undoes onEnable step by step, so a subscription added there needs its partner here. request_ is
// left alone: a list asked for before the page was hidden can still arrive.
void FacebookRequestFriendsHandler::onDisable() {
  LoginHandler::Authenticated.unsubscribe(*this, &FacebookRequestFriendsHandler::OnAuthenticated);
  LoginHandler::AuthenticateFailed.unsubscribe(*this, &FacebookRequestFriendsHandler::OnAuthenticateFailed);
  LoginHandler::LoadName.unsubscribe(*this, &FacebookRequestFriendsHandler::LoadName);
  backEntry_.close();
}

// With no openedFrom set, the page just hides itself.
void FacebookRequestFriendsHandler::Close() {
  object().setActive(false);
  if (eng::Object* from = openedFrom.get()) from->setActive(true);
}

void FacebookRequestFriendsHandler::LoginButton() {
  if (LoginHandler* login = LoginHandler::Instance.get()) login->Login(LoginHandler::LoginType::FACEBOOK);
}

// Starts the loading chain: GetAllAppRequests, gotRequests, GetGameAuthenticatedAllFriends,
// gotFriends. Each step begins when the one before has been answered.
void FacebookRequestFriendsHandler::OnAuthenticated() {
  if (eng::Object* b = m_FacebookLoginButton.get()) b->setActive(false);
  if (eng::Object* b = m_FacebookRequestButton.get()) b->setActive(true);
  GetAllAppRequests();
}

void FacebookRequestFriendsHandler::OnAuthenticateFailed() {
  if (eng::Object* b = m_FacebookLoginButton.get()) b->setActive(false);
}

void FacebookRequestFriendsHandler::LoadName(std::string name) {
  spdlog::info("friends: signed in as {}", name);
}

void FacebookRequestFriendsHandler::say(const std::string& english) {
  // An empty text clears the line and is not looked up as a phrase.
  if (eng::ui::Text* t = status.get()) t->text = english.empty() ? std::string() : inPlayersLanguage(english);
}

void FacebookRequestFriendsHandler::fetch(const std::string& address,
                                          void (FacebookRequestFriendsHandler::*got)(const eng::HttpReply&)) {
  // The reply may come after the page is gone, so the callback holds a reference it can test
  // instead of `this`.
  eng::Ref<FacebookRequestFriendsHandler> self = this;
  // The page holds one request at a time; the next fetch replaces the handle, and gotRequests does
  // so from inside the earlier request's own callback. `got` is called for a failed reply too, so
  // it must test reply.ok itself. The callback keeps the address as it was before withToken, which
  // is the one the log line uses.
  request_ = ServiceFetch::get(withToken(address), [self, got, address](const eng::HttpReply& reply) {
    if (!reply.ok) spdlog::warn("friends: {} failed: {}", forLog(address), redacted(reply.error));
    if (FacebookRequestFriendsHandler* page = self.get()) (page->*got)(reply);
  });
}

void FacebookRequestFriendsHandler::GetAllAppRequests() {
  say("Loading Friends");
  fetch(ServiceSettings::active.AppRequestsURL, &FacebookRequestFriendsHandler::gotRequests);
}

void FacebookRequestFriendsHandler::gotRequests(const eng::HttpReply& reply) {
  // Without the requests the friends still show, with nothing to answer.
  if (auto read = reply.ok ? appRequestsFromJson(reply.text()) : std::nullopt) {
    // appRequests has to be filled first, because DivideAppRequestByFriend reads it and takes no
    // argument. After a failed or unreadable reply the earlier requests and groups stay as they
    // were.
    appRequests = std::move(*read);
    DivideAppRequestByFriend();
  } else if (reply.ok) {
    // Only a reply that arrived but didn't parse is logged here; fetch has already logged a failed
    // one.
    spdlog::warn("friends: the requests at {} can't be read", forLog(ServiceSettings::active.AppRequestsURL));
  }
  // This runs whatever became of the requests, and only after the grouping, because each row looks
  // up its sender's group once, when it is built.
  GetGameAuthenticatedAllFriends();
}

void FacebookRequestFriendsHandler::GetGameAuthenticatedAllFriends() {
  fetch(ServiceSettings::active.FriendsURL, &FacebookRequestFriendsHandler::gotFriends);
}

void FacebookRequestFriendsHandler::gotFriends(const eng::HttpReply& reply) {
  // A failed reply and an unreadable one both end as no value, and so show the player the same
  // message.
  auto read = reply.ok ? friendsFromJson(reply.text()) : std::nullopt;
  if (!read) {
    if (reply.ok)
      spdlog::warn("friends: the list at {} can't be read", forLog(ServiceSettings::active.FriendsURL));
    return say("Friends Can Not Be Loaded");
  }
  // The empty text takes "Loading Friends" away once there are rows to show.
  say(read->data.empty() ? "No Friends Yet" : "");
  // The page's own list grows with each reply, while the event carries only the friends just read,
  // so the listener adds rows for those alone. The entries are copied because the event still
  // needs them.
  facebookFriends.data.insert(facebookFriends.data.end(), read->data.begin(), read->data.end());
  OnFacebookFriendsLoaded.raise(*read);
}

void FacebookRequestFriendsHandler::DivideAppRequestByFriend() {
  for (const AppRequest& r : appRequests.data) {
    // The group is made at the sender's first request. Three requests from sender "7" with the
    // data "ask", "give" and "" end as one group with one entry in each list; any other data is
    // put in no list.
    AppRequestsAskGet& group = AppRequestsByFriend[r.from.id];
    if (r.data.empty())
      group.empty.push_back(r);
    else if (r.data == kAsk)
      group.asks.push_back(r);
    else if (r.data == kGive)
      group.gives.push_back(r);
  }
}

void FacebookRequestFriendsHandler::SelectFriend(const std::string& userId, bool selected) {
  if (selected) {
    // The order of selection is kept, and switching off an id that isn't held changes nothing.
    selectedFriends.push_back(userId);
  } else if (auto it = std::ranges::find(selectedFriends, userId); it != selectedFriends.end()) {
    selectedFriends.erase(it);
  }
}

// Works through the rows' check boxes and doesn't touch selectedFriends; that list follows through
// UserItem::checked when a box reports its change. Rows added later aren't switched by this call.
void FacebookRequestFriendsHandler::selectAllChanged(bool on) {
  const FacebookFriendsHandler* list = FacebookFriendsHandler::Instance.get();
  const eng::Object* content = list ? list->Content.get() : nullptr;
  if (!content) return;
  for (const auto& row : content->children())
    if (UserItem* item = row->get<UserItem>(); item && item->checkBox) item->checkBox->setIsOn(on);
}

void FacebookRequestFriendsHandler::AskSelected() {
  if (selectedFriends.empty())
    return PluginManager::ShowToast(inPlayersLanguage("Please Select At Least One Friend"));
  // The ask goes to the network where there is one; on this machine it stays here.
  PluginManager::ShowToast(inPlayersLanguage("Request Sent"));
}

// Only the request's id is known here, not its sender, so all groups are searched. `id` must not
// refer into one of these lists: erasing moves the elements while `same` still compares with it.
// UserItem::answer passes ids from its own copy for that reason. A group left without requests
// stays in the map.
void FacebookRequestFriendsHandler::DeleteRequest(const std::string& id) {
  const auto same = [&](const AppRequest& r) { return r.id == id; };
  std::erase_if(appRequests.data, same);
  for (auto& [sender, group] : AppRequestsByFriend) {
    std::erase_if(group.asks, same);
    std::erase_if(group.gives, same);
    std::erase_if(group.empty, same);
  }
}

void FacebookFriendsHandler::onEnable() {
  FacebookRequestFriendsHandler::OnFacebookFriendsLoaded.subscribe(
      *this, &FacebookFriendsHandler::OnFacebookFriendsLoaded);
}

void FacebookFriendsHandler::onDisable() {
  FacebookRequestFriendsHandler::OnFacebookFriendsLoaded.unsubscribe(
      *this, &FacebookFriendsHandler::OnFacebookFriendsLoaded);
}

void FacebookFriendsHandler::OnFacebookFriendsLoaded(const ::FacebookFriends& facebookFriends) {
  eng::Object* content = Content.get();
  FacebookRequestFriendsHandler* page = FacebookRequestFriendsHandler::Instance.get();
  // An empty list returns before the controls are switched on, since there would be nobody to
  // select.
  if (!content || facebookFriends.data.empty()) return;
  if (page) {
    if (page->SelectAll) page->SelectAll->interactable = true;
    setInteractable(page->AskSelectedButton.get(), true);
  }
  for (const User& user : facebookFriends.data) {
    eng::Object& row = eng::engine().instantiate(rowTemplate, content);
    // Counted after the new row is in, so rows from an earlier list push this one down. The third
    // row gets y = -(3 - 1) * 84 = -168, and the container becomes 3 * 84 = 252 high.
    const auto rows = static_cast<float>(content->children().size());
    row.setLocalPosition({0, -(rows - 1) * kRowHeight, 0});
    row.setLocalScale(eng::vec3(1));
    if (auto* widget = content->get<eng::ui::Widget>()) widget->size.y = rows * kRowHeight;
    // The index is the friend's place in this list, not in the page's whole list, and a repeated
    // id gets the place of its first entry. The search can't fail, as `user` comes from the same
    // list.
    const auto at =
        std::ranges::find_if(facebookFriends.data, [&](const User& u) { return u.id == user.id; });
    // Stays null for a friend who sent nothing. The lookup uses find, because indexing the map
    // would create an empty group for each such friend.
    const AppRequestsAskGet* requests = nullptr;
    if (page)
      if (auto group = page->AppRequestsByFriend.find(user.id); group != page->AppRequestsByFriend.end())
        requests = &group->second;
    if (UserItem* item = row.get<UserItem>())
      item->show(user, static_cast<int>(at - facebookFriends.data.begin()), requests);
  }
}

void UserItem::onCreate() {
  if (checkBox) checkBox->onValueChanged = {this, &UserItem::checked};
}

void UserItem::show(const User& user, int index, const AppRequestsAskGet* requests) {
  itemIndex = index;
  userID = user.id;
  if (Name) Name->text = user.name;
  if (Initial) Initial->text = user.name.empty() ? std::string("?") : user.name.substr(0, 1);
  // Buttons are only switched on here, so a row without requests keeps the state its template gave
  // them.
  if (!requests) return;
  // The buttons mirror the requests: an ask is answered by sending, a gift by receiving. Requests
  // with empty data enable neither.
  if (!requests->asks.empty()) setInteractable(SendButton.get(), true);
  if (!requests->gives.empty()) setInteractable(ReceiveButton.get(), true);
}

void UserItem::checked(bool on) {
  if (FacebookRequestFriendsHandler* page = FacebookRequestFriendsHandler::Instance.get())
    page->SelectFriend(userID, on);
}

void UserItem::answer(std::vector<AppRequest> AppRequestsAskGet::*which, eng::ui::Button* button,
                      const char* english) {
  // The button goes off before anything is looked up, so it also ends up off when the page or the
  // group is missing.
  setInteractable(button, false);
  FacebookRequestFriendsHandler* page = FacebookRequestFriendsHandler::Instance.get();
  if (!page) return;
  auto group = page->AppRequestsByFriend.find(userID);
  if (group == page->AppRequestsByFriend.end()) return;
  const auto answered = group->second.*which;  // a copy: each delete changes the list
  for (const AppRequest& r : answered) {
    spdlog::info("friends: request {} answered", r.id);
    page->DeleteRequest(r.id);
  }
  // The toast is shown only if at least one request was really taken off the list.
  if (!answered.empty()) PluginManager::ShowToast(inPlayersLanguage(english));
}

void UserItem::Receive() { answer(&AppRequestsAskGet::gives, ReceiveButton.get(), "Gift Received"); }

void UserItem::Send() { answer(&AppRequestsAskGet::asks, SendButton.get(), "Gift Sent"); }
