// The editor's pieces as their templates make them, and the switch of their colliders between the
// editor's picking and the test ride.
#include "content/editor/editor_pieces.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "content/game_content.h"
#include "content/pickups/pickup_templates.h"
#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "game/editor/collision_converter.h"
#include "game/editor/main_view.h"
#include "game/names/object_names.h"
#include "tests/game/log_capture.h"

namespace {

using eng::Object;
using eng::vec2;
using eng::vec3;

struct EditorPieces : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  EditorPieces() { content::registerGame(engine); }
  ~EditorPieces() override { MainView::nowinTestMode = false; }

  Object& piece(std::string_view name, vec2 at = vec2(0)) {
    Object& o = engine.instantiate(content::editorTemplate(name));
    o.setPosition({at.x, at.y, 0}, eng::Move::Jump);
    engine.frame();
    return o;
  }
  /// The height of the riding top under x, or none.
  std::optional<float> topAt(float x) {
    const eng::RayHit2D hit = engine.physics2d().raycast({x, 20}, {0, -1}, 40);
    if (!hit) return std::nullopt;
    return hit.point.y;
  }
  void editMode() {
    MainView::IsEditorModeEvent.raise();
    engine.frame();
  }
  void testMode() {
    MainView::IsTestingModeEvent.raise();
    engine.frame();
  }
  static int enabledBodies(Object& root) {
    int n = root.get<eng::Rigidbody2D>() && root.get<eng::Rigidbody2D>()->enabled();
    for (const auto& child : root.children())
      if (auto* body = child->get<eng::Rigidbody2D>(); body && body->enabled() && child->activeInHierarchy())
        ++n;
    return n;
  }
};

// Each piece: built with a picking collider on every drawn part and the ride's collider under each
// ridden part, its top where the table says it starts and ends, and switched to editing and back.
TEST_F(EditorPieces, EveryPieceIsBuiltAsItsConverterExpectsAndSwitchesToEditingAndBack) {
  // Pieces whose far end stands only once they have moved there: the bogie's bed, the slider's and
  // the lift's platforms, and the turning plank's far end, which is up until it turns.
  const std::set<std::string_view> endReachedByMoving = {"train bogi", "AnimType2", "AnimType6", "AnimType4"};
  // The falling plank stands clear of its neighbours, so that it drops without catching them.
  constexpr float kFallingSeam = 0.15f;
  gametest::LogCapture log;
  float x = 0;
  for (const content::EditorPiece& p : content::kEditorPieces) {
    SCOPED_TRACE(p.name);
    Object& root = piece(p.name, {x, 0});
    auto* converter = root.get<CollisionConverter>();
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(converter->templateName, "OBJECTS/" + std::string(p.name));
    size_t drawn = 0, ridden = 0;
    for (const auto& part : root.children()) {
      if (!part->get<eng::MeshRenderer>()) continue;
      ++drawn;
      EXPECT_NE(part->get<eng::MeshCollider3D>(), nullptr) << part->name() << " can be picked";
      if (part->children().size() == 1 && part->children().front()->get<eng::Collider2D>()) ++ridden;
    }
    EXPECT_EQ(converter->MColliders.size(), drawn);
    EXPECT_EQ(converter->PCollisers.size(), ridden);
    EXPECT_GE(ridden, 1u) << "something of it is ridden";
    // Where it starts, on its lip, and where it ends.
    const float seam = p.name == "FallingTrack" ? kFallingSeam : 0;
    const float start = x + seam + 0.05f;
    EXPECT_NEAR(topAt(start).value_or(-99), 0, 0.06f) << "its top starts at its origin";
    if (!endReachedByMoving.contains(p.name)) {
      EXPECT_NEAR(topAt(x + p.end.x - seam - 0.1f).value_or(-99), p.end.y, 0.08f) << "and ends at its end";
    }
    const float pickAt = topAt(start + 0.3f).value_or(0) - 0.05f;

    editMode();
    EXPECT_EQ(converter->_in, "3D");
    for (const auto& m : converter->MColliders) EXPECT_TRUE(m && m->enabled());
    for (const auto& c : converter->PCollisers) EXPECT_TRUE(c && !c->object().activeSelf());
    EXPECT_EQ(enabledBodies(root), 0) << "nothing of it moves under physics while it is placed";
    EXPECT_FALSE(topAt(start)) << "nothing of it is ridden";
    // The gizmo picks it by a ray from the camera into its drawn parts.
    const eng::RayHit3D picked = engine.physics3d().raycast({start + 0.3f, pickAt, -20}, {0, 0, 1});
    EXPECT_TRUE(picked && picked.object->isDescendantOf(root)) << "picked";

    testMode();
    EXPECT_EQ(converter->_in, "2D");
    for (const auto& m : converter->MColliders) EXPECT_TRUE(m && !m->enabled());
    for (const auto& c : converter->PCollisers) EXPECT_TRUE(c && c->object().activeInHierarchy());
    EXPECT_NEAR(topAt(start).value_or(-99), 0, 0.06f) << "ridden again";
    engine.destroy(root);
    engine.frame();
    x += 100;
  }
  EXPECT_FALSE(log.has("MISSING 2D COLLIDER")) << log.text();
}

