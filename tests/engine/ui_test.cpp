// The interface's widgets: where they lie, which one a finger reaches, and what they do with it.
#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/immediate_layer.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"

namespace {

using eng::vec2;
using eng::ui::Button;
using eng::ui::Widget;

// Receives the buttons' clicks. It sits on an object of its own outside the canvas, so hiding or
// covering a widget leaves the count readable. Several buttons may share it: a tap that reached
// two of them would count 2.
struct Counter : eng::Behaviour {
  int clicks = 0;
  void Click() { ++clicks; }
};

// Gives each test a fresh engine with one canvas and one click counter. The engine is declared
// first because the two references after it are initialised from it. The tests' numbers take the
// screen as 1280 by 720, with its middle at (640, 360).
struct UiTest : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Object& canvas = engine.create("Canvas");
  Counter& counter = engine.create("Counter").add<Counter>();

  UiTest() { canvas.add<eng::ui::Canvas>(); }

  // Adds a child object carrying a W. With the anchors and pivot left as they are, the offset runs
  // from the parent's centre to the widget's centre: {-200, 0} on the canvas lies at (440, 360).
  template <class W = Widget>
  W& widget(eng::Object& parent, const char* name, vec2 at, vec2 size) {
    eng::Object& o = parent.addChild(name);
    auto& w = o.add<W>();
    w.size = size;
    o.setLocalPosition({at.x, at.y, 0});
    return w;
  }
  // Buttons made here all report to the same counter, so a test tells them apart by where it taps
  // or by what hit() returns.
  Button& button(eng::Object& parent, const char* name, vec2 at, vec2 size = {100, 50}) {
    auto& b = widget<Button>(parent, name, at, size);
    b.onClick = {&counter, &Counter::Click};
    return b;
  }
  /// Positions are from the bottom left, as widgets see them.
  void tap(vec2 at, int finger = 0) {
    down(at, finger);
    up(finger);
  }
  void down(vec2 at, int finger = 0) {
    // The input takes y from the top, hence the flip: a height of 410 goes in as 310. The frame
    // after it lets the widgets act on the press before the test reads them.
    engine.input().fingerDown(finger, {at.x, 720 - at.y});
    engine.frame();
  }
  void move(vec2 at, int finger = 0) {
    engine.input().fingerMove(finger, {at.x, 720 - at.y});
    engine.frame();
  }
  // Lifts the finger wherever it last was, then runs two frames so that the effects of the release
  // are in place when the test looks.
  void up(int finger = 0) {
    engine.input().fingerUp(finger);
    engine.frame();
    engine.frame();
  }
};

TEST_F(UiTest, AnchorsPivotsAndScalesPlaceTheRectangle) {
  engine.frame();
  // Centred on the screen's middle, offset by its local position.
  auto& a = widget(canvas, "A", {100, -50}, {200, 100});
  // Stretched over the right half, 20 px in from each side.
  auto& b = widget(canvas, "B", {0, 0}, {-40, -40});
  // The anchors span x 640 to 1280 and y 0 to 720. A size on stretched anchors is added to that
  // span, so -40 leaves 600 by 680, and the centred pivot shares the loss as 20 px on each side.
  b.anchorMin = {0.5f, 0};
  b.anchorMax = {1, 1};
  // A child at the bottom left corner of A, its pivot there too; A's scale reaches it.
  auto& c = widget(a.object(), "C", {0, 0}, {20, 20});
  c.anchorMin = c.anchorMax = c.pivot = vec2(0);
  engine.frame();

  auto boundsOf = [](const Widget& w) { return *w.screenBounds(); };
  EXPECT_EQ(boundsOf(a).position, vec2(640 + 100 - 100, 360 - 50 - 50));
  EXPECT_EQ(boundsOf(a).size, vec2(200, 100));
  EXPECT_EQ(boundsOf(b).position, vec2(660, 20));
  EXPECT_EQ(boundsOf(b).size, vec2(600, 680));
  EXPECT_EQ(boundsOf(c).position, vec2(640, 260));

  // A's centre is (740, 310), so doubling it moves its bottom left corner from (640, 260) to (540,
  // 210), and C goes with that corner. No frame runs before the checks: screenBounds() has to
  // follow the transforms as they stand now.
  a.object().setLocalScale({2, 2, 1});  // about A's pivot, its centre
  EXPECT_EQ(boundsOf(a).size, vec2(400, 200));
  EXPECT_EQ(boundsOf(c).position, vec2(540, 210));
  EXPECT_EQ(boundsOf(c).size, vec2(40, 40));
}

