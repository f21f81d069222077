// The main menu's 3D world as composed: its named objects with their colliders and children, the
// level ring's turns against its tiles, the padlocks' two poses, the bike's entrance and the colours.
#include "content/menu/menu_world.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "content/menu/menu_kit.h"
#include "engine/frame/engine.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/menus/carousel_pages.h"
#include "game/menus/qz_menu.h"
#include "game/menus/select_world.h"

namespace {

using eng::Object;
using eng::vec3;
using eng::vec4;

// Each test gets its own engine and a freshly composed world, already one frame old when the test
// body starts.
struct MenuWorldTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  Object* root = nullptr;
  content::MenuWorld world;

  MenuWorldTest() {
    content::registerGame(engine);
    root = &engine.create("Menu World");
    world = content::composeMenuWorld(*root);
    engine.frame();
  }

  // The angle between two directions, 0 to 180 whatever their lengths, though neither may be zero.
  // Rounding can take the dot of two equal directions just past 1, where acos gives NaN; the clamp
  // prevents that.
  float degreesBetween(vec3 a, vec3 b) {
    return std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) *
           eng::kRadToDeg;
  }
};

TEST_F(MenuWorldTest, EveryNamedObjectIsThereWithItsColliderAndChildren) {
  const content::MenuWorld& w = world;
  // The collider column is checked both ways: false means the object must have none, not that it
  // doesn't matter.
  const struct {
    const content::MenuWorld::Ref& ref;
    const char* name;
    bool collider;
  } named[] = {
      {w.Menu_Set, "Menu_Set", false},
      {w.Pipe_Water, "Pipe_Water", false},
      {w.All_Worlds, "All_Worlds", false},
      {w.All_Levels, "All_Levels", false},
      {w.Levels_water, "Levels_water", false},
      {w.Upgrade_Stage, "Upgrade_Stage", false},
      {w.Menu_Bike, "Menu_Bike", false},
      {w.Anim_bike, "Anim_bike", false},
      {w.PlayBtn, "playBtn", true},
      {w.Wrld_Back, "Wrld_Back", true},
      {w.TotalStarCount, "TotalStarCount", false},
      {w.LsCamPosi, "LsCamPosi", false},
      {w.UPCamPosi, "UPCamPosi", false},
      {w.MenuPosi, "MenuPosi", false},
      {w.World_posi, "World_posi", false},
      {w.Bike_Cam_pos2, "Bike_Cam_pos2", false},
      {w.Bike_Cam_pos3, "Bike_Cam_pos3", false},
      {w.Title_Cam_pos, "Title_Cam_pos", false},
  };
  for (const auto& n : named) {
    ASSERT_TRUE(n.ref) << n.name;
    EXPECT_EQ(n.ref->name(), n.name);
    EXPECT_EQ(n.ref->get<eng::Collider3D>() != nullptr, n.collider) << n.name;
  }
  // The menu shows the standing bike only once the entrance is over, and the fall only during it.
  EXPECT_FALSE(w.Menu_Bike->activeSelf());
  // Unlike activeSelf, this also needs every parent to be on.
  EXPECT_TRUE(w.Anim_bike->activeInHierarchy());
  EXPECT_TRUE(w.Pipe_Water->activeInHierarchy());
  EXPECT_TRUE(w.Upgrade_Stage->children().empty()) << "the shop builds its stage there";

  // Tiles are numbered from 1 in their names and from 0 in the array, so World_1 is worlds[0]. The
  // level tiles below follow the same rule.
  for (int n = 1; n <= 5; ++n) {
    const Object* tile = w.worlds[static_cast<size_t>(n - 1)].get();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->name(), "World_" + std::to_string(n));
    EXPECT_EQ(tile->parent(), w.All_Worlds.get());
    EXPECT_NE(tile->get<eng::BoxCollider3D>(), nullptr) << tile->name();
    for (const char* child : {"Lock_N_Unlock", "Star_text"})
      EXPECT_NE(tile->find(child), nullptr) << tile->name();
    EXPECT_EQ(tile->find("Lock_N_Unlock")->activeSelf(), n != 1) << "a new player has only the first world";
  }
  for (int n = 1; n <= 15; ++n) {
    const Object* tile = w.levels[static_cast<size_t>(n - 1)].get();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->name(), "Level_" + std::to_string(n));
    EXPECT_EQ(tile->parent(), w.All_Levels.get());
    EXPECT_NE(tile->get<eng::BoxCollider3D>(), nullptr) << tile->name();
    for (const char* child : {"Star1", "Star2", "Star3", "Lock_N_Unlock", "Number"}) {
      const Object* c = tile->find(child);
      ASSERT_NE(c, nullptr) << tile->name() << "/" << child;
      // The search takes in the child itself and what hangs below it: Number carries its own mesh,
      // while the padlock's is on Padlocks, under Lock_N_Unlock.
      EXPECT_NE(c->getInChildren<eng::MeshRenderer>(), nullptr)
          << tile->name() << "/" << child << " draws nothing";
    }
  }
}

