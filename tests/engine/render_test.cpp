// The renderer as a player sees it: lit meshes, sky and fogs, layers and cameras, sprites and
// particles, the screen layer, edge smoothing, screenshots, and models read from glTF.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sched.h>

#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gpu_lifetime.h"
#include "engine/render/immediate_layer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/software_rasteriser.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/resources/resources.h"
#include "tests/engine/headless_screen.h"

namespace {

using namespace eng;

// Size of the offscreen picture the tests draw into. The letterbox test counts on 1280 x 720: a
// square logical screen on it comes out 720 wide with bars of 280.
constexpr glm::ivec2 kTarget = headless::kHeadlessTarget;
// Background of the tests that use environment(). It differs from kRed by 0.8 in its strongest
// channel, so the narrow tolerances below cannot take one for the other.
const vec3 kSky{0.2f, 0.4f, 0.9f};
const vec4 kRed{0.9f, 0.1f, 0.1f, 1};

using headless::sharedContext;

// Takes the largest gap of the three channels, so a tolerance holds for each channel by itself.
// For kRed against kSky the gaps are 0.7, 0.3 and 0.8, and the result is 0.8.
float difference(vec3 a, vec3 b) {
  const vec3 d = glm::abs(a - b);
  return std::max(d.x, std::max(d.y, d.z));
}

// Climbs from the assets folder to its parent and down into tests/fixtures. SCREE_ASSETS must not
// end in a slash: parent_path() would then strip the slash alone and stay inside the assets
// folder.
std::filesystem::path fixtures() {
  return std::filesystem::path(SCREE_ASSETS).parent_path() / "tests" / "fixtures";
}

// Fixture that owns an engine with a renderer on the shared context. Tests build a scene with the
// helpers, call drawn(), and compare colours in the returned image. Faults are fatal, so a
// component that fails does not go by as a mere wrong colour.
struct RenderTest : ::testing::Test {
  explicit RenderTest(vec2 logicalSize = {1280, 720})
      : engine({.faultsAreFatal = true, .logicalSize = logicalSize}) {
    // Smoothing stays off so that pixels near an edge keep the plain colour of one surface. The
    // smoothing tests switch it on themselves.
    if (auto context = sharedContext())
      engine.setRenderer(std::make_unique<Renderer>(context, RendererSettings{.smoothing = Smoothing::Off}));
  }

  // Valid only when the constructor was given a context, since that is when it hands the engine a
  // renderer.
  Renderer& renderer() { return *engine.renderer(); }

  // An unturned camera looks along +z, so from the default place the origin lies 10 m ahead and
  // faces turned toward -z are the ones seen. The reference is to a component that lives in the
  // engine's object.
  Camera& camera(vec3 at = {0, 0, -10}, const char* name = "Camera") {
    Object& o = engine.create(name);
    o.setPosition(at);
    return o.add<Camera>();
  }

  /// An environment with a plain sky and no fog, so that colours read as they were given.
  Environment& environment() {
    auto& env = engine.create("Environment").add<Environment>();
    // Both ends of the gradient get one colour, so a sky pixel can be compared with kSky wherever
    // in the picture it lies.
    env.skyTop = env.skyHorizon = kSky;
    env.sunDiscSize = env.sunGlowSize = 0;
    env.fogStart = 1000;
    env.fogEnd = 2000;
    env.heightFogDensity = 0;
    // Equal ambient from above and below lights a face by 1 whichever way it turns, and the black
    // sun adds nothing. A lit kRed face therefore reads 0.9, 0.1, 0.1 without being made unlit.
    env.ambientSky = env.ambientGround = vec3(1);
    env.sunColour = vec3(0);
    return env;
  }

  // The box is centred on `at`, so its near face lies half a size toward -z. With the default size
  // of 2 at the origin that is z = -1, which is why tests sample there and not at the centre.
  MeshRenderer& box(vec3 at, vec4 colour, vec3 size = vec3(2), const char* name = "Box") {
    Object& o = engine.create(name);
    o.setPosition(at);
    return o.add<MeshRenderer>(primitives::box(size, colour));
  }

  // Runs one whole engine frame before reading the picture back, so each call also moves the
  // simulation on by a step and empties the screen layer.
  Image drawn() {
    engine.frame();
    return renderer().capture();
  }

  /// The colour on screen where a world point appears through `cam`.
  static vec3 colourAt(const Image& image, const Camera& cam, vec3 world) {
    // Projects the point in the camera's screen units, then scales to the image's pixels, as the
    // two sizes can differ. No occlusion is considered: the result is whatever was drawn in front
    // at that pixel. The camera must still stand where it stood when the image was drawn.
    const auto screen = cam.worldToScreen(world);
    EXPECT_TRUE(screen.has_value());
    const vec2 scale = vec2(image.size) / cam.screenSize();
    return pixel(image, vec2(*screen) * scale);
  }

  /// The colour at a point of the picture in its pixels, y from the bottom.
  static vec3 pixel(const Image& image, vec2 at) {
    // Rows of an image run from the top, hence the flip: y = 2 in a picture 720 high reads row 720
    // - 1 - 2 = 717. Coordinates are cut to whole pixels and clamped, so a point outside the
    // picture reads the nearest border pixel.
    const int x = std::clamp(static_cast<int>(at.x), 0, image.size.x - 1);
    const int y = std::clamp(image.size.y - 1 - static_cast<int>(at.y), 0, image.size.y - 1);
    return vec3(image.at(x, y));
  }

