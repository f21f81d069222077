// The editor's inventory and themes: the panel's opening, making a chosen piece at a tap, taps
// that make nothing, and the themes' fog, panels and test-ride hiding.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/classic/classic_menu.h"
#include "game/editor/inventory_list.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_controller.h"
#include "game/editor/themes_list.h"
#include "game/names/object_names.h"

namespace {

struct InventoryTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  InventoryList* panel = nullptr;
  InventoryObject* subType = nullptr;
  ThemesList* themes = nullptr;
  eng::Environment* sky = nullptr;
  int opened = 0;
  // Counts how often the panel reports its opening. It writes through a pointer into the fixture,
  // so count has to be set before the event can be raised.
  struct Listener : eng::Behaviour {
    int* count;
    void heard() { ++*count; }
  };

  InventoryTest() {
    // These values are static and survive from one test to the next, so they are reset before the
    // scene is composed and its behaviours read them.
    MainView::allobjs.clear();
    MainView::nowinTestMode = false;
    RTController::InventortList.clear();
    RTController::selectedObject = RTController::highLightedObject = nullptr;
    InventoryObject::objectSelected = false;
    Menu::skyboxnumber = 0;
    // Each piece name gets an empty template, so that making any of them yields a plain object
    // whose name, tag and position can be checked.
    for (std::string_view name : InventoryList::objectNames)
      engine.registerTemplate(std::string(InventoryList::kTemplateFolder) + std::string(name),
                              [](eng::Object&) {});
    engine.registerTemplate("Piece button", [](eng::Object& root) {
      root.add<eng::ui::Image>();
      root.add<InventoryObjectBase>();
    });
    engine.registerTemplate("Theme button", [](eng::Object& root) {
      root.add<eng::ui::Image>();
      root.add<ThemeObject>();
    });
    engine.registerScene("LevelEditor", [this](eng::Engine& e) { compose(e); });
    engine.loadScene("LevelEditor");
    engine.frame();
    // After these two frames the panel has opened by itself, which is the state each test starts
    // from.
    engine.frame();
  }
  void compose(eng::Engine& e) {
    eng::Object& eye = e.create("Camera");
    eye.tag = std::string(names::kTagMainCamera);
    // The pieces lie on the plane z = 0, so the camera looks at them from 28 units away.
    eye.setPosition({0, 0, -28});
    eye.add<eng::Camera>();
    sky = &e.create("Sky").add<eng::Environment>();
    // A bare object without a controller. The tests read only its position, which follows the
    // piece just made.
    e.create("RTControllers");
    auto& listener = e.create("Listener").add<Listener>();
    listener.count = &opened;
    // Subscribed while the scene is being composed. Any later and the opening at start-up would be
    // missed.
    InventoryList::isInventoryOpenEvent.subscribe(listener, &Listener::heard);

    eng::Object& canvas = e.create("HUD");
    canvas.add<eng::ui::Canvas>();
    eng::Object& list = canvas.addChild("Panel");
    eng::Object& first = e.instantiate("Piece button", &list);
    first.setName("InventoryObj");
    panel = &e.create("Inventory").add<InventoryList>();
    panel->inventoryScript = &panel->object().add<Inventory>();
    panel->gobTemplate = "Piece button";
    // The first button is in the list from the start. The panel makes the further ones from the
    // template named above.
    panel->gob = first.get<eng::ui::Image>();
    panel->ListObject = &list;
    // A button low on the screen, over the editing area.
    eng::Object& button = canvas.addChild("Test button");
    auto& widget = button.add<eng::ui::Button>();
    // On the 1280 by 720 screen this puts the centre at x = 640 and 0.2 * 720 = 144 up from the
    // bottom, which is 576 from the top: the point tapped as "on a button" below.
    widget.anchorMin = widget.anchorMax = {0.5f, 0.2f};
    widget.size = {200, 100};
    subType = &canvas.addChild("Sub-type").add<InventoryObject>();
    subType->inventoryListRef = panel;

    eng::Object& themeList = canvas.addChild("Themes");
    eng::Object& firstTheme = e.instantiate("Theme button", &themeList);
    themes = &themeList.add<ThemesList>();
    themes->gobTemplate = "Theme button";
    themes->gob = firstTheme.get<eng::ui::Image>();
    themes->ListObject = &themeList;
    // Each theme gets its own fog end, 300, 400, 500 and 600, so the value found in the
    // environment tells which theme was applied.
    for (int i = 0; i < 4; ++i) {
      themes->themes.emplace_back(&e.create("Scenery " + std::to_string(i)));
      eng::Atmosphere look;
      look.fogEnd = 300 + 100.0f * static_cast<float>(i);
      themes->skybox.push_back(look);
    }
  }
  // Runs at 60 frames a second, so 0.2 s is 12 frames. Rounding keeps a product that falls just
  // short of a whole number from losing a frame.
  void seconds(float s) {
    for (long i = 0; i < std::lround(s * 60); ++i) engine.frame();
  }
  // Takes the point from the top left. The finger is down for one frame, and the 12 frames after
  // the release leave time for the piece to be made.
  void tap(eng::vec2 topLeft) {
    engine.input().fingerDown(90, topLeft);
    engine.frame();
    engine.input().fingerUp(90);
    seconds(0.2f);
  }
  // A tap makes a piece only after both steps: the piece's name, which is static and stays, and
  // the sub-type, which is used up by one piece.
  void choose(const char* piece) {
    InventoryList::objectNameToCreate = piece;
    subType->selectObject();
  }
};

