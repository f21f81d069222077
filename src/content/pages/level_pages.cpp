// Composing the level's pages from the theme's widgets.
#include "content/pages/level_pages.h"

#include "content/services/rate_popups.h"
#include "content/ui/canvas_orders.h"
#include "content/ui/mute_buttons.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/level/control_hints.h"
#include "game/level/game_controller.h"
#include "game/level/info_text.h"
#include "game/level/level_complete_page.h"
#include "game/level/level_fail_page.h"
#include "game/level/pause_page.h"
#include "game/level/resume_offer.h"
#include "game/level/skip_level_page.h"
#include "game/menus/back_nav_controller.h"
#include "game/progress/coins_status.h"
#include "game/services/rate_popups.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;
using eng::vec2;
using eng::vec4;
using namespace ui;

constexpr float kSunburstTurn = 40;  // s for a whole turn of the rays behind the stars
constexpr vec2 kButtonSize{120, 86};
constexpr vec2 kWideButton{300, 86};
// The complete page uses this height as it stands, because its panel reaches down to -185. The
// other pages have shorter panels and add 50 to 80 to bring their buttons up towards them.
constexpr float kButtonsY = -292;  // px below the screen's middle

/// A row of the complete page's summary: an icon, its name and a number that counts up.
eng::ui::Text& summaryRow(Object& panel, const char* name, const char* icon, const char* key, float y) {
  // The row returns its number's label, not its object, because the caller hands that label to the
  // hub to write into.
  Object& row = group(panel, name, {.at = {0, y}, .size = {500, 48}});
  plate(row, "Plate", "row_plate", fill()).slant = kSlant;
  picture(row, "Icon", icon, {.anchor = {0, 0.5f}, .at = {34, 0}, .size = vec2(30)}, colour::kStats);
  auto& words =
      label(row, "Name", key, {.anchor = {0, 0.5f}, .at = {62, 0}, .size = {250, 40}, .pivot = {0, 0.5f}},
            TextKind::Heading, 24);
  words.style.align = eng::Align::Left;
  // With the pivot on its right edge, the box keeps its end 24 px inside the row, and growing
  // numbers extend to the left.
  auto& value =
      label(row, "Value", "", {.anchor = {1, 0.5f}, .at = {-24, 0}, .size = {200, 40}, .pivot = {1, 0.5f}},
            TextKind::Number, 28);
  value.style.align = eng::Align::Right;
  value.text = "0";
  return value;
}