  Engine engine;
};

TEST_F(RenderTest, LitRedQuadReadsRedInTheCentreAndSkyInTheCorners) {
  Camera& cam = camera();
  Environment& env = environment();
  // Half ambient and half sun add up to 1 on a face square to the sun, so the quad should show
  // kRed itself: 0.9 x (0.5 + 0.5) = 0.9. If either light were left out, red would read 0.45 and
  // fail.
  env.ambientSky = env.ambientGround = vec3(0.5f);
  env.sunColour = vec3(0.5f);
  env.sunDirection = vec3(0, 0, -1);  // from behind the camera, full on the quad
  engine.create("Quad").add<MeshRenderer>(primitives::quad(vec2(4), kRed));
  const Image image = drawn();

  const vec3 centre = pixel(image, vec2(image.size) * 0.5f);
  EXPECT_GT(centre.r, 0.8f);
  EXPECT_LT(centre.g, 0.2f);
  EXPECT_LT(centre.b, 0.2f);
  // The points lie two pixels in from the edges. At 10 m the view is about 11.5 m high, so the 4 m
  // quad fills about a third of the height and stays well clear of them.
  for (vec2 corner :
       {vec2(2, 2), vec2(image.size.x - 3, 2), vec2(2, image.size.y - 3), vec2(image.size) - 3.0f})
    EXPECT_LT(difference(pixel(image, corner), kSky), 0.02f) << corner.x << "," << corner.y;
  EXPECT_LT(difference(colourAt(image, cam, vec3(0)), vec3(kRed)), 0.03f);
}

TEST_F(RenderTest, SunAndAmbientLightFacesByTheirTurn) {
  // Raised and tilted down so that one picture shows both the box's top and its side toward the
  // camera.
  Camera& cam = camera({0, 6, -10});
  cam.object().lookAt(vec3(0));
  Environment& env = environment();
  env.ambientSky = vec3(0.6f);
  env.ambientGround = vec3(0.2f);
  env.sunColour = vec3(0.4f);
  env.sunDirection = vec3(0, 1, 0);  // overhead: tops take it all, sides none
  box(vec3(0), vec4(1));
  const Image image = drawn();

  const vec3 top = colourAt(image, cam, vec3(0, 1, 0));
  const vec3 side = colourAt(image, cam, vec3(0, 0, -1));
  EXPECT_GT(top.r, 0.97f);           // sky ambient 0.6 + sun 0.4
  EXPECT_NEAR(side.r, 0.4f, 0.03f);  // halfway between sky and ground, no sun
}

TEST_F(RenderTest, FarGeometryTakesTheFogColourAndLowGeometryTheHeightFog) {
  const vec3 fog{0.1f, 0.8f, 0.2f}, heightFog{0.8f, 0.7f, 0.1f};
  Camera& cam = camera({0, 0, -10});
  // The far box reaches back to z = 330, so the far plane is set well past it. Otherwise it might
  // be clipped, and not fogged.
  cam.farPlane = 1000;
  Environment& env = environment();
  env.fogColour = fog;
  env.fogStart = 60;
  env.fogEnd = 100;
  env.heightFogColour = heightFog;
  env.heightFogTop = -10;
  env.heightFogDensity = 1;
  box(vec3(-1.5f, 0, 0), kRed, vec3(1), "Near");
  // The near face is at z = 270, which is 280 m from the camera and well past fogEnd, so the fog
  // colour should replace the red entirely.
  box(vec3(0, 0, 300), kRed, vec3(60), "Far");
  box(vec3(0, -16, 40), kRed, vec3(4), "Deep");  // wholly below the top: fog is found per vertex
  const Image image = drawn();

  EXPECT_LT(difference(colourAt(image, cam, vec3(-1.5f, 0, -0.5f)), vec3(kRed)), 0.03f);
  EXPECT_LT(difference(colourAt(image, cam, vec3(0, 10, 270)), fog), 0.03f);
  // This face stands 48 m ahead of the camera, nearer than fogStart at 60. Distance fog has not
  // begun there, so the colour can come from the height fog alone.
  EXPECT_LT(difference(colourAt(image, cam, vec3(0, -16, 38)), heightFog), 0.03f);
}

TEST_F(RenderTest, SkyRunsFromTheHorizonColourUpToTheTopColour) {
  Camera& cam = camera();
  cam.fieldOfView = 90;
  Environment& env = environment();
  env.skyHorizon = vec3(1, 0.75f, 0.55f);
  env.skyTop = vec3(0.3f, 0.2f, 0.5f);
  env.skyTopElevation = 40;
  const Image image = drawn();

  // With a 90 degree view the elevation of a row in the middle column is atan((y - 360) / 360).
  // Row 40 looks about 42 degrees down, row 715 about 44.6 up, past the 40 where the top colour is
  // reached, and row 500 about 21 up, between the two.
  const vec3 below = pixel(image, vec2(640, 40));
  const vec3 top = pixel(image, vec2(640, 715));
  const vec3 middle = pixel(image, vec2(640, 500));
  EXPECT_LT(difference(below, env.skyHorizon), 0.02f);
  EXPECT_LT(difference(top, env.skyTop), 0.02f);
  // The middle must be nearer to each end colour than the ends are to one another, whose gap is
  // 0.7. That proves a blend without fixing the curve it follows.
  EXPECT_LT(difference(middle, env.skyTop), difference(env.skyHorizon, env.skyTop));
  EXPECT_LT(difference(middle, env.skyHorizon), difference(env.skyHorizon, env.skyTop));
}

TEST_F(RenderTest, TheSunsGlowFadesOutToItsRimBehindWhatStandsBeforeIt) {
  Camera& cam = camera();
  Environment& env = environment();
  env.sunDirection = vec3(0, 0, 1);  // straight ahead of the camera
  // The size is the glow's full width in degrees, so its rim lies 20 degrees from the sun. That is
  // the angle the expected fade below divides by.
  env.sunGlowSize = 40;
  env.sunGlowColour = vec3(0.6f, 0.4f, 0);
  env.sunGlowStrength = 0.5f;
  const vec3 glow = env.sunGlowColour * env.sunGlowStrength;
  box(vec3(2, 0, 0), kRed, vec3(1));  // 11 degrees to the right, inside the glow
  const Image image = drawn();

  // Samples go to the left because the box stands on the right. Points are measured from the
  // camera's own position, so the angle is exact whatever the distance.
  const auto skyAt = [&](float degreesLeft) {
    const float a = glm::radians(degreesLeft);
    return colourAt(image, cam, cam.object().position() + vec3(-std::sin(a), 0, std::cos(a)) * 500.0f);
  };
  // The fade is the square of the way out to the rim, measured in the angle's tangent.
  const float at10 = 1 - std::tan(glm::radians(10.0f)) / std::tan(glm::radians(20.0f));
  // At the centre the glow adds 0.6 x 0.5 = 0.3 red and 0.2 green to the sky. At 10 degrees the
  // fade is 1 - 0.176 / 0.364 = 0.52, squared 0.27, which leaves about 0.08 red. At 30 degrees,
  // outside the rim, nothing is left.
  EXPECT_LT(difference(skyAt(0), kSky + glow), 0.03f);
  EXPECT_LT(difference(skyAt(10), kSky + glow * at10 * at10), 0.03f);
  EXPECT_LT(difference(skyAt(30), kSky), 0.02f);
  // This point is about 9 degrees from the sun, where the glow would still add nearly 0.1 red. The
  // tolerance of 0.03 shows that the glow lies behind the box and not over it.
  EXPECT_LT(difference(colourAt(image, cam, vec3(1.5f, 0, -0.5f)), vec3(kRed)), 0.03f);
}

TEST_F(RenderTest, ObjectsOnLayersOutsideTheCullingMaskAreNotDrawn) {
  constexpr int kHiddenLayer = 5;
  Camera& cam = camera();
  // The mask holds a bit for each layer, and a layer is drawn when its bit is set. Inverting the
  // one bit for layer 5 leaves all the others visible.
  cam.cullingMask = ~(1u << kHiddenLayer);
  environment();
  MeshRenderer& hidden = box(vec3(-2, 0, 0), kRed, vec3(2), "Hidden");
  hidden.object().setLayer(kHiddenLayer);
  box(vec3(2, 0, 0), kRed, vec3(2), "Shown");
  const Image image = drawn();

  EXPECT_LT(difference(colourAt(image, cam, vec3(-2, 0, -1)), kSky), 0.02f);
  EXPECT_LT(difference(colourAt(image, cam, vec3(2, 0, -1)), vec3(kRed)), 0.03f);
}

TEST_F(RenderTest, OnlyWhatTheFrustumHoldsIsSentToTheGpu) {
  Camera& cam = camera();
  // Clearing to a colour keeps the sky out of the draw statistics, so the counts below are those
  // of the boxes alone.
  cam.clear = Camera::Clear::Colour;
  environment();
  box(vec3(0), kRed, vec3(1), "InView");
  // The comma runs a frame first and then reads that frame's statistics. They are copied, so the
  // later frame does not change the numbers kept in `one`.
  const DrawStats one = (engine.frame(), renderer().stats());
  box(vec3(0, 0, -30), kRed, vec3(1), "Behind");
  box(vec3(500, 0, 0), kRed, vec3(1), "Aside");
  box(vec3(0, 0, 5000), kRed, vec3(1), "BeyondFar");
  const DrawStats four = (engine.frame(), renderer().stats());

  EXPECT_EQ(one.drawCalls, 1);
  EXPECT_EQ(one.triangles, 12);
  // The three added boxes each miss the view in a way of their own: behind the camera, off to the
  // side, and past the far plane. None may raise the count.
  EXPECT_EQ(four.drawCalls, one.drawCalls);
  // A box that is in view must raise the count, which shows that the equality above did not come
  // from statistics that stand still.
  box(vec3(1, 0, 0), kRed, vec3(1), "AlsoInView");
  EXPECT_EQ((engine.frame(), renderer().stats().drawCalls), 2);

  // A mesh filled by hand, whose bounds were never worked out, is drawn wherever it is.
  auto byHand = std::make_shared<Mesh>();
  byHand->positions = {{10, 0, 5}, {10, 1, 5}, {11, 0, 5}};
  byHand->indices = {0, 1, 2};
  engine.create("ByHand").add<MeshRenderer>(byHand);
  EXPECT_EQ((engine.frame(), renderer().stats().drawCalls), 3);
}

TEST_F(RenderTest, AMeshDrawnSmallDrawsItsLightestVersionThatFits) {
  Camera& cam = camera();
  cam.clear = Camera::Clear::Colour;
  environment();
  // A box of 2 m spans its diagonal, 3.46 m, against the 1.15 m a unit of distance holds.
  MeshRenderer& r = box(vec3(0), kRed);
  auto one = std::make_shared<Mesh>(), two = std::make_shared<Mesh>();
  one->addTriangle(vec3(-1, -1, 0), vec3(0, 1, 0), vec3(1, -1, 0));
  two->addQuad(vec3(-1, -1, 0), vec3(-1, 1, 0), vec3(1, 1, 0), vec3(1, -1, 0));
  r.lods = {{.mesh = one, .below = 0.2f}, {.mesh = two, .below = 0.5f}};
  // The share of the view is 3.46 / (1.155 x distance). At 4 m it is 0.75, above both limits, so
  // the box's own 12 triangles are drawn. At 10 m it is 0.30, below 0.5, which gives two. At 30 m
  // it is 0.10, below both limits, and the lighter version wins with one.
  const struct {
    float distance;
    int triangles;
  } cases[] = {{4, 12}, {10, 2}, {30, 1}};
  for (const auto& c : cases) {
    cam.object().setPosition(vec3(0, 0, -c.distance));
    engine.frame();
    EXPECT_EQ(renderer().stats().triangles, c.triangles) << c.distance << " m away";
  }
  // Seen through an orthographic camera, the size on screen is the same at any distance.
  cam.orthographic = true;
  // The camera still stands 30 m off, where the perspective view chose one triangle. Here the view
  // is 2 x 4 = 8 m high at any distance, so the share is 3.46 / 8 = 0.43 and the version with two
  // triangles fits.
  cam.orthographicSize = 4;
  EXPECT_EQ((engine.frame(), renderer().stats().triangles), 2);
}

TEST_F(RenderTest, AVertexSharedByTwoBonesMovesByItsWeightOfEach) {
  Camera& cam = camera();
  cam.clear = Camera::Clear::Colour;
  environment();
  Object& still = engine.create("Still");
  Object& raised = engine.create("Raised");
  // A triangle about the origin, halfway between the two bones: it rises by one unit.
  auto mesh = std::make_shared<Mesh>();
  mesh->addTriangle(vec3(-0.5f, -0.5f, 0), vec3(0, 0.5f, 0), vec3(0.5f, -0.5f, 0), kRed);
  // Each vertex names up to four bones by their place in skin.bones, with a weight in the same
  // slot. Slots 2 and 3 also name bone 0, but at weight 0 they add nothing.
  mesh->joints.assign(3, glm::uvec4(0, 1, 0, 0));
  mesh->weights.assign(3, vec4(0.5f, 0.5f, 0, 0));
  auto& skin = engine.create("Skin").add<SkinnedMeshRenderer>();
  skin.mesh = mesh;
  skin.bones = {Ref<Object>(still), Ref<Object>(raised)};
  // Identity matrices say that both bones stood at the origin when the mesh was bound, so each
  // bone moves a vertex by exactly its own transform.
  skin.inverseBindMatrices = {mat4(1), mat4(1)};
  raised.setPosition(vec3(0, 2, 0), Move::Jump);
  const Image image = drawn();

  // The vertex height is 0.5 x 0 + 0.5 x 2 = 1, so the triangle covers 0.5 to 1.5. Heights 0 and
  // 2, where one bone alone would have put it, must stay as black as the cleared background.
  EXPECT_GT(difference(colourAt(image, cam, vec3(0, 1, 0)), vec3(0)), 0.2f);
  EXPECT_LT(difference(colourAt(image, cam, vec3(0, 0, 0)), vec3(0)), 0.02f);
  EXPECT_LT(difference(colourAt(image, cam, vec3(0, 2, 0)), vec3(0)), 0.02f);
}

TEST_F(RenderTest, ASecondOrthographicDepthOnlyCameraDrawsOverTheFirst) {
  constexpr int kInterfaceLayer = 8;
  Camera& world = camera({0, 0, -10}, "World");
  // The two masks are complements, so no object is drawn by both cameras.
  world.cullingMask = ~(1u << kInterfaceLayer);
  environment();
  box(vec3(0), kRed, vec3(3));

  Camera& overlay = camera({0, 100, -10}, "Overlay");
  overlay.orthographic = true;
  overlay.orthographicSize = 5;
  overlay.clear = Camera::Clear::DepthOnly;
  // Cameras draw in rising order of depth, so the overlay comes after the world camera, which
  // keeps the default.
  overlay.depth = 1;
  overlay.cullingMask = 1u << kInterfaceLayer;
  const vec4 blue{0.1f, 0.2f, 1, 1};
  MeshRenderer& badge = box(vec3(-2, 100, 0), blue, vec3(2), "Badge");
  badge.material().shading = Shading::Unlit;
  badge.object().setLayer(kInterfaceLayer);
  // Far off in depth, yet over the world's box: the overlay clears only depth, and draws after.
  MeshRenderer& cover = box(vec3(0, 100, 10), blue, vec3(1), "Cover");
  cover.material().shading = Shading::Unlit;
  cover.object().setLayer(kInterfaceLayer);
  const Image image = drawn();

  EXPECT_LT(difference(colourAt(image, world, vec3(1, 1, -1.5f)), vec3(kRed)), 0.03f);
  EXPECT_LT(difference(colourAt(image, overlay, vec3(-2, 100, -1)), vec3(blue)), 0.03f);
  // The cover's near face is 19.5 m from its camera, while the red box is 8.5 m from its own.
  // Against the world's depth values the cover would lose, so blue here proves that depth was
  // cleared in between.
  EXPECT_LT(difference(colourAt(image, world, vec3(0, 0, -1.5f)), vec3(blue)), 0.03f);
  // Away from both the badge and the boxes the sky must survive, which shows that the overlay left
  // the colours alone.
  EXPECT_LT(difference(colourAt(image, world, vec3(5, 3, 0)), kSky), 0.02f);
}

TEST_F(RenderTest, ObjectsAreDrawnAtTheirInterpolatedPose) {
  Camera& cam = camera();
  environment();
  MeshRenderer& b = box(vec3(0), kRed, vec3(1));
  Pose between = b.object().world();
  between.position = vec3(3, 0, 0);
  // Sets the pose used for drawing apart from the object's own, which stays at the origin. The box
  // must then show at x = 3 and leave sky where the object itself stands.
  b.object().setDisplayOverride(between);
  const Image image = drawn();

  EXPECT_LT(difference(colourAt(image, cam, vec3(0, 0, -0.5f)), kSky), 0.02f);
  EXPECT_LT(difference(colourAt(image, cam, vec3(3, 0, -0.5f)), vec3(kRed)), 0.03f);
}

TEST_F(RenderTest, TransparentThingsBlendBackToFrontAndBySortOrder) {
  Camera& cam = camera();
  environment();
  const vec4 red{1, 0, 0, 0.8f}, blue{0, 0, 1, 0.8f};
  // Made near first, so that drawing in the order of making would put the far one on top.
  MeshRenderer& nearQuad = engine.create("Near").add<MeshRenderer>(primitives::quad(vec2(2), blue));
  MeshRenderer& farQuad = engine.create("Far").add<MeshRenderer>(primitives::quad(vec2(2), red));
  farQuad.object().setPosition(vec3(0, 0, 2));
  for (MeshRenderer* r : {&nearQuad, &farQuad}) {
    r->material().shading = Shading::Unlit;
    r->material().blend = Blend::Alpha;
    // With depth written, whichever quad came first would be recorded, and the far quad could not
    // be blended over the near one when the sort order asks for that in the second half.
    r->material().depthWrite = false;
  }
  const vec3 blueOnTop = colourAt(drawn(), cam, vec3(0));
  // Red goes down first and blue covers it at 0.8, which leaves blue about 0.84 against red about
  // 0.17.
  EXPECT_GT(blueOnTop.b, blueOnTop.r + 0.2f);

  // A higher queue is drawn later whatever the distance, so the far quad now ends up on top.
  farQuad.material().renderQueue = Material::kTransparentQueue + 1;
  const vec3 redOnTop = colourAt(drawn(), cam, vec3(0));
  EXPECT_GT(redOnTop.r, redOnTop.b + 0.2f);
}

TEST_F(RenderTest, BlendsMixWithWhatIsBehindByTheirRule) {
  Camera& cam = camera();
  Environment& env = environment();
  env.skyTop = env.skyHorizon = vec3(0.5f);  // behind every quad, a mid grey
  struct Case {
    Blend blend;
    float alpha;
    float seen;  // over grey 0.5, of a quad of grey 0.4
  };
  // Worked over grey 0.5 with the quad at 0.4. Alpha: 0.4 x 0.5 + 0.5 x 0.5 = 0.45. Additive: 0.5
  // + 0.4 x 0.5 = 0.7. Multiply at full alpha: 0.5 x 0.4 = 0.2. Multiply at half alpha moves the
  // factor halfway to 1: 0.5 x 0.7 = 0.35. Opaque ignores its alpha of 0.3.
  const Case cases[] = {{Blend::Opaque, 0.3f, 0.4f},
                        {Blend::Alpha, 0.5f, 0.45f},
                        {Blend::Additive, 0.5f, 0.7f},
                        {Blend::Multiply, 1, 0.2f},
                        {Blend::Multiply, 0.5f, 0.35f}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    Object& o = engine.create("Quad");
    // Centres run from -4 to 4 in steps of 2, and each quad is 1.5 wide, so the gaps of 0.5 keep
    // one case from blending over the next.
    o.setPosition(vec3(-4 + 2 * static_cast<float>(i), 0, 0));
    auto& quad = o.add<MeshRenderer>(primitives::quad(vec2(1.5f), vec4(vec3(0.4f), cases[i].alpha)));
    quad.material().shading = Shading::Unlit;
    quad.material().blend = cases[i].blend;
  }
  const Image image = drawn();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const vec3 seen = colourAt(image, cam, vec3(-4 + 2 * static_cast<float>(i), 0, 0));
    EXPECT_NEAR(seen.g, cases[i].seen, 0.01f) << "case " << i;
  }
}

