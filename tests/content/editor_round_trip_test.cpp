// Each of the editor's pieces as a player meets it: made at a tap, picked by the gizmo, saved,
// read back into a new editor where it was placed. (Each is ridden in editor_rides_test.cpp.)
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "content/editor/editor_pieces.h"
#include "content/game_content.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "game/editor/inventory_list.h"
#include "game/editor/level_parser.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_controller.h"
#include "game/editor/user_level_items.h"
#include "game/names/object_names.h"

namespace {

struct EditorRoundTrip : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  LevelParser* parser = nullptr;
  eng::Camera* camera = nullptr;
  Inventory* maker = nullptr;

  EditorRoundTrip() {
    content::registerGame(engine);
    MainView::allobjs.clear();
    MainView::nowinTestMode = false;
    RTController::InventortList.clear();
    RTController::selectedObject = RTController::highLightedObject = nullptr;
    prevCreated::lvledit = false;
    // A bare editor: its camera, the gizmo and the finish; the pieces are the game's own.
    engine.registerScene("LevelEditor", [this](eng::Engine& e) {
      eng::Object& eye = e.create("Camera");
      eye.tag = std::string(names::kTagMainCamera);
      eye.setPosition({0, 0, -28});
      camera = &eye.add<eng::Camera>();
      e.create("RTControllers").add<RTController>().cameraUsing = camera;
      maker = &e.create("Inventory").add<Inventory>();
      e.create("LevelComplete_End");
    });
    engine.registerScene("MainMenu", [](eng::Engine&) {});
    parser = &engine.create("LevelParser").add<LevelParser>();
  }
  /// The placed pieces that stand; the list keeps dead entries of earlier editors.
  static std::vector<eng::Object*> placed() {
    std::vector<eng::Object*> out;
    for (const auto& ref : MainView::allobjs)
      if (eng::Object* o = ref.get()) out.push_back(o);
    return out;
  }
  /// A new level, as the main menu starts one.
  void openNew() {
    for (const char* scene : {"MainMenu", "LevelEditor"}) {
      engine.loadScene(scene);
      engine.frame();
      engine.frame();
    }
  }
  /// Presses the screen where a triangle of the piece's first picking mesh shows, and lets go.
  void tapOn(const eng::Object& piece) {
    const eng::MeshCollider3D* mesh = nullptr;
    for (const auto& part : piece.children())
      if ((mesh = part->get<eng::MeshCollider3D>()) && mesh->enabled() && !mesh->indices.empty()) break;
    ASSERT_NE(mesh, nullptr);
    const eng::Pose& at = mesh->object().world();
    const eng::vec3 centroid =
        (at.apply(mesh->vertices[mesh->indices[0]]) + at.apply(mesh->vertices[mesh->indices[1]]) +
         at.apply(mesh->vertices[mesh->indices[2]])) /
        3.0f;
    const eng::vec3 s = *camera->worldToScreen(centroid);
    engine.input().fingerDown(7, {s.x, 720 - s.y});
    engine.frame();
    engine.input().fingerUp(7);
    engine.frame();
  }
};

TEST_F(EditorRoundTrip, EveryPieceIsMadePickedSavedAndReadBackWhereItWasPlaced) {
  for (std::string_view name : InventoryList::objectNames) {
    SCOPED_TRACE(name);
    openNew();
    ASSERT_FALSE(prevCreated::lvledit);
    // Made at a tap in the middle of the screen, 28 units along its ray.
    engine.input().fingerDown(8, {640, 360});
    engine.frame();
    maker->creatObject(std::string(name));
    engine.input().fingerUp(8);
    engine.frame();
    ASSERT_EQ(placed().size(), 1u);
    eng::Object& piece = *placed()[0];
    const eng::vec3 at = piece.position();
    EXPECT_NEAR(at.x, 0, 0.1f);

    // The gizmo lets go of it on empty space, and picks it again from its own shape.
    RTController::selectedObject = nullptr;
    tapOn(piece);
    EXPECT_EQ(RTController::selectedObject.get(), &piece);

    parser->saveToServer(1);
    const std::string id = prevCreated::overwriteLevelName;
    ASSERT_NE(engine.prefs().getString(id).find("name='" + std::string(name) + "'"), std::string::npos);

    parser->getLevelDataAt(id, 1);
    for (int i = 0; i < 30; ++i) engine.frame();
    LevelParser::loadMyObjectsAfterSceneLoad();
    engine.frame();
    ASSERT_EQ(placed().size(), 1u);
    EXPECT_EQ(placed()[0]->name(), name);
    EXPECT_NEAR(glm::distance(placed()[0]->position(), at), 0, 1e-3);
  }
}

}  // namespace