TEST_F(MenuWorldTest, EachTurnOfTheRingBringsItsOwnLevelToTheFrontFacingTheCamera) {
  const vec3 camera = world.LsCamPosi->position(), looking = world.LsCamPosi->forward();
  for (int n = 1; n <= 15; ++n) {
    // Only the ring turns; the tiles ride along as its children. Their world positions are read
    // straight afterwards, with no frame run in between.
    world.All_Levels->setLocalRotation(eng::euler(QZ_Menu::kLevelFronts[static_cast<size_t>(n - 1)]));
    int nearest = 0;
    float best = 1e9f;
    for (int k = 1; k <= 15; ++k) {
      const float d = glm::length(world.levels[static_cast<size_t>(k - 1)]->position() - camera);
      if (d < best) best = d, nearest = k;
    }
    const Object& tile = *world.levels[static_cast<size_t>(n - 1)];
    EXPECT_EQ(nearest, n) << "with the ring at level " << n << "'s angles";
    // Being nearest is not enough, as a tile can be nearest and still stand off to one side; the
    // angle from the camera's line of sight settles that.
    EXPECT_LT(degreesBetween(tile.position() - camera, looking), 4)
        << "level " << n << " stands in the middle";
    // A tile's face looks along -z.
    EXPECT_LT(degreesBetween(-tile.forward(), camera - tile.position()), 10)
        << "level " << n << " faces the camera";
    EXPECT_LT(degreesBetween(tile.up(), vec3(0, 1, 0)), 10) << "level " << n << " stands upright";
  }
}

// One mesh holds both padlocks, and the lock's turn chooses which one shows. A half turn about z
// keeps a vertex's side and flips its height: (0.1, 0.2, -0.3) becomes (-0.1, -0.2, -0.3). A half
// turn about y keeps the height and swaps the sides: the same vertex goes to z 0.3 and is skipped.
// So the closed padlock is modelled upside down on the -z side, and the open one upright on the +z
// side.
TEST_F(MenuWorldTest, ThePadlockShowsClosedWhenLockedAndOpenWhenUnlockedBothUpright) {
  const Object& lock = *world.levels[4]->find("Lock_N_Unlock");
  const eng::Mesh& mesh = *lock.find("Padlocks")->get<eng::MeshRenderer>()->mesh;
  // What shows of the padlocks in the lock's pose: the part in front of the pivot, toward -z of the
  // tile; its top (the shackle) and bottom, in metres from the pivot.
  struct Seen {
    // The extremes start reversed so that the first vertex counted replaces both. If none is
    // counted, top stays at -1e9 and the shackle checks fail.
    float top = -1e9f, bottom = 1e9f;
  };
  auto seen = [&](vec3 eulerDegrees) {
    Seen s;
    const eng::quat turn = eng::euler(eulerDegrees);
    for (vec3 p : mesh.positions) {
      const vec3 q = turn * p;
      if (q.z > 0) continue;
      s.top = std::max(s.top, q.y);
      s.bottom = std::min(s.bottom, q.y);
    }
    return s;
  };
  const Seen locked = seen({0, 0, 180}), unlocked = seen({0, 180, 0});
  // The pivot is at y 0, so this asks that the padlock reach further above it than below.
  EXPECT_GT(locked.top, -locked.bottom) << "the closed padlock's shackle is on top";
  EXPECT_GT(unlocked.top, -unlocked.bottom) << "the open padlock's shackle is on top";
  EXPECT_GT(unlocked.top - locked.top, 0.05f) << "the open shackle stands higher than the closed one";
  EXPECT_NEAR(locked.bottom, unlocked.bottom, 0.02f) << "both bodies sit in the same place";
  EXPECT_EQ(eng::eulerAngles(lock.local().rotation).z, 180) << "tiles start locked";
}