// Builds the page around its component, which is added first so that the buttons can bind their
// clicks to it. The summary's numbers go to the hub, while the stars, the badge, the coin counter
// and the main buttons go to the component. Later children draw over earlier ones, so the order of
// creation is also the order of depth: rays, slots and stars, panel, banner.
LevelComplte_Tarnwick& completePage(Object& pages, GameController& hub, Object& pauseBtn) {
  Object& o = page(pages, "LevelCompletePage");
  auto& complete = o.add<LevelComplte_Tarnwick>();
  complete.pauseBtn = &pauseBtn;

  auto& rays = picture(o, "Sunburst", "sunburst", {.at = {0, 210}, .size = vec2(620)}, vec4(1, 1, 1, 0.85f));
  rays.blend = eng::Blend::Additive;
  // One turn in 40 s is 9 degrees a second. Linear easing keeps the loop's seam from showing, and
  // ignoring the time scale keeps the rays turning while game time is slowed or stopped.
  eng::tween::rotateBy(rays.object(), {.z = -1,
                                       .time = kSunburstTurn,
                                       .ease = eng::Ease::Linear,
                                       .loop = eng::Loop::Repeat,
                                       .local = true,
                                       .ignoreTimeScale = true});

  // Star 1 is the middle one, so that a single star stands in the middle.
  struct StarPlace {
    const char* name;
    vec2 at;
    // The size the star's picture is made at, in px, before the enlargement that its slot is
    // fitted to.
    float size;
  };
  // The order matters beyond the layout: the loop below enlarges index 0 more than the others, and
  // the same index picks the place in Lv_stars.
  constexpr StarPlace kStars[3] = {
      {"Star1", {0, 262}, 120}, {"Star2", {-182, 232}, 110}, {"Star3", {182, 232}, 110}};
  for (int s = 0; s < 3; ++s) {
    const StarPlace& p = kStars[s];
    // The size the slot is fitted to. The middle star's 120 gives 180 and a slot of 162; a side
    // star's 110 gives 132 and a slot of about 119. A star enlarged by the same factor covers its
    // slot, while at its plain size the slot would show around it.
    const float shown = p.size * (s == 0 ? 1.5f : 1.2f);
    // The empty slot shows where a star wasn't earned, hidden behind one that was.
    picture(o, std::string(p.name) + "Slot", "star_slot", {.at = p.at, .size = vec2(shown * 0.9f)});
    // Made after its slot so that it draws on top of it.
    auto& star = picture(o, p.name, "star", {.at = p.at, .size = vec2(p.size)});
    complete.Lv_stars[static_cast<size_t>(s)] = &star.object();
  }

  Object& panel = group(o, "Panel", {.at = {0, -40}, .size = {560, 290}});
  // The negative inset lets the shadow reach 32 px past the panel on each side.
  plate(panel, "Shadow", "shadow", fill(-32), vec4(1, 1, 1, 0.8f));
  plate(panel, "Plate", "panel", fill());
  // The banner belongs to the page, not the panel, and is made after it. It spans 86 to 170 while
  // the panel's top is at 105, so it lies over the panel's upper edge.
  banner(o, "levelcomplete", {.at = {0, 128}, .size = {640, 84}});
  // Left empty here; the component writes its text through textToShow.
  auto& badge = label(panel, "Badge", "", {.anchor = {0.5f, 1}, .at = {0, -44}, .size = {480, 34}},
                      TextKind::Heading, 24, colour::kMuted);
  complete.textToShow = &badge;
  // The hub finds these by index, so the order must stay level score, bonus, total. The rows are
  // 48 px tall and 54 px apart, which leaves 6 px between them; a fourth would land on the reward
  // at -112.
  hub.summaryTxts[0] = &summaryRow(panel, "LevelScoreRow", "icon_flag", "levelscore", 52);
  hub.summaryTxts[1] = &summaryRow(panel, "BonusRow", "icon_plus", "bonus", -2);
  hub.summaryTxts[2] = &summaryRow(panel, "TotalScoreRow", "icon_stopwatch", "totalscore", -56);
  Object& reward = group(panel, "Reward", {.at = {-90, -112}, .size = {240, 56}});
  plate(reward, "Frame", "frame", fill(), colour::kAction).slant = kSlant;
  picture(reward, "Coin", "coin", {.at = {-70, 0}, .size = vec2(40)});
  auto& amount =
      label(reward, "Amount", "", {.at = {24, 0}, .size = {140, 44}}, TextKind::Number, 32, colour::kAction);
  // Read from the page's own constant, so that the text follows any change to the finish reward.
  amount.text = "+" + std::to_string(LevelComplte_Tarnwick::kFinishCoins);

  // A video pays 500 more.
  button(panel, "FreeCashBtn", {.at = {150, -112}, .size = {170, 62}},
         {.icon = "icon_video",
          .labelKey = "freecash",
          .onClick = {&complete, &LevelComplte_Tarnwick::FreeCash}});

  // The counter hangs from the screen's top right corner, away from the panel. CoinsStatus is
  // added to the counter's own object, and the page keeps that component, not the label.
  auto& wallet = coinCounter(o, "Coins", {.anchor = {1, 1}, .at = {-140, -44}, .size = {220, 56}});
  complete.CoinsUpdate = &wallet.object().add<CoinsStatus>();

  complete.HomeBtn = &button(o, "HomeBtn", {.at = {-270, kButtonsY}, .size = kButtonSize},
                             {.icon = "icon_home", .onClick = {&complete, &LevelComplte_Tarnwick::GoHome}})
                          .object();
  complete.RetryBtn = &button(o, "RetryBtn", {.at = {-130, kButtonsY}, .size = kButtonSize},
                              {.icon = "icon_replay", .onClick = {&complete, &LevelComplte_Tarnwick::Replay}})
                           .object();
  complete.NextBtn = &button(o, "NextBtn", {.at = {110, kButtonsY}, .size = kWideButton},
                             {.kind = ButtonKind::Action,
                              .icon = "icon_next",
                              .labelKey = "next",
                              .onClick = {&complete, &LevelComplte_Tarnwick::NextLevel},
                              .keys = {Key::Enter}})
                          .object();
  // This click goes to the hub, not to the page, because the rate panel is the hub's:
  // composeLevelPages stores it there.
  button(o, "RateBtn", {.anchor = {0, 1}, .at = {60, -48}, .size = {86, 76}},
         {.icon = "star", .onClick = {&hub, &GameController::OpenRateUsPopup}});
  complete.objectsType6 = {&badge.object()};
  return complete;
}