TEST_F(RenderTest, BillboardSpritesTurnToTheCameraAndFixedOnesKeepTheirPlane) {
  Camera& cam = camera();
  environment();
  for (bool billboard : {true, false}) {
    Object& o = engine.create(billboard ? "Billboard" : "Fixed");
    o.setPosition(vec3(billboard ? -2 : 2, 0, 0));
    o.setRotation(euler(0, 90, 0));  // edge-on to the camera
    auto& sprite = o.add<SpriteRenderer>();
    sprite.size = vec2(2);
    sprite.colour = kRed;
    sprite.billboard = billboard;
  }
  const Image image = drawn();

  EXPECT_LT(difference(colourAt(image, cam, vec3(-2.5f, 0.5f, 0)), vec3(kRed)), 0.03f);
  // From the middle of the view the fixed sprite is still a narrow sliver around x = 2, because
  // the camera does not lie in its plane. Sampling half a unit further out misses the sliver, yet
  // would hit a sprite that had turned.
  EXPECT_LT(difference(colourAt(image, cam, vec3(2.5f, 0.5f, 0)), kSky), 0.02f);
}

TEST_F(RenderTest, TintChangesThisRendererAloneAndFadesItsColour) {
  Camera& cam = camera();
  environment();
  auto shared = std::make_shared<Material>(Material{.shading = Shading::Unlit, .colour = kRed});
  // White vertex colours leave the material's colour or the tint as the whole of what is seen.
  MeshRenderer& a = box(vec3(-2, 0, 0), vec4(1), vec3(2), "A");
  MeshRenderer& b = box(vec3(2, 0, 0), vec4(1), vec3(2), "B");
  a.setSharedMaterial(shared);
  b.setSharedMaterial(shared);
  // The renderer is reached through its Tinted base, so code that fades things need not know which
  // kind of renderer it holds.
  Tinted* fade = a.object().get<Tinted>();
  ASSERT_NE(fade, nullptr);
  fade->setTint(vec4(0, 1, 0, 1));
  const Image image = drawn();

  // Both boxes use one material, so a tint written into it would turn B green as well. The shared
  // colour must stay, and B must go on reporting it as its own tint.
  EXPECT_EQ(shared->colour, kRed);
  EXPECT_EQ(b.tint(), kRed);
  EXPECT_LT(difference(colourAt(image, cam, vec3(-2, 0, -1)), vec3(0, 1, 0)), 0.03f);
  EXPECT_LT(difference(colourAt(image, cam, vec3(2, 0, -1)), vec3(kRed)), 0.03f);
}

TEST_F(RenderTest, AMeshEditedAfterItWasDrawnIsDrawnAsEdited) {
  Camera& cam = camera();
  environment();
  MeshRenderer& b = box(vec3(0), kRed);
  EXPECT_LT(difference(colourAt(drawn(), cam, vec3(0, 0, -1)), vec3(kRed)), 0.03f);
  for (vec4& c : b.mesh->colours) c = vec4(0, 1, 0, 1);
  // Needed after editing the vectors in place: the first drawn() has already used the mesh, and
  // this call announces that its contents differ from then.
  b.mesh->changed();
  EXPECT_LT(difference(colourAt(drawn(), cam, vec3(0, 0, -1)), vec3(0, 1, 0)), 0.03f);
}

TEST_F(RenderTest, TexturesMultiplyTheVertexColour) {
  Camera& cam = camera();
  environment();
  Image picture = Image::solid({2, 2}, vec4(1));
  // Row 0 of an image is its top row, so (0, 0) is the top left texel. If a picture were laid on
  // upside down, the checks at the two corners would fail.
  picture.set(0, 0, vec4(0, 1, 0, 1));  // top left
  picture.set(1, 1, vec4(0, 0, 1, 1));  // bottom right
  auto& quad = engine.create("Quad").add<MeshRenderer>(primitives::quad(vec2(4), vec4(1, 1, 0.5f, 1)));
  quad.material().texture =
      std::make_shared<Texture>(std::move(picture), TextureOptions{.wrap = Wrap::Clamp, .mipmaps = false});
  const Image image = drawn();

  // Each texel covers 2 x 2 units with its centre at 1, so 1.5 lies between that centre and the
  // quad's edge. With clamped edges no other texel reaches there, and the result is one texel
  // times the vertex colour, such as (0, 0, 1) x (1, 1, 0.5) = (0, 0, 0.5).
  EXPECT_LT(difference(colourAt(image, cam, vec3(-1.5f, 1.5f, 0)), vec3(0, 1, 0)), 0.03f);
  EXPECT_LT(difference(colourAt(image, cam, vec3(1.5f, -1.5f, 0)), vec3(0, 0, 0.5f)), 0.03f);
  EXPECT_LT(difference(colourAt(image, cam, vec3(1.5f, 1.5f, 0)), vec3(1, 1, 0.5f)), 0.03f);
}

