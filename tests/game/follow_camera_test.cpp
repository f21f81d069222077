// The follow camera's views, its crash zoom, and when it stands still.
#include "game/ride/camera_volume.h"
#include "tests/game/ride_fixture.h"

namespace {

using ridetest::RideWorld;

// Checks how the chase camera settles its distance and yaw, switches views and freezes, using the
// world, bike and input helpers of RideWorld. Views are chosen either by setting the camera's
// flags directly or by driving the bike through trigger volumes.
struct FollowCamera : RideWorld {};

TEST_F(FollowCamera, EachViewPullsTheDistanceTowardItsOwn) {
  struct Row {
    const char* view;
    float distance;
  };
  for (Row row :
       {Row{"Longview", 6}, Row{"Longview2", 9}, Row{"Longview3", 9}, Row{"crash", 1}, Row{"normal", 4}}) {
    // A new camera for each row keeps the distance reached in one view from being the start of the
    // next; the "normal" row leaves all the flags off.
    eng::Object& cam = camera();
    frames(1);
    SmoothFollowCs& c = *cam.get<SmoothFollowCs>();
    Menu_Tarnwick::goingtoFail = std::string(row.view) == "crash";
    c.Islongview = std::string(row.view) == "Longview";
    c.Islongview2 = std::string(row.view) == "Longview2";
    c.Islongview3 = std::string(row.view) == "Longview3";
    seconds(20);
    EXPECT_NEAR(c.distance, row.distance, 0.05f) << row.view;
    engine.destroy(cam);
    frames(1);
  }
  // This flag is static, so it is lowered again for the tests that follow.
  Menu_Tarnwick::goingtoFail = false;
}

TEST_F(FollowCamera, TheFailPageFreezesItAtOnce) {
  ground();
  eng::Object& hub = engine.create("Hub");
  auto& gc = hub.add<GameController>();
  eng::Object& cam = camera();
  RBike& b = bike();
  press("ForwardInput", 1);
  seconds(1);
  gc.Gamestatus = "Levelfail";
  const eng::vec3 at = cam.position();
  seconds(1);
  EXPECT_EQ(cam.position(), at);
  // The bike rides on past x 5, so the camera stood still of itself and not because the world had
  // stopped.
  EXPECT_GT(b.body->position().x, 5);
}

TEST_F(FollowCamera, CameraVolumesAnswerTheFrontWheelOnly) {
  ground();
  eng::Object& cam = camera();
  auto volume = [&](const char* tag, float x) {
    eng::Object& v = engine.create(std::string("Volume ") + tag);
    v.tag = tag;
    v.setPosition({x, 2, 0});
    auto& box = v.add<eng::BoxCollider2D>();
    box.size = {0.5f, 6};
    box.isTrigger = true;
    v.add<Checkcamtrigger>();
  };
  volume("Longview", 10);
  volume("Normalview", 30);
  bike();
  // The throttle stays down because the loops below end only when the bike's body has passed x
  // 10.5 and then x 31, just beyond the two volumes.
  press("ForwardInput", 1);
  SmoothFollowCs& c = *cam.get<SmoothFollowCs>();
  while (RBike::obj->body->position().x < 10.5f) step();
  EXPECT_TRUE(c.Islongview);
  while (RBike::obj->body->position().x < 31) step();
  EXPECT_FALSE(c.Islongview);
}

TEST_F(FollowCamera, TheYawOffsetReturnsTowardTwentyInTheNormalView) {
  eng::Object& cam = camera();
  frames(1);
  SmoothFollowCs::angle = 40;
  // The offset eases toward 20 over time, so ten seconds are allowed for it to come within 0.05.
  seconds(10);
  EXPECT_NEAR(SmoothFollowCs::angle, 20, 0.05f);
  (void)cam;
}

}  // namespace