// Puts two components on one page: Levelfail, which is returned for the links to the hub and the
// skip page, and LevelFail_Tarnwick, which holds the caption and the lists of parts. The skip page
// must already exist, since the skip offer binds to it.
Levelfail& failPage(Object& pages, Object& pauseBtn, SkipLevel_TW& skip) {
  Object& o = page(pages, "LevelFailPage");
  auto& fail = o.add<Levelfail>();
  auto& panelSide = o.add<LevelFail_Tarnwick>();
  fail.levelFail_TWRef = &panelSide;
  fail.pauseBtn = &pauseBtn;
  // Taken from the shared parent, so `pages` must be the canvas object itself and not a group
  // inside it.
  fail.targetCamera = pages.get<eng::ui::Canvas>();

  Object& panel = framedPanel(o, "levelfailed", {520, 170}, 40);
  // Found by name: the frame that framedPanel builds has to keep a child called "Plate".
  fail.Bg = panel.find("Plate");
  auto& caption = label(panel, "Caption", "", {.at = {0, -12}, .size = {460, 100}}, TextKind::Title, 46);
  panelSide.textToShow = &caption;

  Object& home =
      button(o, "Home", {.at = {-250, kButtonsY + 60}, .size = kButtonSize}, {.icon = "icon_home"}).object();
  Object& replay =
      button(o, "Levelreplay", {.at = {0, kButtonsY + 60}, .size = kWideButton},
             {.kind = ButtonKind::Action, .icon = "icon_replay", .labelKey = "retry", .keys = {Key::Enter}})
          .object();
  Object& skipOffer = button(o, "SkipOffer", {.at = {250, kButtonsY + 60}, .size = kButtonSize},
                             {.icon = "icon_skip",
                              .onClick = {&skip,
                                          [&o, skipPage = eng::Ref<SkipLevel_TW>(&skip)] {
                                            // The failed page goes first, so that the two pages
                                            // don't stand over each other. Holding it by reference
                                            // is sound because the button is its child and can't
                                            // outlive it.
                                            o.setActive(false);
                                            // The skip page is a separate object that could be
                                            // destroyed first, so it is held through a Ref and
                                            // tested before use.
                                            if (skipPage) skipPage->Open();
                                          }}})
                          .object();
  fail.skipOffer = &skipOffer;
  // The parts are handed over in two groups, the panel and the row of buttons, as on the skip and
  // pause pages. A button added to the page has to join the second list too, or whatever the
  // component does with the list will pass it by.
  panelSide.objectsType1 = {&panel};
  panelSide.objectsType2 = {&home, &replay, &skipOffer};
  return fail;
}

