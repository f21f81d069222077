// The smaller parts of the ride: the controls' visibility and feedback, the outfit setters, the
// camera volumes' renderers and the tunnelling guard.
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/ride/camera_volume.h"
#include "game/ride/control_display.h"
#include "game/ride/tunnelling_guard.h"
#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

struct RideParts : RideWorld {};

TEST_F(RideParts, AControlIsShownByTheJoystickModeUnlessItIsMarkedNone) {
  struct Row {
    bool joystick, none, shown;
  };
  // The joystick mode is off: buttons show, joystick controls hide, and "none" keeps its template's.
  for (const Row& r : {Row{false, false, true}, Row{true, false, false}, Row{true, true, true}}) {
    engine.registerTemplate("Control", [&](eng::Object& o) {
      auto& c = o.add<JoyStickTest>();
      c.isJouStick = r.joystick;
      c.isNone = r.none;
    });
    eng::Object& o = engine.instantiate("Control");
    EXPECT_EQ(o.activeSelf(), r.shown) << "joystick " << r.joystick << ", none " << r.none;
    engine.destroy(o);
    frames(1);
  }
}

TEST_F(RideParts, PressingAndReleasingARideButtonLeavesItAtTheReleasedScaleAndItsColourBack) {
  ground();
  bike();
  eng::Object* button = engine.find("LeftLean");
  button->setLocalScale(eng::vec3(1.0f));  // a template scale that is not the released one
  press("LeftLean", 1);
  frames(2);
  EXPECT_FLOAT_EQ(button->local().scale.x, JoyStickTest::kPressedScale);
  EXPECT_EQ(button->find("Disc")->get<eng::Tinted>()->tint(), JoyStickTest::kHeldTint);
  release(1);
  frames(2);
  EXPECT_FLOAT_EQ(button->local().scale.x, JoyStickTest::kReleasedScale);
  EXPECT_EQ(button->find("Disc")->get<eng::Tinted>()->tint(), eng::vec4(1));
}

TEST_F(RideParts, AnOutfitPictureDressesBothRidersAndNoOtherRenderer) {
  ground();
  RBike& b = bike();
  auto picture = std::make_shared<eng::Texture>(eng::Image(glm::ivec2(2, 2)));
  b.SetHelmetTexture(picture);
  EXPECT_EQ(b.anim_helmet->get<eng::MeshRenderer>()->drawnMaterial().texture, picture);
  EXPECT_EQ(b.ragdoll_helmet->get<eng::MeshRenderer>()->drawnMaterial().texture, picture);
  EXPECT_NE(b.ragdoll_jacket->get<eng::MeshRenderer>()->drawnMaterial().texture, picture);
}

TEST_F(RideParts, OnlyBoosterPadsStayInSight) {
  for (const char* tag : {"Longview", "Booster"}) {
    eng::Object& v = engine.create(tag);
    v.tag = tag;
    v.add<eng::MeshRenderer>();
    v.add<Checkcamtrigger>();
  }
  frames(1);
  EXPECT_FALSE(engine.find("Longview")->get<eng::MeshRenderer>()->enabled());
  EXPECT_TRUE(engine.find("Booster")->get<eng::MeshRenderer>()->enabled());
}

TEST_F(RideParts, TheTunnellingGuardSetsAFastBodyBackNineAndANineTenthExtentsFromWhatItSkipped) {
  engine.physics3d().setGravity({0, 0, 0});
  eng::Object& wall = engine.create("Wall");
  wall.setPosition({5, 0, 0});
  wall.add<eng::BoxCollider3D>().size = {0.05f, 4, 4};
  eng::Object& box = engine.create("Box");
  box.add<eng::Rigidbody3D>(eng::Rigidbody3D::Def{.useGravity = false});
  box.add<eng::BoxCollider3D>().size = {1, 0.4f, 2};  // half-extents 0.5, 0.2, 1
  auto& guard = box.add<DontGoThroughThings>();
  frames(1);
  EXPECT_FLOAT_EQ(guard.minimumExtent, 0.2f);
  EXPECT_FLOAT_EQ(guard.partialExtent, 0.2f * 9.9f);
  // A move of exactly the smallest half-extent is not tested.
  box.setPosition({0.2f, 0, 0}, eng::Move::Jump);
  engine.physics3d().flush();
  frames(1);
  EXPECT_NEAR(box.position().x, 0.2f, 1e-3);
  // A jump through the wall in one step is set back from the wall along its path.
  box.setPosition({9, 0, 0}, eng::Move::Jump);
  frames(1);
  EXPECT_NEAR(box.position().x, 5 - 0.025f - 0.2f * 9.9f, 0.05f);
}

}  // namespace
