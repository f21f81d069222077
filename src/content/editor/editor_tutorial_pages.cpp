// Composing the tutorial's pages where the steps that the editor reports put them: the first by
// the first piece button, the next three at the left of the view, the last two over the test
// ride's button. The tutorial moves a page by an offset from its own origin, and its arrow by one
// from its own, so the two origins are placed for this screen.
#include "content/editor/editor_tutorial_pages.h"

#include <string>

#include "content/editor/editor_hud.h"
#include "content/ui/canvas_orders.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/editor/editor_tutorial.h"
#include "game/editor/legacy_tutorial.h"
#include "game/localisation/localised_text.h"
#include "game/menus/loading.h"
#include "game/names/scene_names.h"

namespace content {
namespace {

using eng::Object;
using eng::vec2;
using namespace ui;

constexpr int kPages = 7;
// Screen points, from the bottom left: where the arrow's first offset points it up at the first
// piece button, and where a page's bottom middle stands at offset (0, 0).
constexpr vec2 kArrowOrigin{814, 472};
constexpr vec2 kPageOrigin{640, 140};
constexpr vec2 kFirstPage{560, 230};  // the first page's bottom middle, beside the arrow
constexpr vec2 kPageSize{380, 259};   // the page picture's 440 x 300 shown smaller
constexpr float kArrowSize = 72;

/// A group of no size whose position is a screen point: what offsets are taken from.
Object& origin(Object& parent, std::string name, vec2 at) {
  return group(parent, std::move(name), {.anchor = {0, 0}, .at = at, .size = vec2(0), .pivot = {0, 0}});
}

}  // namespace

Tutorialhelp& composeTutorial(eng::Engine& e) {
  Object& o = canvas(e, "Tutorial", canvas_order::kTutorial);
  auto& tutorial = o.add<Tutorialhelp>();
  Object& holder = group(o, "HelpHolder", fill());
  tutorial.HelpHolder = &holder;

  Object& pages = origin(holder, "PageSpace", kPageOrigin);
  auto& picture =
      ui::picture(pages, "Help_images", "editor_tutorial_1",
                  {.anchor = {0, 0}, .at = kFirstPage - kPageOrigin, .size = kPageSize, .pivot = {0.5f, 0}});
  auto& sprite = picture.object().add<TutSprite>();
  for (int page = 1; page <= kPages; ++page) {
    sprite.tutImages.push_back(pictureTexture("editor_tutorial_" + std::to_string(page)));
    sprite.tutTexts.push_back("tutorial" + std::to_string(page));
  }
  auto& words = label(picture.object(), "Caption", sprite.tutTexts.front(),
                      {.anchor = {0.5f, 0}, .at = {0, 53}, .size = {350, 68}}, TextKind::Body, 24);
  sprite.caption = words.object().get<setLanguageText>();
  tutorial.Help_images = &picture.object();

  Object& arrows = origin(holder, "ArrowSpace", kArrowOrigin);
  tutorial.Arrow =
      &ui::picture(arrows, "Arrow", "editor_arrow", {.anchor = {0, 0}, .size = vec2(kArrowSize)}).object();

  // The last page's way on: a level of the player's own, of the length chosen as they came.
  auto& ok = button(o, "TutorialOkBtn", {.anchor = {0, 0}, .at = {1010, 240}, .size = {320, 92}},
                    {.kind = ButtonKind::Action,
                     .icon = "icon_edit",
                     .labelKey = "buildown",
                     .onClick = {&tutorial, [] { loading::LoadTheLevel(names::kSceneEditor); }},
                     .keys = {eng::Key::Enter}});
  ok.object().setActive(false);
  tutorial.okBtn = &ok.object();
  return tutorial;
}

void lockTutorialButtons(Tutorialhelp& tutorial, const EditorHud& hud) {
  tutorial.Objlistpar = hud.pieceButtons;
  tutorial.Inventorylist = hud.pieceList;
  tutorial.Inventorybtn = hud.piecesBtn;
  tutorial.Themebtn = hud.themesBtn;
  tutorial.Endpointbtn = hud.endPointBtn;
  tutorial.Startpointbtn = hud.startPointBtn;
  tutorial.Testlevelbtn = hud.testBtn;
}

}  // namespace content