TEST_F(UiTest, AFingerReachesOnlyTheTopmostTarget) {
  button(canvas, "Under", {0, 0});
  auto& over = button(canvas, "Over", {0, 0});  // later siblings draw, and take fingers, on top
  engine.frame();
  // Both buttons lie under this tap and share the counter, so 1 means that one of them took it;
  // hit() then tells which.
  tap({640, 360});
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_EQ(engine.ui().hit({640, 360}), &over);

  // A canvas of a higher order covers it; a picture that takes no fingers lets them through.
  eng::Object& top = engine.create("Top");
  top.add<eng::ui::Canvas>().sortOrder = 5;
  widget<eng::ui::Image>(top, "Picture", {0, 0}, {300, 300});
  auto& cover = widget(top, "Cover", {0, 0}, {300, 300});
  // A plain widget with no click handler still swallows the tap once it is a raycast target, so
  // the count stays at 1. With it switched off the picture still lies on the higher canvas, yet
  // the tap gets through to the button.
  cover.raycastTarget = true;
  engine.frame();
  tap({640, 360});
  EXPECT_EQ(counter.clicks, 1);
  cover.object().setActive(false);
  tap({640, 360});
  EXPECT_EQ(counter.clicks, 2);
}

TEST_F(UiTest, AClickNeedsTheFingerToComeUpOnTheButton) {
  auto& b = button(canvas, "B", {0, 0});
  engine.frame();
  engine.input().hover({640, 360});
  engine.frame();
  EXPECT_TRUE(b.hovered());
  EXPECT_GT(b.displayScale, 1);  // it grows under the mouse
  down({640, 360});
  EXPECT_TRUE(b.pressed());
  EXPECT_LT(b.displayScale, 1);  // it sinks while held
  // The button covers x 590 to 690 and y 335 to 385, so (900, 600) is well outside it. The press
  // began on the button, but the release there gives no click and the scale returns to 1.
  move({900, 600});
  up();
  EXPECT_EQ(counter.clicks, 0);
  EXPECT_EQ(b.displayScale, 1);

  b.interactable = false;
  tap({640, 360});
  EXPECT_EQ(counter.clicks, 0);
}

// onPress and onRelease come in pairs, unlike onClick, which also needs the finger to come up on
// the button. Code that starts something on the press can rely on the release to stop it.
TEST_F(UiTest, AHeldButtonTellsItsPressAndItsReleaseWhereverTheFingerComesUp) {
  struct Hold : eng::Behaviour {
    int presses = 0, releases = 0;
  };
  auto& hold = engine.create("Hold").add<Hold>();
  auto& b = button(canvas, "Zoom", {0, 0});
  // Each callback names the component it belongs to along with the lambda, as onClick does with a
  // method.
  b.onPress = {&hold, [&hold] { ++hold.presses; }};
  b.onRelease = {&hold, [&hold] { ++hold.releases; }};
  engine.frame();
  down({640, 360});
  EXPECT_EQ(hold.presses, 1);
  EXPECT_EQ(hold.releases, 0);
  move({900, 600});  // off the button, still held
  EXPECT_EQ(hold.releases, 0);
  up();
  EXPECT_EQ(hold.releases, 1);
  down({640, 360});
  // No frame runs between this and the check, so switching the object off has to send the release
  // itself. Without it, whatever the press began would go on after the button had gone.
  b.object().setActive(false);  // taken away while held
  EXPECT_EQ(hold.releases, 2);
  EXPECT_EQ(counter.clicks, 0);
}

