// Composing the 2D road's world and level pages from the theme's widgets.
#include "content/pages/road_pages.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "content/ui/canvas_orders.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localisation/localised_text.h"
#include "game/menus/level_selection.h"
#include "game/menus/level_tiles.h"
#include "game/menus/select_world.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;
using eng::vec2;
using eng::vec4;
using namespace ui;

constexpr int kWorlds = 5;
/// The worlds' names in the language table, world 1 first.
constexpr std::array<const char*, kWorlds> kWorldNames = {"canyon", "harbour", "forest", "glacier", "city"};
constexpr const char* kTileTemplate = "LevelTile";
constexpr int kSkinsW1 = 10, kSkinsW2 = 7;  // pictures in each world's pool

constexpr vec2 kCardSize{212, 300};
constexpr float kCardPitch = 240;  // px between the world cards' centres
constexpr vec2 kSquareButton{110, 86};
constexpr float kButtonsY = 62;  // px above the bottom edge

// The row counts in units of its own: tiles stand 5 units apart and the focus reaches 3 units.
constexpr float kRowUnit = 52;     // px
constexpr float kTileSide = 3.6f;  // units
constexpr float kRowY = 20;        // px above the screen's middle

vec4 withAlpha(vec4 c, float a) { return {c.r, c.g, c.b, a}; }

/// The full-screen picture behind a page; it also keeps fingers from what lies beneath.
void backdrop(Object& page) {
  auto& back = picture(page, "Backdrop", "road_backdrop", fill());
  back.preserveAspect = false;
  back.raycastTarget = true;
}

Object& backButton(Object& page, eng::Callback<> onClick) {
  return button(page, "BackBtn", {.anchor = {0, 0}, .at = {80, kButtonsY}, .size = kSquareButton},
                {.icon = "icon_back", .onClick = std::move(onClick)})
      .object();
}

/// A world's card: its picture over its name, on a panel.
Object& worldCard(Object& page, SelectWorld_TW& worlds, int world) {
  const float x = kCardPitch * static_cast<float>(world - 3);
  auto& card = button(page, fmt::format("World{}Btn", world), {.at = {x, -10}, .size = kCardSize},
                      {.onClick = {&worlds, [&worlds, world] { worlds.OpenLevelSelection(world); }}});
  Object& o = card.object();
  // The card is a panel, not the button's slanted face.
  o.find("Face")->setActive(false);
  card.slant = 0;
  plate(o, "Shadow", "shadow", fill(-24), vec4(1, 1, 1, 0.7f));
  plate(o, "Plate", "panel", fill());
  auto& view =
      picture(o, "Picture", fmt::format("road_world_{}", world),
              {.anchor = {0.5f, 1}, .at = {0, -14}, .size = vec2(kCardSize.x - 28), .pivot = {0.5f, 1}});
  view.preserveAspect = false;
  auto& name =
      label(o, "Name", kWorldNames[static_cast<size_t>(world - 1)],
            {.anchor = {0.5f, 0}, .at = {0, 56}, .size = {kCardSize.x - 24, 44}}, TextKind::Heading, 30);
  name.style.wrap = false;
  label(o, "Number", "", {.anchor = {0.5f, 0}, .at = {0, 17}, .size = {80, 22}}, TextKind::Caption, 20,
        colour::kMuted)
      .text = std::to_string(world);
  return o;
}

SelectWorld_TW& worldPage(Object& pages) {
  Object& o = page(pages, "WorldPage");
  auto& worlds = o.add<SelectWorld_TW>();
  backdrop(o);
  Object& title = banner(o, "chooseworld", {.anchor = {0.5f, 1}, .at = {0, -70}, .size = {620, 84}});
  for (int w = 1; w <= kWorlds; ++w) worlds.objectsType2.push_back(&worldCard(o, worlds, w));
  Object& back = backButton(o, {&worlds, &SelectWorld_TW::OpenMenu});
  worlds.objectsType1 = {&title};
  worlds.objectsType3 = {&back};
  return worlds;
}

/// What a tile shows: its picture in a frame, its number, and a lock while it is closed.
void tileParts(Object& tile) {
  auto& t = tile.add<LevelSObject>();
  plate(tile, "Frame", "rounded", fill(-0.14f), colour::kInk).borderScale = 1.0f / kRowUnit;
  auto& skin = picture(tile, "Skin", "road_w1_0", fill());
  skin.preserveAspect = false;
  t.skin = &skin;
  Object& badge = group(tile, "Badge", {.anchor = {0, 0}, .at = {0.62f, 0.58f}, .size = {1.1f, 0.95f}});
  plate(badge, "Plate", "rounded", fill(), withAlpha(colour::kInk, 0.85f)).borderScale = 1.0f / kRowUnit;
  auto& number = label(badge, "Number", "", fill(), TextKind::Number, 0.72f, colour::kAction);
  number.style.minSize = 0.3f;
  number.style.wrap = false;
  t.lvlNumber = &number;
  Object& lock = group(tile, "Lock", {.size = vec2(1.5f)});
  plate(lock, "Plate", "rounded", fill(), withAlpha(colour::kInk, 0.8f)).borderScale = 1.0f / kRowUnit;
  picture(lock, "Icon", "icon_lock", {.size = vec2(0.9f)});
  lock.setActive(false);
  t.lockMark = &lock;
}