TEST_F(RenderTest, ATextureOffsetScrollsTheTextureAcrossItsSurface) {
  Camera& cam = camera();
  environment();
  Image picture = Image::solid({2, 1}, vec4(1, 0, 0, 1));
  picture.set(1, 0, vec4(0, 0, 1, 1));  // red on the left half, blue on the right
  auto& quad = engine.create("Quad").add<MeshRenderer>(primitives::quad(vec2(4), vec4(1)));
  quad.material().shading = Shading::Unlit;
  quad.material().texture =
      std::make_shared<Texture>(std::move(picture), TextureOptions{.wrap = Wrap::Repeat, .mipmaps = false});
  const vec3 left(-1, 0, 0), right(1, 0, 0);  // the centres of the two texels
  Image image = drawn();
  // With repeated edges, points near the rim could mix in the opposite side. At a texel's centre
  // even linear filtering returns that texel alone.
  EXPECT_LT(difference(colourAt(image, cam, left), vec3(1, 0, 0)), 0.05f);
  EXPECT_LT(difference(colourAt(image, cam, right), vec3(0, 0, 1)), 0.05f);

  quad.material().textureOffset = {0.5f, 0};  // half a width: the halves trade places
  image = drawn();
  EXPECT_LT(difference(colourAt(image, cam, left), vec3(0, 0, 1)), 0.05f);
  EXPECT_LT(difference(colourAt(image, cam, right), vec3(1, 0, 0)), 0.05f);
}

// A picture read from a file is held once: by the GPU, or the screen's atlas, once it has been
// drawn. Whatever needs its pixels after that reads them again from the file.
TEST_F(RenderTest, APictureFromAFileLetsItsPixelsGoOnceDrawnAndReadsThemAgainWhenNeeded) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "scree_pictures_let_go";
  std::filesystem::create_directories(folder);
  Image halves = Image::solid({2, 1}, vec4(1, 0, 0, 1));
  halves.set(1, 0, vec4(0, 0, 1, 1));  // red on the left half, blue on the right
  std::string error;
  ASSERT_TRUE(writePng((folder / "halves.png").string(), halves, error)) << error;
  // The cache looks paths up under this folder, so the picture has a file behind it that can be
  // read a second time.
  Resources cache(folder);
  const auto picture = cache.texture("halves.png", TextureOptions{.wrap = Wrap::Clamp, .mipmaps = false});

  Camera& cam = camera();
  environment();
  auto& quad = engine.create("Quad").add<MeshRenderer>(primitives::quad(vec2(4), vec4(1)));
  quad.material().shading = Shading::Unlit;
  quad.material().texture = picture;
  const vec3 left(-1, 0, 0), right(1, 0, 0);  // the centres of the two texels
  // The rectangle below covers x from 100 to 140, with the texel centres at 110 and 130. The
  // samples at 103 and 137 lie outside those centres, clear of the blend between red and blue.
  const vec2 onScreenLeft(103, 110), onScreenRight(137, 110);
  // Shows the picture by both routes in one frame, as the texture of a quad in the world and as a
  // rectangle on the screen layer. The rectangle is added on each call, because the layer is
  // emptied after a frame.
  const auto drawnRightly = [&](vec3 leftColour) {
    renderer().immediate().rect({vec2(100), vec2(40, 20)}, picture);
    const Image image = drawn();
    EXPECT_LT(difference(colourAt(image, cam, left), leftColour), 0.05f);
    EXPECT_LT(difference(colourAt(image, cam, right), vec3(0, 0, 1)), 0.05f);
    EXPECT_LT(difference(pixel(image, onScreenLeft), leftColour), 0.05f);
    EXPECT_LT(difference(pixel(image, onScreenRight), vec3(0, 0, 1)), 0.05f);
  };
  drawnRightly(vec3(1, 0, 0));
  // The order of these checks matters. The size is known without the pixels, while the two colour
  // reads that follow bring them back from the file, so they must come after the check that the
  // pixels are gone.
  EXPECT_FALSE(picture->holdsPixels());
  EXPECT_EQ(picture->size(), glm::ivec2(2, 1));
  EXPECT_EQ(picture->solidColour({1, 0}, {2, 1}), vec4(0, 0, 1, 1));
  EXPECT_EQ(picture->image().at(0, 0), vec4(1, 0, 0, 1));

  // A new context has none of the old copies: the picture is sent again as it was.
  picture->letPixelsGo();
  // Closing has to be announced before opening, so that what belongs to the old context is dropped
  // first. The real context lives on, and the next drawing must manage with no earlier copies.
  gpu::contextClosing();
  gpu::contextOpened();
  drawnRightly(vec3(1, 0, 0));

  // Edited pixels are the texture's own: drawn as edited, and kept.
  picture->edit().set(0, 0, vec4(0, 1, 0, 1));
  drawnRightly(vec3(0, 1, 0));
  // The file still holds the red texel, so reading it again would undo the edit. That is why
  // edited pixels are kept even after drawing.
  EXPECT_TRUE(picture->holdsPixels());
}

TEST_F(RenderTest, ScreenPicturesDrawnFromTheAtlasKeepTheirColoursAndTheirOrderWhereTheyOverlap) {
  camera();
  environment();
  const auto red = std::make_shared<Texture>(Image::solid({32, 32}, kRed));
  const auto green = std::make_shared<Texture>(Image::solid({8, 8}, vec4(0, 1, 0, 1)));
  ImmediateLayer& screen = renderer().immediate();
  // Red covers 100 to 300 both ways and green 200 to 400, so they overlap from 200 to 300. The
  // layer must paint them in the order of these calls.
  screen.rect({vec2(100), vec2(200)}, red);
  screen.rect({vec2(200), vec2(200)}, green);     // over the red one's top right
  screen.rect({vec2(700, 100), vec2(200)}, red);  // beside both: drawn with the first
  const Image image = drawn();

  EXPECT_LT(difference(pixel(image, vec2(150)), vec3(kRed)), 0.02f);
  // The third rectangle may share a draw with the first, but that must not bring red after green.
  // If it did, this point in the overlap would read red.
  EXPECT_LT(difference(pixel(image, vec2(250)), vec3(0, 1, 0)), 0.02f);
  EXPECT_LT(difference(pixel(image, vec2(350)), vec3(0, 1, 0)), 0.02f);
  EXPECT_LT(difference(pixel(image, vec2(800, 200)), vec3(kRed)), 0.02f);
  // Their edges are their own: no neighbour on the page bleeds in.
  EXPECT_LT(difference(pixel(image, vec2(101, 101)), vec3(kRed)), 0.02f);
  // Green's 8 texels are stretched over 200 pixels, 25 each. A point two pixels in from the edge
  // is therefore in the outer half of the last texel, where filtering would reach for a neighbour
  // in the atlas.
  EXPECT_LT(difference(pixel(image, vec2(398, 398)), vec3(0, 1, 0)), 0.02f);
  EXPECT_LT(difference(pixel(image, vec2(90, 90)), kSky), 0.02f);
}

TEST_F(RenderTest, ScreenQuadsLandOnTheirLogicalPixelsOverEveryCamera) {
  camera();
  environment();
  // The near face is 6 m away and shows about 830 pixels wide and taller than the screen. Both
  // sample points lie on it, so wherever the rectangle is missing they read red.
  box(vec3(0), kRed, vec3(8));
  // A quarter of the logical screen, bottom left: 640 x 360 of the 1280 x 720.
  renderer().immediate().rect({vec2(0), vec2(640, 360)}, nullptr, vec4(0, 1, 0, 1));
  const Image image = drawn();

  EXPECT_LT(difference(pixel(image, vec2(320, 180)), vec3(0, 1, 0)), 0.02f);
  EXPECT_LT(difference(pixel(image, vec2(660, 380)), vec3(kRed)), 0.03f);
  EXPECT_EQ(renderer().immediate().quadCount(), 0);  // the layer empties after each frame
  // A second frame with no new call shows the box where the rectangle was, so the screen layer
  // must be filled again for each frame.
  EXPECT_LT(difference(pixel(drawn(), vec2(320, 180)), vec3(kRed)), 0.03f);
}

TEST_F(RenderTest, SmoothingBlendsTheStairsOfASlantedEdge) {
  camera();
  Environment& env = environment();
  env.skyTop = env.skyHorizon = vec3(0);
  Object& o = engine.create("Slab");
  o.setRotation(euler(0, 0, 20));
  auto& slab = o.add<MeshRenderer>(primitives::quad(vec2(8), vec4(1)));
  slab.material().shading = Shading::Unlit;
  // Draws a frame with the given setting and counts the pixels that are neither nearly black nor
  // nearly white. With an unlit white slab on a black sky, those can come only from blended edges.
  const auto greys = [&](Smoothing smoothing) {
    renderer().setSmoothing(smoothing);
    const Image image = drawn();
    EXPECT_EQ(renderer().smoothed(), smoothing == Smoothing::On);
    int count = 0;
    // The pixels are bytes in groups of four, so this steps through the first channel of each
    // pixel. One channel is enough, as the scene is grey throughout.
    for (size_t i = 0; i < image.pixels.size(); i += 4)
      if (image.pixels[i] > 24 && image.pixels[i] < 232) ++count;
    return count;
  };
  const int hard = greys(Smoothing::Off);
  const int smooth = greys(Smoothing::On);
  EXPECT_LT(hard, 10);
  // Each edge of the slab is about 500 pixels long, so blended edges yield far more than 400
  // greys, while hard ones may yield a stray few.
  EXPECT_GT(smooth, 400);  // about a pixel along each of the four edges
}

TEST_F(RenderTest, AutoSmoothingGivesWayOnceFramesRunOverTheirBudget) {
  Camera& cam = camera();
  cam.clear = Camera::Clear::Colour;
  constexpr float kBudgetNoFrameMeets = 0.01f;  // ms
  // Takes the place of the renderer that the fixture gave the engine, on the same shared context.
  engine.setRenderer(std::make_unique<Renderer>(
      sharedContext(), RendererSettings{.smoothing = Smoothing::Auto, .drawBudgetMs = kBudgetNoFrameMeets}));
  engine.frame();
  EXPECT_TRUE(renderer().smoothed());
  // One slow frame is not enough to give smoothing up, as the check before this shows. Within
  // these thirty it must go.
  for (int i = 0; i < 30; ++i) engine.frame();
  EXPECT_FALSE(renderer().smoothed());
  // smoothing() reports the setting and smoothed() what is in force, so giving way must not turn
  // Auto into Off.
  EXPECT_EQ(renderer().smoothing(), Smoothing::Auto);
}