// The chosen button is the one that is not interactable: the mark follows that flag, and a white
// disabledTint keeps the button from being dimmed for it.
TEST_F(UiTest, AChoiceAmongButtonsShowsTheMarkOfTheOneChosen) {
  Button& chosen = button(canvas, "Chosen", {-200, 0});
  Button& other = button(canvas, "Other", {200, 0});
  for (Button* b : {&chosen, &other}) {
    b->chosenMark = &b->object().addChild("Mark");
    b->disabledTint = eng::vec4(1);
  }
  chosen.interactable = false;
  engine.frame();
  EXPECT_TRUE(chosen.chosenMark->activeSelf());
  EXPECT_FALSE(other.chosenMark->activeSelf());
  EXPECT_EQ(chosen.subtreeTint, eng::vec4(1)) << "lit, not greyed";
  tap({440, 360});
  EXPECT_EQ(counter.clicks, 0) << "the chosen one takes no tap";
  // Swapping the two flags is enough to move the mark; the frame after it brings both marks up to
  // date.
  chosen.interactable = true;
  other.interactable = false;
  engine.frame();
  EXPECT_FALSE(chosen.chosenMark->activeSelf());
  EXPECT_TRUE(other.chosenMark->activeSelf());
}

// No finger or mouse takes part here, so the tint must be refreshed by the frame itself and not
// just by pointer events.
TEST_F(UiTest, AButtonThatCodeSwitchesOffShowsItInTheNextFrameAndBackOn) {
  auto& b = button(canvas, "B", {0, 0});
  engine.frame();
  const eng::vec4 shown = b.subtreeTint;
  b.interactable = false;
  engine.frame();
  EXPECT_NE(b.subtreeTint, shown) << "dimmed without a finger on it";
  b.interactable = true;
  engine.frame();
  EXPECT_EQ(b.subtreeTint, shown);
}

TEST_F(UiTest, AButtonSwitchedOffByCodeShowsGreyedAndTakesNoTap) {
  auto& b = button(canvas, "Locked", {0, 0});
  // The face is a child of the button, so its colour shows whether the button's tint reaches what
  // lies beneath it in the tree.
  auto& face = widget<eng::ui::Image>(b.object(), "Face", {0, 0}, {100, 50});
  engine.frame();
  // Draws the interface into a fresh layer and reads its first vertex. The face is the one picture
  // in this scene, so the first batch is its own.
  auto faceColour = [&] {
    eng::ImmediateLayer layer;
    engine.ui().draw(layer);
    return layer.batches()[0].vertices[0].colour;
  };
  EXPECT_EQ(faceColour(), eng::vec4(1));
  // The grey is expected in the very next draw, without a frame between, while the way back is
  // given one frame.
  b.setEnabled(false);
  EXPECT_EQ(faceColour(), b.disabledTint);
  tap({640, 360});
  EXPECT_EQ(counter.clicks, 0);
  b.setEnabled(true);
  engine.frame();
  EXPECT_NE(faceColour(), b.disabledTint);
  tap({640, 360});
  EXPECT_EQ(counter.clicks, 1);
  (void)face;
}

TEST_F(UiTest, AWidgetKeepsItsFingerFromTheCollidersBelow) {
  struct Pressed : eng::Component {
    int presses = 0;
    void onPress(const eng::Pointer&) override { ++presses; }
  };
  eng::Object& cam = engine.create("Camera");
  cam.setPosition({0, 0, -10});
  cam.add<eng::Camera>();
  eng::Object& ball = engine.create("Ball");
  ball.add<eng::SphereCollider3D>().radius = 3;
  auto& pressed = ball.add<Pressed>();
  engine.frame();
  // This first tap proves that the ball lies under the finger. Without it, the unchanged count
  // after the button is added could just mean that the ray misses.
  tap({640, 360});
  EXPECT_EQ(pressed.presses, 1);
  button(canvas, "B", {0, 0});
  engine.frame();
  tap({640, 360});
  EXPECT_EQ(pressed.presses, 1);
  EXPECT_EQ(counter.clicks, 1);
}

