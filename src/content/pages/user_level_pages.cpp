// Composing the user-level pages from the theme's widgets. Each page comes in as the pages of the
// menu do: its panel drops in, its buttons grow one after the other, its back button rises.
#include "content/pages/user_level_pages.h"

#include <array>
#include <string>

#include "content/ui/canvas_orders.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"
#include "game/editor/level_parser.h"
#include "game/editor/online_levels.h"
#include "game/editor/user_level_items.h"
#include "game/editor/user_level_pages.h"
#include "game/menus/menu_tarnwick.h"
#include "game/menus/select_world.h"
#include "game/names/scene_names.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;
using eng::vec2;
using eng::vec4;
using namespace ui;

// Builds five pages and two list cards out of theme widgets and wires them to the game's scripts.
// composeUserLevelPages calls the page builders in a fixed order, because each takes references
// that an earlier one returned: the hub first, then the created levels, then the new-level page
// that needs both. The builders fill the scripts' pointers to pages, fields and buttons, and the
// scripts work through those. The lists know their cards only by template name, which
// registerUserLevelPages ties to the functions that build them.
constexpr const char* kCreatedItem = "CreatedLevelItem";
constexpr const char* kPlayedItem = "PlayedLevelItem";
constexpr vec2 kHubPanel{620, 330};
constexpr vec2 kHubButton{460, 78};
constexpr vec2 kListPanel{1040, 390};
// Four cards and the three gaps between them take 4 * 224 + 3 * 14 = 938 of the 980 px; a fifth
// card is what makes the row scroll. The height leaves 12 px more than a card's 250.
constexpr vec2 kListWindow{980, 262};
constexpr vec2 kItemSize{224, 250};
// 200 by 113 is 16:9 rounded up to a whole pixel (200 * 9 / 16 = 112.5).
constexpr vec2 kItemPicture{200, 113};  // the themes' views, as wide as the screen
constexpr float kItemGap = 14;
constexpr vec2 kFormPanel{640, 340};
constexpr vec2 kField{520, 64};
constexpr vec2 kBackButton{110, 86};
constexpr float kBelowPanels = -236;  // px under the screen's middle: the pages' main buttons
constexpr int kNameLetters = 16;
constexpr int kCodeLetters = 6;  // a level's code is six digits

// The pictures are numbered from 1 and the vector from 0, so editor_theme_1 lands at index 0 and
// editor_theme_4 at index 3. A further theme needs both its picture and a higher bound in this
// loop.
std::vector<std::shared_ptr<eng::Texture>> themePictures() {
  std::vector<std::shared_ptr<eng::Texture>> pictures;
  for (int t = 1; t <= 4; ++t) pictures.push_back(pictureTexture("editor_theme_" + std::to_string(t)));
  return pictures;
}

// Gives the pages under the hub one back button in one place. The caller gets the button's object
// rather than the button, since objectsType3 takes objects.
Object& backButton(Object& page, eng::Callback<> onClick) {
  return button(page, "BackBtn", {.anchor = {0, 0}, .at = {80, 62}, .size = kBackButton},
                {.icon = "icon_back", .onClick = std::move(onClick)})
      .object();
}

/// A text field on its plate: the typed words, and the hint while it is empty.
eng::ui::InputField& field(Object& parent, std::string name, vec2 at, std::string_view hint, int letters) {
  // The group gives plate, input and both labels one common place, so a caller positions the field
  // as a whole. The input draws no words itself: it is handed the two labels, and the caller then
  // adds its own onValueChanged.
  Object& o = group(parent, std::move(name), {.at = at, .size = kField});
  plate(o, "Plate", "row_plate", fill()).slant = kSlant;
  auto& input = o.add<eng::ui::InputField>();
  input.anchorMin = input.anchorMax = vec2(0.5f);
  input.size = kField;
  input.characterLimit = letters;
  // The words keep 20 px from the plate's left and right edges and 8 px from its top and bottom:
  // 520 - 40 = 480 wide, 64 - 16 = 48 high. The hint has the same box, so hint and typed words
  // stand in the same place.
  auto& typed = label(o, "Typed", "", {.size = kField - vec2(40, 16)}, TextKind::Heading, 32);
  // The box is one line high, so a long name must not fold onto a second line.
  typed.style.wrap = false;
  input.textComponent = &typed;
  input.placeholder =
      &label(o, "Hint", hint, {.size = kField - vec2(40, 16)}, TextKind::Caption, 24, colour::kMuted);
  return input;
}