TEST_F(InventoryTest, ThePanelOpensAsTheEditorStartsAndItsButtonsGetTheirPiecesASecondLater) {
  EXPECT_TRUE(InventoryList::isOpen);
  EXPECT_EQ(opened, 1);
  // The buttons are not filled in at once, so the test waits a little over a second before it
  // reads them.
  seconds(1.1f);
  ASSERT_EQ(panel->items.size(), 22u);
  for (size_t i = 0; i < 22; ++i) {
    const auto* button = panel->items[i]->object().get<InventoryObjectBase>();
    EXPECT_EQ(button->id, static_cast<int>(i));
    EXPECT_EQ(button->objectName, InventoryList::objectNames[i]);
  }
}

TEST_F(InventoryTest, ATapAfterAPieceAndASubTypeMakesThatPieceOnceUnderTheGizmo) {
  choose("Up2");
  // On the screen's vertical centre line, so the piece should land near x = 0, and clear of the
  // panels and the button.
  tap({640, 500});
  ASSERT_EQ(MainView::allobjs.size(), 1u);
  eng::Object& piece = *MainView::allobjs[0];
  EXPECT_EQ(piece.name(), "Up2");
  EXPECT_EQ(piece.tag, "Inventory");
  EXPECT_EQ(piece.position().z, 0);
  EXPECT_NEAR(piece.position().x, 0, 0.5f);
  EXPECT_EQ(RTController::InventortList.back().get(), &piece);
  EXPECT_EQ(RTController::selectedObject.get(), &piece);
  EXPECT_EQ(RTController::highLightedObject.get(), &piece);
  EXPECT_EQ(engine.find("RTControllers")->position(), piece.position());

  tap({640, 500});
  EXPECT_EQ(MainView::allobjs.size(), 1u) << "the sub-type is spent by one piece";
  // Choosing the sub-type again is enough for a second piece, because the name "Up2" is still
  // held.
  subType->selectObject();
  tap({640, 500});
  EXPECT_EQ(MainView::allobjs.size(), 2u);
}

TEST_F(InventoryTest, APieceIsMadeUnderTheFingerThroughACameraThatLooksDownOnThePieces) {
  eng::Object& eye = *engine.findWithTag(names::kTagMainCamera);
  eye.setPosition({20, 10, -30}, eng::Move::Jump);
  // With a tilted camera the depth along the view differs from the distance in z, so a position
  // worked out from a fixed depth would miss the finger.
  eye.setRotation(eng::euler(18, 0, 0), eng::Move::Jump);
  engine.frame();
  choose("Long2");
  tap({900, 300});
  ASSERT_EQ(MainView::allobjs.size(), 1u);
  // Projects the piece back onto the screen. The result counts y from the bottom while the tap
  // counts it from the top, hence the subtraction from the screen's height below.
  const std::optional<eng::vec3> shown =
      eye.get<eng::Camera>()->worldToScreen(MainView::allobjs[0]->position());
  ASSERT_TRUE(shown);
  EXPECT_NEAR(shown->x, 900, 1);
  EXPECT_NEAR(engine.logicalSize().y - shown->y, 300, 1) << "the piece stands where the finger went down";
}

