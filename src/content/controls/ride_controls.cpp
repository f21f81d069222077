// Composing the ride controls: where each button sits, its collider, and the keys that stand for it.
#include "content/controls/ride_controls.h"

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "game/names/object_names.h"
#include "game/ride/control_display.h"

namespace content {
namespace {

using eng::Key;
using eng::Object;

// The controls stand far below any level, where only their own camera looks.
constexpr eng::vec3 kControlsPlace{0, -1000, 0};
constexpr float kUnitsPerPixel = 0.01f;  // the camera shows 720 px as 7.2 units
constexpr float kButtonDiameter = 84;    // px on the logical screen, at rest
constexpr float kRestScale = JoyStickTest::kReleasedScale;

struct Button {
  std::string_view name;
  eng::vec2 centre;  // px from the top left of the logical screen
  std::vector<Key> keys;
  const char* icon;
};

const Button kButtons[] = {
    {names::kLeftLean, {70, 650}, {Key::Left, Key::A}, "textures/ui/lean_back.png"},
    {names::kRightLean, {166, 650}, {Key::Right, Key::D}, "textures/ui/lean_forward.png"},
    {names::kBackwardInput, {1114, 650}, {Key::Down, Key::S}, "textures/ui/brake.png"},
    {names::kForwardInput, {1210, 650}, {Key::Up, Key::W}, "textures/ui/throttle.png"},
};

/// A flat picture facing the controls' camera, `lift` units in front of its button.
eng::SpriteRenderer& picture(Object& button, const char* name, const char* texture, float lift) {
  Object& o = button.addChild(name);
  o.setLayer(layers::kUi);
  o.setLocalPosition({0, 0, -lift});
  auto& sprite = o.add<eng::SpriteRenderer>();
  sprite.texture = eng::resources().texture(texture);
  sprite.size = eng::vec2(kButtonDiameter * kUnitsPerPixel / kRestScale);
  sprite.billboard = false;
  sprite.fog = false;
  return sprite;
}

void compose(Object& root) {
  eng::World& e = root.engine();
  root.setLocalPosition(kControlsPlace);
  Object& camObject = root.addChild("UICamera");
  camObject.setLocalPosition({0, 0, -10});
  auto& cam = camObject.add<eng::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = e.logicalSize().y * kUnitsPerPixel / 2;
  cam.nearPlane = 0.1f;
  cam.farPlane = 30;
  cam.depth = 10;
  cam.clear = eng::Camera::Clear::DepthOnly;
  cam.cullingMask = 1u << layers::kUi;

  const eng::vec2 half = e.logicalSize() / 2.0f;
  for (const Button& b : kButtons) {
    Object& o = root.addChild(std::string(b.name));
    o.setLayer(layers::kUi);
    o.setLocalPosition({(b.centre.x - half.x) * kUnitsPerPixel, (half.y - b.centre.y) * kUnitsPerPixel, 0});
    o.setLocalScale(eng::vec3(kRestScale));
    auto& shape = o.add<eng::SphereCollider3D>();
    shape.radius = kButtonDiameter / 2 * kUnitsPerPixel / kRestScale;
    shape.isTrigger = true;
    picture(o, "Disc", "textures/ui/ride_button.png", 0);
    picture(o, "Icon", b.icon, 0.01f);
    o.add<JoyStickTest>();
    e.input().bindKeys(o, b.keys);
  }
}

}  // namespace

void registerRideControls(eng::Engine& engine) { engine.registerTemplate("UICamera(Controls)", compose); }

}  // namespace content
