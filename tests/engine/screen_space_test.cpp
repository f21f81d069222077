// Screen-space pictures and texts: where they stand, and what a tap hits.
#include "engine/ui/screen_space.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/scene/object.h"

namespace {

// Places a picture and a text on one object and probes points inside and outside them, then
// switches off first the picture and then the object.
TEST(ScreenSpace, APictureStandsAtItsShareOfTheScreenPlusItsInsetAndIsHitThere) {
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Object& o = engine.create("Pop-up");
  o.setPosition({0.5f, 0.25f, 0});
  auto& picture = o.add<eng::ScreenTexture>();
  picture.pixelInset = {{-50, -20}, {100, 40}};
  // Position (0.5, 0.25) falls on pixel (640, 180); adding the inset (-50, -20) gives the corner
  // (590, 160).
  EXPECT_EQ(picture.screenRect(), (eng::ScreenRect{{590, 160}, {100, 40}}));
  EXPECT_TRUE(picture.hitTest({640, 180}));
  EXPECT_FALSE(picture.hitTest({700, 180}));
  auto& words = o.add<eng::ScreenText>();
  words.box = {200, 50};
  words.pixelOffset = {0, 100};
  EXPECT_TRUE(words.hitTest({640, 280}));
  EXPECT_FALSE(words.hitTest({640, 180}));
  picture.setEnabled(false);
  EXPECT_FALSE(picture.hitTest({640, 180})) << "a picture switched off is tapped through";
  o.setActive(false);
  EXPECT_FALSE(words.hitTest({640, 280}));
}

}  // namespace
