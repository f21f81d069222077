// Composing the editor's interface from the theme's widgets, and wiring it to the editor's parts.
//
// The piece panel hangs from the top of the screen and slides down into view; the theme panel
// waits off the left edge and slides in. The column of buttons at the left edge never pans the
// view, and the delete box that a selected piece draws at the right edge is kept clear.
#include "content/editor/editor_hud.h"

#include <memory>
#include <string>

#include "content/editor/editor_pieces.h"
#include "content/editor/editor_world.h"
#include "content/looks/mesh_kit.h"
#include "content/ui/canvas_orders.h"
#include "content/ui/mute_buttons.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"
#include "game/editor/inventory_list.h"
#include "game/editor/main_view.h"
#include "game/editor/themes_list.h"
#include "game/level/game_controller.h"
#include "game/level/level_complete_page.h"
#include "game/level/scene_3d_hud.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;
using eng::vec2;
using eng::vec4;
using namespace ui;

constexpr const char* kPieceButton = "InventoryObj";  // the first piece button; its copies are numbered
constexpr const char* kThemeButton = "ThemeBtn";
constexpr const char* kSubTypes = "SubTypes";

// The piece panel: 1000 px wide between the button columns, 180 high, as far as it slides.
constexpr vec2 kPiecePanel{1000, 180};
constexpr float kPiecePanelX = 140;
constexpr vec2 kPieceButtonSize{160, 90};  // the palette pictures' shape
constexpr float kPieceGap = 10;
constexpr float kPanelInset = 10;
constexpr vec2 kPieceTab{190, 50};
// The theme panel: a column of four views, as far as it slides in.
constexpr vec2 kThemeButtonSize{136, 77};
constexpr float kThemeGap = 8, kThemePadding = 10;
constexpr float kThemePanelWidth = 160;
constexpr float kThemePanelY = 140;  // px above the bottom edge
constexpr vec2 kThemeTab{48, 124};
// The card under a chosen piece: its picture, and the word that says it is to be taken.
constexpr vec2 kCardSize{170, 128};
constexpr vec2 kColumnButton{100, 84};
constexpr vec2 kModeButton{320, 92};
constexpr vec2 kPointButton{270, 84};
constexpr float kBottomRow = 62;  // px above the bottom edge, the middle of the bottom buttons
// The pause and finish pages' buttons: the main one over the mode button, which waits under it.
constexpr float kPageButtonsY = kBottomRow - 360;  // px from the screen's middle

std::shared_ptr<eng::Texture> editorPicture(std::string_view piece) {
  return eng::resources().texture(
      std::string(kEditorPicturesFolder) + "/" + content::editorPicture(piece) + ".png",
      eng::TextureOptions{.wrap = eng::Wrap::Clamp, .mipmaps = true});
}

/// A widget that is both the picture it shows and the button that a tap presses, laid out as
/// one: a palette button, a theme's view.
template <class Role>
Role& pictureButton(Object& o, vec2 size) {
  auto& image = o.add<eng::ui::Image>();
  image.texture = pictureTexture("editor_slot");  // until its own picture comes
  image.size = size;
  image.anchorMin = image.anchorMax = image.pivot = vec2(0);
  auto& press = o.add<eng::ui::Button>();
  press.size = size;
  press.anchorMin = press.anchorMax = press.pivot = vec2(0);
  plate(o, "Frame", "frame", fill(-3), withAlpha(colour::kMuted, 0.7f));
  return o.add<Role>();
}

/// A piece button: the piece's palette picture; a tap chooses it and drops its card under it.
void pieceButton(Object& o) {
  auto& piece = pictureButton<InventoryObjectBase>(o, kPieceButtonSize);
  if (Object* strip = o.engine().find(kSubTypes)) {
    piece.InvSubObjList = strip;
    piece.InvObjTypeListRef = strip->get<InventoryObjTypeList>();
  }
  o.get<eng::ui::Button>()->onClick = {&piece, &InventoryObjectBase::OpenSubTypes};
}