/// A caption over a field or a row of buttons, at the panel's left.
void caption(Object& panel, std::string name, std::string_view key, float y) {
  // With the pivot on its left edge, the caption begins 60 px inside the panel. That is where a
  // centred field begins too: (640 - 520) / 2 = 60 in the form panel. A change to kFormPanel or
  // kField moves the field but not this 60.
  label(panel, std::move(name), key,
        {.anchor = {0, 0.5f}, .at = {60, y}, .size = {400, 36}, .pivot = {0, 0.5f}}, TextKind::Heading, 26,
        colour::kMuted)
      .style.align = eng::Align::Left;
}

/// A list of levels in a panel: the window it scrolls in, its content that the code fills, and
/// the words that show while it is empty.
struct LevelList {
  // These refer to objects that belong to the page. The struct itself may go out of scope once a
  // builder has wired them up.
  Object& panel;
  Object& content;
  Object& empty;
};
// Nests three levels: the framed panel, the window that clips and scrolls, and the content row
// inside it. The row gets no cards here; the caller passes the content object and a template name
// to a slider script.
LevelList levelList(Object& page, std::string_view title, std::string_view emptyKey) {
  Object& panel = framedPanel(page, title, kListPanel, 40);
  Object& window = panel.addChild("Window");
  auto& scroll = window.add<eng::ui::ScrollView>();
  scroll.size = kListWindow;
  scroll.horizontal = true;
  scroll.vertical = false;
  window.setLocalPosition({0, -12, 0});
  Object& content = window.addChild("Levels");
  auto& row = content.add<eng::ui::Widget>();
  // Anchored and pivoted at its lower left corner, the row extends to the right as its width grows
  // from 0, so the first card stays at the window's left edge.
  row.anchorMin = row.anchorMax = row.pivot = vec2(0);
  row.size = {0, kListWindow.y};
  auto& layout = content.add<eng::ui::ListLayout>();
  layout.spacing = kItemGap;
  layout.padding = kItemGap;
  scroll.content = &content;
  // The note is a child of the panel and not of the content, so it is not laid out as a card and
  // does not scroll. It shares the window's -12 offset and so sits in the window's middle.
  auto& empty = label(panel, "EmptyNote", emptyKey, {.at = {0, -12}, .size = {700, 120}}, TextKind::Body, 30,
                      colour::kMuted);
  // Starts hidden; showsThemes hands it to the rows' script as emptyNote.
  empty.object().setActive(false);
  return {panel, content, empty.object()};
}

/// A list's rows show each level's theme, and its empty note while it holds none.
void showsThemes(LevelRows& rows, const LevelList& list) {
  // Shared by both sliders, which therefore index the same pictures in the same order.
  rows.aa = themePictures();
  // Takes the address of the note's object, not of the struct's member, so it stays good after the
  // builder's local list is gone.
  rows.emptyNote = &list.empty;
}

/// The played levels' way back: to the hub.
eng::Callback<> playedBack(UserLevels_TW& levels, Object& page) {
  // The played page carries no script with a Back method of its own, so this closure stands in for
  // one. It is made twice, for the button on the page and for the step in views, so that both ways
  // back do the same. It keeps references, so levels and page must outlive it.
  return {&levels, [&levels, &page] {
            page.setActive(false);
            levels.Open();
          }};
}

