// Composing the main menu's frame, pop-ups, settings and exit page from the theme's widgets.
#include "content/pages/menu_pages.h"

#include <string>

#include "content/assets_folder.h"
#include "content/pages/social_widgets.h"
#include "content/ui/canvas_orders.h"
#include "content/ui/mute_buttons.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localisation/language_panel.h"
#include "game/localisation/language_table.h"
#include "game/menus/exit_game_page.h"
#include "game/menus/language_choice.h"
#include "game/menus/menu_popups.h"
#include "game/menus/menu_tarnwick.h"
#include "game/names/scene_names.h"
#include "game/progress/coins_status.h"
#include "game/services/plugin_manager.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;
using eng::vec2;
using eng::vec4;
using namespace ui;

constexpr vec2 kIconButton{96, 80};
constexpr vec2 kSideButton{300, 70};
constexpr vec2 kCloseButton{80, 72};
constexpr vec2 kPopupButton{320, 86};
constexpr vec2 kQuestionPanel{600, 310};
constexpr vec2 kLanguageItem{250, 58};
constexpr float kLanguageGap = 12;  // px between the list's items
constexpr int kLanguageRows = 5;
constexpr int kLanguages = 2 * kLanguageRows;  // the columns of the language table
constexpr float kArrowClosed = 270;            // degrees, as the list turns it when it closes
/// The row of the services' table that holds each language's own name.
constexpr const char* kLanguageNameKey = "LanguageName";

/// A close button in a panel's top right corner.
eng::ui::Button& closeButton(Object& panel, eng::Callback<> onClick) {
  return button(panel, "CloseBtn", {.anchor = {1, 1}, .at = {-8, 8}, .size = kCloseButton},
                {.icon = "icon_close", .onClick = std::move(onClick)});
}

/// A pop-up's page: the shade that keeps every tap from the menu behind it, and its panel.
Object& popupPage(Object& canvasObject, std::string name) {
  Object& o = page(canvasObject, std::move(name));
  shade(o);
  return o;
}

/// A text of a panel's body, wrapped within it.
eng::ui::Text& bodyText(Object& panel, std::string_view key, vec2 size, float y) {
  return label(panel, "Words", key, {.at = {0, y}, .size = size}, TextKind::Body, 34);
}

eng::ui::Button& sideButton(Object& frame, std::string name, vec2 anchor, vec2 at, std::string icon,
                            std::string key, eng::Callback<> onClick) {
  return button(frame, std::move(name), {.anchor = anchor, .at = at, .size = kSideButton},
                {.icon = std::move(icon), .labelKey = std::move(key), .onClick = std::move(onClick)});
}

struct Frame {
  Menu_Tarnwick& menu;
  eng::ui::Button& shareBtn;  // opens the share pop-up, composed after the frame
};