/// A theme's button: its view; a tap shows the theme and closes the panel.
void themeButton(Object& o) {
  auto& theme = pictureButton<ThemeObject>(o, kThemeButtonSize);
  o.get<eng::ui::Button>()->onClick = {&theme, &ThemeObject::changeTheme};
}

/// A button of the column at the left edge, hung from its bottom left corner.
eng::ui::Button& columnButton(Object& parent, std::string name, float y, const char* icon,
                              eng::Callback<> onClick) {
  return button(parent, std::move(name),
                {.anchor = {0, 0}, .at = {20, y}, .size = kColumnButton, .pivot = {0, 0}},
                {.icon = icon, .onClick = std::move(onClick)});
}

struct PiecePanel {
  InventoryList& list;
  Object& piecesBtn;
  Object& buttons;
  Object& window;
};

/// The card under a chosen piece button, on the pieces button, which hides it in a test ride: a tap
/// on it takes the piece, and the hint says where it goes.
InventoryObjTypeList& subTypeCard(Object& piecesBtn, Object& firstButton, InventoryList& list) {
  // Hung from its corner, as the piece buttons are, so that its world position is its place.
  Object& strip =
      group(piecesBtn, kSubTypes, {.anchor = {0, 0}, .at = {0, 4000}, .size = kCardSize, .pivot = {0, 0}});
  auto& types = strip.add<InventoryObjTypeList>();
  types.total = 1;  // what a sub-type is never changes the piece: one card is the choice
  plate(strip, "Shadow", "shadow", fill(-28), vec4(1, 1, 1, 0.7f));
  plate(strip, "Plate", "panel", fill());
  Object& card = strip.addChild("InventorySubObj");
  card.setLocalPosition({(kCardSize.x - kPieceButtonSize.x) / 2, kCardSize.y - kPieceButtonSize.y - 5, 0});
  auto& choice = pictureButton<InventoryObject>(card, kPieceButtonSize);
  choice.inventoryListRef = &list;
  types.gob = card.get<eng::ui::Image>();
  for (std::string_view piece : InventoryList::objectNames)
    types.ObjImagesArr.push_back({{editorPicture(piece)}});
  label(strip, "Take", "takepiece", {.anchor = {0.5f, 0}, .at = {0, 18}, .size = {150, 30}},
        TextKind::Heading, 24, colour::kAction);
  auto* first = firstButton.get<InventoryObjectBase>();
  first->InvSubObjList = &strip;
  first->InvObjTypeListRef = &types;
  // Taken, the card goes up out of view again.
  card.get<eng::ui::Button>()->onClick = {&choice, [&choice, first = eng::Ref<InventoryObjectBase>(first)] {
                                            choice.selectObject();
                                            if (first) first->CloseSubTypes();
                                          }};
  return types;
}