TEST_F(UiTest, AKeyPressesTheButtonItStandsForOnlyWhileItShowsUncovered) {
  auto& b = button(canvas, "Main", {200, 0});
  b.keys = {eng::Key::Enter};
  engine.frame();
  // The key goes down and up before any frame runs, so a press shorter than a frame must still
  // count. The three frames give the button time to carry the press through to its click.
  auto pressEnter = [&] {
    engine.input().keyDown(eng::Key::Enter);
    engine.input().keyUp(eng::Key::Enter);
    engine.frame();
    engine.frame();
    engine.frame();
  };
  pressEnter();
  EXPECT_EQ(counter.clicks, 1);

  // The cover has the same centre as the button and is larger, so no finger could reach the
  // button. The key must then do nothing, and locate() must report that there is no place to touch
  // it.
  auto& cover = widget(canvas, "Cover", {200, 0}, {300, 300});
  cover.raycastTarget = true;
  engine.frame();
  pressEnter();
  EXPECT_EQ(counter.clicks, 1);
  vec2 at;
  EXPECT_FALSE(engine.input().locate(b.object(), at));

  // The cover goes and the button goes with it, so this checks the hidden button by itself and not
  // the covering again.
  cover.object().setActive(false);
  b.object().setActive(false);
  engine.frame();
  pressEnter();
  EXPECT_EQ(counter.clicks, 1);
}

TEST_F(UiTest, AListLaysItsShownChildrenOutInTurnAndGrowsToHoldThem) {
  // The list starts with no width and hangs from the middle of the screen's left edge. With the
  // pivot on its left side it grows to the right, so its left edge stays at x 0.
  auto& list = widget(canvas, "List", {0, 0}, {0, 80});
  list.anchorMin = {0, 0.5f};
  list.anchorMax = {0, 0.5f};
  list.pivot = {0, 0.5f};
  auto& layout = list.object().add<eng::ui::ListLayout>();
  layout.spacing = 10;
  layout.padding = 5;
  // The layout overrides this {300, 300}. Along the row, First starts at the padding, 5; Narrow at
  // 5 + 100 + 10 = 115; Last at 115 + 50 + 10 = 175. The list ends at 175 + 100 + 5 = 280. The
  // hidden child takes neither width nor spacing. Across the row, (80 - 50) / 2 = 15.
  Button& first = button(list.object(), "First", {300, 300});
  widget(list.object(), "Hidden", {0, 0}, {500, 50}).object().setActive(false);
  widget(list.object(), "Narrow", {0, 0}, {50, 60});
  Button& last = button(list.object(), "Last", {0, 0});
  engine.frame();
  // Each by its bottom left corner, centred in the list's 80 px.
  EXPECT_EQ(first.object().local().position, eng::vec3(5, 15, 0));
  EXPECT_EQ(last.object().local().position, eng::vec3(175, 15, 0));
  EXPECT_EQ(list.size.x, 280);
  EXPECT_EQ(last.object().position(), eng::vec3(175, 15, 0) + list.object().position());
  tap({225, 360});  // the last one's middle, in a row from the screen's left edge
  EXPECT_EQ(counter.clicks, 1);

  // As a column the heights add up: 50 + 60 + 50, two gaps of 10 and two paddings of 5 make 190.
  // First then lies at 190 - 5 - 50 = 135 and Last ends up on the bottom padding, at 5.
  layout.horizontal = false;
  list.size = {100, 0};
  engine.frame();
  EXPECT_EQ(list.size.y, 190);
  EXPECT_EQ(first.object().local().position, eng::vec3(0, 135, 0)) << "a column, from the top";
  EXPECT_EQ(last.object().local().position, eng::vec3(0, 5, 0));
}

