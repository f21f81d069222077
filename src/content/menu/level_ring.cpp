// The level carousel: fifteen tiles on posts in a ring over the lake, each with its number over
// the chosen world's scenery, its three stars and its padlock, placed so that each of the ring's
// turns brings its own tile to the front; and the lake with its island around the ring.
#include <cmath>
#include <random>

#include "content/menu/menu_sections.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "game/menus/carousel_pages.h"
#include "game/menus/qz_menu.h"

namespace content::menu {
namespace {

using eng::Object;
using namespace place;

constexpr int kLevels = 15;
// A tile, in its own frame: facing -z, its middle at the origin.
constexpr float kTileHalfWidth = 1.2f, kTileHalfHeight = 1.3f;  // m
constexpr float kTileFront = -0.25f, kTileDepth = 0.55f;        // m
constexpr float kNumberHeight = 1.0f;                           // m
constexpr float kPostFoot = -7.5f;                              // m below the middle, under the lake
constexpr vec3 kLockPivot{0, -0.72f, kTileFront - 0.06f};       // the hidden shackle stays inside the panel
constexpr float kLockSize = 0.62f;                              // m
constexpr float kLockDepth = 0.2f;                              // m
constexpr float kLockGap = 0.04f;                               // m between the pivot and each padlock's back
constexpr float kSceneryInset = 0.2f;                           // m of the panel round the world's scenery
constexpr float kSceneryShade = 0.62f;  // the scenery dimmed under the tile's number, so that it reads

/// The panel on its post: slanted as the interface's buttons are, on a darker lip.
void panel(MeshKit& kit, const WorldLook& look) {
  const float w = kTileHalfWidth, h = kTileHalfHeight;
  prism(kit, {{-w, -h - 0.16f}, {w, -h - 0.16f}, {w, h - 0.16f}, {-w, h - 0.16f}}, kTileFront + 0.06f,
        kTileDepth, {ink::kInk, ink::kInk, ink::kInk}, kButtonSlant);
  prism(kit, {{-w, -h}, {w, -h}, {w, h}, {-w, h}}, kTileFront, kTileDepth,
        {ink::kPanel, ink::kSecondary, ink::kPanel}, kButtonSlant);
  const float i = 0.14f;
  prism(kit, {{-w + i, -h + i}, {w - i, -h + i}, {w - i, h - i}, {-w + i, h - i}}, kTileFront - 0.04f, 0.04f,
        {ink::kSecondary, ink::kPanel, ink::kPanel}, kButtonSlant);
  kit.beam({0, -h - 0.2f, 0.05f}, {0, kPostFoot, 0.05f}, 0.32f, 0.32f, look.trestle);
  kit.beam({-0.9f, -h - 0.5f, 0.15f}, {0.9f, -h - 0.5f, 0.15f}, 0.16f, 0.16f, shade(look.trestle, 0.85f));
}

/// The padlock pair: which one shows depends on how the pivot is turned. A half turn about z
/// (locked) brings the closed one, modelled upside down in front of the pivot, upright; a half
/// turn about y (unlocked) brings the open one, modelled behind the pivot facing away, to the
/// front. Either way the other one lies inside the tile.
void padlocks(Object& lock) {
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 61u, 0);
  eng::Mesh closed, open;
  MeshKit closedKit(closed, 62u, 0), openKit(open, 63u, 0);
  padlock(closedKit, {0, 0, -kLockDepth - kLockGap}, kLockSize, false, kLockDepth);
  padlock(openKit, {0, 0, -kLockDepth - kLockGap}, kLockSize, true, kLockDepth);
  appendMesh(*mesh, closed, glm::mat4_cast(eng::euler(0, 0, 180)));
  appendMesh(*mesh, open, glm::mat4_cast(eng::euler(0, 180, 0)));
  meshChild(lock, "Padlocks", mesh);
}

void stars(Object& tile) {
  const struct {
    const char* name;
    vec3 at;
    float radius;
  } places[] = {{"Star1", {-0.78f, 1.45f, -0.4f}, 0.34f},
                {"Star2", {0, 1.62f, -0.4f}, 0.42f},
                {"Star3", {0.78f, 1.45f, -0.4f}, 0.34f}};
  auto slots = std::make_shared<eng::Mesh>();
  MeshKit slotKit(*slots, 70u, 0);
  for (const auto& p : places) {
    // An empty slot behind each star, so that a tile with fewer stars still shows three places.
    star(slotKit, p.at + vec3(0, 0, 0.1f), p.radius * 1.12f, 0.1f, ink::kPanel, ink::kInk, ink::kInk);
    auto gold = std::make_shared<eng::Mesh>();
    MeshKit kit(*gold, 71u, 0);
    star(kit, vec3(0), p.radius, 0.12f, ink::kStar, ink::kActionLip, shade(ink::kActionLip, 0.8f));
    Object& s = meshChild(tile, p.name, gold);
    s.setLocalPosition(p.at);
  }
  meshChild(tile, "Star Slots", slots);
}

/// The world's scenery inside the panel's rim, leaned as the panel is; its picture is the chosen
/// world's, put on by the ring's `changeTexture`.
Object& scenery(Object& tile, const std::shared_ptr<eng::Material>& material) {
  const float w = kTileHalfWidth - kSceneryInset, h = kTileHalfHeight - kSceneryInset;
  const float lean = std::tan(kButtonSlant * eng::kDegToRad), z = kTileFront - 0.045f;
  auto mesh = std::make_shared<eng::Mesh>();
  const vec4 dim(vec3(kSceneryShade), 1);
  mesh->addQuad({-w - h * lean, -h, z}, {-w + h * lean, h, z}, {w + h * lean, h, z}, {w - h * lean, -h, z},
                dim);
  mesh->uvs = {{0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}};
  mesh->recalculateBounds();
  mesh->name = "Scenery";
  Object& o = tile.addChild("Scenery");
  o.add<eng::MeshRenderer>(std::move(mesh), material);
  return o;
}

Object& levelTile(Object& ring, int level, const WorldLook& look) {
  Object& tile = ring.addChild("Level_" + std::to_string(level));
  auto body = std::make_shared<eng::Mesh>();
  MeshKit kit(*body, 100u + static_cast<std::uint32_t>(level));
  panel(kit, look);
  meshChild(tile, "Panel", body);

  auto digits = std::make_shared<eng::Mesh>();
  MeshKit digitKit(*digits, 200u, 0);
  const std::string number = std::to_string(level);
  const float width = blockTextWidth(number, kNumberHeight);
  blockText(digitKit, number, {-width / 2 - 0.05f, 0.05f, kTileFront - 0.14f}, kNumberHeight, 0.1f,
            {ink::kText, ink::kMuted, ink::kMuted}, kButtonSlant, 0.05f, ink::kInk);
  meshChild(tile, "Number", digits);
  stars(tile);

  Object& lock = tile.addChild("Lock_N_Unlock");
  lock.setLocal({kLockPivot, eng::euler(0, 0, 180)});
  padlocks(lock);

  auto& box = tile.add<eng::BoxCollider3D>();
  box.size = {2 * kTileHalfWidth + 0.3f, 2 * kTileHalfHeight + 0.9f, kTileDepth};
  box.centre = {0, 0.3f, kTileFront + kTileDepth / 2};
  return tile;
}

/// The lake round the ring, its shore of canyon rock and the island at the ring's axis.
void lake(Object& root, MenuWorld& w, const WorldLook& look) {
  Object& water = root.addChild("Levels_water");
  w.Levels_water = &water;
  water.setLocalPosition(kRingCentre);
  auto mesh = std::make_shared<eng::Mesh>();
  MeshKit kit(*mesh, 808u, 0.03f);
  constexpr int kSides = 32;
  constexpr float kLakeRadius = 34, kShoreWidth = 9;
  for (int k = 0; k < kSides; ++k) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(k) / kSides;
    const float a1 = glm::two_pi<float>() * static_cast<float>(k + 1) / kSides;
    const vec3 u0(std::cos(a0), 0, std::sin(a0)), u1(std::cos(a1), 0, std::sin(a1));
    kit.triangle({0, 0.02f, 0}, u0 * kLakeRadius, u1 * kLakeRadius, look.water, {0, 1, 0});
    const vec3 lift(0, 0.9f, 0);
    kit.quad(u0 * kLakeRadius, u1 * kLakeRadius, u1 * (kLakeRadius + 1) + lift, u0 * (kLakeRadius + 1) + lift,
             look.lip, -(u0 + u1));
    kit.quad(u0 * (kLakeRadius + 1) + lift, u1 * (kLakeRadius + 1) + lift,
             u1 * (kLakeRadius + kShoreWidth) + lift, u0 * (kLakeRadius + kShoreWidth) + lift,
             mix(look.top, look.rut, static_cast<float>(k % 3) / 3), {0, 1, 0});
  }
  auto props = eng::resources().model("models/canyon_props.glb");
  appendProp(*mesh, *props, "Butte.C", {{0, -0.5f, 3}, eng::euler(0, 40, 0), vec3(1.4f, 1.05f, 1.4f)});
  for (int i = 0; i < 6; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 6 + 0.4f;
    appendProp(*mesh, *props, "Rock.C",
               {{std::cos(a) * 5.5f, -0.2f, std::sin(a) * 5.5f}, eng::euler(0, 60.0f * i, 0), vec3(2.2f)});
  }
  meshChild(water, "Lake", mesh);
}

}  // namespace