PiecePanel piecePanel(Object& hud) {
  // Its bottom edge on the screen's top edge: out of view until it slides down.
  Object& panel = group(hud, "InventoryPanel",
                        {.anchor = {0, 0}, .at = {kPiecePanelX, 720}, .size = kPiecePanel, .pivot = {0, 0}});
  plate(panel, "Shadow", "shadow", fill(-30), vec4(1, 1, 1, 0.75f));
  plate(panel, "Plate", "panel", fill()).raycastTarget = true;

  Object& window = panel.addChild("Inventorylist");
  auto& scroll = window.add<eng::ui::ScrollView>();
  scroll.anchorMin = scroll.anchorMax = scroll.pivot = vec2(0);
  scroll.size = kPiecePanel - vec2(2 * kPanelInset);
  scroll.horizontal = true;
  scroll.vertical = false;
  window.setLocalPosition({kPanelInset, kPanelInset, 0});
  Object& buttons = window.addChild("Objlistpar");
  auto& row = buttons.add<eng::ui::Widget>();
  row.anchorMin = row.anchorMax = row.pivot = vec2(0);
  row.size = {0, scroll.size.y};
  auto& layout = buttons.add<eng::ui::ListLayout>();
  layout.spacing = kPieceGap;
  layout.padding = kPieceGap / 2;
  scroll.content = &buttons;
  Object& first = buttons.addChild(kPieceButton);
  pieceButton(first);

  Object& maker = hud.addChild("Inventory");
  auto& list = maker.add<InventoryList>();
  auto& inventory = maker.add<Inventory>();
  for (std::string_view piece : InventoryList::objectNames)
    inventory.ObjImages.push_back(editorPicture(piece));
  list.inventoryScript = &inventory;
  list.gobTemplate = kPieceButton;
  list.gob = first.get<eng::ui::Image>();
  list.ListObject = &panel;

  // The tab under the panel slides with it; the pieces button at the top left stays. Both open
  // and close it; the card of a chosen piece goes as it closes.
  eng::ui::Button& tab = button(hud, "InventoryTab",
                                {.anchor = {0, 0},
                                 .at = {kPiecePanelX + (kPiecePanel.x - kPieceTab.x) / 2, 720 - kPieceTab.y},
                                 .size = kPieceTab,
                                 .pivot = {0, 0}},
                                {.labelKey = "pieces"});
  eng::ui::Button& piecesBtn = columnButton(hud, "PiecesBtn", 720 - 26 - kColumnButton.y, "icon_pieces", {});
  tab.onClick = {&list, &InventoryList::ShowInventoryList};
  piecesBtn.onClick = {&list, &InventoryList::ShowInventoryList};
  list.ListButton = &piecesBtn.object();
  list.ListButton2 = &tab.object();
  subTypeCard(piecesBtn.object(), first, list);

  Object& hint = group(hud, "ObjectHintText", {.anchor = {0.5f, 1}, .at = {0, -262}, .size = {560, 58}});
  plate(hint, "Plate", "rounded", fill(), withAlpha(colour::kInk, 0.85f)).slant = kSlant;
  label(hint, "Words", "placehint", fill(12), TextKind::Heading, 28, colour::kAction);
  hint.setActive(false);
  list.ObjectHintText = &hint;
  return {list, piecesBtn.object(), buttons, window};
}

Object& themePanel(Object& hud, const EditorWorld& world) {
  const float height = 4 * kThemeButtonSize.y + 3 * kThemeGap + 2 * kThemePadding;
  // Off the left edge until it slides in.
  Object& panel = group(hud, "ThemesPanel",
                        {.anchor = {0, 0},
                         .at = {-kThemePanelWidth, kThemePanelY},
                         .size = {kThemePanelWidth, height},
                         .pivot = {0, 0}});
  plate(panel, "Shadow", "shadow", fill(-30), vec4(1, 1, 1, 0.75f));
  plate(panel, "Plate", "panel", fill()).raycastTarget = true;
  Object& column = group(panel, "ThemeList",
                         {.anchor = {0, 0},
                          .at = {(kThemePanelWidth - kThemeButtonSize.x) / 2, 0},
                          .size = {kThemeButtonSize.x, 0},
                          .pivot = {0, 0}});
  auto& layout = column.add<eng::ui::ListLayout>();
  layout.horizontal = false;
  layout.spacing = kThemeGap;
  layout.padding = kThemePadding;
  Object& first = column.addChild(kThemeButton);
  themeButton(first);

  Object& o = hud.addChild("ThemesList");
  auto& themes = o.add<ThemesList>();
  themes.gobTemplate = kThemeButton;
  themes.gob = first.get<eng::ui::Image>();
  themes.items = {themes.gob};  // the first of the buttons, which the panel copies for the others
  for (int t = 1; t <= 4; ++t)
    themes.ThemeSkins.push_back(pictureTexture("editor_theme_" + std::to_string(t)));
  themes.themes = world.themes;
  themes.skybox = world.skies;
  themes.ListObject = &panel;
  auto& tab = button(hud, "ThemesTab",
                     {.anchor = {0, 0},
                      .at = {0, kThemePanelY + (height - kThemeTab.y) / 2},
                      .size = kThemeTab,
                      .pivot = {0, 0}},
                     {.icon = "icon_themes", .onClick = {&themes, &ThemesList::ShowThemesList}});
  auto& themesBtn = columnButton(hud, "ThemesBtn", 720 - 26 - 2 * kColumnButton.y - 6, "icon_themes",
                                 {&themes, &ThemesList::ShowThemesList});
  themes.ListButton = &themesBtn.object();
  themes.ListButton2 = &tab.object();
  return themesBtn.object();
}

