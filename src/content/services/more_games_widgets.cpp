// Composing the more-games icon with its animations, the slider page with its banners, arrows,
// dots and close, and the item template that the slider copies for each game.
#include "content/services/more_games_widgets.h"

#include <string>
#include <tuple>

#include "content/ui/canvas_orders.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/services/more_games_icon.h"
#include "game/services/more_games_slider.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;
using eng::vec2;
using eng::vec4;
using namespace ui;

// Composes the more-games canvas and registers the template for one game's banner. A single
// SliderMenuAdHandler on the canvas root joins the parts: sideIcon and slider build their widgets,
// store references in it and bind the icon's tap and the page's close button to it. The page's
// arrows go to its SliderView_Pellam instead. That view knows the banner only by the template's
// name, so registerMoreGames must have run before the view asks for an item.
constexpr const char* kItemTemplate = "MoreGamesItem";
constexpr vec2 kIconSize{160, 160};
constexpr vec2 kCaptionSize{214, 52};
constexpr float kCaptionY = -92;  // px below the side group's middle
constexpr float kSparkSize = 34;  // px
constexpr vec2 kPanelSize{1000, 600};
// The slider's itemWidth is taken from this width, so the window and the step from banner to
// banner stay equal.
constexpr vec2 kWindow{900, 420};  // px, one banner
constexpr vec2 kArrowButton{96, 96};
constexpr int kDots = 8;         // the most games a set may show
constexpr float kDotSize = 34;   // px
constexpr float kDotStep = 42;   // px between dots' middles
constexpr float kButtonLip = 7;  // px, as the theme's buttons stand on their lip

/// Words given by the code on a themed button, in the theme's capitals.
void buttonWords(eng::ui::Button& b, vec2 size, std::string words, vec4 ink) {
  // The label is narrowed and moved left to leave room for an icon on the right. For a button of
  // 250 by 84 the face is 77, so the label is 173 px wide with its middle at -23.1.
  const float face = size.y - kButtonLip;
  auto& text = label(b.object(), "Label", "",
                     {.at = {-face * 0.3f, kButtonLip / 2}, .size = {size.x - face, face * 0.8f}},
                     TextKind::Heading, face * 0.5f, ink);
  text.style.wrap = false;
  text.text = std::move(words);
}

/// One game's banner, filled with its picture when it has one, and its way to the store.
void item(Object& root) {
  auto& view = root.add<SliderView_Item_pellam>();
  Object& frame = group(root, "Frame", fill(8));
  plate(frame, "Backing", "rounded", fill(), colour::kSecondary);
  picture(frame, "Placeholder", "icon_more_games", {.size = vec2(160)}, colour::kMuted);
  auto& banner = plate(frame, "Banner", "rounded", fill());
  banner.type = eng::ui::Image::Type::Simple;
  banner.texture = nullptr;
  // The colour is fully transparent, so setting a texture alone would show nothing; the colour has
  // to be raised with it. Until then the placeholder is what can be seen.
  banner.colour = vec4(0);  // shows nothing until its picture comes
  view.banner = &banner;
  const vec2 size{250, 84};
  // Anchored to the frame's bottom right corner. Half the button's size is added to each margin,
  // so its edges stand 24 px from the right and 20 px from the foot: the middle is at -149, 62.
  auto& get =
      button(frame, "GetButton", {.anchor = {1, 0}, .at = {-size.x / 2 - 24, size.y / 2 + 20}, .size = size},
             {.kind = ButtonKind::Action,
              .icon = "icon_next",
              .onClick = {&view, &SliderView_Item_pellam::DownloadNow}});
  // The icon goes to x = 125 - 44 = 81, clear of the label, whose box ends at about 63. The test
  // lets a button without an icon pass.
  if (Object* icon = get.object().find("Icon")) icon->setLocalPosition({size.x / 2 - 44, kButtonLip / 2, 0});
  buttonWords(get, size, "GET IT", colour::kInk);
}