/// The frame over the 3D menu. Its top parts drop in from above (the free-coins button sixth, as
/// the menu expects), the bottom ones rise from below.
Frame frame(Object& canvasObject, AllMenuController_Tarnwick& hub, MenuPages& made) {
  Object& o = group(canvasObject, "MainMenuPage", fill());
  auto& menu = o.add<Menu_Tarnwick>();
  made.menu = &menu;

  Object& settings = button(o, "SettingsBtn", {.anchor = {0, 1}, .at = {64, -52}, .size = kIconButton},
                            {.icon = "icon_gear", .onClick = {&menu, &Menu_Tarnwick::OpenSettings}})
                         .object();
  auto& coins = coinCounter(o, "Coins", menuWallet());
  coins.object().add<CoinsStatus>();
  Object& bonus = sideButton(o, "DailyBonusBtn", {1, 1}, {-172, -128}, "icon_gift", "dailybonus",
                             {&menu,
                              [&menu] {
                                if (Object* page = menu.DailyBonusPage.get()) page->setActive(true);
                              }})
                      .object();
  auto& challenge =
      sideButton(o, "DailyChallengeBtn", {1, 1}, {-172, -206}, "icon_calendar", "dailychallenge", {});
  made.dailyChallengeBtn = &challenge;
  auto& shareBtn = button(o, "ShareBtn", {.anchor = {0, 1}, .at = {64, -142}, .size = kIconButton},
                          {.icon = "icon_share"});
  Object& share = shareBtn.object();
  Object& freeCoins = sideButton(o, "FreeCoinsBtn", {1, 1}, {-172, -284}, "icon_video", "freecoins",
                                 {&hub, &AllMenuController_Tarnwick::ShowFreeCoinsPage})
                          .object();
  auto& rewards = sideButton(o, "DailyRewardsBtn", {1, 1}, {-172, -362}, "coin", "dailyrewards", {});
  made.dailyRewardsBtn = &rewards;
  menu.objectsType1 = {&settings, &coins.object(), &bonus,           &challenge.object(),
                       &share,    &freeCoins,      &rewards.object()};
  static_assert(Menu_Tarnwick::kFreeCoinsButton == 5);

  Object& achievements = sideButton(o, "AchievementsBtn", {0, 0}, {170, 52}, "icon_trophy", "achievements",
                                    {&menu, &Menu_Tarnwick::showAchivs})
                             .object();
  Object& leaderboards = sideButton(o, "LeaderboardsBtn", {0, 0}, {484, 52}, "icon_podium", "leaderboards",
                                    {&menu, &Menu_Tarnwick::showLBs})
                             .object();
  Object& moreGames = button(o, "MoreGamesBtn", {.anchor = {1, 0}, .at = {-392, 52}, .size = kIconButton},
                             {.icon = "icon_more_games", .onClick = {&menu, &Menu_Tarnwick::MoreGames}})
                          .object();
  Object& rate = button(o, "RateBtn", {.anchor = {1, 0}, .at = {-286, 52}, .size = kIconButton},
                        {.icon = "star",
                         .onClick = {&hub,
                                     [&hub] {
                                       if (Object* page = hub.rateScriptRef.get()) page->setActive(true);
                                     }}})
                     .object();
  // The login is offered, never forced: one button leads to it.
  Object& signIn =
      serviceButton(o, "SignInBtn", "SIGN IN", {.anchor = {1, 0}, .at = {-134, 52}, .size = {200, 70}},
                    {.kind = ButtonKind::Secondary,
                     .onClick = {&menu,
                                 [&menu] {
                                   menu.SignInOrOut();
                                   eng::engine().loadScene(names::kSceneLogin);
                                 }}})
          .object();
  menu.objectsType2 = {&achievements, &leaderboards, &moreGames, &rate, &signIn};

  hub.objectsType1 = {&settings, &share, &coins.object()};
  hub.objectsType2 = {&achievements, &leaderboards};
  hub.objectsType3 = {&moreGames, &rate, &signIn};
  return {menu, shareBtn};
}

/// Each language's own name for itself ("DEUTSCH"), in the columns' order of both tables.
std::vector<std::string> ownNames() {
  for (const std::string& row : tableRows(serviceLanguageTable())) {
    auto cells = tableCells(row);
    if (cells.size() > 1 && cells[0] == kLanguageNameKey) return {cells.begin() + 1, cells.end()};
  }
  return {};
}

/// One item of the language list: the table's name of its language (child 0), which the list
/// keys it by and which stays unseen, its tick (child 1), and the language's own name.
Object& languageItem(Object& list, languagePanel& panel, int i, const std::string& ownName) {
  const int column = i / kLanguageRows, row = i % kLanguageRows;
  const float x = (column == 0 ? -1.0f : 1.0f) * (kLanguageItem.x + kLanguageGap) / 2;
  const float y = (static_cast<float>(kLanguageRows - 1) / 2 - static_cast<float>(row)) *
                  (kLanguageItem.y + kLanguageGap);
  auto& face =
      plate(list, "Language" + std::to_string(i), "button_secondary", {.at = {x, y}, .size = kLanguageItem});
  face.slant = kSlant;
  Object& item = face.object();
  const Place words{.at = {-14, 3}, .size = kLanguageItem - vec2(80, 20)};
  label(item, "Name", "", words, TextKind::Heading, 28, vec4(0));
  picture(item, "Tick", "icon_tick", {.anchor = {1, 0.5f}, .at = {-30, 3}, .size = vec2(34)},
          colour::kAction);
  label(item, "OwnName", "", words, TextKind::Heading, 28).text = ownName;
  auto& press = tapArea(item, "Press", fill(), {&panel, [&panel, &item] { chooseLanguage(panel, item); }});
  press.slant = kSlant;
  item.setActive(false);  // the list shows as many as the table has languages
  return item;
}