/// A button that zooms while it is held.
void zoomButton(Object& hud, const char* name, float y, const char* icon, MainView& view,
                void (MainView::*starts)(), void (MainView::*ends)()) {
  auto& b = button(hud, name, {.anchor = {1, 1}, .at = {-70, y}, .size = kColumnButton}, {.icon = icon});
  b.onPress = {&view, starts};
  b.onRelease = {&view, ends};
}

/// The pause page: the editing or the ride waits; home leaves for the menu, the level kept.
Object& pausePage(Object& pages, Editortarget& hud) {
  Object& o = page(pages, "PausePage");
  shade(o);
  Object& panel = framedPanel(o, "paused", {460, 200}, 40);
  label(panel, "Hint", "pausehint", {.at = {0, 26}, .size = {400, 60}}, TextKind::Body, 26, colour::kMuted);
  muteButtons(panel, {.at = {-60, -44}, .size = {96, 70}}, {.at = {60, -44}, .size = {96, 70}});
  button(o, "HomeBtn", {.at = {-250, kPageButtonsY}, .size = {120, 86}},
         {.icon = "icon_home", .onClick = {&hud, &Editortarget::GoHome}});
  button(o, "ResumeBtn", {.anchor = {0.5f, 0}, .at = {0, kBottomRow}, .size = kModeButton},
         {.kind = ButtonKind::Action,
          .icon = "icon_play",
          .labelKey = "resume",
          .onClick = {&hud, &Editortarget::continueGame},
          .keys = {Key::Enter}});
  return o;
}

/// The finish of a test ride: the track rides through. Edit goes back to editing; publish asks the
/// level server, which this game has none of.
LevelComplte_Tarnwick& completePage(Object& pages) {
  Object& o = page(pages, "LevelCompletePage");
  auto& complete = o.add<LevelComplte_Tarnwick>();
  shade(o);  // over the editor's buttons, which wait until the page is left
  auto& rays = picture(o, "Sunburst", "sunburst", {.at = {0, 150}, .size = vec2(560)}, vec4(1, 1, 1, 0.8f));
  rays.blend = eng::Blend::Additive;
  Object& panel = group(o, "Panel", {.at = {0, 10}, .size = {560, 190}});
  plate(panel, "Shadow", "shadow", fill(-32), vec4(1, 1, 1, 0.8f));
  plate(panel, "Plate", "panel", fill());
  banner(o, "levelcomplete", {.at = {0, 118}, .size = {640, 84}});
  auto& badge = label(panel, "Badge", "", {.anchor = {0.5f, 1}, .at = {0, -52}, .size = {480, 40}},
                      TextKind::Heading, 30, colour::kAction);
  complete.textToShow = &badge;
  complete.objectsType6 = {&badge.object()};
  label(panel, "Words", "trackrides", {.at = {0, -30}, .size = {480, 80}}, TextKind::Body, 28);
  complete.HomeBtn = &button(o, "HomeBtn", {.at = {-250, kPageButtonsY}, .size = {120, 86}},
                             {.icon = "icon_home", .onClick = {&complete, &LevelComplte_Tarnwick::GoHome}})
                          .object();
  complete.RetryBtn = &button(o, "EditBtn", {.anchor = {0.5f, 0}, .at = {0, kBottomRow}, .size = kModeButton},
                              {.kind = ButtonKind::Action,
                               .icon = "icon_edit",
                               .labelKey = "editlevel",
                               .onClick = {&complete, &LevelComplte_Tarnwick::RetryLevelEditor},
                               .keys = {Key::Enter}})
                           .object();
  complete.NextBtn = &button(o, "PublishBtn", {.at = {330, kPageButtonsY}, .size = {300, 86}},
                             {.icon = "icon_share",
                              .labelKey = "publish",
                              .onClick = {&complete, &LevelComplte_Tarnwick::Publish}})
                          .object();
  return complete;
}

}  // namespace

