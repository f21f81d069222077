// Each editor piece is its model's parts, the 2D outline baked with each ridden part as the
// collider on its single child, and the campaign's behaviours on the parts that move or give way.
#include "content/editor/editor_pieces.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "content/pickups/pickup_templates.h"
#include "content/track/piece_kit.h"
#include "content/track/piece_voice.h"
#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "game/editor/collision_converter.h"
#include "game/names/object_names.h"
#include "game/track/breakable_chain.h"
#include "game/track/collapsing.h"
#include "game/track/contact_movers.h"
#include "game/track/tween_loopers.h"

namespace content {
namespace {

using eng::Object;
using eng::vec2;
using eng::vec3;

constexpr float kDepth = 3;  // units across the track, as the model is built
constexpr float kGrip = 1;   // friction of every riding top: the ground's
constexpr const char* kOutline = "outline";
constexpr const char* kCollider = "Collider";

/// Whether the outline turns the same way at every corner.
bool convex(const std::vector<vec2>& points) {
  float sign = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const vec2 a = points[i], b = points[(i + 1) % points.size()], c = points[(i + 2) % points.size()];
    const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (std::abs(turn) < 1e-6f) continue;
    if (sign != 0 && (turn > 0) != (sign > 0)) return false;
    sign = turn;
  }
  return true;
}

/// The outline swept across the track, for the fallen rider to land on during a ride.
void landing(Object& o, const std::vector<vec2>& points, bool isConvex) {
  auto& mesh = o.add<eng::MeshCollider3D>();
  mesh.convex = isConvex;
  const auto n = static_cast<std::uint32_t>(points.size());
  for (float z : {-kDepth / 2, kDepth / 2})
    for (vec2 p : points) mesh.vertices.push_back({p.x, p.y, z});
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t j = (i + 1) % n;
    mesh.indices.insert(mesh.indices.end(), {i, j, n + j, i, n + j, n + i});
  }
}

/// The part's single child: what the bike rides on, the outline baked with the part.
Object& ridden(Object& part, const std::vector<float>& corners) {
  std::vector<vec2> points;
  for (size_t i = 0; i + 1 < corners.size(); i += 2) points.push_back({corners[i], corners[i + 1]});
  Object& c = part.addChild(kCollider);
  c.tag = std::string(names::kTagGround);
  const bool isConvex = convex(points);
  if (isConvex) {
    auto& polygon = c.add<eng::PolygonCollider2D>();
    polygon.points = points;
    polygon.material.friction = kGrip;
  } else {
    auto& chain = c.add<eng::ChainCollider2D>();
    chain.points = points;
    chain.material.friction = kGrip;
  }
  landing(c, points, isConvex);
  return c;
}

/// The piece's parts from the model, each a direct child named after its node without the
/// piece's name.
void parts(Object& root, std::string_view piece) {
  auto model = eng::resources().model(kEditorPiecesModel);
  const eng::ModelNode* node = model->node(piece);
  if (!node) root.engine().raise(std::string(kEditorPiecesModel) + " has no piece " + std::string(piece));
  for (int index : node->children) {
    const eng::ModelNode& n = model->nodes[static_cast<size_t>(index)];
    const std::string prefix = std::string(piece) + ".";
    Object& part = root.addChild(n.name.starts_with(prefix) ? n.name.substr(prefix.size()) : n.name);
    part.setLocal(n.local, eng::Move::Jump);
    if (n.mesh >= 0)
      for (const auto& mesh : model->meshes[static_cast<size_t>(n.mesh)].parts) {
        auto& drawn = part.add<eng::MeshRenderer>(mesh.mesh, mesh.material);
        drawn.lods = mesh.lods;
      }
    if (auto outline = n.numbers.find(kOutline); outline != n.numbers.end()) ridden(part, outline->second);
  }
}

Object& part(Object& root, std::string_view name) {
  Object* o = root.find(name);
  if (!o) root.engine().raise("editor piece " + root.name() + " has no part " + std::string(name));
  return *o;
}

