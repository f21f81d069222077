// The more-games side icon and slider as the menu shows them: when they may show, which games
// they hold, how swipes and arrows move the row, and the slider's place on the back stack.
#include "game/services/more_games_slider.h"

#include <algorithm>
#include <cmath>

#include "content/services/more_games_widgets.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/services/back_stack.h"
#include "game/services/cross_promotion.h"
#include "game/services/device_bridge.h"
#include "tests/net/promotion_fixture.h"

namespace {

using namespace promotest;

constexpr const char* kMenu = "MoreGamesMenu";
constexpr const char* kIcon = "MoreGames/MoreGamesSide/MoreGamesIcon";
constexpr const char* kSlider = "MoreGames/SliderMenuAd";
const std::vector<std::string> kSet = {"com.pellam.canyon", "com.pellam.harbour", "com.pellam.glacier"};
constexpr float kScreenMiddle = 360;  // px from the top

/// Each game's pictures are as many px wide as its place in the set plus ten, so that a picture
/// on the screen tells which file it came from.
int sideOf(int fileIndex) { return fileIndex + 10; }

struct MoreGamesTest : PromotionFixture {
  MoreGamesTest() {
    for (int i = 0; i < 3; ++i) {
      std::string error;
      const auto picture = eng::Image::solid({sideOf(i), sideOf(i)}, {0.3f, 0.5f, 1, 1});
      EXPECT_TRUE(eng::writePng(folder.file(iconFileName(i)), picture, error));
      EXPECT_TRUE(eng::writePng(folder.file(bannerFileName(i)), picture, error));
    }
    engine.registerScene(kMenu, [](eng::Engine& e) {
      content::composeKeptServices(e);
      content::composeMoreGames(e);
    });
    stored(kSet, 4);
    common().MiniMoreGames = {.isEnabled = true, .miniGamesPkg = kSet, .version = 4};
  }
  void stored(std::optional<std::vector<std::string>> set, int version) {
    state().miniMoregames = std::move(set);
    state().miniMoregamesVersion = version;
  }
  void openMenu() {
    engine.loadScene(kMenu);
    frames(2);
  }
  SliderMenuAdHandler& handler() { return *SliderMenuAdHandler::Instance; }
  SliderView_Pellam& slider() { return *SliderView_Pellam::Instance; }
  /// The file that the side icon's picture came from.
  int iconFile() {
    const auto& texture = handler().iconPicture->texture;
    return texture ? texture->size().x - sideOf(0) : -1;
  }
  int bannerFile(int item) {
    const auto& texture =
        slider().items[static_cast<size_t>(item)]->get<SliderView_Item_pellam>()->banner->texture;
    return texture ? texture->size().x - sideOf(0) : -1;
  }
  std::size_t backEntries() { return PellamLibHandler_Pellam::Instance->StackManager->pages.size(); }
  /// Opens the slider at `item` and lets the row settle there.
  void showItem(int item) {
    if (!shows(kSlider)) handler().ShowMenuAdSlider();
    frames(1);
    slider().ShowingItem = item;
    frames(40);
  }
  /// A finger down at the first x, one frame at each further x, then lifted.
  void drag(std::vector<float> xs) {
    eng::Input& input = engine.input();
    input.fingerDown(0, {xs.front(), kScreenMiddle});
    engine.frame();
    for (std::size_t i = 1; i < xs.size(); ++i) {
      input.fingerMove(0, {xs[i], kScreenMiddle});
      engine.frame();
    }
    input.fingerUp(0);
    engine.frame();
  }
  float rowX() { return slider().Content->local().position.x; }
};

TEST_F(MoreGamesTest, TheIconAndSliderShowOnlyASetThatMayShow) {
  struct Case {
    const char* name;
    bool online, enabled;
    std::optional<std::vector<std::string>> set;
    int storedVersion;
    bool shows;
  };
  const std::vector<Case> cases = {
      {"online, the server's current set", true, true, kSet, 4, true},
      {"online, an older set than the server's", true, true, kSet, 3, false},
      {"offline, an older set", false, true, kSet, 3, true},
      {"the feature off, an older set", true, false, kSet, 3, true},
      {"the feature off, an empty set", true, false, std::vector<std::string>{}, 4, false},
      {"no set at all", false, true, std::nullopt, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hub().isInternetAvailable = c.online;
    common().MiniMoreGames.isEnabled = c.enabled;
    stored(c.set, c.storedVersion);
    openMenu();
    EXPECT_EQ(shows(kIcon), c.shows);
    handler().ShowMenuAdSlider();
    frames(1);
    EXPECT_EQ(shows(kSlider), c.shows);
  }
}

TEST_F(MoreGamesTest, OfflineWithOneGameInstalledBothShowOnlyTheOtherTwo) {
  hub().isInternetAvailable = false;
  recordLinks({"com.pellam.harbour"});
  for (int run = 0; run < 6; ++run) {
    openMenu();
    ASSERT_TRUE(shows(kIcon));
    EXPECT_TRUE(iconFile() == 0 || iconFile() == 2) << iconFile();
  }
  handler().OnIconClick();
  frames(3);  // a banner a frame
  ASSERT_EQ(slider().childCount, 2);
  EXPECT_EQ(bannerFile(0), 0);
  EXPECT_EQ(bannerFile(1), 2);
  const std::vector<bool> dots = {true, true, false, false};
  for (std::size_t i = 0; i < dots.size(); ++i)
    EXPECT_EQ(handler().Dots[i]->object().activeSelf(), dots[i]) << i;
  // It opens at the icon's game, whose dot is lit.
  EXPECT_EQ(bannerFile(slider().ShowingItem), iconFile());
  EXPECT_EQ(handler().Dots[static_cast<size_t>(slider().ShowingItem)]->texture, slider().CheckedImage);
}

TEST_F(MoreGamesTest, SwipesChooseTheNextOrPreviousItemAndSetTheRowsSpeed) {
  struct Case {
    const char* name;
    int from;
    std::vector<float> xs;  // px from the left, one a frame
    int shows;
    float speed;  // px a frame
  };
  const Case cases[] = {
      {"a quick flick to the left on the last item wraps to the first", 2, {800, 700, 600}, 0, 100},
      {"a slow drag right past a quarter of the screen, at rest at its end",
       1,
       {300, 400, 500, 640, 640},
       0,
       50},
      {"a shorter one keeps the item", 1, {300, 400, 500, 600, 600}, 1, 50},
      {"a flick of 250 px in its last frame", 0, {900, 650}, 1, 100},
      {"a flick of 10 px", 0, {900, 890}, 1, 50},
      {"a flick of 60 px", 0, {900, 840}, 1, 60},
      {"a flick to the right on the first item wraps to the last", 0, {500, 560}, 2, 60},
  };
  openMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    showItem(c.from);
    drag(c.xs);
    EXPECT_EQ(slider().ShowingItem, c.shows);
    EXPECT_FLOAT_EQ(std::abs(slider().delta.x), c.speed);
    if (c.shows == c.from) continue;
    const float before = rowX();
    engine.frame();
    EXPECT_FLOAT_EQ(std::abs(rowX() - before), c.speed);
  }
  // The row comes to rest with the shown item in the window.
  frames(40);
  EXPECT_FLOAT_EQ(rowX(), -slider().itemWidth * 2);
}

TEST_F(MoreGamesTest, ArrowsWrapAndTheShownGamesButtonOpensItsStorePage) {
  openMenu();
  showItem(0);
  click("MoreGames/SliderMenuAd/Panel/LeftArrow");
  EXPECT_EQ(slider().ShowingItem, 2);
  click("MoreGames/SliderMenuAd/Panel/RightArrow");
  EXPECT_EQ(slider().ShowingItem, 0);
  slider().Arrow("Up");
  EXPECT_EQ(slider().ShowingItem, 0);
  showItem(1);
  slider().items[1]->get<SliderView_Item_pellam>()->DownloadNow();
  frames(1);
  EXPECT_EQ(*opened, (std::vector<std::string>{std::string(kStorePage) + "com.pellam.harbour"}));
}

TEST_F(MoreGamesTest, TheBackKeyClosesTheSliderOnceAndTheIconDrawsAgain) {
  openMenu();
  const std::size_t before = backEntries();
  handler().OnIconClick();
  handler().OnIconClick();  // opened twice, it still stands once on the back stack
  frames(1);
  EXPECT_EQ(backEntries(), before + 1);
  EXPECT_EQ(slider().ShowingItem, handler().iconIndex);
  engine.input().keyDown(eng::Key::Escape);
  engine.frame();
  engine.input().keyUp(eng::Key::Escape);
  frames(1);
  EXPECT_FALSE(shows(kSlider));
  EXPECT_EQ(backEntries(), before);
  EXPECT_TRUE(shows(kIcon));

  // The exit page and the language picker put the icon away.
  handler().ShowMoreGamesSideOff();
  EXPECT_FALSE(shows(kIcon));
  EXPECT_FALSE(shows("MoreGames/MoreGamesSide"));

  // A scene left with its slider open takes its entry along.
  handler().ShowMenuAdSlider();
  EXPECT_EQ(backEntries(), before + 1);
  engine.loadScene(kNextScene);
  frames(2);
  EXPECT_EQ(backEntries(), before);
}

TEST_F(MoreGamesTest, BannersArriveOneAFrameTheShownOneFirstAndAllOfThemAfterAnEarlyClose) {
  openMenu();
  handler().OnIconClick();
  engine.frame();
  const int shown = slider().ShowingItem;
  for (int item = 0; item < 3; ++item) EXPECT_EQ(bannerFile(item), item == shown ? item : -1) << item;
  handler().OnSliderAdClose();
  frames(3);
  EXPECT_EQ(bannerFile((shown + 1) % 3), -1) << "a closed slider reads nothing";
  handler().ShowMenuAdSlider();
  frames(3);
  for (int item = 0; item < 3; ++item) EXPECT_EQ(bannerFile(item), item) << item;
}

TEST_F(MoreGamesTest, AMissingOrBrokenIconLeavesTheIconHiddenAndABannerKeepsTheTemplatesPicture) {
  hub().isInternetAvailable = false;
  stored(std::vector<std::string>{"com.pellam.canyon"}, 4);
  std::filesystem::remove(folder.file(bannerFileName(0)));
  storetest::writeBytes(folder.file(iconFileName(0)), {'n', 'o'});
  openMenu();
  EXPECT_FALSE(shows(kIcon));
  handler().ShowMenuAdSlider();
  frames(1);
  ASSERT_EQ(slider().childCount, 1);
  EXPECT_EQ(bannerFile(0), -1);
}

}  // namespace