TEST_F(InventoryTest, TapsOnAButtonOnThePanelsOrDuringATestRideMakeNothing) {
  const struct {
    const char* where;
    eng::vec2 at;
    bool riding;
  } taps[] = {{"on a button", {640, 576}, false},
              {"on the panels", {640, 100}, false},
              {"during a ride", {640, 500}, true}};
  for (const auto& t : taps) {
    // Chosen afresh for each row, so that an empty result comes from the place or the ride and not
    // from a missing choice.
    choose("Long1");
    MainView::nowinTestMode = t.riding;
    tap(t.at);
    EXPECT_TRUE(MainView::allobjs.empty()) << t.where;
  }
  // Must be off again, or the ride would block the last tap and hide whether the choice was
  // cleared.
  MainView::nowinTestMode = false;
  // Opening the panel again clears the choice of sub-type.
  choose("Long1");
  // Each call switches the panel between open and closed, so two in a row include an opening
  // whatever state it was in.
  panel->ShowInventoryList();
  panel->ShowInventoryList();
  tap({640, 500});
  EXPECT_TRUE(MainView::allobjs.empty());
}

TEST_F(InventoryTest, TheSubTypeStripGoesOutOfViewWithThePanelTheThemesOrATestRide) {
  eng::Object& strip = engine.create("Strip");
  strip.add<InventoryObjTypeList>();
  engine.frame();
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {{"the theme panel opens", [&] { themes->ShowThemesList(); }},
               {"the piece panel closes",
                [&] {
                  // The row before opened the themes, which closes this panel. It is opened first
                  // so that the next call is a closing.
                  if (!InventoryList::isOpen) panel->ShowInventoryList();
                  panel->ShowInventoryList();
                }},
               {"a test ride starts", [] { MainView::IsTestingModeEvent.raise(); }}};
  for (const auto& c : cases) {
    // Put back into view for each row, since the row before has moved it away.
    strip.setPosition({300, 200, 0});  // under a piece button
    c.act();
    // Out of view means above the 720-high screen. Only y changes, so the strip keeps its column.
    EXPECT_GT(strip.position().y, 720) << c.what;
    EXPECT_EQ(strip.position().x, 300) << c.what;
  }
  choose("Long1");
  strip.setPosition({300, 200, 0});
  themes->ShowThemesList();
  tap({640, 500});
  EXPECT_EQ(MainView::allobjs.size(), 1u) << "the piece chosen is still made";
}

TEST_F(InventoryTest, TheFirstThemeAloneHasFogAndEachPanelClosesTheOther) {
  EXPECT_EQ(sky->fogEnd, 300) << "the editor opens on the theme held";
  themes->ChangeThemeTo(2);
  // Theme 2 has a fog end of its own, 500, but only the first theme's fog is used. For the others
  // the fog starts too far away to be seen.
  EXPECT_GT(sky->fogStart, 1e6f);
  EXPECT_TRUE(themes->themes[2]->activeSelf());
  EXPECT_FALSE(themes->themes[0]->activeSelf());
  themes->ChangeThemeTo(7);  // outside the four: the first
  EXPECT_EQ(sky->fogEnd, 300);
  EXPECT_TRUE(themes->themes[0]->activeSelf());

  // ShowThemesList and ShowInventoryList both toggle, so the checks below hold only if the piece
  // panel is open here.
  ASSERT_TRUE(InventoryList::isOpen);
  themes->ShowThemesList();
  EXPECT_TRUE(ThemesList::isOpen);
  EXPECT_FALSE(InventoryList::isOpen);
  panel->ShowInventoryList();
  EXPECT_FALSE(ThemesList::isOpen);

  themes->ShowThemesList();
  themes->ListButton = &engine.create("Theme list button");
  // The ride closes the theme panel at once, while its button stays for a moment and is hidden
  // within the 0.6 s that follow.
  MainView::IsTestingModeEvent.raise();
  EXPECT_FALSE(ThemesList::isOpen);
  EXPECT_TRUE(themes->ListButton->activeSelf());
  seconds(0.6f);
  EXPECT_FALSE(themes->ListButton->activeSelf());
}

}  // namespace