/// An item's card: its plate and the theme's view at its top.
eng::ui::Image& itemCard(Object& root) {
  // The card's size has to be set on the root itself: the plate fills it, and the places of the
  // labels and buttons are measured from its edges.
  auto& w = root.add<eng::ui::Widget>();
  w.size = kItemSize;
  plate(root, "Plate", "row_plate", fill());
  auto& view = picture(root, "Theme", "editor_theme_1",
                       {.anchor = {0.5f, 1}, .at = {0, -12}, .size = kItemPicture, .pivot = {0.5f, 1}});
  // The view fills its 200 by 113 box exactly, even where a picture's proportions differ a little.
  view.preserveAspect = false;
  return view;
}

/// A level made here: its theme, its code and length, and its edit button; once published (which
/// needs the level server) its plays, play and share buttons instead.
void createdItem(Object& root) {
  // The script comes first because the buttons below bind their clicks to this very instance; each
  // card thus acts on its own level.
  auto& item = root.add<prevCreated>();
  item.createlvlGui = &itemCard(root);
  item.levelTitle = &label(root, "Title", "", {.anchor = {0.5f, 1}, .at = {0, -148}, .size = {204, 34}},
                           TextKind::Number, 24);
  item.levelTitle->style.wrap = false;
  // Centred 24 px below the card's top, the badge lies across the upper edge of the theme's view,
  // which begins at 12 px.
  auto& badge = plate(root, "Published", "badge", {.anchor = {0.5f, 1}, .at = {0, -24}, .size = {150, 32}},
                      colour::kStats);
  label(badge.object(), "Words", "published", fill(4), TextKind::Heading, 20);
  item.published = &badge.object();
  item.createdlvlcode = &label(root, "Code", "", {.anchor = {0.5f, 1}, .at = {0, -104}, .size = {190, 30}},
                               TextKind::Number, 24, colour::kAction);
  item.totalPlays = &label(root, "Plays", "", {.anchor = {0.5f, 1}, .at = {0, -182}, .size = {190, 26}},
                           TextKind::Caption, 20, colour::kMuted);
  const Place bottom{.anchor = {0.5f, 0}, .at = {0, 44}, .size = {200, 66}};
  item.editlvl = &button(root, "EditBtn", bottom,
                         {.kind = ButtonKind::Action,
                          .icon = "icon_edit",
                          .labelKey = "editlevel",
                          .onClick = {&item, &prevCreated::EditLevel}})
                      .object();
  // Play and share together cover the edit button's 200 px: one spans -100 to -4, the other 4 to
  // 100, with 8 px between. The one button or the pair can therefore show in the same place
  // without moving anything else.
  item.playBtn =
      &button(root, "PlayBtn", {.anchor = {0.5f, 0}, .at = {-52, 44}, .size = {96, 66}},
              {.kind = ButtonKind::Action, .icon = "icon_play", .onClick = {&item, &prevCreated::PlayLevel}})
           .object();
  item.sharebtn = &button(root, "ShareBtn", {.anchor = {0.5f, 0}, .at = {52, 44}, .size = {96, 66}},
                          {.icon = "icon_share", .onClick = {&item, &prevCreated::Share}})
                       .object();
}

/// A level played here: its theme, its code, and its play button, which asks the level server.
void playedItem(Object& root) {
  // Unlike a created level's card, this has one set of widgets, so its play button can take the
  // full 200 px and a label.
  auto& item = root.add<prevDonloaded>();
  item.myLvlGui = &itemCard(root);
  auto& code = label(root, "Code", "", {.anchor = {0.5f, 1}, .at = {0, -150}, .size = {204, 40}},
                     TextKind::Number, 28);
  code.style.wrap = false;
  item.downloadlvlcodetext = &code;
  item.playBtn = &button(root, "PlayBtn", {.anchor = {0.5f, 0}, .at = {0, 44}, .size = {200, 66}},
                         {.kind = ButtonKind::Action,
                          .icon = "icon_play",
                          .labelKey = "play",
                          .onClick = {&item, &prevDonloaded::PlayDLoadedLevel}})
                      .object();
}