TEST_F(UiTest, AScrollViewFollowsTheFingerWithinItsEnds) {
  // The window is 200 px high and the content 1000, so the content can travel 800. Its local y is
  // the distance scrolled: 0 shows the top and 800 the bottom.
  auto& view = widget<eng::ui::ScrollView>(canvas, "View", {0, 0}, {300, 200});
  auto& content = widget(view.object(), "Content", {0, 0}, {300, 1000});
  content.anchorMin = content.anchorMax = content.pivot = vec2(0, 1);  // hung from the top left
  view.content = &content.object();
  // Hung from the content's top left corner, the row has its centre at (490 + 150, 460 - 50) =
  // (640, 410), where the drag begins.
  auto& inside = button(content.object(), "Row", {150, -50});
  inside.anchorMin = inside.anchorMax = vec2(0, 1);
  engine.frame();

  // A drag that starts on a button scrolls, and the button doesn't click.
  down({640, 410});
  // The finger climbs 150 px in steps of 30, a frame for each, and the content must keep up with
  // it to within a pixel.
  for (float y = 410; y <= 560; y += 30) move({640, y});
  EXPECT_NEAR(content.object().local().position.y, 150, 1);
  up();
  EXPECT_EQ(counter.clicks, 0);
  for (int i = 0; i < 120; ++i) engine.frame();  // the flick coasts on, then stops at the end
  EXPECT_GT(content.object().local().position.y, 150);
  EXPECT_LE(content.object().local().position.y, 800);
  EXPECT_GE(view.normalizedPosition().y, 0);
  EXPECT_LE(view.normalizedPosition().y, 1);

  view.setNormalizedPosition({0, 1});
  EXPECT_EQ(content.object().local().position.y, 800);

  // What has scrolled out of the window is neither drawn outside it nor pressed there.
  view.setNormalizedPosition({0, 0});
  // Its centre lies at 460 - 900 = -440, far under the window's lower edge at 260. Both rows get a
  // picture so that each would leave vertices in the layer if it were drawn.
  auto& below = button(content.object(), "Below", {150, -900});
  below.anchorMin = below.anchorMax = vec2(0, 1);
  widget<eng::ui::Image>(below.object(), "Face", {0, 0}, {100, 50});
  widget<eng::ui::Image>(inside.object(), "Face", {0, 0}, {100, 50});
  engine.frame();
  const vec2 belowAt = *below.screenCentre();
  EXPECT_LT(belowAt.y, 260);  // below the window, which spans 260..460
  EXPECT_EQ(engine.ui().hit(belowAt), nullptr);
  eng::ImmediateLayer layer;
  engine.ui().draw(layer);
  bool clipped = false, queuedOutside = false;
  for (const auto& batch : layer.batches()) {
    // Two separate guarantees are gathered here: some batch carries the window as its clip, and no
    // vertex lies under the window's edge. Clipping alone would satisfy the first while still
    // queuing the hidden row.
    clipped = clipped || batch.clip == view.screenBounds();
    for (const auto& v : batch.vertices) queuedOutside = queuedOutside || v.position.y < 260;
  }
  EXPECT_TRUE(clipped) << "the rows in the window are cut to it";
  EXPECT_FALSE(queuedOutside) << "the row out of the window is not queued at all";
}