EditorHud composeEditorHud(eng::Engine& e, MainView& view, Editortarget& hud, const EditorWorld& world,
                           GameController* outcome) {
  EditorHud made;
  Object& canvasObject = hud.object();
  made.canvas = &canvasObject;

  const PiecePanel pieces = piecePanel(canvasObject);
  made.piecesBtn = &pieces.piecesBtn;
  made.pieceButtons = &pieces.buttons;
  made.pieceList = &pieces.window;
  made.themesBtn = &themePanel(canvasObject, world);

  auto& test =
      button(canvasObject, "TestBtn", {.anchor = {0.5f, 0}, .at = {0, kBottomRow}, .size = kModeButton},
             {.kind = ButtonKind::Action,
              .icon = "icon_play",
              .labelKey = "testride",
              .onClick = {&view, &MainView::gotoTestScene}});
  auto& edit =
      button(canvasObject, "EditBtn", {.anchor = {0.5f, 0}, .at = {0, kBottomRow}, .size = kModeButton},
             {.kind = ButtonKind::Action,
              .icon = "icon_edit",
              .labelKey = "editlevel",
              .onClick = {&view, &MainView::gotoEditScene}});
  edit.object().setActive(false);
  const Place point{
      .anchor = {0, 0}, .at = {20, kBottomRow - kPointButton.y / 2}, .size = kPointButton, .pivot = {0, 0}};
  auto& toStart =
      button(canvasObject, "StartPointBtn", point,
             {.icon = "icon_to_start", .labelKey = "tostart", .onClick = {&view, &MainView::gotoStartPoint}});
  toStart.object().setActive(false);
  auto& toEnd =
      button(canvasObject, "EndPointBtn", point,
             {.icon = "icon_flag", .labelKey = "tofinish", .onClick = {&view, &MainView::gotoEndPoint}});
  view.testSceneBtn = &test.object();
  view.editSceneBtn = &edit.object();
  view.startPointBtn = &toStart.object();
  view.endPointBtn = &toEnd.object();
  made.testBtn = &test.object();
  made.startPointBtn = &toStart.object();
  made.endPointBtn = &toEnd.object();

  zoomButton(canvasObject, "ZoomInBtn", -150, "icon_zoom_in", view, &MainView::ZoomInStarts,
             &MainView::ZoomInEnds);
  zoomButton(canvasObject, "ZoomOutBtn", -244, "icon_zoom_out", view, &MainView::ZoomOutStarts,
             &MainView::ZoomOutEnds);
  auto& pauseBtn =
      button(canvasObject, "PauseBtn", {.anchor = {1, 1}, .at = {-70, -56}, .size = kColumnButton},
             {.icon = "icon_pause", .onClick = {&hud, &Editortarget::PauseGame}, .keys = {Key::P}});
  hud.pauseBtn = &pauseBtn.object();

  Object& pages = canvas(e, "EditorPages", canvas_order::kPages);
  hud.PauseObject = &pausePage(pages, hud);
  if (outcome) outcome->lvlCompleteScriptRef = &completePage(pages);
  return made;
}

void registerEditorHud(eng::Engine& engine) {
  engine.registerTemplate(kPieceButton, pieceButton);
  engine.registerTemplate(kThemeButton, themeButton);
}

}  // namespace content