TEST_F(MenuWorldTest, EveryTileWearsTheChosenWorldsSceneryUnderItsNumber) {
  auto* dress = world.All_Levels->get<changeTexture>();
  ASSERT_NE(dress, nullptr);
  ASSERT_EQ(dress->changeAllTextures.size(), world.levels.size());
  for (const auto& texture : dress->worldTextures) ASSERT_NE(texture, nullptr);
  // Two worlds in turn, so that the second pass has to replace the scenery the first one left on
  // the tiles.
  for (int w : {4, 2}) {
    SelectWorld_TW::selectedWorld = w;
    dress->changeMyTexture();
    for (const auto& tile : world.levels) {
      const Object* scenery = tile->find("Scenery");
      ASSERT_NE(scenery, nullptr);
      EXPECT_EQ(scenery->get<eng::MeshRenderer>()->material().texture, dress->worldTextures[w - 1]);
      // The number's face stands in front of the scenery, so that it reads over it.
      const float sceneryZ = scenery->get<eng::MeshRenderer>()->mesh->positions.front().z;
      // Tiles face -z, so the smallest z is the number's front. Both depths are read in the
      // meshes' own coordinates.
      float numberFront = 1e9f;
      for (const vec3& p : tile->find("Number")->get<eng::MeshRenderer>()->mesh->positions)
        numberFront = std::min(numberFront, p.z);
      EXPECT_LT(numberFront, sceneryZ - 0.05f);
    }
  }
  // The chosen world is static and outlives the fixture, so it is put back to the first for
  // whatever runs next.
  SelectWorld_TW::selectedWorld = 1;
}

TEST_F(MenuWorldTest, TheRidingBikeEndsItsEntranceWhereTheStandingBikeStands) {
  const eng::Pose start = world.Anim_bike->world();
  // 300 frames; the start pose was copied beforehand, so it stays put while the bike rides.
  for (int frame = 0; frame < 5 * 60; ++frame) engine.frame();
  const eng::Pose end = world.Anim_bike->world(), standing = world.Menu_Bike->world();
  EXPECT_GT(glm::length(end.position - start.position), 20) << "it rides in from the high ledge";
  EXPECT_LT(glm::length(end.position - standing.position), 0.02f);
  // Forward and up are both needed: with the forward direction alone the bike could still be
  // leaning to one side.
  EXPECT_LT(degreesBetween(end.rotation * vec3(0, 0, 1), standing.rotation * vec3(0, 0, 1)), 1);
  EXPECT_LT(degreesBetween(end.rotation * vec3(0, 1, 0), vec3(0, 1, 0)), 1) << "level on the stage";
}

TEST_F(MenuWorldTest, TheSkyAndTheRiversidesRockAreTheCanyonsLook) {
  const content::WorldLook& canyon = content::worldLook(1);
  const auto* env = root->get<eng::Environment>();
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(env->skyTop, vec3(canyon.skyTop));
  EXPECT_EQ(env->skyHorizon, vec3(canyon.skyHorizon));
  EXPECT_EQ(env->fogColour, vec3(canyon.fog));
  EXPECT_EQ(content::menu::worldPalette(1).near, canyon.near);
  // A palette that ignored its world number would pass the line above, but not this one.
  EXPECT_NE(content::menu::worldPalette(2).near, canyon.near);

  // Every face of the shelf, the ledge and the far bank is one of the look's rock colours (its
  // strata, its lip, or its top worn toward its ruts), at most a little lighter or darker.
  std::vector<vec4> bases(canyon.face.begin(), canyon.face.end());
  bases.push_back(canyon.lip);
  // 51 blends from top to rut. The limit is a little over 1 because the summed steps of 0.02 may
  // land just past it, which would drop the last blend.
  for (float t = 0; t <= 1.001f; t += 0.02f) bases.push_back(content::mix(canyon.top, canyon.rut, t));
  std::vector<vec4> seen;
  // Only runs of one colour are folded together, as each vertex is compared with the last colour
  // kept. A colour that comes back later is listed again, so the size counts runs, not distinct
  // colours.
  for (const vec4& c : world.Menu_Set->find("Rock")->get<eng::MeshRenderer>()->mesh->colours)
    if (seen.empty() || glm::length(c - seen.back()) > 1e-6f) seen.push_back(c);
  ASSERT_GT(seen.size(), 100u);
  int strays = 0;
  for (const vec4& c : seen) {
    bool matched = false;
    // Each base is tried at brightness 0.84 to 1.05. A step of 0.005 moves a channel by at most
    // 0.005, well inside the 0.012 allowed, so no shade falls between two steps. The clamp matters
    // for bright channels: 0.98 * 1.05 is 1.029, which is held to 1.
    for (const vec4& b : bases)
      for (float k = 0.84f; k <= 1.05f && !matched; k += 0.005f)
        matched =
            glm::all(glm::lessThan(glm::abs(vec3(c) - glm::clamp(vec3(b) * k, 0.0f, 1.0f)), vec3(0.012f)));
    strays += !matched;
  }
  EXPECT_EQ(strays, 0) << "of " << seen.size() << " face colours";
}