Object& collider(Object& root, std::string_view name) { return *part(root, name).find(kCollider); }

/// A voice that a wheel cues once, entering its volume: `size` wide and high, its foot at `at`.
content::pieces::PieceVoice& voice(Object& root, std::string name, vec2 at, vec2 size, const char* clip,
                                   float delay = 0) {
  Object& o = root.addChild(std::move(name));
  o.setLocalPosition({at.x, at.y + size.y / 2, 0}, eng::Move::Jump);
  auto& volume = o.add<eng::BoxCollider2D>();
  volume.size = size;
  volume.isTrigger = true;
  auto& v = o.add<content::pieces::PieceVoice>();
  v.clip = content::pieces::sound(clip);
  v.delay = delay;
  v.onWheel = true;
  v.once = true;
  return v;
}

// What moves, and how: the campaign's tween looper, in the piece's own space.

struct Loop {
  const char* part;
  AnimObject::AnimType type;
  AnimObject::Direction axis;
  AnimObject::easeType ease;
  float value, time, delay;  // units or degrees, s, s
  float restTilt = 0;        // degrees about z where the part stands before it moves
};

void loop(Object& root, const Loop& l) {
  Object& p = part(root, l.part);
  if (l.restTilt != 0) p.setLocalRotation(eng::euler(0, 0, l.restTilt), eng::Move::Jump);
  auto& anim = p.add<AnimObject>();
  anim._animationType = l.type;
  anim.direction = l.axis;
  anim._easeType = l.ease;
  anim.Value = l.value;
  anim._time = l.time;
  anim._delay = l.delay;
  anim.islocal = true;
}

// The turning plank rests with its near end down, and turns until its far end is.
constexpr float kTurnTilt = 12;  // degrees either side of level

const std::map<std::string_view, Loop, std::less<>> kLoops{
    {"AnimType1",
     {"Platform", AnimObject::movement, AnimObject::y, AnimObject::easeInOutSine, 2.5f, 1.6f, 0}},
    {"AnimType2", {"Platform", AnimObject::movement, AnimObject::x, AnimObject::easeInOutSine, 5, 2.5f, 0}},
    {"AnimType4",
     {"Plank", AnimObject::rotation, AnimObject::z, AnimObject::easeInOutSine, -kTurnTilt, 2, 0.5f,
      kTurnTilt}},
    {"AnimType5", {"Deck", AnimObject::rotation, AnimObject::z, AnimObject::easeInOutSine, 18, 1.2f, 0.5f}},
    {"AnimType6", {"Platform", AnimObject::movement, AnimObject::y, AnimObject::linear, 5, 3, 1}},
};

// The pick-ups on their straights, as the campaign places them.
constexpr float kSavePointAt = 4, kBombAt = 5;  // units along

void savePoint(Object& root) {
  root.engine().instantiate(kSavePointTemplate, {kSavePointAt, 0, 0}, {1, 0, 0, 0}, &root);
}
void bomb(Object& root) { root.engine().instantiate(kBombTemplate, {kBombAt, 0, 0}, {1, 0, 0, 0}, &root); }

// The chain bridge, as the campaign's: plank links on hinges with a little slack, that tear apart
// where they are bent or stretched too far.
constexpr int kLinks = 10;
constexpr float kSpan = 10, kSlack = 1.004f;
constexpr float kLinkThick = 0.2f;
constexpr float kLinkDensity = 40;      // kg per square unit
constexpr float kHingeSwing = 10;       // degrees each way
constexpr float kChainBendLimit = 60;   // degrees between links
constexpr float kChainStretch = 1.28f;  // units between link centres

eng::HingeJoint2D& hinge(Object& on, eng::Rigidbody2D& to, vec2 anchor, vec2 connectedAnchor) {
  auto& h = on.add<eng::HingeJoint2D>();
  h.connectedBody = &to;
  h.anchor = anchor;
  h.connectedAnchor = connectedAnchor;
  h.useLimits = true;
  h.lowerAngle = -kHingeSwing;
  h.upperAngle = kHingeSwing;
  return h;
}

