// Composing "Login".
#include "content/scenes/login.h"

#include "content/assets_folder.h"
#include "content/pages/friends_pages.h"
#include "content/pages/social_widgets.h"
#include "content/scenes/kept_services.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/localisation/language_table.h"
#include "game/localisation/service_language.h"
#include "game/names/scene_names.h"
#include "game/services/friends_page.h"
#include "game/services/language_selection.h"
#include "game/services/login_page.h"

namespace content {
namespace {

using eng::Object;
using eng::vec2;
using eng::vec4;
using namespace ui;

// Sized for two agreement rows of 84 px at y 34 and -62. They span 76 to -8 and -20 to -104 about
// the panel's middle, inside its 130 px each way, with 12 px between them.
constexpr vec2 kPanelSize{760, 260};
constexpr float kPanelY = 30;  // px above the screen's middle
constexpr vec2 kRowSize{700, 84};
constexpr vec2 kLoginButton{400, 100};
// The buttons' top edge is at -140 and the panel's bottom edge at -100, which leaves 40 px between
// them. Moving or resizing the panel eats into this.
constexpr float kLoginButtonsY = -190;  // px from the screen's middle
// Five rows of two for the ten languages, with the board's title, fit the 720 px screen.
constexpr vec2 kLanguageButton{300, 64};
constexpr float kLanguageGap = 16;  // px between the board's buttons
// The first cell of the table row that holds the names. It has to match exactly, or the board gets
// no buttons.
constexpr const char* kLanguageNameKey = "LanguageName";

/// One agreement: its box, its words, and the button that opens its page.
eng::ui::Toggle& agreement(Object& panel, std::string name, std::string_view words, float y,
                           eng::Callback<> read) {
  Object& row = group(panel, std::move(name), {.at = {0, y}, .size = kRowSize});
  plate(row, "Plate", "row_plate", fill(), vec4(1, 1, 1, 0.9f)).slant = kSlant;
  // The box spans 22 to 74 px from the row's left edge. The words start at 92 and end at 512, and
  // the READ button starts at 539, so longer words have little room to grow.
  auto& box = checkBox(row, "Box", {.anchor = {0, 0.5f}, .at = {48, 0}, .size = vec2(52)});
  auto& text = serviceLabel(row, "Words", words,
                            {.anchor = {0, 0.5f}, .at = {92, 0}, .size = {420, 56}, .pivot = {0, 0.5f}},
                            TextKind::Body, 28);
  text.style.align = eng::Align::Left;
  serviceButton(row, "ReadBtn", "READ", {.anchor = {1, 0.5f}, .at = {-86, 3}, .size = {150, 64}},
                {.kind = ButtonKind::Secondary, .onClick = std::move(read)});
  return box;
}

/// Each language's own name for itself, a column of the services' table.
std::vector<std::string> languageNames(const std::string& table) {
  // The first matching row with at least one name wins. Its key cell is dropped, so table column 1
  // becomes index 0, the number that ChooseLanguage later receives.
  for (const std::string& row : tableRows(table)) {
    auto cells = tableCells(row);
    if (cells.size() > 1 && cells[0] == kLanguageNameKey) return {cells.begin() + 1, cells.end()};
  }
  return {};
}

/// The board of languages, one button a column of the services' table, the chosen one lit.
LanguageSelection& languageBoard(Object& canvasObject, LoginSceneCalls& calls) {
  Object& p = page(canvasObject, "LanguageSelection");
  auto& board = p.add<LanguageSelection>();
  shade(p);
  const std::vector<std::string> languages = languageNames(serviceLanguageTable());
  const int count = static_cast<int>(languages.size());
  // Rounds up, so that an odd last language gets a row of its own: 9 and 10 languages both give 5
  // rows.
  const int rows = (count + 1) / 2;
  // Five rows of 64 + 16 px and 130 px for the title and margins make 530 px.
  const float height = static_cast<float>(rows) * (kLanguageButton.y + kLanguageGap) + 130;
  Object& panel =
      servicePanel(p, "LANGUAGE", {2 * kLanguageButton.x + 3 * kLanguageGap + 40, height}, {0, 0});
  // Takes back the 130 px added to the panel's height, and sits 20 px low to leave the title its
  // room.
  Object& buttons =
      group(panel, "Board", {.at = {0, -20}, .size = {2 * kLanguageButton.x + kLanguageGap, height - 130}});
  board.Board = &buttons;
  // The plates below start with the same picture as normaltx, so an unlit button looks the same
  // before and after the board changes its picture.
  board.normaltx = pictureTexture("button_secondary");
  board.hilighttx = pictureTexture("button_action");
  for (int i = 0; i < count; ++i) {
    // Two a row, top to bottom.
    const int row = i / 2;
    // Columns stand at -158 and 158, which leaves exactly the 16 px gap between buttons 300 px
    // wide.
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (kLanguageButton.x + kLanguageGap) / 2;
    // Centres the rows about the group's middle: with five, row 0 is at 160, row 2 at 0 and row 4
    // at -160.
    const float y =
        (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * (kLanguageButton.y + kLanguageGap);
    auto& face = plate(buttons, "Language" + std::to_string(i), "button_secondary",
                       {.at = {x, y}, .size = kLanguageButton});
    face.slant = kSlant;
    // The button is a child stretched over the whole plate: anchors from 0 to 1 with no size of
    // its own. The picture stays on the plate and the press on the child.
    auto& press = face.object().addChild("Press").add<eng::ui::Button>();
    press.anchorMin = vec2(0);
    press.anchorMax = vec2(1);
    press.size = vec2(0);
    press.slant = kSlant;
    // `i` is captured by value, since each button must keep its own number after the loop ends.
    // `calls` is captured by reference and has to outlive the buttons; it sits on the login page
    // of the same scene.
    press.onClick = {&calls, [&calls, i] { calls.ChooseLanguage(i); }};
    auto& name = label(face.object(), "Name", "", {.at = {0, 3}, .size = kLanguageButton - vec2(30, 24)},
                       TextKind::Heading, 32, colour::kText);
    name.style.shadow = {0, 2};
    // Set as plain text, with no label key, because each language shows its own name whichever
    // language is chosen.
    name.text = languages[static_cast<size_t>(i)];
  }
  button(panel, "CloseBtn", {.anchor = {1, 1}, .at = {-6, 6}, .size = {80, 72}},
         {.icon = "icon_close", .onClick = {&board, &LanguageSelection::OnCloseClick}});
  return board;
}

// Returned switched off, for LoginSceneCalls to show through its Loading pointer. The backdrop
// takes taps, so the page beneath can't be pressed while it is up.
Object& loadingOverlay(Object& canvasObject) {
  Object& l = group(canvasObject, "Loading", fill());
  plate(l, "Backdrop", "rounded", fill(-8), colour::kInk).raycastTarget = true;
  label(l, "Words", "loading", {.size = {600, 80}}, TextKind::Title, 56, colour::kAction);
  l.setActive(false);
  return l;
}

// LoginSceneCalls is added before the widgets because their callbacks point to it. In return it is
// given pointers to the check boxes, the friends page, the language board and the loading overlay
// as each is made.
void compose(eng::Engine& e) {
  composeKeptServices(e);
  // This scene has no 3D world, so the camera just clears the screen to a plain colour behind the
  // canvas.
  auto& cam = e.create("Main Camera").add<eng::Camera>();
  cam.clear = eng::Camera::Clear::Colour;
  cam.clearColour = colour::kInk;

  Object& root = canvas(e, "LoginCanvas", 0);
  auto& rays =
      picture(root, "Sunburst", "sunburst", {.at = {0, 60}, .size = vec2(1100)}, vec4(1, 1, 1, 0.22f));
  rays.blend = eng::Blend::Additive;

  Object& loginPage = group(root, "LoginPage", fill());
  auto& calls = loginPage.add<LoginSceneCalls>();
  label(loginPage, "GameTitle", "gametitle", {.anchor = {0.5f, 1}, .at = {0, -70}, .size = {700, 90}},
        TextKind::Title, 76, colour::kAction);

  Object& panel = servicePanel(loginPage, "SIGN IN", kPanelSize, {0, kPanelY});
  calls.privacyPolicyCheckbox = &agreement(panel, "PrivacyPolicy", "I accept the privacy policy", 34,
                                           {&calls, &LoginSceneCalls::PrivacyPolicy});
  calls.userAgreementCheckbox = &agreement(panel, "UserAgreement", "I accept the user agreement", -62,
                                           {&calls, &LoginSceneCalls::UserAgreements});

  // The two login buttons are 400 px wide and stand 216 px either side of the middle, 32 px apart.
  // This one goes to the Facebook handler, whatever its label says.
  serviceButton(loginPage, "ProfileBtn", "SIGN IN WITH PROFILE",
                {.at = {-216, kLoginButtonsY}, .size = kLoginButton},
                {.kind = ButtonKind::Secondary, .onClick = {&calls, &LoginSceneCalls::Facebook}});
  serviceButton(
      loginPage, "GuestBtn", "PLAY AS GUEST", {.at = {216, kLoginButtonsY}, .size = kLoginButton},
      {.kind = ButtonKind::Action, .onClick = {&calls, &LoginSceneCalls::Guest}, .keys = {eng::Key::Enter}});

  button(loginPage, "BackBtn", {.anchor = {0, 1}, .at = {74, -58}, .size = {96, 84}},
         {.icon = "icon_back", .onClick = {&calls, &LoginSceneCalls::BackToMenu}});
  serviceButton(
      loginPage, "LanguageBtn", "LANGUAGE", {.anchor = {1, 1}, .at = {-150, -58}, .size = {250, 80}},
      {.kind = ButtonKind::Secondary, .onClick = {&calls, &LoginSceneCalls::OnLanguageSelectionClick}});
  // Hangs below the language button at the same right margin: that one ends 98 px from the top and
  // this one starts at 110.
  serviceButton(loginPage, "FriendsBtn", "FRIENDS", {.anchor = {1, 1}, .at = {-150, -150}, .size = {250, 80}},
                {.kind = ButtonKind::Secondary, .onClick = {&calls, &LoginSceneCalls::OpenFriends}});

  // Anchored to the bottom edge, unlike the login buttons, which are placed from the middle. On a
  // 720 px high screen its top is 94 px up and theirs end at 120, so a lower screen closes the 26
  // px gap.
  serviceButton(loginPage, "LeaderboardsBtn", "LEADERBOARDS",
                {.anchor = {0.5f, 0}, .at = {-216, 56}, .size = {330, 76}},
                {.kind = ButtonKind::Secondary, .onClick = {&calls, &LoginSceneCalls::Leaderboards}});
  serviceButton(loginPage, "AchievementsBtn", "ACHIEVEMENTS",
                {.anchor = {0.5f, 0}, .at = {216, 56}, .size = {330, 76}},
                {.kind = ButtonKind::Secondary, .onClick = {&calls, &LoginSceneCalls::Achievements}});

  // The friends page, the board and the overlay hang from the canvas root, not from the login
  // page, so switching that page off leaves them as they are.
  calls.friendsPage = &friendsPage(root);
  calls.LanguageSelection = &languageBoard(root, calls);
  calls.Loading = &loadingOverlay(root);
}

}  // namespace

// Nothing is built here: compose runs when the scene is loaded, and composes the friends page as
// part of it.
void registerLogin(eng::Engine& engine) {
  registerFriendRow(engine);
  engine.registerScene(std::string(names::kSceneLogin), compose);
}

}  // namespace content
