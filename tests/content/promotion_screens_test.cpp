// The house ad and the more-games icon and slider as a player sees them: with the packaged
// configuration the house-ad scene passes straight on, and with pictures in place each screen
// draws over the menu. With SCREE_SHOTS set to a folder, each screen is written there to look at.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "content/services/more_games_widgets.h"
#include "content/ui/theme.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "game/names/scene_names.h"
#include "game/services/cross_promotion.h"
#include "game/services/more_games_slider.h"
#include "tests/engine/headless_screen.h"
#include "tests/net/promotion_fixture.h"

namespace {

using namespace promotest;
using eng::vec4;

// The main menu's title with the more-games widgets as the main menu composes them; the main
// menu itself goes on to a level while it has nothing else to show.
constexpr const char* kMenu = "MenuWithMoreGames";

/// A made-up game's picture: a sky, a low sun and two rows of hills in its own colours.
eng::Image promoPicture(glm::ivec2 size, vec4 sky, vec4 hills) {
  eng::Image image = eng::Image::solid(size, sky);
  const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const float fx = static_cast<float>(x) / w, fy = static_cast<float>(y) / h;
      vec4 c = glm::mix(sky, vec4(1, 0.85f, 0.6f, 1), fy);
      if (std::hypot(fx - 0.7f, (fy - 0.55f) * h / w) < 0.08f) c = vec4(1, 0.95f, 0.8f, 1);
      if (fy > 0.62f + 0.08f * std::sin(fx * 9)) c = hills * 1.1f;
      if (fy > 0.75f + 0.05f * std::sin(fx * 5 + 2)) c = hills * 0.7f;
      c.a = 1;
      image.set(x, y, glm::clamp(c, vec4(0), vec4(1)));
    }
  return image;
}

struct PromotionScreensTest : PromotionFixture {
  PromotionScreensTest() {
    engine.registerScene(kMenu, [](eng::Engine& e) {
      content::composeKeptServices(e);
      auto& camera = e.create("Main Camera").add<eng::Camera>();
      camera.clear = eng::Camera::Clear::Colour;
      camera.clearColour = content::ui::colour::kInk;
      content::ui::label(content::ui::canvas(e, "Title", 0), "GameTitle", "",
                         {.at = {0, 40}, .size = {900, 120}}, content::ui::TextKind::Title, 104,
                         content::ui::colour::kAction)
          .text = "SCREE RIDER";
      content::composeMoreGames(e);
    });
    if (auto context = eng::headless::sharedContext())
      engine.setRenderer(std::make_unique<eng::Renderer>(context, eng::RendererSettings{}));
    engine.drawEnabled = false;
  }
  void writePicture(const std::string& name, const eng::Image& image) {
    std::string error;
    ASSERT_TRUE(eng::writePng(folder.file(name), image, error)) << error;
  }
  /// Draws the frame; the share of its pixels that differ from `before`.
  double changedFrom(const eng::Image& before, const char* shotName) {
    if (!engine.renderer()) return 1;
    engine.draw();
    if (const char* shots = std::getenv("SCREE_SHOTS"))
      engine.renderer()->screenshot((std::filesystem::path(shots) / shotName).string());
    const eng::Image now = engine.renderer()->capture();
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 2 < now.pixels.size() && i + 2 < before.pixels.size(); i += 4)
      changed += now.pixels[i] != before.pixels[i] || now.pixels[i + 1] != before.pixels[i + 1] ||
                 now.pixels[i + 2] != before.pixels[i + 2];
    return static_cast<double>(changed) / static_cast<double>(now.pixels.size() / 4);
  }
  eng::Image screen() {
    if (!engine.renderer()) return {};
    engine.draw();
    return engine.renderer()->capture();
  }
};

TEST_F(PromotionScreensTest, WithThePackagedConfigurationTheHouseAdScenePassesStraightOn) {
  ServiceSettings::active = settingsBefore;
  ServerDataHandler::Instance->CommonData.reset();
  ServerDataHandler::Instance->BaseData.reset();
  hub().RequestingServerData();  // the packaged documents, and the rest of the start-up
  ASSERT_TRUE(frameUntil([&] { return engine.sceneName() == names::kSceneBase; }, 1));
  int frames = 0;
  while (engine.sceneName() != settingsBefore.NextScene && frames < 10) {
    engine.frame();
    ++frames;
  }
  EXPECT_EQ(engine.sceneName(), settingsBefore.NextScene);
  EXPECT_LE(frames, 2);
  EXPECT_FALSE(downloader().crossPromotion()) << "the packaged set is the stored one";
  EXPECT_FALSE(shows("MoreGames/MoreGamesSide")) << "no games to show";
}

TEST_F(PromotionScreensTest, TheHouseAdPanelTheSideIconAndTheSliderDrawOverTheMenu) {
  writePicture(PellamAdHandler_Pellam::kPictureFile,
               promoPicture({600, 372}, {0.35f, 0.55f, 0.9f, 1}, {0.15f, 0.45f, 0.3f, 1}));
  const vec4 skies[] = {{0.3f, 0.2f, 0.5f, 1}, {0.4f, 0.7f, 0.9f, 1}, {0.2f, 0.3f, 0.7f, 1}};
  const vec4 hills[] = {{0.5f, 0.2f, 0.2f, 1}, {0.1f, 0.3f, 0.4f, 1}, {0.85f, 0.9f, 1, 1}};
  for (int i = 0; i < 3; ++i) {
    writePicture(bannerFileName(i), promoPicture({900, 420}, skies[i], hills[i]));
    writePicture(iconFileName(i), promoPicture({128, 128}, skies[i], hills[i]));
  }
  common().MenuAd.PellamAd.PackageName = "com.pellam.harbourhop";
  base().MenuAds = {ADS::PELLAM};
  common().MiniMoreGames = {
      .isEnabled = true, .miniGamesPkg = {"com.a.canyon", "com.a.harbour", "com.a.glacier"}, .version = 2};
  state().miniMoregames = common().MiniMoreGames.miniGamesPkg;
  state().miniMoregamesVersion = 2;
  GameDataHandler::Instance->CheckInItSave();  // the house ad's close reads the state file again
  ServiceSettings::active.NextScene = kMenu;

  engine.loadScene(names::kSceneBase);
  frames(4);
  ASSERT_TRUE(shows("MenuAdCanvas/MenuAd"));
  const eng::Image blank = eng::Image::solid(eng::headless::kHeadlessTarget, {0, 0, 0, 1});
  EXPECT_GT(changedFrom(blank, "house_ad.png"), 0.5);
  click("MenuAdCanvas/MenuAd/CloseButton");
  ASSERT_TRUE(frameUntil([&] { return engine.sceneName() == kMenu; }, 1));
  frames(30);
  ASSERT_TRUE(shows("MoreGames/MoreGamesSide/MoreGamesIcon"));
  const eng::Image menu = screen();
  EXPECT_GT(changedFrom(blank, "more_games_icon.png"), 0.05);
  SliderMenuAdHandler::Instance->OnIconClick();
  frames(60);
  EXPECT_GT(changedFrom(menu, "more_games_slider.png"), 0.5);
}

}  // namespace