TEST_F(RenderTest, ScreenshotsArePngsOfTheDrawnScreen) {
  camera();
  environment();
  box(vec3(0), kRed);
  engine.frame();
  const std::string path = ::testing::TempDir() + "scree_render_screenshot.png";
  // Removes a file left by an earlier run, so that the picture read back can only be the one
  // written here.
  std::filesystem::remove(path);
  ASSERT_TRUE(renderer().screenshot(path));
  std::string error;
  const Image saved = readPng(path, error);
  EXPECT_EQ(saved.size, kTarget) << error;
  // PNG loses nothing, so the bytes must match exactly. No frame may run between the screenshot
  // and this capture, or the two could show different pictures.
  EXPECT_EQ(saved.pixels, renderer().capture().pixels);
  // A path that cannot be written gives false and no fault, although this engine treats faults as
  // fatal.
  EXPECT_FALSE(renderer().screenshot("/no/such/folder/shot.png"));
}

// The same fixture with a square logical screen on the wide target. The scale is the smaller of
// 1280 / 500 and 720 / 500, which is 1.44, so the picture is 720 x 720 and (1280 - 720) / 2 = 280
// is left on each side.
struct SquareScreenTest : RenderTest {
  SquareScreenTest() : RenderTest({500, 500}) {}
};

TEST_F(SquareScreenTest, AnotherAspectIsLetterboxedAndCapturedWithoutItsBars) {
  Camera& cam = camera();
  environment();
  box(vec3(0), kRed);
  const Image image = drawn();

  EXPECT_EQ(renderer().letterbox().size, glm::ivec2(720, 720));
  EXPECT_EQ(renderer().letterbox().origin, glm::ivec2(280, 0));
  EXPECT_EQ(image.size, glm::ivec2(720, 720));
  EXPECT_LT(difference(colourAt(image, cam, vec3(0, 0, -1)), vec3(kRed)), 0.03f);
}

TEST(Contexts, AContextThatCannotBeMadeSaysWhyInOneLine) {
  // A width of zero cannot be met, so opening must fail by returning an empty result with its
  // reason, and not by throwing.
  const Opened<GraphicsContext> none = openHeadless({0, 720});
  EXPECT_FALSE(none);
  EXPECT_FALSE(none.error.empty());
  EXPECT_EQ(none.error.find('\n'), std::string::npos);
}

TEST(Letterbox, FitsTheLogicalScreenAndMapsPointsBack) {
  struct Case {
    glm::ivec2 target;
    vec2 logical;
    glm::ivec2 origin, size;
  };
  // The scale is the smaller of the two ratios and the rest is split evenly. For 640 x 480 it is
  // min(0.5, 0.67) = 0.5, giving 640 x 360 with (480 - 360) / 2 = 60 above and below. For 1280 x
  // 1024 the scale is 1, and 304 spare rows make 152.
  for (const Case& c : {Case{{1280, 720}, {1280, 720}, {0, 0}, {1280, 720}},
                        Case{{2560, 1440}, {1280, 720}, {0, 0}, {2560, 1440}},
                        Case{{1280, 1024}, {1280, 720}, {0, 152}, {1280, 720}},
                        Case{{1920, 720}, {1280, 720}, {320, 0}, {1280, 720}},
                        Case{{640, 480}, {1280, 720}, {0, 60}, {640, 360}}}) {
    const Letterbox box = Letterbox::fit(c.target, c.logical);
    EXPECT_EQ(box.origin, c.origin) << c.target.x << "x" << c.target.y;
    EXPECT_EQ(box.size, c.size) << c.target.x << "x" << c.target.y;
    // The logical screen's top left and bottom right corners, from where the window reports them.
    const vec2 topLeft(box.origin.x, c.target.y - box.origin.y - box.size.y);
    // The window counts y from the top while the origin is counted from the bottom, hence the
    // height passed in. For 640 x 480 the picture's top left is at y = 480 - 60 - 360 = 60 in the
    // window and must map to (0, 0).
    EXPECT_EQ(box.toLogical(topLeft, c.target.y), vec2(0));
    EXPECT_EQ(box.toLogical(topLeft + vec2(box.size), c.target.y), c.logical);
  }
}

TEST(Particles, RateAndBurstsEmitTheirCountsUntilStopped) {
  Engine engine{{.faultsAreFatal = true}};
  auto& ps = engine.create("Dust").add<ParticleSystem>(
      ParticleSystem::Settings{.rate = 30, .bursts = {{.time = 0.6f, .count = 20}}, .lifetime = {10, 10}});
  for (int i = 0; i < 30; ++i) engine.frame();
  EXPECT_TRUE(ps.isPlaying());
  // A frame is 1/60 s, so 30 of them at 30 a second give 15. After 60 frames there are 30 from the
  // rate and 20 from the burst at 0.6 s. Lives of 10 s mean none have gone, and the margin of one
  // allows for rounding of the step.
  EXPECT_NEAR(static_cast<int>(ps.particles().size()), 15, 1);
  for (int i = 0; i < 30; ++i) engine.frame();
  EXPECT_NEAR(static_cast<int>(ps.particles().size()), 30 + 20, 1);
  ps.stop();
  engine.frame();
  const size_t stopped = ps.particles().size();
  // Stopping ends the rate and the bursts, not emission by hand, and the particles already alive
  // stay. Passing true to stop() clears those too.
  ps.emit(5);
  engine.frame();
  EXPECT_EQ(ps.particles().size(), stopped + 5);
  ps.stop(true);
  EXPECT_TRUE(ps.particles().empty());
  EXPECT_FALSE(ps.isPlaying());
}

TEST(Particles, AgeOutFallAndChangeColourAndSizeOverTheirLives) {
  Engine engine{{.faultsAreFatal = true}};
  auto& ps = engine.create("Spark").add<ParticleSystem>(ParticleSystem::Settings{.rate = 0,
                                                                                 .lifetime = {1, 1},
                                                                                 .speed = {0, 0},
                                                                                 .size = {1, 3},
                                                                                 .startColour = {1, 0, 0, 1},
                                                                                 .endColour = {0, 0, 1, 0},
                                                                                 .gravity = {0, -10, 0}});
  engine.frame();
  ps.emit(1);
  for (int i = 0; i < 30; ++i) engine.frame();
  ASSERT_EQ(ps.particles().size(), 1u);
  const ParticleSystem::Particle& p = ps.particles().front();
  // Thirty frames are half of the 1 s life. The fall is 0.5 x 10 x 0.25 = 1.25, the size is
  // halfway from 1 to 3, and red is halfway from 1 to 0.
  EXPECT_NEAR(p.age, 0.5f, 0.01f);
  EXPECT_NEAR(p.position.y, -0.5f * 10 * 0.25f, 0.1f);  // half of g t squared
  EXPECT_NEAR(ps.sizeOf(p), 2, 0.05f);
  EXPECT_NEAR(ps.colourOf(p).r, 0.5f, 0.02f);
  // This makes 61 frames since the particle was emitted, just over its life of 1 s. The reference
  // p must not be used from here on, since the particle it names is gone.
  for (int i = 0; i < 31; ++i) engine.frame();
  EXPECT_TRUE(ps.particles().empty());
}

TEST(Particles, AStoppedSystemWithNoneAliveRestsUntilItEmitsOrPlays) {
  Engine engine{{.faultsAreFatal = true}};
  auto& ps = engine.create("Puff").add<ParticleSystem>(ParticleSystem::Settings{
      .rate = 0, .bursts = {{.time = 0, .count = 3}}, .playOnStart = false, .lifetime = {0.5f, 0.5f}});
  // The system is not played, so its burst at time 0 must hold back: the count of two below is
  // from emit() alone.
  for (int i = 0; i < 5; ++i) engine.frame();
  ps.emit(2);
  engine.frame();
  ASSERT_EQ(ps.particles().size(), 2u);
  // The age is a single step, so the five frames at rest were not charged to the new particles.
  EXPECT_NEAR(ps.particles().front().age, 1.0f / 60, 1e-4f);
  for (int i = 0; i < 40; ++i) engine.frame();
  EXPECT_TRUE(ps.particles().empty());
  ps.play();
  engine.frame();
  ASSERT_EQ(ps.particles().size(), 3u);
  // Particles from a burst are born within the frame and read age 0 at its end. Those given by
  // emit() between frames have already aged one step by then.
  EXPECT_NEAR(ps.particles().front().age, 0, 1e-6f);
  engine.frame();
  EXPECT_NEAR(ps.particles().front().age, 1.0f / 60, 1e-4f);
}