TEST_F(UiTest, ASlicedPictureWithAMiddleOfOneColourDrawsItPlainAndFirst) {
  // A 32 px plate: a rim that fades, and a middle of one colour from 6 px in.
  eng::Image pixels = eng::Image::solid({32, 32}, eng::vec4(0.2f, 0.4f, 0.6f, 1));
  for (int i = 0; i < 32; ++i) {
    // Each pass sets one pixel on each of the four sides, with alpha from 0 at the outermost ring
    // to 5/6 at the sixth. Pixels 6 to 25 keep the solid colour, so a border of 8 cuts a middle
    // that is uniform throughout.
    for (int rim = 0; rim < 6; ++rim) {
      const eng::vec4 fade(1, 1, 1, static_cast<float>(rim) / 6);
      for (auto [x, y] : {std::pair{i, rim}, {i, 31 - rim}, {rim, i}, {31 - rim, i}}) pixels.set(x, y, fade);
    }
  }
  auto picture = std::make_shared<eng::Texture>(std::move(pixels));
  auto& plate = widget<eng::ui::Image>(canvas, "Plate", {0, 0}, {300, 100});
  plate.texture = picture;
  plate.type = eng::ui::Image::Type::Sliced;
  plate.border = eng::vec4(8);
  engine.frame();
  // Draws the plate in the given tint and sums up each batch; a quad is two triangles, so six
  // vertices. The colour returned is that of the first quad drawn, which is the middle when it is
  // drawn plain.
  const auto drawn = [&](eng::vec4 colour) {
    plate.colour = colour;
    eng::ImmediateLayer layer;
    engine.ui().draw(layer);
    std::vector<std::tuple<bool, eng::Blend, size_t>> batches;  // textured, blend, quads
    for (const auto& b : layer.batches())
      batches.emplace_back(b.texture != nullptr, b.blend, b.vertices.size() / 6);
    return std::pair{batches, layer.batches()[0].vertices[0].colour};
  };

  // The middle's colour is the pixel times the tint: 0.6 * 0.5 gives the blue of 0.3. With full
  // alpha it can go in an opaque batch without a texture, and the eight slices around it still
  // blend.
  const auto [opaque, middle] = drawn(eng::vec4(1, 1, 0.5f, 1));
  using Batches = std::vector<std::tuple<bool, eng::Blend, size_t>>;
  EXPECT_EQ(opaque, (Batches{{false, eng::Blend::Opaque, 1}, {true, eng::Blend::Alpha, 8}}));
  EXPECT_NEAR(glm::distance(middle, eng::vec4(0.2f, 0.4f, 0.3f, 1)), 0, 1e-2f);
  // See-through, it blends.
  EXPECT_EQ(drawn(eng::vec4(1, 1, 1, 0.5f)).first,
            (Batches{{false, eng::Blend::Alpha, 1}, {true, eng::Blend::Alpha, 8}}));
  // A middle that is not all alike, after an edit, is drawn from the picture with the rest.
  picture->edit().set(16, 16, eng::vec4(1));
  // Pixel (16, 16) lies in the middle, so what was found out about the texture before the edit no
  // longer holds. All nine slices then share one textured batch.
  EXPECT_EQ(drawn(eng::vec4(1)).first, (Batches{{true, eng::Blend::Alpha, 9}}));
}

TEST_F(UiTest, ATogglesFlipsAndAFieldTakesTypedLettersUpToItsLimit) {
  auto& t = widget<eng::ui::Toggle>(canvas, "Toggle", {-300, 0}, {60, 60});
  eng::Object& tick = t.object().addChild("Tick");
  // The toggle drives the tick's active state: hidden after the first frame, as the toggle starts
  // off, and shown once a tap turns it on.
  t.graphic = &tick;
  auto& field = widget<eng::ui::InputField>(canvas, "Field", {200, 0}, {300, 60});
  field.characterLimit = 5;
  engine.frame();
  EXPECT_FALSE(tick.activeSelf());
  tap({340, 360});
  EXPECT_TRUE(t.isOn());
  EXPECT_TRUE(tick.activeSelf());

  tap({840, 360});
  ASSERT_TRUE(field.focused());
  // The limit counts letters, not bytes: "Añadi" is five letters in six bytes, and a limit in
  // bytes would have stopped at "Añad".
  engine.input().typeText("Añadir");  // six letters, seven bytes
  engine.frame();
  EXPECT_EQ(field.text, "Añadi");
  engine.input().keyDown(eng::Key::Backspace);
  engine.frame();
  engine.input().keyUp(eng::Key::Backspace);
  engine.frame();
  EXPECT_EQ(field.text, "Añad");
  tap({100, 100});  // a tap elsewhere ends the edit
  EXPECT_FALSE(field.focused());
}

}  // namespace