// The script sits on hubObject and not on the page it opens, so hiding the page through
// userLevelsPop leaves the script active.
UserLevels_TW& hub(Object& pages, Object& hubObject, Menu_Tarnwick& menu, SelectWorld_TW& worlds) {
  auto& levels = hubObject.add<UserLevels_TW>();
  levels.menuScriptRef = &menu;
  levels.woldselectionRef = &worlds;
  Object& o = page(pages, "UserLevelsPage");
  shade(o);
  Object& panel = framedPanel(o, "userlevels", kHubPanel, 20);
  auto& mine = button(panel, "MyLevelsBtn", {.at = {0, 66}, .size = kHubButton},
                      {.kind = ButtonKind::Action,
                       .icon = "icon_edit",
                       .labelKey = "mylevels",
                       .onClick = {&levels, &UserLevels_TW::OpenCreatedLvlPop},
                       .keys = {Key::Enter}});
  auto& played = button(panel, "PlayedLevelsBtn", {.at = {0, -20}, .size = kHubButton},
                        {.icon = "icon_play",
                         .labelKey = "playedlevels",
                         .onClick = {&levels, &UserLevels_TW::OpenDownloadedLevels}});
  // Has no onClick yet, because the page it opens is built later. composeUserLevelPages finds the
  // button by this name and sets it, so the two names must stay the same.
  auto& code = button(panel, "LevelCodeBtn", {.at = {0, -106}, .size = kHubButton},
                      {.icon = "icon_share", .labelKey = "levelcode"});
  Object& home = button(o, "HomeBtn", {.anchor = {0, 0}, .at = {80, 62}, .size = kBackButton},
                        {.icon = "icon_home", .onClick = {&levels, &UserLevels_TW::OpenMenu}})
                     .object();
  levels.userLevelsPop = &o;
  // The three lists sort the page's parts by how they come in: the panel drops, the buttons grow
  // in the order listed, the corner button rises. The other scripted pages fill theirs alike.
  levels.objectsType1 = {&panel};
  levels.objectsType2 = {&mine.object(), &played.object(), &code.object()};
  levels.objectsType3 = {&home};
  return levels;
}

// Splits the work between two objects: CreatedLevels_TW lives on the page, while the slider that
// fills the list lives on hubObject, which stays active when the page is hidden.
CreatedLevels_TW& createdPage(Object& pages, UserLevels_TW& levels, Object& hubObject) {
  Object& o = page(pages, "MyLevelsPage");
  auto& created = o.add<CreatedLevels_TW>();
  created.userLevelsScript = &levels;
  shade(o);
  const LevelList list = levelList(o, "mylevels", "nolevelsyet");
  auto& slider = hubObject.add<SlidercreatelvlControlHorizontal>();
  slider.sliderpager = &list.content;
  // Must be a name given to registerTemplate, as the slider knows its card only by this string.
  slider.refObj = kCreatedItem;
  showsThemes(slider, list);
  levels.userCreatedLvlsScriptRef = &slider;
  auto& create = button(o, "NewLevelBtn", {.at = {0, kBelowPanels}, .size = {340, 90}},
                        {.kind = ButtonKind::Action,
                         .icon = "icon_plus",
                         .labelKey = "newlevel",
                         .onClick = {&created, &CreatedLevels_TW::OpenCreateNewPop},
                         .keys = {Key::Enter}});
  Object& back = backButton(o, {&created, &CreatedLevels_TW::Back});
  created.objectsType1 = {&list.panel};
  created.objectsType2 = {&create.object()};
  created.objectsType3 = {&back};
  // Lets the hub's script open this page. The new-level page is linked later, by newLevelPage,
  // through cretePop2 and createPop2.
  levels.createPop1 = &o;
  return created;
}