TEST(Particles, TheSameSeedGivesTheSameParticles) {
  // Builds a whole engine for each run, so nothing but the seed can carry over. The positions are
  // compared exactly, with no tolerance, since equal seeds must repeat every step.
  const auto run = [](std::uint64_t seed) {
    Engine engine{{.faultsAreFatal = true, .seed = seed}};
    auto& ps = engine.create("Dust").add<ParticleSystem>(
        ParticleSystem::Settings{.rate = 40, .coneAngle = 60, .emitRadius = 0.5f, .gravity = {0, -2, 0}});
    for (int i = 0; i < 60; ++i) engine.frame();
    std::vector<vec3> positions;
    for (const auto& p : ps.particles()) positions.push_back(p.position);
    return positions;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST(Particles, TakeNoNumbersFromTheEngine) {
  // A ride draws from the engine's source; how much scenery smokes must not change what it draws.
  struct Run {
    int drawn;
    std::vector<vec3> firstVelocities;
  };
  const auto run = [](int systems) {
    Engine engine{{.faultsAreFatal = true, .seed = 3}};
    std::vector<ParticleSystem*> made;
    for (int i = 0; i < systems; ++i)
      made.push_back(&engine.create("Smoke").add<ParticleSystem>(ParticleSystem::Settings{.rate = 20}));
    for (int i = 0; i < 10; ++i) engine.frame();
    // Taken after ten frames, so a draw by a particle system on any of them would have shifted it.
    // The wide range makes an equal number by chance very unlikely.
    Run r{engine.random().range(0, 1 << 30), {}};
    // At 20 a second, ten frames emit about three particles, so there is a first one to read.
    for (const ParticleSystem* ps : made) r.firstVelocities.push_back(ps->particles().front().velocity);
    return r;
  };
  const Run two = run(2);
  EXPECT_EQ(run(0).drawn, two.drawn);
  EXPECT_NE(two.firstVelocities[0], two.firstVelocities[1]);  // each has a source of its own
}

TEST_F(RenderTest, ParticleSystemsThatLookAlikeShareADrawAndThoseOutOfViewAreLeftOut) {
  Camera& cam = camera();
  cam.clear = Camera::Clear::Colour;
  environment();
  const ParticleSystem::Settings dust{.rate = 0,
                                      .lifetime = {5, 5},
                                      .speed = {0.5f, 1},
                                      .size = {1, 1},
                                      .startColour = kRed,
                                      .endColour = kRed,
                                      .blend = Blend::Additive};
  const auto system = [&](const char* name, vec3 at, ParticleSystem::Settings settings) -> ParticleSystem& {
    Object& o = engine.create(name);
    o.setPosition(at);
    return o.add<ParticleSystem>(std::move(settings));
  };
  ParticleSystem& near = system("Near", vec3(-1, 0, 0), dust);
  ParticleSystem& beside = system("Beside", vec3(1, 0, 0), dust);
  ParticleSystem& aside = system("Aside", vec3(500, 0, 0), dust);
  engine.frame();
  for (ParticleSystem* ps : {&near, &beside, &aside}) ps->emit(100);
  engine.frame();
  EXPECT_EQ(renderer().stats().drawCalls, 1);
  // Each particle is a quad of two triangles: 2 systems x 100 x 2 = 400. The system 500 m aside
  // has as many particles and adds none.
  EXPECT_EQ(renderer().stats().triangles, 400);

  // One of another blend draws on its own.
  ParticleSystem::Settings smoke = dust;
  smoke.blend = Blend::Alpha;
  system("Smoke", vec3(0, 1, 0), smoke).emit(50);
  engine.frame();
  EXPECT_EQ(renderer().stats().drawCalls, 2);
  // The 50 particles of smoke add 100 triangles and one draw, because one draw cannot use two
  // blends. The dust lives for 5 s, so its 400 are still there.
  EXPECT_EQ(renderer().stats().triangles, 500);
}

TEST_F(RenderTest, WhatComesGoesOrIsSwitchedBetweenFramesIsDrawnAsItNowStands) {
  Camera& cam = camera();
  cam.clear = Camera::Clear::Colour;
  environment();
  MeshRenderer& a = box(vec3(-2, 0, 0), kRed, vec3(1), "A");
  // Each call runs a frame and then counts its draws, so a check here also lets the change made
  // just before it take effect.
  const auto calls = [&] { return (engine.frame(), renderer().stats().drawCalls); };
  EXPECT_EQ(calls(), 1);
  Object& b = box(vec3(2, 0, 0), kRed, vec3(1), "B").object();
  EXPECT_EQ(calls(), 2) << "a new object";
  b.addChild("C").add<MeshRenderer>(primitives::box(vec3(1), kRed));
  EXPECT_EQ(calls(), 3) << "a new child";
  a.setEnabled(false);
  EXPECT_EQ(calls(), 2) << "a renderer switched off";
  a.setEnabled(true);
  b.setActive(false);
  EXPECT_EQ(calls(), 1) << "an object and its child hidden";
  b.find("C")->setParent(&a.object());
  EXPECT_EQ(calls(), 2) << "the child moved out from under the hidden object";
  b.setActive(true);
  EXPECT_EQ(calls(), 3);
  engine.destroy(b);
  // destroy() takes effect at the end of the frame, so B is still drawn once. After that A and C
  // remain: C was moved under A beforehand and does not go with B.
  EXPECT_EQ(calls(), 3) << "destroyed at the frame's end";
  EXPECT_EQ(calls(), 2);
}

TEST(Primitives, EveryFaceOfTheBuiltShapesLooksOutward) {
  primitives::Loft loft{.sides = 9, .rings = {{0, 2}, {1, 1.8f}, {2.5f, 1}}, .jitter = 0.1f};
  const std::pair<const char*, std::shared_ptr<Mesh>> shapes[] = {
      {"box", primitives::box(vec3(1, 2, 3))},
      {"prism", primitives::prism(7, 1, 2)},
      {"cone", primitives::prism(7, 1, 2, vec4(1), 0)},
      {"loft", primitives::loft(loft)}};
  for (const auto& [name, mesh] : shapes) {
    // The centre of the bounds lies inside each of these shapes, so a face looks outward when its
    // normal points the same way as the line from there to its middle.
    const vec3 inside = mesh->bounds.centre();
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
      const vec3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                 c = mesh->positions[mesh->indices[t + 2]];
      const vec3 normal = glm::cross(b - a, c - a);
      // A triangle without area has a zero normal and fails too. That matters for the cone, whose
      // top ring shrinks to a point.
      EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - inside), 0) << name << " triangle " << t / 3;
      // The stored normal must agree with the winding, or a face could be kept by culling and yet
      // be lit from the wrong side.
      EXPECT_GT(glm::dot(normal, mesh->normals[mesh->indices[t]]), 0) << name;
    }
  }
}

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha, as display values with no conversion.
// 0xFFE4B0 gives 1, 0.894, 0.690.
vec4 hex(unsigned rgb) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

/// A track piece: a pale top with a bright lip and a dark recessed face below it.
std::shared_ptr<Mesh> ledge(float from, float to, float depth) {
  auto mesh = std::make_shared<Mesh>();
  const float lip = 0.25f, face = 14;
  // Cuts the piece into slices one unit long, the last shortened to end at `to`. From -26 to -3
  // that is 23 slices. Fog is found per vertex, so the extra corners let it vary along the track.
  for (float x = from; x < to; x += 1) {
    const float x1 = std::min(to, x + 1);
    // The corners run so that the cross product of the sides from the first corner points outward.
    // With a depth of 1.5 that is (0, 0, 3) x (1, 0, 3) = (0, 3, 0), straight up. In the opposite
    // order the face would be culled from above.
    mesh->addQuad({x, 0, -depth}, {x, 0, depth}, {x1, 0, depth}, {x1, 0, -depth}, hex(0xFFE4B0));
    mesh->addQuad({x, -lip, -depth}, {x, 0, -depth}, {x1, 0, -depth}, {x1, -lip, -depth}, hex(0xFFE6B0));
    // Rows of 2 go down from the lip at -0.25 and the last is cut at -14, which makes seven rows,
    // the lowest 1.75 high. The face sits 0.3 behind the lip, so that the lip stands out.
    for (float y = -lip; y > -face; y -= 2) {
      const float y1 = std::max(-face, y - 2);
      mesh->addQuad({x, y1, -depth + 0.3f}, {x, y, -depth + 0.3f}, {x1, y, -depth + 0.3f},
                    {x1, y1, -depth + 0.3f}, hex(0x8A3C44));
    }
  }
  return mesh;
}

/// The canyon at sunset, as a few low-poly shapes: track, buttes at four depths, cacti, a glow.
Camera& canyon(Engine& engine) {
  Object& eye = engine.create("Camera");
  eye.setPosition({0, 4, -22});
  eye.lookAt({0, 2.5f, 0});
  Camera& cam = eye.add<Camera>();
  cam.fieldOfView = 40;
  cam.farPlane = 900;

  auto& env = engine.create("Environment").add<Environment>();
  env.skyTop = vec3(hex(0x3C3078));
  env.skyMiddle = vec3(hex(0xE8787A));
  env.skyMiddleHeight = 0.45f;
  env.skyHorizon = vec3(hex(0xFFC690));
  env.skyTopElevation = 17;
  env.sunDiscSize = 4.5f;
  env.sunGlowSize = 30;
  // The light comes from the camera's side, since its z is negative, while the disc is drawn ahead
  // at positive z. The rocks can then be lit on the faces seen although the sun appears behind
  // them.
  env.sunDirection = glm::normalize(vec3(0.8f, 0.5f, -0.22f));
  env.sunDiscDirection = glm::normalize(vec3(0.5f, 0.12f, 1));
  env.sunColour = vec3(hex(0xF0A858)) * 0.5f;
  env.ambientSky = vec3(hex(0xC8B8E0));
  env.ambientGround = vec3(hex(0xA88090));
  env.fogColour = vec3(hex(0xFFBF94));
  // The camera is at z = -22, so the first buttes stand about 36 to 40 m off in thin fog, and the
  // last two lie around the end of it, about 400 m off and more.
  env.fogStart = 14;
  env.fogEnd = 420;
  env.heightFogColour = vec3(hex(0x946090));
  env.heightFogTop = -4;
  env.heightFogDensity = 0.1f;

  std::uint64_t seed = 10;
  // Returns the object, so that a caller can hang children on it, as the cacti do.
  const auto place = [&](const char* name, std::shared_ptr<Mesh> mesh, vec3 at) -> Object& {
    Object& o = engine.create(name);
    o.setPosition(at);
    o.add<MeshRenderer>(std::move(mesh));
    return o;
  };
  place("TrackLeft", ledge(-26, -3, 1.5f), {0, 0, 0});
  place("TrackRight", ledge(4, 30, 1.5f), {0, 0.6f, 0});
  // Each ring's height and radius as shares of the butte's: a flared foot, a step, a cap rock.
  const std::vector<vec2> mesa = {{-0.6f, 1.1f}, {0, 1},        {0.55f, 0.95f}, {0.6f, 0.82f},
                                  {0.85f, 0.8f}, {0.9f, 0.62f}, {1, 0.6f}};
  struct Butte {
    vec3 at;
    float height, radius;
    std::vector<unsigned> strata;
  };
  const std::vector<unsigned> near = {0x8E3A44, 0x9A4650, 0x80343E};
  const std::vector<unsigned> mid = {0xB0566A, 0x9C4C6C, 0xC8707A};
  const std::vector<unsigned> far = {0xC07898, 0xCA82A0, 0xC07898};
  for (const Butte& b : {Butte{{-19, -4, 14}, 13, 4, near}, Butte{{24, -4, 18}, 9, 5, near},
                         Butte{{-48, -8, 50}, 26, 8, mid}, Butte{{42, -8, 62}, 20, 6, mid},
                         Butte{{-8, -8, 75}, 14, 4, mid}, Butte{{-120, -10, 150}, 45, 16, far},
                         Butte{{10, -10, 170}, 30, 10, far}, Butte{{140, -10, 160}, 36, 14, far},
                         Butte{{-40, -10, 380}, 60, 60, far}, Butte{{260, -10, 420}, 50, 45, far}}) {
    // The seed is raised before use, so the ten buttes get 11 to 20. Each has its own shape, and
    // it is the same shape in each run.
    primitives::Loft loft{.sides = 12, .depthScale = 0.75f, .seed = ++seed};
    // Turns shares into metres. For the first butte, 13 high and 4 in radius, the foot ring {-0.6,
    // 1.1} becomes 7.8 below its base and 4.4 wide.
    for (vec2 ring : mesa) loft.rings.push_back(ring * vec2(b.height, b.radius));
    loft.strata.clear();
    for (unsigned colour : b.strata) loft.strata.push_back(hex(colour));
    place("Butte", primitives::loft(loft), b.at);
  }
  auto floor = std::make_shared<Mesh>();
  // Tiles of 20 m, 20 across and 21 deep, give the per-vertex fog corners to change over. One
  // large quad would stretch a single blend across the whole floor.
  for (float x = -200; x < 200; x += 20)
    for (float z = -10; z < 400; z += 20)
      floor->addQuad({x, 0, z}, {x, 0, z + 20}, {x + 20, 0, z + 20}, {x + 20, 0, z}, hex(0xB0607A));
  place("Floor", floor, {0, -16, 0});
  // The right-hand cactus is raised by 0.6 because the right-hand track is.
  for (float x : {-10.0f, 9.0f}) {
    Object& cactus = place("Cactus", primitives::prism(8, 0.2f, 2.4f, hex(0x3F6A58), 0.6f),
                           {x, x < 0 ? 0.0f : 0.6f, 0.6f});
    Object& arm = cactus.addChild("Arm");
    // A local position, so the arm keeps its place on whichever cactus it belongs to.
    arm.setLocalPosition({0.32f, 1.0f, 0});
    arm.add<MeshRenderer>(primitives::prism(8, 0.12f, 0.9f, hex(0x3F6A58), 0.6f));
  }
  Object& glow = engine.create("Glow");
  // Placed 300 m from the eye along the direction of the sun's disc, so the two line up on screen
  // from this camera position alone.
  glow.setPosition(eye.position() + env.sunDiscDirection.value() * 300.0f);
  auto& sprite = glow.add<SpriteRenderer>();
  sprite.texture = Texture::softSpot();
  sprite.size = vec2(320, 200);
  sprite.colour = hex(0xFFB060) * vec4(1, 1, 1, 0.3f);
  sprite.blend = Blend::Additive;
  // At 300 m, in fog that ends at 420, the glow would otherwise be mostly fogged.
  sprite.fog = false;
  return cam;
}