/// The language drop-down: the table's name of the language (child 0, unseen, as the list keeps
/// it), its arrow (child 1), and the chosen language's own name.
Object& dropDown(Object& panel, languagePanel& languages) {
  auto& face = plate(panel, "LanguageDrop", "button_secondary", {.at = {140, 50}, .size = {280, 70}});
  face.slant = kSlant;
  Object& o = face.object();
  const Place words{.at = {-20, 4}, .size = {200, 50}};
  label(o, "Current", "", words, TextKind::Heading, 30, vec4(0));
  picture(o, "Arrow", "icon_next", {.anchor = {1, 0.5f}, .at = {-34, 4}, .size = vec2(30)})
      .object()
      .setLocalRotation(eng::euler(0, 0, kArrowClosed));
  serviceLabel(o, "OwnName", kLanguageNameKey, words, TextKind::Heading, 30);
  tapArea(o, "Press", fill(), {&languages, &languagePanel::langSelectionScreen}).slant = kSlant;
  return o;
}

/// The settings page: the language drop-down and the two mute buttons.
Settings_Tarnwick& settingsPage(Object& canvasObject, Menu_Tarnwick& menu) {
  Object& o = popupPage(canvasObject, "SettingsPage");
  auto& settings = o.add<Settings_Tarnwick>();
  settings.menuScriptRef = &menu;
  Object& panel = framedPanel(o, "settings", {620, 300}, 10);
  closeButton(panel, {&settings, &Settings_Tarnwick::OpenMenu});

  auto& languages = o.add<languagePanel>();
  label(panel, "LanguageCaption", "language",
        {.anchor = {0, 0.5f}, .at = {40, 50}, .size = {230, 50}, .pivot = {0, 0.5f}}, TextKind::Heading, 30)
      .style.align = eng::Align::Left;
  languages.mainLanguage = &dropDown(panel, languages);

  label(panel, "SoundCaption", "sound",
        {.anchor = {0, 0.5f}, .at = {40, -64}, .size = {230, 50}, .pivot = {0, 0.5f}}, TextKind::Heading, 30)
      .style.align = eng::Align::Left;
  muteButtons(panel, {.at = {70, -64}, .size = {110, 80}}, {.at = {210, -64}, .size = {110, 80}});

  // The list opens over the panel, below the drop-down.
  const float listHeight = kLanguageRows * (kLanguageItem.y + kLanguageGap) + 40;
  Object& list = group(o, "LanguageList",
                       {.at = {0, -40}, .size = {2 * kLanguageItem.x + 3 * kLanguageGap + 40, listHeight}});
  plate(list, "Shadow", "shadow", fill(-32), vec4(1, 1, 1, 0.8f));
  plate(list, "Plate", "panel", fill()).raycastTarget = true;
  languages.langParentObj = &list;
  std::vector<std::string> names = ownNames();
  names.resize(kLanguages);
  for (int i = 0; i < kLanguages; ++i)
    languages.languageList.emplace_back(&languageItem(list, languages, i, names[static_cast<size_t>(i)]));

  settings.objectsType3 = {&panel};
  return settings;
}

/// A pop-up of one question: its panel, a text, a main button and a close button.
template <class Popup>
void question(Popup& popup, std::string_view title, std::string_view words, const char* icon,
              const char* action, eng::Callback<> onAction, eng::Callback<> onClose) {
  Object& o = popup.object();
  Object& panel = framedPanel(o, title, kQuestionPanel, 20);
  bodyText(panel, words, {kQuestionPanel.x - 80, 120}, 40);
  Object& close = closeButton(panel, std::move(onClose)).object();
  Object& main = button(panel, "MainBtn", {.anchor = {0.5f, 0}, .at = {0, 70}, .size = kPopupButton},
                        {.kind = ButtonKind::Action,
                         .icon = icon,
                         .labelKey = action,
                         .onClick = std::move(onAction),
                         .keys = {Key::Enter}})
                     .object();
  popup.objectsType1 = {&panel};
  popup.objectsType2 = {&main, &close};
}

eng::Callback<> closing(MenuPopup& popup) { return {&popup, &MenuPopup::Close}; }

