// Composing the friends page and its row from the theme's widgets.
#include "content/pages/friends_pages.h"

#include "content/pages/social_widgets.h"
#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/services/friends_page.h"

namespace content {
namespace {

using eng::Object;
using eng::vec2;
using eng::vec4;
using namespace ui;

// The name ties registration to use: registerFriendRow files composeRow under it, and composeList
// hands the same name to the list. Changing one side alone would leave the list asking for a
// template that nobody registered.
constexpr const char* kRowTemplate = "FriendRow";
constexpr vec2 kPanelSize{940, 540};
constexpr vec2 kListSize{860, 372};  // the scroll view's window: four rows and a half, so it shows more
constexpr float kRowWidth = 840;     // px
constexpr float kRowGap = 8;         // px between rows
constexpr vec2 kRowButton{170, 60};
constexpr float kFooterY = -220;  // px from the panel's middle to its buttons' row

// Measured from the row's left edge, the check box spans 20 to 68 px, the badge 85 to 139, the
// name 156 to 456, RECEIVE 465 to 635 and SEND 651 to 821 of the 840. The name has just 9 px to
// spare, so widening anything means moving its neighbours too.
void composeRow(Object& root) {
  auto& widget = root.add<eng::ui::Widget>();
  widget.anchorMin = widget.anchorMax = {0.5f, 1};
  widget.pivot = {0.5f, 1};
  // The handler's row height includes the gap, so the row itself is 8 px shorter and neighbours
  // laid out at that height don't touch.
  const float height = FacebookFriendsHandler::kRowHeight - kRowGap;
  widget.size = {kRowWidth, height};
  auto& item = root.add<UserItem>();
  plate(root, "Plate", "row_plate", fill(), vec4(1, 1, 1, 0.9f)).slant = kSlant;

  item.checkBox = &checkBox(root, "Pick", {.anchor = {0, 0.5f}, .at = {44, 0}, .size = vec2(48)});
  Object& badge =
      plate(root, "Badge", "badge", {.anchor = {0, 0.5f}, .at = {112, 0}, .size = vec2(54)}, colour::kStats)
          .object();
  item.Initial = &label(badge, "Initial", "", fill(), TextKind::Heading, 30);
  auto& name =
      label(root, "Name", "", {.anchor = {0, 0.5f}, .at = {156, 0}, .size = {300, 50}, .pivot = {0, 0.5f}},
            TextKind::Heading, 30);
  name.style.align = eng::Align::Left;
  // A long name stays on one line, as a second one would run out of the row.
  name.style.wrap = false;
  item.Name = &name;

  auto& receive =
      serviceButton(root, "ReceiveBtn", "RECEIVE", {.anchor = {1, 0.5f}, .at = {-290, 2}, .size = kRowButton},
                    {.kind = ButtonKind::Action, .onClick = {&item, &UserItem::Receive}});
  auto& send =
      serviceButton(root, "SendBtn", "SEND", {.anchor = {1, 0.5f}, .at = {-104, 2}, .size = kRowButton},
                    {.kind = ButtonKind::Secondary, .onClick = {&item, &UserItem::Send}});
  // A fresh row has nothing to press: both buttons stay disabled until other code enables them for
  // this friend.
  receive.interactable = false;
  send.interactable = false;
  item.ReceiveButton = &receive;
  item.SendButton = &send;
}

/// The list in its scroll view; rows are cloned under its content.
void composeList(Object& panel) {
  // The scroll view and the list handler share the window object, while the rows go under its
  // child, which both of them point to.
  Object& window = group(panel, "FriendsList", {.at = {0, 28}, .size = kListSize});
  auto& scroll = window.add<eng::ui::ScrollView>();
  auto& list = window.add<FacebookFriendsHandler>();
  auto& content = window.addChild("Content").add<eng::ui::Widget>();
  // Anchored to both top corners with no extra width, the content is as wide as the window and
  // hangs from its top edge. Its height starts at 0 because there are no rows yet.
  content.anchorMin = {0, 1};
  content.anchorMax = {1, 1};
  content.pivot = {0.5f, 1};
  content.size = {0, 0};
  scroll.content = &content.object();
  scroll.horizontal = false;
  list.Content = &content.object();
  list.rowTemplate = kRowTemplate;
}

}  // namespace

void registerFriendRow(eng::Engine& engine) { engine.registerTemplate(kRowTemplate, composeRow); }

Object& friendsPage(Object& canvasObject) {
  Object& p = page(canvasObject, "FriendsPage");
  auto& friends = p.add<FacebookRequestFriendsHandler>();
  shade(p);
  Object& panel = servicePanel(p, "FRIENDS", kPanelSize, {0, -14});
  button(panel, "CloseBtn", {.anchor = {1, 1}, .at = {-6, 6}, .size = {80, 72}},
         {.icon = "icon_close", .onClick = {&friends, &FacebookRequestFriendsHandler::Close}});

  // The window is centred 28 px above the panel's middle, so its lower edge lies at -158. The ask
  // button's upper edge is at -178, which leaves 20 px between the list and the footer.
  composeList(panel);
  friends.status = &serviceLabel(panel, "Status", "", {.at = {0, 6}, .size = {760, 60}}, TextKind::Body, 28,
                                 colour::kMuted);
  friends.status->text.clear();

  // Before a login: why the list is empty, and the way in.
  Object& login = group(panel, "LoginState", fill());
  serviceLabel(login, "Why", "Sign in to see your friends", {.at = {0, 40}, .size = {760, 60}},
               TextKind::Body, 30);
  serviceButton(
      login, "FacebookLoginBtn", "SIGN IN WITH PROFILE", {.at = {0, -50}, .size = {420, 92}},
      {.kind = ButtonKind::Action, .onClick = {&friends, &FacebookRequestFriendsHandler::LoginButton}});
  // The handler gets the whole group, not the button, so that hiding it takes the explanation away
  // as well.
  friends.m_FacebookLoginButton = &login;

  // After it: select all, and ask the ones picked.
  Object& request = group(panel, "RequestState", fill());
  friends.SelectAll = &checkBox(request, "SelectAll", {.at = {-380, kFooterY}, .size = vec2(52)});
  auto& all =
      serviceLabel(request, "SelectAllLabel", "SELECT ALL",
                   {.at = {-340, kFooterY}, .size = {300, 50}, .pivot = {0, 0.5f}}, TextKind::Heading, 28);
  all.style.align = eng::Align::Left;
  // Select all and ask both start disabled, as no friends are listed yet.
  friends.SelectAll->interactable = false;
  auto& ask =
      serviceButton(request, "AskSelectedBtn", "ASK SELECTED", {.at = {250, kFooterY}, .size = {340, 84}},
                    {.kind = ButtonKind::Action,
                     .onClick = {&friends, &FacebookRequestFriendsHandler::AskSelected},
                     .keys = {eng::Key::Enter}});
  ask.interactable = false;
  friends.AskSelectedButton = &ask;
  friends.m_FacebookRequestButton = &request;
  // The page starts signed out: the login group is shown and this one hidden. The pointer stored
  // above covers the check box, its label and the ask button together, so one switch changes the
  // footer.
  request.setActive(false);
  return p;
}

}  // namespace content
