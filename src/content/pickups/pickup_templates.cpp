// Each pick-up stands at its template's origin: the save point and the bomb on the riding line,
// the star and the coin where they float. Their models come from one baked file.
#include "content/pickups/pickup_templates.h"

#include "content/effects/effect_templates.h"
#include "content/looks/mesh_kit.h"
#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "game/level/gain_coin.h"
#include "game/names/object_names.h"
#include "game/ride/bike_trigger.h"

namespace content {
namespace {

using eng::Object;

constexpr float kSavePostDepth = 1.35f;   // units behind the riding line, so the bike passes in front
constexpr float kSaveVolumeHeight = 5;    // units the save point's volume reaches up
constexpr float kSaveVolumeLift = 0.45f;  // units above the line: where a resumed bike is set down
constexpr float kStarReach = 0.8f;        // units, the radius of the star's volume
constexpr float kCoinReach = 0.6f;
constexpr float kBombReach = 0.72f;
constexpr float kBombCentre = 0.74f;  // units above the line
constexpr float kBlinksPerSecond = 2.5f;
constexpr float kStarTurnTime = 2.4f;   // s for a full turn in the view's plane
constexpr float kCoinSwing = 35;        // degrees either way about the upright
constexpr float kCoinSwingTime = 0.9f;  // s from one side to the other
// The save point's lantern glass, and the strength of its glow, before the bike first passes.
constexpr float kLampIdleGrey = 0.42f;
constexpr float kLampIdleGlow = 0.25f;

Object& nodeObject(Object& parent, const eng::Model& model, const eng::ModelNode& node) {
  Object& o = parent.addChild(node.name);
  o.setLocal(node.local, eng::Move::Jump);
  if (node.mesh >= 0)
    for (const auto& part : model.meshes[static_cast<size_t>(node.mesh)].parts)
      o.add<eng::MeshRenderer>(part.mesh, part.material);
  for (int child : node.children) nodeObject(o, model, model.nodes[static_cast<size_t>(child)]);
  return o;
}

template <class Shape>
Shape& volume(Object& o) {
  auto& shape = o.add<Shape>();
  shape.isTrigger = true;
  return shape;
}

void composeSavePoint(Object& root) {
  Object& post = pickupPart(root, "SavePoint");
  post.setLocalPosition({0, 0, kSavePostDepth}, eng::Move::Jump);
  Object* lampNode = post.find("SavePoint.Lamp");
  if (!lampNode) root.engine().raise("the save point's model has no lamp");
  auto* lamp = lampNode->get<eng::MeshRenderer>();
  lamp->material().colour = vec4(vec3(kLampIdleGrey), 1);
  lamp->material().shading = eng::Shading::Unlit;
  // Blended over the scene rather than added to it, so that the lit lamp reads green against a
  // bright sky too.
  auto& light = glow(*lampNode, "LampGlow", vec3(0), 2.0f, withAlpha(hex("FF9F40"), kLampIdleGlow));
  light.blend = eng::Blend::Alpha;
  // A burst of green glints when it lights; the save point plays what hangs under its light.
  eng::ParticleSystem::Settings glints;
  glints.rate = 0;
  glints.bursts = {{.time = 0, .count = 16}};
  glints.duration = 1;
  glints.looping = false;
  glints.playOnStart = false;
  glints.lifetime = {0.4f, 0.8f};
  glints.speed = {1.5f, 3.5f};
  glints.coneAngle = 180;
  glints.size = {0.55f, 0};
  glints.startColour = hex("C8FFD0");
  glints.endColour = withAlpha(hex("38C0B4"), 0);
  glints.drag = 2;
  glints.blend = eng::Blend::Additive;
  glints.texture = glintTexture();
  glints.fog = false;
  glints.maxParticles = 16;
  light.object().addChild("LightingGlints").add<eng::ParticleSystem>(glints);

  Object& trigger = root.addChild("SavePointTrigger");
  trigger.setLocalPosition({0, kSaveVolumeLift, 0});
  auto& box = volume<eng::BoxCollider2D>(trigger);
  box.size = {1, kSaveVolumeHeight};
  box.offset = {0, kSaveVolumeHeight / 2 - kSaveVolumeLift - 0.5f};
  auto& rule = trigger.add<BikeTrigger>();
  rule.Type = BikeTrigger::isSavePoint;
  rule.savePointLight = lamp;
  rule.savePointLight2 = &light;
}

void composeStar(Object& root) {
  Object& star = pickupPart(root, "Star");
  star.get<eng::MeshRenderer>()->material().shading = eng::Shading::Unlit;
  // It turns, which catches the eye before its shape does.
  eng::tween::rotateAdd(star, {.z = -360,
                               .time = kStarTurnTime,
                               .ease = eng::Ease::Linear,
                               .loop = eng::Loop::Repeat,
                               .local = true});
  glow(root, "Glow", {0, 0, 0.3f}, 2.2f, withAlpha(hex("FFC918"), 0.55f));
  Object& trigger = root.addChild("StarTrigger");
  volume<eng::CircleCollider2D>(trigger).radius = kStarReach;
  trigger.add<BikeTrigger>().Type = BikeTrigger::isStar;
}

void composeCoin(Object& root) {
  Object& coin = pickupPart(root, "Coin");
  coin.get<eng::MeshRenderer>()->material().shading = eng::Shading::Unlit;
  // It swings to and fro about the upright but never turns edge-on, so its face always shows.
  coin.setLocalRotation(eng::euler(0, -kCoinSwing, 0), eng::Move::Jump);
  eng::tween::rotateAdd(coin, {.y = 2 * kCoinSwing,
                               .time = kCoinSwingTime,
                               .ease = eng::Ease::InOutSine,
                               .loop = eng::Loop::PingPong,
                               .local = true});
  glow(root, "Glow", {0, 0, 0.3f}, 1.7f, withAlpha(hex("FFC918"), 0.4f));
  volume<eng::CircleCollider2D>(root).radius = kCoinReach;
  root.add<GainCoinScript>();
}

void composeBomb(Object& root) {
  Object& mine = pickupPart(root, "Bomb");
  Object* fuse = mine.find("Bomb.Fuse");
  if (!fuse) root.engine().raise("the bomb's model has no fuse");
  glow(*fuse, "Spark", vec3(0), 0.7f, hex("FFD060"));
  eng::ParticleSystem::Settings sparks;
  sparks.rate = 24;
  sparks.lifetime = {0.2f, 0.45f};
  sparks.speed = {0.8f, 2.2f};
  sparks.coneAngle = 70;
  sparks.size = {0.1f, 0.02f};
  sparks.startColour = hex("FFE680");
  sparks.endColour = withAlpha(hex("FF6020"), 0);
  sparks.gravity = {0, -4, 0};
  sparks.blend = eng::Blend::Additive;
  sparks.texture = eng::Texture::disc();
  sparks.maxParticles = 24;
  fuse->addChild("FuseSparks").add<eng::ParticleSystem>(sparks);
  // A red warning light that blinks behind the mine, seen from afar before its shape is: each
  // blink is one still, short-lived particle.
  eng::ParticleSystem::Settings blink;
  blink.rate = kBlinksPerSecond;
  blink.lifetime = {0.3f, 0.3f};
  blink.speed = {0, 0};
  blink.size = {2.2f, 3.0f};
  blink.startColour = withAlpha(hex("FF3B24"), 0.9f);
  blink.endColour = withAlpha(hex("FF3B24"), 0);
  blink.blend = eng::Blend::Additive;
  blink.fog = false;
  blink.maxParticles = 2;
  Object& warning = root.addChild("Warning");
  warning.setLocalPosition({0, kBombCentre, 0.7f});
  warning.add<eng::ParticleSystem>(blink);

  Object& trigger = root.addChild(std::string(names::kBombShape));
  trigger.setLocalPosition({0, kBombCentre, 0});
  volume<eng::CircleCollider2D>(trigger).radius = kBombReach;
  trigger.add<BikeTrigger>();
}

}  // namespace

void registerPickups(eng::Engine& engine) {
  engine.registerTemplate(kSavePointTemplate, composeSavePoint);
  engine.registerTemplate(kStarTemplate, composeStar);
  engine.registerTemplate(kCoinTemplate, composeCoin);
  engine.registerTemplate(kBombTemplate, composeBomb);
}

Object& pickupPart(Object& parent, const char* name) {
  auto model = eng::resources().model(kPickupsModel);
  const eng::ModelNode* node = model->node(name);
  if (!node) parent.engine().raise(std::string(kPickupsModel) + " has no node " + name);
  return nodeObject(parent, *model, *node);
}

}  // namespace content
