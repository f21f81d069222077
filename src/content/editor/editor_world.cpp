// Composing the editor's world: the cliffs and scenery of each theme, the markers that the editor's
// view and its level store look for by name, the crash zone and the gizmo.
#include "content/editor/editor_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "content/bike/campaign_bike.h"
#include "content/editor/editor_pieces.h"
#include "content/looks/mesh_kit.h"
#include "content/track/track_builder.h"
#include "content/track/track_file.h"
#include "content/worlds/world_kit.h"
#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "game/classic/classic_menu.h"
#include "game/editor/rt_controller.h"
#include "game/level/bike_upgrade.h"
#include "game/level/finish_line.h"
#include "game/names/object_names.h"

namespace content {
namespace {

using eng::Object;

// The start cliff runs from here to the start of the gap that the player fills, its edge in the
// edit view; the bike stands on it, its marker in view as the editor opens.
constexpr float kCliffStart = -24;  // units
constexpr float kStartCliff = 40;   // units long, to x = 16
constexpr float kFinishCliff = 56;  // units long, 16 of them before the finish
constexpr float kBeforeFinish = 16;
// The bike set's axles above the cliff's top: in the editor near its edge; in the tutorial further
// back, for the speed that its jump needs.
constexpr eng::vec3 kBikeStart{10, 0.4f, 0};
constexpr eng::vec3 kTutorialBikeStart{0, 0.4f, 0};
// Where the camera glides to for the start, the edit view's own, and how far right of the finish
// its end view looks.
constexpr eng::vec3 kStartView{20, 10, 0};
constexpr eng::vec3 kEndViewFromFinish{12, 0, 0};
constexpr float kFinishLineHeight = 60;  // units the finish line reaches up, as the campaign's
constexpr float kCrashDepth = -36;       // the crash zone's top below the line, until a ride lowers it
constexpr eng::vec2 kCrashSize{3000, 4};

// The tutorial: a slope down to the kicker that the player lays, a gap, and the finish's cliff.
// (its start cliff shorter than the editor's, to x = 6)
constexpr const char* kTutorialTrack =
    "world canyon\n"
    "ground 30\n"
    "ground 20 rise -3.5\n"
    "gap 14 drop 0.53\n"
    "ground 8.5\n"
    "finish\n"
    "ground 40\n";
// Its kicker: the first piece, its start at the end of the slope, turned up.
constexpr eng::vec3 kKickerAt{24.5f, -3.5f, 0};
constexpr float kKickerTurn = 22;  // degrees, within the tutorial's 20 to 25
constexpr const char* kKickerPiece = "Long1";

// The gizmo, in its own frame, which faces the camera: a handle and a ring drawn at the piece's
// start, over everything. What a finger takes them by lies nearer the camera than any piece: the
// handle's box reaches through the piece's depth, and the ring's is wider than the ring it is
// seen through, so that wherever a finger finds the ring drawn it finds the ring.
constexpr float kHandleHalf = 0.8f;                    // units
constexpr float kRingInner = 2.5f, kRingOuter = 3.1f;  // units
constexpr float kRingTakenInner = 2.0f, kRingTakenOuter = 3.6f;
constexpr int kRingSegments = 48;
constexpr float kGizmoNearer = 2;      // units toward the camera, past the front of every piece
constexpr int kOverEverything = 4000;  // the render queue that draws last
const eng::vec4 kHandleColour = hex("19B4FF");
const eng::vec4 kRingColour = hex("FF8A3D");
const eng::vec4 kGhostColour = withAlpha(hex("FFC918"), 0.35f);

/// The ground of the scene as a track file would lay it out: the start cliff, a gap to the
/// finish and the finish cliff, or the tutorial's.
TrackLayout groundLayout(bool tutorial) {
  std::string text;
  if (tutorial) {
    text = kTutorialTrack;
  } else {
    const float finish = kEndpointX[static_cast<size_t>(std::clamp(Menu::lvldistance, 1, 3) - 1)];
    text = fmt::format("world canyon\nground {}\ngap {}\nground {}\nfinish\nground {}\n", kStartCliff,
                       finish - kBeforeFinish - (kCliffStart + kStartCliff), kBeforeFinish,
                       kFinishCliff - kBeforeFinish);
  }
  return layOut(parseTrack(text, "the editor's ground"));
}

/// One theme: the world's cliffs with their colliders and water, dressed in its look, and its
/// scenery behind them. Only the theme shown is active, and so only its ground is ridden.
Object& theme(Object& parent, int index, const TrackLayout& layout) {
  const int world = kThemeWorlds[static_cast<size_t>(index)];
  Object& o = parent.addChild(fmt::format("Theme{}", index + 1));
  o.setPosition({kCliffStart, 0, 0}, eng::Move::Jump);
  Object& ground = o.addChild("Ground");
  buildTrack(ground, layout, worldLook(world));
  // The finish line is the finish object's, which the editor moves to the level's length; the
  // track's own gate stands where it does.
  if (Object* line = ground.find("Finish")) line->setActive(false);
  dressTrack(o.addChild("Dressing"), layout, world);
  composeWorldBackground(o.addChild("Scenery"), layout, world);
  return o;
}

/// The finish: the campaign's finish line, and the point the end view looks from.
void finish(Object& root, bool tutorial) {
  Object& end = root.addChild(std::string(names::kLevelEnd));
  Object& line = end.addChild("FinishLine");
  line.setLocalPosition({0, kFinishLineHeight / 2 - 2, 0});
  auto& volume = line.add<eng::BoxCollider2D>();
  volume.size = {1, kFinishLineHeight};
  volume.isTrigger = true;
  line.add<LevelFinishTrigger>().isEditor = tutorial;
  end.addChild("Finishingpoint").setLocalPosition(kEndViewFromFinish);
  end.setPosition({tutorial ? kTutorialFinishX : kEndpointX[0], 0, 0}, eng::Move::Jump);
}

/// A material that draws over everything, see-through by its colour's alpha.
std::shared_ptr<eng::Material> overlay(eng::vec4 colour) {
  auto m = std::make_shared<eng::Material>();
  m->shading = eng::Shading::Unlit;
  m->blend = eng::Blend::Alpha;
  m->colour = colour;
  m->doubleSided = true;
  m->depthWrite = false;
  m->depthTest = false;
  m->fog = false;
  m->renderQueue = kOverEverything;
  return m;
}

/// A flat ring from `inner` to `outer` in the plane z = `z`.
void addRing(eng::Mesh& mesh, float inner, float outer, float z, eng::vec4 colour) {
  for (int i = 0; i < kRingSegments; ++i) {
    const float a0 = eng::kTwoPi * static_cast<float>(i) / kRingSegments;
    const float a1 = eng::kTwoPi * static_cast<float>(i + 1) / kRingSegments;
    auto at = [z](float a, float r) { return eng::vec3(r * std::cos(a), r * std::sin(a), z); };
    mesh.addQuad(at(a0, inner), at(a0, outer), at(a1, outer), at(a1, inner), colour);
  }
}

/// The turning ring, with two arrow heads on it.
std::shared_ptr<eng::Mesh> ringMesh(eng::vec4 colour) {
  auto mesh = std::make_shared<eng::Mesh>();
  addRing(*mesh, kRingInner, kRingOuter, 0, colour);
  // Two arrow heads on the ring, each pointing on round it: the ring turns.
  for (const float a : {0.25f * eng::kTwoPi, 0.75f * eng::kTwoPi}) {
    const eng::vec3 out(std::cos(a), std::sin(a), 0), along(-std::sin(a), std::cos(a), 0);
    const float mid = (kRingInner + kRingOuter) / 2;
    mesh->addTriangle(out * (mid + 0.75f), out * (mid - 0.75f), out * mid + along * 0.9f, eng::vec4(1));
  }
  mesh->recalculateBounds();
  return mesh;
}

/// A square handle with a cross of four arrows on it: it moves the piece every way.
std::shared_ptr<eng::Mesh> handleMesh(eng::vec4 colour) {
  auto mesh = std::make_shared<eng::Mesh>();
  const float h = kHandleHalf;
  mesh->addQuad({-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}, colour);
  const float bar = 0.09f, reach = 0.62f, head = 0.24f;
  const eng::vec4 white(1);
  for (int k = 0; k < 4; ++k) {
    const float a = eng::kPi / 2 * static_cast<float>(k);
    const eng::vec3 dir(std::cos(a), std::sin(a), 0), side(-std::sin(a), std::cos(a), 0);
    const eng::vec3 tip = dir * reach, base = dir * (reach - head);
    mesh->addQuad(side * bar, base + side * bar, base - side * bar, -side * bar, white);
    mesh->addTriangle(base + side * head, tip, base - side * head, white);
  }
  mesh->recalculateBounds();
  return mesh;
}

/// The start marker: the bike the player rides, standing where the test ride starts.
void startMarker(Object& root, bool tutorial) {
  Object& marker = root.addChild("Playerpos");
  const eng::vec3 at = tutorial ? kTutorialBikeStart : kBikeStart;
  marker.setPosition(at, eng::Move::Jump);
  Object& bike = marker.addChild("Bike");
  bike.setLocalPosition({0, -at.y, 0});
  composeShowBike(bike, std::clamp(BikeUpgrade::current_bike, 1, kShopBikes));
}

}  // namespace

EditorWorld composeEditorWorld(eng::Engine& e, bool tutorial) {
  EditorWorld world;
  const TrackLayout layout = groundLayout(tutorial);
  Object& sky = e.create("Sky");
  auto& environment = sky.add<eng::Environment>();
  Object& themes = e.create("Themes");
  for (int i = 0; i < static_cast<int>(kThemeWorlds.size()); ++i) {
    world.themes.emplace_back(&theme(themes, i, layout));
    world.skies.push_back(worldSky(kThemeWorlds[static_cast<size_t>(i)]));
  }
  // The theme held shows from the first frame; the theme panel takes over as it starts.
  const size_t shown = static_cast<size_t>(std::clamp(Menu::skyboxnumber, 0, 3));
  for (size_t i = 0; i < world.themes.size(); ++i) world.themes[i]->setActive(i == shown);
  static_cast<eng::Atmosphere&>(environment) = world.skies[shown];

  Object& markers = e.create("Markers");
  startMarker(markers, tutorial);
  markers.addChild("Startpoint").setPosition(kStartView, eng::Move::Jump);
  finish(markers, tutorial);
  for (size_t d = 0; d < kEndpointX.size(); ++d)
    markers.addChild(fmt::format("Endpoint{}", d + 1)).setPosition({kEndpointX[d], 0, 0}, eng::Move::Jump);

  // Whoever falls past every piece lands here and crashes, as in water.
  Object& crash = e.create("Crash");
  crash.setPosition({kEndpointX.back() / 2, kCrashDepth, 0}, eng::Move::Jump);
  auto& zone = crash.addChild(std::string(names::kWaterTrigger)).add<eng::BoxCollider2D>();
  zone.size = kCrashSize;
  zone.isTrigger = true;
  return world;
}

eng::Object& composeGizmo(eng::Engine& e, eng::Camera& camera) {
  Object& rig = e.create("RTControllers");
  rig.add<RTController>().cameraUsing = &camera;
  // It faces the camera from the first piece on, as it does once it has moved or turned one.
  rig.setRotation(camera.object().rotation(), eng::Move::Jump);
  const float rest = RTController::kRestAlpha;

  Object& handle = rig.addChild("TranslatingPlane");
  handle.add<eng::MeshRenderer>(handleMesh(kHandleColour), overlay(eng::vec4(1, 1, 1, rest)));
  handle.add<eng::BoxCollider3D>().size = {2 * kHandleHalf, 2 * kHandleHalf, 2 * kGizmoNearer + 0.2f};

  Object& ring = rig.addChild("RotatingPlane");
  ring.add<eng::MeshRenderer>(ringMesh(kRingColour), overlay(eng::vec4(1, 1, 1, rest)));
  eng::Mesh taken;
  addRing(taken, kRingTakenInner, kRingTakenOuter, -kGizmoNearer, eng::vec4(1));
  auto& picking = ring.add<eng::MeshCollider3D>();
  picking.vertices = taken.positions;
  picking.indices = taken.indices;
  return rig;
}

void composeTutorialTarget(eng::Engine& e) {
  Object& target = e.create("TutorialTarget");
  target.setPosition(kKickerAt, eng::Move::Jump);
  Object& ghost = target.addChild("Ghost");
  ghost.setLocalRotation(eng::euler(0, 0, kKickerTurn));
  auto model = eng::resources().model(kEditorPiecesModel);
  const eng::ModelNode* node = model->node(kKickerPiece);
  if (!node) e.raise(std::string(kEditorPiecesModel) + " has no piece " + kKickerPiece);
  auto look = overlay(kGhostColour);
  look->depthTest = true;
  look->renderQueue = 0;
  for (int index : node->children) {
    const eng::ModelNode& n = model->nodes[static_cast<size_t>(index)];
    if (n.mesh < 0) continue;
    Object& part = ghost.addChild(n.name);
    part.setLocal(n.local, eng::Move::Jump);
    for (const auto& drawn : model->meshes[static_cast<size_t>(n.mesh)].parts)
      part.add<eng::MeshRenderer>(drawn.mesh, look);
  }
  // The frame where the piece's start must go.
  auto frame = std::make_shared<eng::Mesh>();
  const eng::vec4 edge = hex("FFC918");
  const float w = 0.15f;
  const eng::vec2 lo{-4.5f, -1.5f}, hi{5.5f, 1.5f};
  auto bar = [&](eng::vec2 a, eng::vec2 b) {
    frame->addQuad({a.x, a.y, -1}, {a.x, b.y, -1}, {b.x, b.y, -1}, {b.x, a.y, -1}, edge);
  };
  bar(lo, {hi.x, lo.y + w});
  bar({lo.x, hi.y - w}, hi);
  bar(lo, {lo.x + w, hi.y});
  bar({hi.x - w, lo.y}, hi);
  frame->recalculateBounds();
  target.addChild("Frame").add<eng::MeshRenderer>(frame, overlay(eng::vec4(1, 1, 1, 0.9f)));
}

}  // namespace content