// Made before the failed and complete pages, so its references to them are still unset when this
// returns; composeLevelPages fills them in afterwards.
SkipLevel_TW& skipPage(Object& pages, GameController& hub) {
  Object& o = page(pages, "SkipPage");
  auto& skip = o.add<SkipLevel_TW>();
  skip.gameControllerRef = &hub;
  Object& panel = framedPanel(o, "skiplevel", {520, 250}, 20);
  label(panel, "Question", "skipquestion", {.at = {0, 48}, .size = {460, 70}}, TextKind::Body, 28);
  Object& price = group(panel, "Price", {.at = {0, -16}, .size = {240, 50}});
  picture(price, "Coin", "coin", {.at = {-70, 0}, .size = vec2(40)});
  // The price is written once, while the page is composed. A later change to coinsToSpend would
  // not reach this label.
  label(price, "Amount", "", {.at = {24, 0}, .size = {140, 44}}, TextKind::Number, 32, colour::kAction).text =
      std::to_string(skip.coinsToSpend);
  Object& have = group(panel, "Have", {.at = {0, -74}, .size = {420, 36}});
  label(have, "Name", "youhave", {.at = {-80, 0}, .size = {240, 34}}, TextKind::Caption, 22, colour::kMuted);
  auto& balance = label(have, "Amount", "", {.at = {110, 0}, .size = {160, 34}}, TextKind::Number, 24);
  // The balance starts blank and is left to the component, since the player's coins can change
  // after the page is composed.
  skip.coinsHave = &balance;

  Object& close = button(o, "CloseBtn", {.at = {-250, kButtonsY + 50}, .size = kButtonSize},
                         {.icon = "icon_close", .onClick = {&skip, &SkipLevel_TW::Close}})
                      .object();
  auto& skipBtn = button(o, "SkipBtn", {.at = {0, kButtonsY + 50}, .size = kWideButton},
                         {.kind = ButtonKind::Action,
                          .icon = "icon_skip",
                          .labelKey = "skip",
                          .onClick = {&skip, &SkipLevel_TW::SkipLevel},
                          .keys = {Key::Enter}});
  // Kept as a Button and not as an Object, unlike its neighbours, so the component can reach the
  // button's own state. The list below still needs its object.
  skip.skipBtn = &skipBtn;
  Object& home = button(o, "HomeBtn", {.at = {250, kButtonsY + 50}, .size = kButtonSize},
                        {.icon = "icon_home", .onClick = {&skip, &SkipLevel_TW::GoHome}})
                     .object();
  skip.objectsType1 = {&panel};
  skip.objectsType2 = {&close, &skipBtn.object(), &home};
  return skip;
}

// Returns the page's object, not its component, because the hub keeps the pop-up as an object. The
// component reaches the hub the other way, through its `hub` field.
Object& resumeOffer(Object& pages, GameController& hub) {
  Object& o = page(pages, "ResumeOffer");
  auto& offer = o.add<ResumeOffer>();
  offer.hub = &hub;
  Object& panel = framedPanel(o, "savepoint", {540, 220}, 30);
  picture(panel, "Video", "icon_video", {.at = {0, 40}, .size = vec2(64)}, colour::kAction);
  label(panel, "Question", "resumequestion", {.at = {0, -36}, .size = {480, 80}}, TextKind::Body, 28);
  button(o, "NoThanksBtn", {.at = {-170, kButtonsY + 60}, .size = {220, 86}},
         {.labelKey = "nothanks", .onClick = {&offer, &ResumeOffer::Decline}});
  // Enter accepts the offer, while declining has no key of its own here. This button spans -30 to
  // 270 and the other -280 to -60, so 30 px lie between them.
  button(o, "ResumeBtn", {.at = {120, kButtonsY + 60}, .size = kWideButton},
         {.kind = ButtonKind::Action,
          .icon = "icon_video",
          .labelKey = "resume",
          .onClick = {&offer, &ResumeOffer::Accept},
          .keys = {Key::Enter}});
  return o;
}