void sideIcon(Object& root, SliderMenuAdHandler& handler) {
  Object& side = group(root, "MoreGamesSide", {.anchor = {0, 0.5f}, .at = {150, 40}, .size = {220, 270}});
  Object& icon = group(side, "MoreGamesIcon", {.at = {0, 20}, .size = kIconSize});
  // Shadow, frame and picture are children of the tap area, so they move and hide with it as one
  // button.
  auto& tap = tapArea(icon, "Tap", fill(), {&handler, &SliderMenuAdHandler::OnIconClick});
  plate(tap.object(), "Shadow", "shadow", fill(-20), vec4(1, 1, 1, 0.7f));
  plate(tap.object(), "Frame", "rounded", fill(), colour::kAction);
  auto& pictureElement = plate(tap.object(), "Picture", "rounded", fill(7));
  pictureElement.type = eng::ui::Image::Type::Simple;
  // Keeps a picture that is not square from being stretched into the square frame.
  pictureElement.preserveAspect = true;

  Object& caption = group(side, "Caption", {.at = {0, kCaptionY}, .size = kCaptionSize});
  plate(caption, "Plate", "counter", fill(), vec4(1, 1, 1, 0.95f)).slant = kSlant;
  auto& tiles =
      picture(caption, "Tiles", "icon_more_games", {.anchor = {0, 0.5f}, .at = {34, 0}, .size = vec2(40)});
  // Replaces the icon given above with the animation's first picture, so the right image is there
  // before Moregamesanim has run. The white tint below leaves that picture's own colours
  // unchanged.
  tiles.texture = eng::resources().texture(Moregamesanim::picturePath(1));
  tiles.colour = vec4(1);
  tiles.object().add<Moregamesanim>();
  auto& words =
      label(caption, "Words", "", {.at = {26, 0}, .size = {kCaptionSize.x - 80, 36}}, TextKind::Heading, 26);
  words.style.wrap = false;
  words.text = "MORE GAMES";

  // Two sparks run round the caption, on opposite sides of it.
  auto& spark1 =
      picture(side, "Spark1", "glow", {.at = {0, kCaptionY}, .size = vec2(kSparkSize)}, colour::kAction);
  auto& spark2 =
      picture(side, "Spark2", "glow", {.at = {0, kCaptionY}, .size = vec2(kSparkSize)}, colour::kAction);
  spark1.blend = spark2.blend = eng::Blend::Additive;
  auto& lap = caption.add<type3Script>();
  // Converts the script's own units to pixels: the caption's width divided by the script's span
  // from left to right, so the lap keeps to the caption if kCaptionSize changes.
  lap.unit = kCaptionSize.x / (type3Script::kRight - type3Script::kLeft);
  lap.type3Spark1 = &spark1.object();
  lap.type3Spark2 = &spark2.object();
  lap.MGIcon = &icon;

  // The handler gets the icon group to switch and the inner picture to fill; the frame and shadow
  // stay as composed.
  handler.SliderMenuAdIcon = &icon;
  handler.iconPicture = &pictureElement;
  // The icon lies inside the side group, so both have to be active before it can be seen. The
  // handler sits on the canvas root and is not switched off with them.
  icon.setActive(false);
  side.setActive(false);
}

void slider(Object& root, SliderMenuAdHandler& handler) {
  Object& page = ui::page(root, "SliderMenuAd");
  shade(page);
  Object& panel = group(page, "Panel", {.at = {0, -20}, .size = kPanelSize});
  plate(panel, "Shadow", "shadow", fill(-32), vec4(1, 1, 1, 0.8f));
  plate(panel, "Plate", "panel", fill());
  Object& title = banner(panel, "", {.anchor = {0.5f, 1}, .at = {0, 6}, .size = {560, 80}});
  title.find("Title")->get<eng::ui::Text>()->text = "MORE GAMES";

  auto& view = page.add<SliderView_Pellam>();
  // A window that only clips: the slider moves the row itself.
  Object& window = panel.addChild("ScrollView");
  window.setLocalPosition({0, 8, 0});
  auto& clip = window.add<eng::ui::ScrollView>();
  clip.size = kWindow;
  // Scrolling is off both ways and the clip takes no raycasts, so dragging does not move the row
  // and presses are left to the banners' buttons.
  clip.horizontal = clip.vertical = false;
  clip.raycastTarget = false;
  Object& content = group(window, "Content", fill());
  view.Content = &content;
  view.ScrollView = &window;
  view.ItemTemplate = kItemTemplate;
  view.itemWidth = kWindow.x;
  view.CheckedImage = pictureTexture("star");
  view.UnCheckedImage = pictureTexture("star_slot");
  view.dotStep = kDotStep;

  // The side's sign gives both place and direction: -1 puts the left arrow at x = -510, 10 px
  // beyond the panel's edge, and +1 mirrors it. Each arrow also answers to its own key.
  for (auto [name, side, key, icon] : {std::tuple{"LeftArrow", -1.0f, Key::Left, "icon_previous"},
                                       std::tuple{"RightArrow", 1.0f, Key::Right, "icon_next"}}) {
    const std::string direction = side < 0 ? "Left" : "Right";
    button(panel, name, {.at = {side * (kPanelSize.x / 2 + 10), 8}, .size = kArrowButton},
           {.kind = ButtonKind::Secondary,
            .icon = icon,
            .onClick = {&view, [&view, direction] { view.Arrow(direction); }},
            .keys = {key}});
  }
  for (int i = 0; i < kDots; ++i) {
    // Centres the full row of dots on the panel: with eight dots the first is at -3.5 * 42 = -147
    // and the last at 147.
    const float x = (static_cast<float>(i) - (kDots - 1) / 2.0f) * kDotStep;
    auto& dot = picture(panel, "Dot" + std::to_string(i), "star_slot",
                        {.anchor = {0.5f, 0}, .at = {x, 44}, .size = vec2(kDotSize)});
    dot.object().setActive(false);
    // Dots are stored from left to right and start hidden, so an index in the handler's list is
    // also a place in the row.
    handler.Dots.emplace_back(&dot);
  }
  button(panel, "CloseButton", {.anchor = {1, 1}, .at = {-20, -10}, .size = {88, 80}},
         {.kind = ButtonKind::Secondary,
          .icon = "icon_close",
          .onClick = {&handler, &SliderMenuAdHandler::OnSliderAdClose}});
  handler.SliderMenuAd = &page;
}

}  // namespace

void registerMoreGames(eng::Engine& engine) { engine.registerTemplate(kItemTemplate, item); }

void composeMoreGames(eng::Engine& e) {
  Object& root = canvas(e, "MoreGames", canvas_order::kMoreGames);
  // The handler must exist before the two calls below, since both write its references and bind
  // buttons to it.
  auto& handler = root.add<SliderMenuAdHandler>();
  sideIcon(root, handler);
  slider(root, handler);
}

}  // namespace content