template <class Popup>
Popup& popup(Object& canvasObject, const char* name, Menu_Tarnwick& menu) {
  Object& o = popupPage(canvasObject, name);
  auto& p = o.template add<Popup>();
  p.menuScriptRef = &menu;
  return p;
}

ExitGamePage& exitPage(Object& canvasObject) {
  Object& o = popupPage(canvasObject, "ExitGamePage");
  auto& exit = o.add<ExitGamePage>();
  Object& panel = framedPanel(o, "exitgame", kQuestionPanel, -50);
  bodyText(panel, "exitquestion", {kQuestionPanel.x - 80, 120}, 40);
  button(panel, "StayBtn", {.anchor = {0.5f, 0}, .at = {140, 70}, .size = {260, 86}},
         {.kind = ButtonKind::Action,
          .icon = "icon_play",
          .labelKey = "stay",
          .onClick = {&exit, &ExitGamePage::cancleQuit},
          .keys = {Key::Enter}});
  button(panel, "LeaveBtn", {.anchor = {0.5f, 0}, .at = {-140, 70}, .size = {220, 86}},
         {.icon = "icon_exit", .labelKey = "leave", .onClick = {&exit, &ExitGamePage::onExitPage}});
  // Above the question, the promoted game's picture, a link to its store page.
  Object& promotion = group(o, "Promotion", {.at = {0, 250}, .size = {400, 160}});
  plate(promotion, "Frame", "frame", fill(-6), colour::kAction);
  auto& picture = plate(promotion, "Picture", "rounded", fill());
  picture.type = eng::ui::Image::Type::Simple;
  exit.exitTexture = &picture;
  tapArea(promotion, "Link", fill(), {&exit, &ExitGamePage::openExitgameURL});
  exit.promotion = &promotion;
  return exit;
}

}  // namespace

MenuPages composeMenuPages(eng::Engine& e, AllMenuController_Tarnwick& hub) {
  MenuPages made;
  Object& frameCanvas = canvas(e, "MainMenuCanvas", canvas_order::kMenuFrame);
  const Frame shown = frame(frameCanvas, hub, made);
  Menu_Tarnwick& menu = shown.menu;

  Object& pops = canvas(e, "MenuPopups", canvas_order::kMenuPopups);
  auto& settings = settingsPage(pops, menu);
  menu.settingsRef = &settings;
  made.settings = &settings;

  auto& share = popup<Share_TW>(pops, "SharePage", menu);
  question(share, "share", "sharetext", "icon_share", "share", {&share, &Share_TW::ShareUs},
           {&share, &Share_TW::OpenMenu});
  made.share = &share;
  shown.shareBtn.onClick = {&share, &Share_TW::Open};

  auto& like = popup<LikeUs_TW>(pops, "LikeUsPage", menu);
  question(like, "likeus", "liketext", "star", "like",
           {&like,
            [&like] {
              like.LikeUs();
              like.OpenMenu();
            }},
           {&like, &LikeUs_TW::OpenMenu});

  auto& profile = popup<Profile_TW>(pops, "ProfilePage", menu);
  question(profile, "profile", "profiletext", "icon_profile", "signin",
           {&profile, [] { eng::engine().loadScene(names::kSceneLogin); }}, closing(profile));

  auto& login = popup<logInPage_TW>(pops, "LoginPopup", menu);
  question(login, "signin", "logintext", "icon_profile", "signin",
           {&login, [] { eng::engine().loadScene(names::kSceneLogin); }}, closing(login));

  auto& more = popup<moreRacingGames_TW>(pops, "MoreGamesPage", menu);
  question(more, "moregames", "moregamestext", "icon_more_games", "moregames",
           {&more, [] { PluginManager::MoreGames(); }}, {&more, &moreRacingGames_TW::OpenMenu});

  made.exit = &exitPage(canvas(e, "ExitCanvas", canvas_order::kExit));

  made.views.share = {&share.object(), closing(share)};
  made.views.moreGames = {&more.object(), {&more, &moreRacingGames_TW::Close}};
  made.views.login = {&login.object(), closing(login)};
  made.views.profile = {&profile.object(), closing(profile)};
  made.views.settings = {&settings.object(), {&settings, &Settings_Tarnwick::OpenMenu}};
  hub.setViews(made.views);
  return made;
}

}  // namespace content