// A piece goes back to the editor as it was placed, whatever the ride did to it, and into the next
// ride the same way: the plank that fell, the bomb that went off.
TEST_F(EditorPieces, ARideLeavesNoMarkOnThePieceInTheEditorNorInTheNextRide) {
  Object& falling = piece("FallingTrack");
  Object& bombed = piece("Bomb1", {20, 0});
  // As the ride left them: the plank dropped as a body, far below; the bomb gone.
  Object* plank = falling.find("Plank");
  plank->add<eng::Rigidbody3D>();
  plank->setPosition({0, -30, 0});
  engine.destroy(*bombed.findInSubtree(content::kBombTemplate + std::string("(Clone)")));
  // Something else the editor hangs on a piece is no part of it, and stays.
  Object& marker = bombed.addChild("Marker");
  engine.frame();
  ASSERT_EQ(bombed.findInSubtree(names::kBombShape), nullptr);

  editMode();
  plank = falling.find("Plank");
  ASSERT_NE(plank, nullptr);
  EXPECT_NEAR(plank->position().y, 0, 1e-4) << "the plank stands where it was placed";
  EXPECT_EQ(plank->get<eng::Rigidbody3D>(), nullptr) << "and falls no more";
  EXPECT_NE(bombed.findInSubtree(names::kBombShape), nullptr) << "the bomb is back";
  engine.frame();
  int planks = 0;
  for (const auto& child : falling.children()) planks += child->name() == "Plank";
  EXPECT_EQ(planks, 1) << "the old parts are gone";
  EXPECT_EQ(bombed.find("Marker"), &marker);

  testMode();
  EXPECT_NEAR(falling.find("Plank")->position().y, 0, 1e-4);
  EXPECT_NE(bombed.findInSubtree(names::kBombShape), nullptr);
}

TEST_F(EditorPieces, EveryPieceHasItsPalettePicture) {
  for (const content::EditorPiece& p : content::kEditorPieces) {
    std::string error;
    const std::string path =
        std::string(content::kEditorPicturesFolder) + "/" + content::editorPicture(p.name) + ".png";
    auto picture = eng::resources().tryTexture(path, error);
    ASSERT_NE(picture, nullptr) << error;
    EXPECT_EQ(picture->size(), glm::ivec2(320, 180)) << path;
  }
  EXPECT_EQ(content::editorPicture("train bogi"), "train_bogi");
}

TEST_F(EditorPieces, ADrawnPartWithoutItsRiddenColliderIsReported) {
  gametest::LogCapture log;
  Object& root = engine.create("Homemade");
  Object& deck = root.addChild("Deck");
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->addQuad({0, 0, -1}, {0, 0, 1}, {4, 0, 1}, {4, 0, -1});
  deck.add<eng::MeshRenderer>(mesh);
  deck.addChild("Collider");  // with no collider on it
  auto& converter = root.add<CollisionConverter>();
  engine.frame();
  EXPECT_TRUE(log.has("MISSING 2D COLLIDER -Deck")) << log.text();
  ASSERT_EQ(converter.MColliders.size(), 1u);
  EXPECT_EQ(converter.MColliders.front()->indices.size(), 6u) << "picked by its own mesh";
  EXPECT_TRUE(converter.PCollisers.empty());
}

TEST_F(EditorPieces, ASwitchedOffPieceNoLongerFollowsTheModes) {
  Object& root = piece("Long1");
  auto& converter = *root.get<CollisionConverter>();
  converter.setEnabled(false);
  editMode();
  EXPECT_EQ(converter._in, "2D");
  converter.setEnabled(true);
  editMode();
  EXPECT_EQ(converter._in, "3D");
}

}  // namespace