/// A still body for a chain's end to hang from, where the chain meets its post's deck.
eng::Rigidbody2D& anchor(Object& root, std::string name, vec2 at) {
  Object& o = root.addChild(std::move(name));
  o.setLocalPosition({at.x, at.y, 0}, eng::Move::Jump);
  return o.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Static});
}

void chain(Object& root) {
  const float pitch = kSpan * kSlack / kLinks, half = pitch / 2;
  const float start = part(root, "Link1").local().position.x - half;
  eng::Rigidbody2D* previous = &anchor(root, "NearAnchor", {start, 0});
  vec2 previousAnchor{0};
  for (int i = 1; i <= kLinks; ++i) {
    Object& link = part(root, "Link" + std::to_string(i));
    auto& body = link.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.angularDrag = 0.5f, .continuous = true});
    Object& plank = *link.find(kCollider);
    plank.get<eng::Collider2D>()->material.density = kLinkDensity;
    plank.tag = std::string(names::kTagBridge);
    auto& joint = hinge(link, *previous, {-half, kLinkThick / 2}, previousAnchor);
    auto& breakable = plank.add<Breakable>();
    breakable.joint = &joint;
    breakable.tr = &plank;
    breakable.breakAngle = kChainBendLimit;
    breakable.breakDistance = kChainStretch;
    breakable.chainBreakSound = content::pieces::sound("bridge_snap");
    previous = &body;
    previousAnchor = {half, kLinkThick / 2};
  }
  // The far post holds the last link, so that the chain hangs from both lips.
  hinge(anchor(root, "FarAnchor", {start + kSpan, 0}).object(), *previous, {0, 0}, previousAnchor);
  root.add<RestingChain>();
}

// The bogie: the campaign's carrier, which takes the bike on between its two gates, waits, drives
// to its stop and lowers the front gate.
constexpr float kBed = 4.6f, kRails = 16, kStopShort = 0.15f;
constexpr float kGateHeight = 1.1f;
constexpr float kLoadVolume = 1.3f;  // units along the bed that the front wheel loads in

void bogie(Object& root) {
  Object& bed = part(root, "Bogie");
  Object& ridden = *bed.find(kCollider);
  auto gate = [&](std::string_view name, bool up) -> Object& {
    Object& g = part(root, name);
    g.setParent(&ridden, true);
    // A lowered gate hides in the bed, its top just under the planks.
    g.setLocalPosition({g.local().position.x, up ? kGateHeight / 2 : -kGateHeight / 2 - 0.02f, 0},
                       eng::Move::Jump);
    return g;
  };
  Object& load = root.addChild("Load");
  auto& volume = load.add<eng::BoxCollider2D>();
  volume.size = {kLoadVolume, 3};
  volume.offset = {kBed - 0.2f - 0.3f - kLoadVolume / 2, 1.5f};
  volume.isTrigger = true;
  auto& carrier = load.add<truckCarrier>();
  carrier.posToIncrease = kGateHeight;
  carrier.backGate = &gate("BackGate", false);
  carrier.frontGate = &gate("FrontGate", true);
  carrier.MoveObj = &bed;
  Object& stop = root.addChild("Stop");
  stop.setLocalPosition({kRails - kBed - kStopShort, 0, 0}, eng::Move::Jump);
  carrier.targetObj = &stop;
  // Its sounds, timed from the load: the back gate, the motor as it drives, the front gate.
  const float driveStart = truckCarrier::kLoadWait + truckCarrier::kStartFrames / 60.0f;
  const float driveTime = (kRails - kBed - kStopShort) / (truckCarrier::kStep * 60);
  const vec2 loadAt{volume.offset.x, 0}, loadSize{kLoadVolume, 3};
  voice(root, "Back gate clank", loadAt, loadSize, "truck_gate", truckCarrier::kLoadWait);
  voice(root, "Motor", loadAt, loadSize, "truck_motor", driveStart);
  voice(root, "Front gate clank", loadAt, loadSize, "truck_gate", driveStart + driveTime);
}