TEST_F(RenderTest, TheCanyonShowsItsLayersThroughFogUnderAGradientSky) {
  Camera& cam = canyon(engine);
  renderer().setSmoothing(Smoothing::On);
  const Image image = drawn();
  const std::string path = ::testing::TempDir() + "scree_render_canyon.png";
  ASSERT_TRUE(renderer().screenshot(path));
  std::cout << "the canyon: " << path << "\n";

  const vec3 fog = vec3(hex(0xFFBF94));
  // Both points lie on the side of a butte toward the camera, at its centre less radius x depth
  // scale: 14 - 4 x 0.75 = 11 here, and 150 - 16 x 0.75 = 138 for the far one.
  const vec3 nearRock = colourAt(image, cam, {-19, 2, 11});
  const vec3 farRock = colourAt(image, cam, {-120, 10, 138});
  EXPECT_LT(difference(farRock, fog), difference(nearRock, fog));
  const vec3 sun =
      colourAt(image, cam, cam.object().position() + glm::normalize(vec3(0.5f, 0.12f, 1)) * 100.0f);
  // The sum is out of 3, so the disc with its glow must come out nearly white.
  EXPECT_GT(sun.r + sun.g + sun.b, 2.8f);
  // The camera tilts down by about 4 degrees, so this row looks up about 16, a little short of the
  // 17 where the top colour is reached. Hence the wider tolerance.
  EXPECT_LT(difference(pixel(image, {640, 715}), vec3(hex(0x3C3078))), 0.12f);
}

/// A model read from the fixture, with its expected shape in the game's space.
struct ModelTest : RenderTest {
  // The cache is local and ends with the call, so the returned pointer keeps the model alive by
  // itself, and each call reads the file again.
  std::shared_ptr<Model> model() {
    Resources cache(fixtures());
    return cache.model("tiny_model.glb");
  }
};

TEST_F(ModelTest, NodesKeepTheirNamesAndComeMirroredIntoTheGameSpace) {
  const auto m = model();
  ASSERT_EQ(m->nodes.size(), 5u);
  EXPECT_EQ(m->roots, std::vector<int>{0});
  const ModelNode* marker = m->node("Marker");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(m->nodes[static_cast<size_t>(marker->parent)].name, "Root");
  EXPECT_LT(glm::distance(marker->local.position, vec3(0.5f, 0.25f, -2)), 1e-5f);
  // glTF turned its +z 45 degrees toward +x; mirrored, our -z turns toward +x.
  const vec3 turned = marker->local.rotation * vec3(0, 0, -1);
  EXPECT_LT(glm::distance(turned, glm::normalize(vec3(1, 0, -1))), 1e-5f);

  const Mesh& panel = *m->meshes[static_cast<size_t>(m->node("Panel")->mesh)].parts.at(0).mesh;
  for (vec3 p : panel.positions) EXPECT_FLOAT_EQ(p.z, -1);
  for (vec3 n : panel.normals) EXPECT_EQ(n, vec3(0, 0, -1));
  // Linear 0.2 and 0.05 are display values 0.48 and 0.25; 0.8 is 0.91.
  EXPECT_NEAR(panel.colours.at(0).r, 0.484f, 0.002f);
  EXPECT_NEAR(panel.colours.at(0).g, 0.248f, 0.002f);
  EXPECT_NEAR(panel.colours.at(0).b, 0.906f, 0.002f);
  // Every triangle still faces the way its normal says: front faces stay front.
  for (size_t t = 0; t < panel.indices.size(); t += 3) {
    const vec3 a = panel.positions[panel.indices[t]], b = panel.positions[panel.indices[t + 1]],
               c = panel.positions[panel.indices[t + 2]];
    // Mirroring one axis reverses the winding, so the corners must be reordered as the model is
    // read. Without that this product would be negative and the panel would be culled from the
    // front.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), panel.normals[panel.indices[t]]), 0);
  }

  ASSERT_EQ(m->skins.size(), 1u);
  EXPECT_EQ(m->skins[0].jointNames, std::vector<std::string>{"Bone"});
  // glm indexes a matrix by column, so [3] is the translation, and the mirroring must have been
  // applied to it as well as to the vertices.
  EXPECT_EQ(m->skins[0].inverseBindMatrices.at(0)[3], vec4(0, 0, 0.5f, 1));
}

TEST_F(ModelTest, InstancesAreObjectsNamedAsTheNodesWhoseFrontFacesShowFromTheFront) {
  Camera& cam = camera({0, 0, -6});
  environment();
  Object& holder = engine.create("Holder");
  // The model is a temporary that is let go after this line. The objects made from it must go on
  // drawing from the meshes they share.
  const ModelInstance instance = model()->instantiate(holder);
  ASSERT_EQ(instance.roots.size(), 1u);
  EXPECT_EQ(instance.roots[0]->name(), "Root");
  EXPECT_EQ(instance.roots[0]->parent(), &holder);
  EXPECT_NE(engine.find("Holder/Root/Panel"), nullptr);
  EXPECT_NE(instance.find("Panel")->get<MeshRenderer>(), nullptr);
  EXPECT_NE(instance.find("Arm")->get<SkinnedMeshRenderer>(), nullptr);

  const Image front = drawn();
  EXPECT_GT(difference(colourAt(front, cam, vec3(0, 0, -1)), kSky), 0.2f);
  EXPECT_GT(difference(colourAt(front, cam, vec3(2, 0, -0.5f)), kSky), 0.2f);

  // Seen from behind, the single-sided panel is culled.
  cam.object().setPosition(vec3(0, 0, 6));
  cam.object().setRotation(euler(0, 180, 0));
  // The camera now stands on the other side and is turned to face back, so the same point is in
  // view, but the panel shows its rear.
  EXPECT_LT(difference(colourAt(drawn(), cam, vec3(0, 0, -1)), kSky), 0.02f);
}

TEST_F(ModelTest, SkinnedMeshesFollowTheirBones) {
  Camera& cam = camera({0, 0, -6});
  environment();
  const ModelInstance instance = model()->instantiate(engine.create("Holder"));
  Object* bone = instance.find("Bone");
  ASSERT_NE(bone, nullptr);
  // Adds to the position the bone already has, so the arm rises by exactly 1.5 from where the
  // model put it.
  bone->setLocalPosition(bone->local().position + vec3(0, 1.5f, 0));
  const Image image = drawn();

  // The arm must have left its old place as well as reached the new one. A second, unmoved copy
  // would pass the next check alone.
  EXPECT_LT(difference(colourAt(image, cam, vec3(2, 0, -0.5f)), kSky), 0.02f);
  EXPECT_GT(difference(colourAt(image, cam, vec3(2, 1.5f, -0.5f)), kSky), 0.2f);
}

TEST_F(ModelTest, ALighterVersionIsNoNodeOfItsOwnButIsDrawnForItsNodeWhenSmall) {
  Camera& cam = camera({0, 0, -6});
  cam.clear = Camera::Clear::Colour;
  environment();
  const auto m = model();
  EXPECT_EQ(m->node("Arm.lod1"), nullptr);
  const ModelInstance instance = m->instantiate(engine.create("Holder"));
  const auto* arm = instance.find("Arm")->get<SkinnedMeshRenderer>();
  ASSERT_EQ(arm->lods.size(), 1u);
  EXPECT_FLOAT_EQ(arm->lods[0].below, 0.1f);
  // Two triangles for the panel and two for the full arm. The lighter version must not be drawn
  // beside them.
  EXPECT_EQ((engine.frame(), renderer().stats().triangles), 2 + 2);

  // Far off, the arm is its one triangle, and it still follows its bone.
  cam.object().setPosition(vec3(0, 0, -30));
  Object* bone = instance.find("Bone");
  bone->setLocalPosition(bone->local().position + vec3(0, 1.5f, 0));
  const Image image = drawn();
  EXPECT_EQ(renderer().stats().triangles, 2 + 1);
  // The moved arm is centred on (2, 1.5). This point lies 0.3 to the right and below, in the half
  // that the lighter triangle covers, and the next lies as far to the left and above, in the half
  // it lacks.
  EXPECT_GT(difference(colourAt(image, cam, vec3(2.3f, 1.2f, -0.5f)), vec3(0)), 0.2f);
  // The full arm's other half would be here.
  EXPECT_LT(difference(colourAt(image, cam, vec3(1.7f, 1.8f, -0.5f)), vec3(0)), 0.02f);
}