void composeLevelRing(Object& root, MenuWorld& w) {
  const WorldLook& look = worldLook(1);
  lake(root, w, look);
  Object& ring = root.addChild("All_Levels");
  w.All_Levels = &ring;
  ring.setLocal({kRingCentre, eng::euler(QZ_Menu::kLevelFronts[0])});
  auto& dress = ring.add<changeTexture>();
  for (size_t i = 0; i < dress.worldTextures.size(); ++i)
    dress.worldTextures[i] =
        eng::resources().texture("textures/ui/WorldTexture_" + std::to_string(i + 1) + ".png");
  // One material for every tile, which the ring dresses in the chosen world's picture.
  auto sceneryMaterial = std::make_shared<eng::Material>(eng::Material{.texture = dress.worldTextures[0]});
  // Tile n stands where the front place is once the ring is turned to level n's angles, turned
  // so that it then faces the camera: the front place carried back by the inverse turn.
  const vec3 front = kRingCentre + vec3(0, kRingTileHeight, -kRingRadius);
  const eng::quat facing = eng::lookRotation(vec3(0, 0, 1));
  for (int n = 1; n <= kLevels; ++n) {
    Object& tile = levelTile(ring, n, look);
    dress.changeAllTextures.push_back(&scenery(tile, sceneryMaterial));
    const eng::quat undo = glm::inverse(eng::euler(QZ_Menu::kLevelFronts[static_cast<size_t>(n - 1)]));
    tile.setLocal({undo * (front - kRingCentre), undo * facing}, eng::Move::Jump);
    w.levels[static_cast<size_t>(n - 1)] = &tile;
  }
}

}  // namespace content::menu