// The see-saw, as the campaign's: a plank free on its axle that rests on its near end.
constexpr float kPlankLength = 8, kPivotHeight = 1.0f, kPlankRest = 0.03f;
constexpr float kPlankMassPerUnit = 5;  // kg per unit of length: light enough to tip under the bike

void seesaw(Object& root) {
  Object& plank = part(root, "Plank");
  const float tilt = std::asin((kPivotHeight - kPlankRest) / (kPlankLength / 2)) * eng::kRadToDeg;
  plank.setLocalRotation(eng::euler(0, 0, tilt), eng::Move::Jump);
  const float mass = kPlankMassPerUnit * kPlankLength;
  auto& body =
      plank.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.mass = mass,
                                                        .inertia = mass * kPlankLength * kPlankLength / 12,
                                                        .angularDrag = 1,
                                                        .continuous = true});
  Object& foot = collider(root, "NearFoot");
  foot.add<eng::Rigidbody2D>(eng::Rigidbody2D::Def{.type = eng::BodyType::Static});
  auto& axle = foot.add<eng::HingeJoint2D>();
  axle.connectedBody = &body;
  axle.anchor = vec2(plank.position()) - vec2(foot.position());
  // The joint's angle counts from the plank's pose when it is made: near end down.
  axle.useLimits = true;
  axle.lowerAngle = -2 * tilt;
  axle.upperAngle = 0;
  // The creak and knock as the front wheel passes the axle, where the plank tips.
  voice(root, "Voice", vec2(plank.position()) + vec2(0.6f, 0), {0.4f, 4}, "seesaw");
}

// The falling plank: the campaign's falling block, dropped a moment after a wheel touches it.
constexpr float kFallDelay = 0.5f;  // s

void falling(Object& root) {
  Object& plank = part(root, "Plank");
  // Its picking collider is its hull, made here rather than by the converter: it goes with the
  // plank when the plank drops as a body of its own.
  auto& picking = plank.add<eng::MeshCollider3D>();
  picking.convex = true;
  picking.vertices = plank.get<eng::MeshRenderer>()->mesh->positions;
  picking.indices = plank.get<eng::MeshRenderer>()->mesh->indices;
  plank.add<FallenAway>();
  auto& fall = plank.find(kCollider)->add<fallingCube>();
  fall.secsToWait = kFallDelay;
  // The crack as it goes: a wheel on it sets it off.
  voice(root, "Crack", {3, 0}, {5.6f, 1.5f}, "slab_crack", kFallDelay);
}

const std::map<std::string_view, void (*)(Object&), std::less<>> kWiring{
    {"SavePoint", savePoint},   {"Bomb1", bomb},           {"Chain1", chain}, {"train bogi", bogie},
    {"BalancingTrack", seesaw}, {"FallingTrack", falling},
};

void compose(Object& root, std::string_view piece) {
  parts(root, piece);
  if (auto l = kLoops.find(piece); l != kLoops.end()) loop(root, l->second);
  if (auto w = kWiring.find(piece); w != kWiring.end()) w->second(root);
  root.add<CollisionConverter>().templateName = editorTemplate(piece);
}

}  // namespace

std::string editorTemplate(std::string_view piece) {
  return std::string(InventoryList::kTemplateFolder) + std::string(piece);
}

std::string editorPicture(std::string_view piece) {
  std::string name(piece);
  std::ranges::replace(name, ' ', '_');
  return name;
}

void registerEditorPieces(eng::Engine& engine) {
  for (const EditorPiece& piece : kEditorPieces)
    engine.registerTemplate(editorTemplate(piece.name),
                            [name = piece.name](Object& root) { compose(root, name); });
}

}  // namespace content