TEST_F(MenuWorldTest, EveryViewDrawsWithinTheTriangleBudgetOfAWholeView) {
  constexpr int kFewest = 18000, kMost = 43000;  // triangles in a whole view, as the look allows
  auto& camera = engine.create("Main Camera").add<eng::Camera>();
  content::MenuWorld& w = world;
  // Each view as the menu shows it: its scenery on, the others' off.
  const struct {
    const char* name;
    const content::MenuWorld::Ref& pose;
    std::vector<content::MenuWorld::Ref> shown;
  } views[] = {
      {"opening flight", w.IntroCamStart, {w.Menu_Set, w.Anim_bike, w.Pipe_Water}},
      {"main menu", w.MenuPosi, {w.Menu_Set, w.Menu_Bike}},
      {"world carousel", w.World_posi, {w.All_Worlds}},
      {"level carousel", w.LsCamPosi, {w.All_Levels, w.Levels_water}},
  };
  for (const auto& view : views) {
    // Everything goes off first, so that no scenery from the view before is counted in this one.
    // Upgrade_Stage belongs to none of the views and stays off throughout.
    for (const auto* o : {&w.Menu_Set, &w.All_Worlds, &w.All_Levels, &w.Levels_water, &w.Upgrade_Stage,
                          &w.Anim_bike, &w.Menu_Bike, &w.Pipe_Water})
      (*o)->setActive(false);
    for (const auto& o : view.shown) o->setActive(true);
    camera.object().setWorld({view.pose->position(), view.pose->rotation()}, eng::Move::Jump);
    const eng::mat4 clip = camera.projection() * camera.view();
    int triangles = 0;
    // Adds up the triangles of an object and everything below it. An inactive object ends the walk
    // there, so activeSelf is enough: the parents have already been found active. It is a
    // std::function because the lambda has to call itself.
    std::function<void(const Object&)> count = [&](const Object& o) {
      if (!o.activeSelf()) return;
      for (const auto& c : o.components()) {
        const auto* r = dynamic_cast<const eng::MeshRenderer*>(c.get());
        if (!r || !r->enabled() || !r->mesh) continue;
        const eng::Bounds b = r->worldBounds();
        // Culled when every corner of its box lies beyond one side of the view.
        bool outside[5] = {true, true, true, true, true};
        for (int k = 0; k < 8; ++k) {
          // The three bits of k pick the corner: k = 5 takes max x, min y and max z.
          const vec3 p(k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y, k & 4 ? b.max.z : b.min.z);
          const vec4 q = clip * vec4(p, 1);
          // Compared with w before any division, which also holds for corners behind the eye: a
          // corner with x 3 and w 2 is past the right edge, as 3 > 2.
          outside[0] &= q.x > q.w, outside[1] &= q.x<-q.w, outside[2] &= q.y> q.w, outside[3] &= q.y < -q.w;
          outside[4] &= q.w <= 0;
        }
        // One side must have the whole box beyond it. A box whose corners are out past different
        // sides still counts, and it counts with its full mesh, whatever its distance.
        if (!(outside[0] || outside[1] || outside[2] || outside[3] || outside[4]))
          triangles += r->mesh->triangleCount();
      }
      for (const auto& child : o.children()) count(*child);
    };
    count(*root);
    // The lower bound catches a view whose scenery is missing or was left off.
    EXPECT_GE(triangles, kFewest) << view.name;
    EXPECT_LE(triangles, kMost) << view.name;
  }
}

}  // namespace
