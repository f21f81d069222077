// Composing the ride controls: where each button sits, its collider, and the keys that stand for it.
#include "content/controls/ride_controls.h"

#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "game/ride/control_display.h"
#include "game/track/contact_names.h"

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
};

const Button kButtons[] = {
    {names::kLeftLean, {70, 650}, {Key::Left, Key::A}},
    {names::kRightLean, {166, 650}, {Key::Right, Key::D}},
    {names::kBackwardInput, {1114, 650}, {Key::Down, Key::S}},
    {names::kForwardInput, {1210, 650}, {Key::Up, Key::W}},
};

void compose(Object& root) {
  eng::Engine& e = root.engine();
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
    o.layer = layers::kUi;
    o.setLocalPosition({(b.centre.x - half.x) * kUnitsPerPixel, (half.y - b.centre.y) * kUnitsPerPixel, 0});
    o.setLocalScale(eng::vec3(kRestScale));
    auto& shape = o.add<eng::SphereCollider3D>();
    shape.radius = kButtonDiameter / 2 * kUnitsPerPixel / kRestScale;
    shape.isTrigger = true;
    o.add<JoyStickTest>();
    e.input().bindKeys(o, b.keys);
  }
}

}  // namespace

void registerRideControls(eng::Engine& engine) { engine.registerTemplate("UICamera(Controls)", compose); }

}  // namespace content