void tileTemplate(Object& root) {
  auto& w = root.add<eng::ui::Widget>();
  w.size = vec2(kTileSide);
  tileParts(root);
}

std::vector<std::shared_ptr<eng::Texture>> skins(int world, int count) {
  std::vector<std::shared_ptr<eng::Texture>> pool;
  pool.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) pool.push_back(pictureTexture(fmt::format("road_w{}_{}", world, k)));
  return pool;
}

/// The row: the focus point with its glow, and the slider that carries the tiles.
LevelButtonsCreator_TW& tileRow(Object& page) {
  Object& row = group(page, "Row", {.at = {0, kRowY}, .size = vec2(0)});
  row.setLocalScale(eng::vec3(kRowUnit));
  Object& focus = group(row, "Focus", {.size = vec2(0)});
  picture(focus, "Glow", "glow", {.size = vec2(kTileSide * 2.6f)}, withAlpha(colour::kAction, 0.55f));
  Object& slider = group(row, "Slider", {.size = vec2(0)});
  auto& drag = slider.add<SliderControllerNew>();
  drag.Slider = &slider;
  auto& builder = slider.add<LevelButtonsCreator_TW>();
  builder.sliderScriptRef = &drag;
  builder.tileTemplate = kTileTemplate;
  builder.themsSkins = skins(1, kSkinsW1);
  builder.themsSkins_W2 = skins(2, kSkinsW2);
  Object& first = group(slider, kTileTemplate, {.size = vec2(kTileSide)});
  tileParts(first);
  first.get<LevelSObject>()->objToCheck = &focus;
  builder.tile = &first;
  return builder;
}

LevelSelection_Tarnwick& levelPage(Object& pages, SelectWorld_TW& worlds, std::vector<int> levelsPerWorld) {
  Object& o = page(pages, "LevelPage");
  auto& levels = o.add<LevelSelection_Tarnwick>();
  levels.objs = {&o};
  levels.worldSelectionRef = &worlds;
  worlds.lvlSelection = &levels;
  backdrop(o);
  Object& title = banner(o, kWorldNames[0], {.anchor = {0.5f, 1}, .at = {0, -70}, .size = {560, 84}});
  levels.title = title.find("Title")->get<setLanguageText>();
  for (const char* name : kWorldNames) levels.titleImgs.emplace_back(name);
  auto& builder = tileRow(o);
  builder.playableLevels = std::move(levelsPerWorld);
  levels.levelButtonsCreatorRef = &builder;
  // Over the focus point, which has no tile to light on a world without a row.
  Object& empty = group(o, "ComingSoon", {.at = {0, kRowY}, .size = {640, 150}});
  plate(empty, "Shadow", "shadow", fill(-28), vec4(1, 1, 1, 0.7f));
  plate(empty, "Plate", "panel", fill());
  label(empty, "Words", "comingsoon", fill(24), TextKind::Title, 56, colour::kMuted).style.wrap = false;
  empty.setActive(false);
  builder.emptyNote = &empty;

  auto& play = button(o, "PlayBtn", {.anchor = {0.5f, 0}, .at = {0, kButtonsY}, .size = {300, 96}},
                      {.kind = ButtonKind::Action,
                       .icon = "icon_play",
                       .labelKey = "play",
                       .onClick = {&levels, &LevelSelection_Tarnwick::OpenUpgrade},
                       .keys = {Key::Enter}});
  auto& check = play.object().add<CheckForActiveLvl_TW>();
  check.btn = &play;
  check.lvlBtnCreatorRef = &builder;
  Object& back = backButton(o, {&levels, &LevelSelection_Tarnwick::OpenWorldSelection});
  levels.objectsType1 = {&title};
  levels.objectsType2 = {&play.object(), &back};
  return levels;
}

}  // namespace

RoadPages composeRoadPages(eng::Engine& e, std::vector<int> levelsPerWorld) {
  e.registerTemplate(kTileTemplate, tileTemplate);
  Object& pages = canvas(e, "RoadPages", canvas_order::kRoad);
  auto& worlds = worldPage(pages);
  auto& levels = levelPage(pages, worlds, std::move(levelsPerWorld));
  return {.worlds = &worlds, .levels = &levels};
}

}  // namespace content