/// The first time a level is made: the offer of the tutorial before the editor opens.
Object& tutorialPrompt(Object& page, CreateNewLevel_TW& create) {
  // Fills the whole page and brings its own shade, so the form behind it is dimmed while the offer
  // shows.
  Object& o = group(page, "SeeTheTutorial", fill());
  shade(o);
  Object& panel = framedPanel(o, "tutorial", {620, 190}, -40);
  label(panel, "Words", "firsttime", {.at = {0, -6}, .size = {560, 100}}, TextKind::Body, 30);
  // The tutorial's button over the page's create button, which waits under it.
  button(o, "NoThanksBtn", {.at = {-340, kBelowPanels}, .size = {280, 90}},
         {.labelKey = "nothanks", .onClick = {&create, &CreateNewLevel_TW::Closeseethetut}});
  // Same place and size as CreateBtn on the page below, so it covers that button exactly. A change
  // to either must be made to both.
  button(o, "TutorialBtn", {.at = {0, kBelowPanels}, .size = {340, 90}},
         {.kind = ButtonKind::Action,
          .icon = "icon_play",
          .labelKey = "tutorial",
          .onClick = {&create, &CreateNewLevel_TW::Gototut},
          .keys = {Key::Enter}});
  return o;
}

// Needs both earlier scripts, as it links in both directions: the new script gets pointers to
// them, and each of them gets a pointer to this page.
CreateNewLevel_TW& newLevelPage(Object& pages, UserLevels_TW& levels, CreatedLevels_TW& created) {
  Object& o = page(pages, "NewLevelPage");
  auto& create = o.add<CreateNewLevel_TW>();
  create.userLvlsScriptRef = &levels;
  create.createdLvlsScripRef = &created;
  create.tutorialScene = std::string(names::kSceneTutorial);
  created.cretePop2 = &o;
  levels.createPop2 = &o;
  shade(o);
  Object& panel = framedPanel(o, "newlevel", kFormPanel, 40);
  caption(panel, "NameCaption", "yourname", 92);
  auto& name = field(panel, "NameField", {0, 42}, "typename", kNameLetters);
  // The new text is ignored here; the script reads the field itself through inputVal, set just
  // below.
  name.onValueChanged = {&create, [&create](const std::string&) { create.checkToactivateCreateBtn(); }};
  create.inputVal = &name;
  caption(panel, "LengthCaption", "tracklength", -28);
  for (size_t i = 0; i < std::size(CreateNewLevel_TW::kLengths); ++i) {
    // Copied into each closure by value, so every button keeps its own length after the loop ends.
    const int length = CreateNewLevel_TW::kLengths[i];
    // Steps of 175 px put three buttons of 160 px at -175, 0 and 175, with 15 px between. A fourth
    // length would land at 350, outside the panel's half width of 320, so the spacing has to
    // change with the count.
    auto& b = choiceButton(panel, "Length" + std::to_string(length),
                           {.at = {-175 + 175 * static_cast<float>(i), -84}, .size = {160, 72}},
                           std::to_string(length),
                           {&create, [&create, length] { create.SelectedDistance(length); }});
    create.distanceBtns.emplace_back(&b);
  }
  auto& make = button(o, "CreateBtn", {.at = {0, kBelowPanels}, .size = {340, 90}},
                      {.kind = ButtonKind::Action,
                       .icon = "icon_play",
                       .labelKey = "create",
                       .onClick = {&create, &CreateNewLevel_TW::OpenEditor},
                       .keys = {Key::Enter}});
  create.createLvlBtn = &make;
  Object& back = backButton(o, {&create, &CreateNewLevel_TW::Back});
  // Made after the panel and buttons so that it lies over them. It is left out of the objectsType
  // lists and so takes no part in the page's entrance.
  create.Seethetutobj = &tutorialPrompt(o, create);
  create.objectsType1 = {&panel};
  create.objectsType2 = {&make.object()};
  create.objectsType3 = {&back};
  return create;
}

