// The friends page: FacebookRequestFriendsHandler shows the login or the request button, keeps
// the player's app requests grouped by sender and the friends picked for an ask;
// FacebookFriendsHandler fills the list with one UserItem row a friend.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "game/services/back_stack.h"
#include "game/services/social_records.h"

namespace eng {
class HttpRequest;
struct HttpReply;
namespace ui {
class Button;
class Text;
class Toggle;
}  // namespace ui
}  // namespace eng

class FacebookRequestFriendsHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<FacebookRequestFriendsHandler> Instance;
  /// A friend list has come.
  static inline eng::Event<const FacebookFriends&> OnFacebookFriendsLoaded;

  eng::Ref<eng::Object> m_FacebookLoginButton, m_FacebookRequestButton;
  eng::Ref<eng::ui::Toggle> SelectAll;
  eng::Ref<eng::ui::Button> AskSelectedButton;
  /// The page it was opened from, shown again when it closes.
  eng::Ref<eng::Object> openedFrom;
  /// What the page says while its lists load, or when they can't.
  eng::Ref<eng::ui::Text> status;

  ::AppRequests appRequests;                                     // the requests the player received
  ::FacebookFriends facebookFriends;                             // every friend listed so far
  std::map<std::string, AppRequestsAskGet> AppRequestsByFriend;  // by sender id
  std::vector<std::string> selectedFriends;

  void LoginButton();
  void OnAuthenticated();
  void OnAuthenticateFailed();
  void LoadName(std::string name);

  /// Adds the requests held in appRequests to their senders' groups; groups are never cleared.
  void DivideAppRequestByFriend();
  void AskSelected();
  /// The lists at the addresses of the settings, requests first so that the rows know them.
  void GetAllAppRequests();
  void GetGameAuthenticatedAllFriends();
  /// Forgets a request that has been answered, here and in its sender's group.
  void DeleteRequest(const std::string& id);
  /// A row's box: on appends its friend, off removes the first entry of it.
  void SelectFriend(const std::string& userId, bool selected);
  /// Closes the page, and shows the one it was opened from.
  void Close();

 protected:
  void onCreate() override { Instance = this; }
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void fetch(const std::string& address, void (FacebookRequestFriendsHandler::*got)(const eng::HttpReply&));
  void gotRequests(const eng::HttpReply& reply);
  void gotFriends(const eng::HttpReply& reply);
  void say(const std::string& english);
  void selectAllChanged(bool on);

  std::shared_ptr<eng::HttpRequest> request_;
  BackEntry backEntry_;
};

class FacebookFriendsHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<FacebookFriendsHandler> Instance;
  static constexpr float kRowHeight = 84;  // px, a row and the gap under it

  eng::Ref<eng::Object> Content;  // the rows' container, inside the scroll view
  std::string rowTemplate;        // a template whose root carries a UserItem

  void OnFacebookFriendsLoaded(const ::FacebookFriends& facebookFriends);

 protected:
  void onCreate() override { Instance = this; }
  void onEnable() override;
  void onDisable() override;
};

class UserItem : public eng::Behaviour {
 public:
  eng::Ref<eng::ui::Text> Name;
  eng::Ref<eng::ui::Text> Initial;  // stands for the friend's picture
  std::string userID;
  int itemIndex = 0;
  eng::Ref<eng::ui::Toggle> checkBox;
  eng::Ref<eng::ui::Button> ReceiveButton, SendButton;

  /// Takes the gifts this friend sent.
  void Receive();
  /// Gives what this friend asked for.
  void Send();
  /// Shows the friend and which of the two buttons the friend's requests allow.
  void show(const User& user, int index, const AppRequestsAskGet* requests);

 protected:
  void onCreate() override;

 private:
  void checked(bool on);
  void answer(std::vector<AppRequest> AppRequestsAskGet::*which, eng::ui::Button* button,
              const char* english);
};