// Returns nothing, because the page's one way in is wired here: the HUD's pause button, which must
// already carry its Button, is made to open it.
void pausePage(Object& pages, Object& pauseBtn) {
  Object& o = page(pages, "PausePage");
  auto& pause = o.add<Pause_Tarnwick>();
  Object& panel = framedPanel(o, "paused", {460, 200}, 40);
  label(panel, "Hint", "pausehint", {.at = {0, 26}, .size = {400, 60}}, TextKind::Body, 26, colour::kMuted);
  muteButtons(panel, {.at = {-60, -44}, .size = {96, 70}}, {.at = {60, -44}, .size = {96, 70}});
  Object& home = button(o, "HomeBtn", {.at = {-250, kButtonsY + 80}, .size = kButtonSize},
                        {.icon = "icon_home", .onClick = {&pause, &Pause_Tarnwick::goHome}})
                     .object();
  Object& retry = button(o, "RetryBtn", {.at = {-110, kButtonsY + 80}, .size = kButtonSize},
                         {.icon = "icon_replay", .onClick = {&pause, &Pause_Tarnwick::Replay}})
                      .object();
  Object& resume = button(o, "ResumeBtn", {.at = {130, kButtonsY + 80}, .size = kWideButton},
                          {.kind = ButtonKind::Action,
                           .icon = "icon_play",
                           .labelKey = "resume",
                           .onClick = {&pause, &Pause_Tarnwick::Close},
                           .keys = {Key::Enter}})
                       .object();
  pause.objectsType1 = {&panel};
  pause.objectsType2 = {&home, &retry, &resume};
  // Must stay a reference: the next line writes through it into the HUD's button, and a copy would
  // leave that button without an action. The HUD couldn't set the click itself, since
  // Pause_Tarnwick doesn't exist when it makes the button.
  auto& opener = pauseBtn.get<eng::ui::Button>()->onClick;
  opener = {&pause, &Pause_Tarnwick::Open};
}

// Nothing is returned or handed to the hub, so the pop-up has to be reached through its own
// Ingameexit component.
void exitPopup(Object& pages) {
  // Made shown: the pop-up hides itself when it is created, and so becomes the scene's.
  Object& o = group(pages, "ExitPopup", fill());
  auto& exit = o.add<Ingameexit>();
  Object& panel = framedPanel(o, "leavelevel", {540, 200}, 30);
  label(panel, "Warning", "leavewarning", {.at = {0, -8}, .size = {480, 90}}, TextKind::Body, 28);
  button(o, "MenuBtn", {.at = {-170, kButtonsY + 70}, .size = {220, 86}},
         {.icon = "icon_home", .labelKey = "menu", .onClick = {&exit, &Ingameexit::GotoMenu}});
  button(o, "StayBtn", {.at = {120, kButtonsY + 70}, .size = kWideButton},
         {.kind = ButtonKind::Action,
          .icon = "icon_play",
          .labelKey = "stay",
          .onClick = {&exit, &Ingameexit::Closeexitpopupbtn},
          .keys = {Key::Enter}});
}

/// A hint above a ride button: its keys, a finger and what the button does. It is no wider than
/// the 96 px between two ride buttons' centres, so that the hints of a pair shown together stand
/// side by side; the words take two lines where they need them.
Object& hint(Object& hints, const char* name, float x, const char* key, std::vector<const char*> keys) {
  // Anchored to the screen's lower left corner, with x as its centre. At 70 and 166 the hints span
  // 23 to 117 and 119 to 213, which leaves 2 px between them.
  Object& o = group(hints, name, {.anchor = {0, 0}, .at = {x, 196}, .size = {94, 132}});
  plate(o, "Plate", "rounded", fill(), vec4(colour::kInk.r, colour::kInk.g, colour::kInk.b, 0.82f));
  label(o, "Words", key, {.at = {0, 34}, .size = {88, 52}}, TextKind::Heading, 18);
  constexpr float kCap = 38, kCapsApart = 42;  // px
  // Centres the row of key caps on the hint: one key stands at 0, two at -21 and 21, which
  // together span 80 of the 94 px. An empty list draws no caps, as the loop doesn't run.
  float at = -kCapsApart * static_cast<float>(keys.size() - 1) / 2;
  for (const char* cap : keys) {
    // The same string names the object and picks the picture, so each entry in `keys` must be the
    // name of a picture.
    picture(o, cap, cap, {.at = {at, -22}, .size = vec2(kCap)});
    at += kCapsApart;
  }
  // The finger's centre is 20 px below the plate's lower edge, so it hangs out of the frame
  // towards the ride button that the hint stands over.
  picture(o, "Finger", "tap_hand", {.at = {0, -86}, .size = vec2(56)});
  return o;
}