// Returns the page's object rather than a script, since it has none; composeUserLevelPages needs
// the object for the back step.
Object& playedPage(Object& pages, UserLevels_TW& levels, Object& hubObject) {
  Object& o = page(pages, "PlayedLevelsPage");
  shade(o);
  const LevelList list = levelList(o, "playedlevels", "noplayedyet");
  auto& slider = hubObject.add<SliderControlHorizontal>();
  slider.sliderpage = &list.content;
  slider.refObj = kPlayedItem;
  showsThemes(slider, list);
  backButton(o, playedBack(levels, o));
  levels.downloadPop = &o;
  return o;
}

DownloadLevels_TW& levelCodePage(Object& pages, UserLevels_TW& levels) {
  Object& o = page(pages, "LevelCodePage");
  auto& download = o.add<DownloadLevels_TW>();
  download.userLvlsScriptRef = &levels;
  shade(o);
  Object& panel = framedPanel(o, "levelcode", {kFormPanel.x, 260}, 40);
  label(panel, "Words", "entercode", {.at = {0, 50}, .size = {540, 70}}, TextKind::Body, 28);
  auto& code = field(panel, "CodeField", {0, -30}, "typecode", kCodeLetters);
  code.onValueChanged = {&download, [&download](const std::string&) { download.checkToActivate(); }};
  download.inputText = &code;
  // This panel is 80 px lower than the form panel, so its bottom edge stands 40 px higher; the 40
  // added here keeps the same gap between panel and button.
  auto& get = button(o, "GetLevelBtn", {.at = {0, kBelowPanels + 40}, .size = {340, 90}},
                     {.kind = ButtonKind::Action,
                      .icon = "icon_next",
                      .labelKey = "getlevel",
                      .onClick = {&download, &DownloadLevels_TW::DownLoadLevel},
                      .keys = {Key::Enter}});
  get.interactable = false;  // until a code is typed
  download.submitBtn = &get;
  Object& back = backButton(o, {&download, &DownloadLevels_TW::Back});
  download.objectsType1 = {&panel};
  download.objectsType2 = {&get.object()};
  download.objectsType3 = {&back};
  return download;
}

}  // namespace

Object& composeUserLevelPages(eng::Engine& e, Menu_Tarnwick& menu, SelectWorld_TW& worlds,
                              AllMenuController_Tarnwick::Views& views) {
  Object& pages = canvas(e, "UserLevelPages", canvas_order::kUserLevelPages);
  // The hub's object stays active for the messages and calls that open its page.
  Object& hubObject = pages.addChild("UserLevels");
  UserLevels_TW& levels = hub(pages, hubObject, menu, worlds);
  CreatedLevels_TW& created = createdPage(pages, levels, hubObject);
  CreateNewLevel_TW& create = newLevelPage(pages, levels, created);
  Object& played = playedPage(pages, levels, hubObject);
  DownloadLevels_TW& download = levelCodePage(pages, levels);
  // The hub page must already hold a button of this name, as the result is used directly. The hub
  // closes before the code page opens, so the two do not show together.
  levels.userLevelsPop->findInSubtree("LevelCodeBtn")->get<eng::ui::Button>()->onClick = {
      &levels, [&levels, &download] {
        levels.Close();
        download.Open();
      }};

  // Each entry pairs a page with the step back from it. The hub's step calls OpenWorldSelection,
  // whereas its home button calls OpenMenu.
  views.userLevels = {levels.userLevelsPop, {&levels, &UserLevels_TW::OpenWorldSelection}};
  views.ownLevels = {&created.object(), {&created, &CreatedLevels_TW::Back}};
  views.playedLevels = {&played, playedBack(levels, played)};
  views.newLevel = {&create.object(), {&create, &CreateNewLevel_TW::Back}};
  views.downloadByCode = {&download.object(), {&download, &DownloadLevels_TW::Back}};
  return hubObject;
}

void registerUserLevelPages(eng::Engine& engine) {
  // These must be registered before a slider asks for a card by its refObj.
  engine.registerTemplate(kCreatedItem, createdItem);
  engine.registerTemplate(kPlayedItem, playedItem);
}

}  // namespace content
