// Composing "BaseScene": the house ad's handler and its full-screen panel.
#include "content/scenes/base_scene.h"

#include "content/scenes/kept_services.h"
#include "content/ui/canvas_orders.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/names/scene_names.h"
#include "game/services/house_ad.h"
#include "game/services/service_settings.h"

namespace content {
namespace {

using eng::Object;
using eng::vec2;
using eng::vec4;
using namespace ui;

// px: the served picture's proportions (600 by 372, or 338 by 600 for a portrait game), as large
// as the screen allows; a picture of other proportions keeps its own inside.
constexpr vec2 kLandscapeArea{968, 600};
// Portrait pictures keep their served size. Landscape ones grow by 600 / 372, about 1.61, to 968
// px wide, so both areas are 600 px high.
constexpr vec2 kPortraitArea{338, 600};
constexpr vec2 kCloseButton{96, 88};
constexpr vec2 kGetButton{250, 84};
constexpr float kButtonLip = 7;  // px, as the theme's buttons stand on their lip

void panel(Object& canvasObject, MenuAdHandler_Pellam& handler) {
  Object& ad = page(canvasObject, "MenuAd");
  // Reaches 8 px past each edge, which puts its rounded corners off the screen. As a raycast
  // target it takes the taps that miss the picture, so they don't reach what lies beneath.
  plate(ad, "Backdrop", "rounded", fill(-8), colour::kInk).raycastTarget = true;
  // Read once, while composing; a later change of the setting does not resize the panel.
  const vec2 area = ServiceSettings::active.isPotraitGame ? kPortraitArea : kLandscapeArea;
  auto& link = tapArea(ad, "PictureLink", {.at = {0, -20}, .size = area},
                       {&handler, &MenuAdHandler_Pellam::OnAdClick});
  // Shadow, frame and picture are stacked in this order, so the frame shows as a 6 px border.
  plate(link.object(), "Shadow", "shadow", fill(-28), vec4(1, 1, 1, 0.7f));
  plate(link.object(), "Frame", "rounded", fill(-6), colour::kAction);
  auto& picture = plate(link.object(), "Picture", "rounded", fill());
  picture.type = eng::ui::Image::Type::Simple;
  // Stays without a texture until the handler, which gets this image as menuAd, supplies one.
  picture.texture = nullptr;
  picture.preserveAspect = true;
  auto& caption =
      label(ad, "Caption", "", {.anchor = {0, 1}, .at = {40, -30}, .size = {600, 36}, .pivot = {0, 0.5f}},
            TextKind::Caption, 24, colour::kMuted);
  caption.style.align = eng::Align::Left;
  caption.text = "FROM THE MAKERS OF SCREE RIDER";
  // Its offsets leave 24 px to the picture's right and bottom edges: 250 / 2 + 24 = 149 and 84 / 2
  // + 24 = 66.
  auto& get =
      button(link.object(), "GetButton",
             {.anchor = {1, 0}, .at = {-kGetButton.x / 2 - 24, kGetButton.y / 2 + 24}, .size = kGetButton},
             {.kind = ButtonKind::Action, .onClick = {&handler, &MenuAdHandler_Pellam::OnAdClick}});
  // Raised by half the lip, 3.5 px, to centre the words on the button's face.
  auto& words = label(get.object(), "Label", "", {.at = {0, kButtonLip / 2}, .size = {kGetButton.x - 30, 60}},
                      TextKind::Heading, 40, colour::kInk);
  words.style.wrap = false;
  words.text = "PLAY NOW";
  button(ad, "CloseButton", {.anchor = {1, 1}, .at = {-70, -56}, .size = kCloseButton},
         {.kind = ButtonKind::Secondary,
          .icon = "icon_close",
          .onClick = {&handler, &MenuAdHandler_Pellam::Close}});
  // Two fields differ only in case: MenuAd is the whole page, menuAd the picture in it.
  handler.MenuAd = &ad;
  handler.menuAd = &picture;
}

void compose(eng::Engine& e) {
  composeKeptServices(e);
  auto& cam = e.create("Main Camera").add<eng::Camera>();
  cam.clear = eng::Camera::Clear::Colour;
  cam.clearColour = colour::kInk;
  Object& root = canvas(e, "MenuAdCanvas", canvas_order::kAdPanel);
  // The handler sits on the canvas, so hiding the page does not switch it off.
  panel(root, root.add<MenuAdHandler_Pellam>());
}

}  // namespace

void registerBaseScene(eng::Engine& engine) { engine.registerScene(std::string(names::kSceneBase), compose); }

}  // namespace content