/// The message that coins were collected. Its frame counts in units of 20 px, so that the text
/// shows at 4.27 units over it and rises out of view to 6 as it fades.
void coinMessage(Object& hud) {
  constexpr float kUnit = 20;  // px
  // The frame has no size of its own, just a place and a scale. Lengths under it are multiplied by
  // 20: the label's 40 by 3 becomes 800 by 60 px, and its text size of 2.4 becomes 48 px.
  Object& frame = group(hud, "InfoTextFrame", {.anchor = {0.5f, 0.62f}, .size = vec2(0)});
  frame.setLocalScale(eng::vec3(kUnit));
  // The label starts at the height that InfoText itself defines as parked, so the component and
  // the layout agree from the first frame.
  auto& text = label(frame, "InfoText", "coinscollected", {.at = {0, InfoText::kParkedY}, .size = {40, 3}},
                     TextKind::Title, 2.4f, colour::kAction);
  // Also in the frame's units: the text may shrink to 20 px, not to 1.
  text.style.minSize = 1;
  text.style.shadow = {0, 0.15f};
  text.style.outline = 0.08f;
  text.style.outlineColour = colour::kInk;
  text.colour.a = 0;  // unseen until the first coin
  // Added to the label's own object, which stays active while its alpha hides it.
  text.object().add<InfoText>();
}

void controlHints(Object& hud) {
  Object& o = group(hud, "ControlHints", fill());
  // Help sits on the group and the hints are its children, so switching the hints off below leaves
  // Help itself active to show them again.
  auto& help = o.add<Help>();
  // Over the ride buttons, whose centres stand 70, 166, 1114 and 1210 px from the left.
  help.leftlean = &hint(o, "LeanBackHint", 70, "leanback", {"key_left", "key_a"});
  help.rightlean = &hint(o, "LeanForwardHint", 166, "leanforward", {"key_right", "key_d"});
  help.backwardbtn = &hint(o, "BrakeHint", 1114, "brake", {"key_down", "key_s"});
  help.forwardbtn = &hint(o, "ThrottleHint", 1210, "throttle", {"key_up", "key_w"});
  for (Object* h : {help.leftlean.get(), help.rightlean.get(), help.backwardbtn.get(), help.forwardbtn.get()})
    h->setActive(false);
}

}  // namespace

// Composes the HUD and the pages, then ties them to the hub, whose object must already carry a
// GameController, as it is used without a check. The order follows the dependencies: the pause
// button comes before the pages that take it, and the skip page before the failed page that opens
// it.
void composeLevelPages(eng::Engine& e, Object& hubObject) {
  auto& hub = *hubObject.get<GameController>();

  Object& hud = canvas(e, "HUD", canvas_order::kHud);
  // Made without a click action; pausePage supplies it once the pause page exists.
  Object& pauseBtn = button(hud, "PauseBtn", {.anchor = {0, 1}, .at = {52, -48}, .size = {76, 70}},
                            {.icon = "icon_pause", .keys = {Key::P}})
                         .object();
  controlHints(hud);
  coinMessage(hud);

  Object& pages = canvas(e, "Pages", canvas_order::kPages);
  // The canvas's first child, so that it draws behind the pages made after it. It starts hidden
  // and is handed to the back navigation, which holds it as its tint.
  auto& tint = shade(pages, "Tint");
  tint.object().setActive(false);
  auto& back = e.create("BackNavController").add<BackNavController>();
  back.tintImage = &tint.object();
  back.answersBackKey = true;

  auto& skip = skipPage(pages, hub);
  auto& fail = failPage(pages, pauseBtn, skip);
  auto& complete = completePage(pages, hub, pauseBtn);
  // The skip and failed pages refer to each other, so one direction has to wait until both exist.
  // These two links close the loop.
  skip._levelFailRef = &fail;
  skip.levelCompRef = &complete;
  hub.levelFailRef = &fail;
  hub.lvlCompleteScriptRef = &complete;
  hub.WatchVideoPopup = &resumeOffer(pages, hub);
  pausePage(pages, pauseBtn);
  exitPopup(pages);
  // Made last on the canvas, so that it draws over the pages; the complete page's rate button
  // reaches it through the hub.
  hub.RateusReff = &ratePanel(pages);
}

}  // namespace content