TEST(Resources, MissingOrBrokenAssetsAreFaultsThatNameTheirPath) {
  Engine engine{{.faultsAreFatal = true}};
  const auto folder = std::filesystem::path(::testing::TempDir()) / "scree_broken_assets";
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // cache looks for it.
  std::ofstream(folder / "broken.glb") << "not a model";
  std::ofstream(folder / "broken.png") << "not a picture";
  Resources cache(folder);
  // Returns the fault's text, or an empty string when the load raises none. No path can be found
  // in an empty string, so a load that wrongly succeeds fails the test as well.
  const auto faultOf = [](auto&& load) -> std::string {
    try {
      load();
    } catch (const Fault& f) {
      return f.what();
    }
    return "";
  };
  for (const char* path : {"missing.glb", "broken.glb"}) {
    const std::string what = faultOf([&] { cache.model(path); });
    EXPECT_NE(what.find(path), std::string::npos) << what;
  }
  for (const char* path : {"missing.png", "broken.png"}) {
    const std::string what = faultOf([&] { cache.texture(path); });
    EXPECT_NE(what.find(path), std::string::npos) << what;
  }
  std::string error;
  // The trying form returns null and puts the reason in `error`, which must name the path just as
  // the fault does.
  EXPECT_EQ(cache.tryModel("missing.glb", error), nullptr);
  EXPECT_NE(error.find("missing.glb"), std::string::npos);
}

TEST(Resources, ALighterVersionThatCannotBeAttachedIsAFaultNamingItsNode) {
  // A text glTF of one triangle, which the nodes below give to "Part" and to its lighter version.
  const auto gltf = [](const std::string& lighter) {
    return R"({"asset": {"version": "2.0"},
      "buffers": [{"byteLength": 36,
        "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],
      "bufferViews": [{"buffer": 0, "byteLength": 36}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
      "nodes": [{"name": "Part", "mesh": 0}, {"name": "Other"}, )" +
           lighter + "]}";
  };
  // Each node has one thing wrong: no node of the base name, no mesh of its own, no limit below
  // which to use it, or a child that would be lost with it.
  const struct {
    const char* node;
    const char* fault;
  } cases[] = {
      {R"({"name": "Gone.lod1", "mesh": 0, "extras": {"lodBelow": 0.2}})", "lightens no mesh"},
      {R"({"name": "Part.lod1", "extras": {"lodBelow": 0.2}})", "lightens no mesh"},
      {R"({"name": "Part.lod1", "mesh": 0})", "no share of the view"},
      {R"({"name": "Part.lod1", "mesh": 0, "extras": {"lodBelow": 0.2}, "children": [1]})", "with children"},
  };
  const auto folder = std::filesystem::path(::testing::TempDir()) / "scree_broken_lighter";
  std::filesystem::create_directories(folder);
  for (const auto& c : cases) {
    const std::string path = (folder / "model.gltf").string();
    // Each case writes over the same file, and the stream closes before the load on the next
    // lines.
    std::ofstream(path) << gltf(c.node);
    std::string error;
    EXPECT_EQ(Model::load(path, error), nullptr) << c.node;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
  // Well made, it is read: its node is gone, its mesh hangs on the part.
  const std::string path = (folder / "model.gltf").string();
  std::ofstream(path) << gltf(R"({"name": "Part.lod1", "mesh": 0, "extras": {"lodBelow": 0.2}})");
  std::string error;
  const auto model = Model::load(path, error);
  ASSERT_NE(model, nullptr) << error;
  // The file lists three nodes. The lighter one is folded into "Part", which leaves two.
  EXPECT_EQ(model->nodes.size(), 2u);
  EXPECT_EQ(model->meshes.at(0).parts.at(0).lods.size(), 1u);
}

TEST(Resources, AnAssetIsReadOnceAndSharedByItsPath) {
  Resources cache(fixtures());
  const auto first = cache.model("tiny_model.glb");
  EXPECT_EQ(cache.model("tiny_model.glb"), first);
  cache.clear();
  // `first` still holds the old model, so its memory cannot be reused and a different pointer
  // truly means a new reading.
  EXPECT_NE(cache.model("tiny_model.glb"), first);
}

// Once a scene is composed, what only the cache has held through two loads in a row goes: a
// scene loaded again finds its assets ready, and so does a level after the menu between it and
// the last one, while the assets of the scenes left behind are read again if they are wanted.
TEST(Resources, ASceneLoadForgetsWhatOnlyTheCacheHeldThroughTwoLoads) {
  Engine engine{{.faultsAreFatal = true}};
  // Weak pointers let the test watch the textures without keeping them alive, which would hide
  // whether the cache let them go.
  std::weak_ptr<Texture> coin, star;
  engine.registerScene("Coin", [&](Engine& e) {
    auto& sprite = e.create("Coin").add<MeshRenderer>(primitives::quad(vec2(1), vec4(1)));
    sprite.material().texture = resources().texture("textures/ui/coin.png");
    coin = sprite.material().texture;
    star = resources().texture("textures/ui/star.png");  // looked at, and not kept
  });
  engine.registerScene("Empty", [](Engine&) {});
  engine.loadScene("Coin");
  // A scene is loaded in two steps, the request and then a frame that carries it out, so each
  // loadScene() here is followed by a frame.
  engine.frame();
  const std::weak_ptr<Texture> firstCoin = coin;
  engine.loadScene("Coin");  // a replay
  engine.frame();
  EXPECT_FALSE(firstCoin.expired());
  EXPECT_EQ(coin.lock(), firstCoin.lock());
  // Nothing but the cache held the star through both loads. That the second one asked for it again
  // did not save it, as nobody kept it.
  EXPECT_TRUE(star.expired());
  engine.loadScene("Empty");
  engine.frame();
  // The first load of the empty scene leaves the coin with the cache alone, but that counts as one
  // load. The second reaches the limit.
  EXPECT_FALSE(coin.expired());
  engine.loadScene("Empty");
  engine.frame();
  EXPECT_TRUE(coin.expired());
}

// A model stays while anything made from it shares its meshes, so that it is never read twice.
TEST(Resources, AModelStaysWhileWhatWasMadeFromItLives) {
  Engine engine{{.faultsAreFatal = true}};
  Resources cache(fixtures());
  std::weak_ptr<Model> model = cache.model("tiny_model.glb");
  // The lock is a temporary, so after this line no strong pointer to the model is left in the
  // test.
  model.lock()->instantiate(engine.create("Made"));
  cache.forgetUnused();
  EXPECT_EQ(cache.model("tiny_model.glb"), model.lock());
  engine.destroy(*engine.find("Made"));
  // Destruction waits for a frame. Until one has run, the instance still shares the meshes and the
  // model would count as used.
  engine.frame();
  for (int load = 0; load < kIdleLoads; ++load) cache.forgetUnused();
  EXPECT_TRUE(model.expired());
  EXPECT_NE(cache.model("tiny_model.glb"), nullptr);  // read again when it is wanted
}

// A model read ahead, as the start-up's check reads the menu's, waits for the scene that takes it
// however many loads come first; once taken and let go, it goes like any other.
TEST(Resources, AModelReadAheadWaitsForTheSceneThatTakesIt) {
  Engine engine{{.faultsAreFatal = true}};
  Resources cache(fixtures());
  std::string error;
  std::weak_ptr<Model> model = cache.tryModelAhead("tiny_model.glb", error);
  ASSERT_FALSE(model.expired()) << error;
  // One pass more than would drop a model read in the ordinary way, so its survival must come from
  // having been read ahead.
  for (int load = 0; load < kIdleLoads + 1; ++load) cache.forgetUnused();
  ASSERT_FALSE(model.expired());
  model.lock()->instantiate(engine.create("Made"));
  // A pass while the instance shares the meshes sees the model taken. From then on the usual count
  // applies, and kIdleLoads passes without a user remove it.
  cache.forgetUnused();
  engine.destroy(*engine.find("Made"));
  engine.frame();
  for (int load = 0; load < kIdleLoads; ++load) cache.forgetUnused();
  EXPECT_TRUE(model.expired());
}

// The rasteriser's threads are counted from the cores that the game may run on, not from the
// machine's, and a player's own count stands.
TEST(SoftwareRasteriser, LeavesTheGameThreadACoreOfThoseItMayRunOn) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  // With only two cores allowed, the test could not tell the cores of the process from those of
  // the machine, as both counts might be two.
  if (CPU_COUNT(&all) < 3) GTEST_SKIP() << "the test needs three cores to hold itself to two";
  cpu_set_t two;
  CPU_ZERO(&two);
  // Picks the first two cores out of those allowed. The numbers need not start at 0 or follow one
  // another, and asking for a core outside the set could fail.
  for (int core = 0, taken = 0; core < CPU_SETSIZE && taken < 2; ++core)
    if (CPU_ISSET(core, &all)) CPU_SET(core, &two), ++taken;
  const char* set = std::getenv("LP_NUM_THREADS");
  // Copied into a string, because the pointer from getenv() may not outlive the changes to the
  // variable below. An empty optional stands for a variable that was not set, which differs from
  // one set to nothing.
  const std::optional<std::string> players = set ? std::optional<std::string>(set) : std::nullopt;

  unsetenv("LP_NUM_THREADS");
  ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
  leaveTheGameThreadACore();
  // The full set is given back straight after the call, and the results are compared at the end,
  // so a wrong count does not leave the thread held to two cores for later tests.
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  const std::string onTwo = std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "unset";

  setenv("LP_NUM_THREADS", "5", 1);
  leaveTheGameThreadACore();
  const std::string ownCount = std::getenv("LP_NUM_THREADS");

  // Puts the variable back as it was before the checks, removing it if it was not there, so that
  // later code in this process sees the player's own setting.
  if (players)
    setenv("LP_NUM_THREADS", players->c_str(), 1);
  else
    unsetenv("LP_NUM_THREADS");
  // Two cores less the one left to the game thread make one. A count already set, here 5, must be
  // left as it is.
  EXPECT_EQ(onTwo, "1");
  EXPECT_EQ(ownCount, "5");
}

}  // namespace
