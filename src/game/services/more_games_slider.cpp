// The side icon's game, the slider's items, swipes and arrows, and its place on the back stack.
#include "game/services/more_games_slider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "game/services/back_stack.h"
#include "game/services/cross_promotion.h"
#include "game/services/device_bridge.h"
#include "game/services/downloaded_picture.h"
#include "game/services/game_data_handler.h"
#include "game/services/house_ad.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_links.h"

namespace {

/// The stored set of fully downloaded games, if any.
const std::vector<std::string>* storedSet() {
  // Null when the service state, its data or the optional set is missing. The pointer leads into
  // the handler's own data, so callers fetch it anew instead of keeping it.
  const GameDataHandler* state = GameDataHandler::Instance.get();
  return state && state->GameData && state->GameData->miniMoregames ? &*state->GameData->miniMoregames
                                                                    : nullptr;
}

bool installed(const std::string& package) {
  // Without a bridge no game counts as installed, so none is left out of the promotion.
  PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
  return bridge && bridge->IsGameAlreadyInstalled(package);
}

PictureLimits pictureLimits() {
  return PellamAdHandler_Pellam::Instance ? PellamAdHandler_Pellam::Instance->promotionLimits
                                          : PictureLimits{};
}

/// `i` moved by `by` and wrapped into 0..count-1.
int wrapped(int i, int by, int count) { return ((i + by) % count + count) % count; }

}  // namespace

// Online, with the mini games enabled in the server's data, the stored set counts only if its
// version equals the server's: a set of version 3 is held back once the server names 4. In the
// other cases a set that isn't empty is enough.
bool SliderMenuAdHandler::mayShow() const {
  const std::vector<std::string>* set = storedSet();
  if (!set) return false;
  const CommonData* common = ServerDataHandler::loadedCommonData();
  if (PluginManager::online() && common && common->MiniMoreGames.isEnabled) {
    // Without a service state there is no downloaded set to show.
    const GameDataHandler* state = GameDataHandler::Instance.get();
    return state && state->GameData && state->GameData->miniMoregamesVersion == common->MiniMoreGames.version;
  }
  return !set->empty();
}

void SliderMenuAdHandler::onStart() {
  if (showIconOnStart) ShowMenuAdIcon();
}

void SliderMenuAdHandler::onDestroy() {
  // The scene goes with its slider open: its close action must not stay on the kept back stack.
  backEntry_.close();
}

void SliderMenuAdHandler::ShowMenuAdIcon() {
  if (!mayShow()) return;
  // Dereferencing the set relies on mayShow, which is false without one. The search in pkgs keeps
  // a repeated call from adding the same game twice.
  for (const std::string& id : *storedSet())
    if (!installed(id) && std::ranges::find(pkgs, id) == pkgs.end()) pkgs.push_back(id);
  LoadIcon();
}

void SliderMenuAdHandler::LoadIcon() {
  const std::vector<std::string>* set = storedSet();
  if (pkgs.empty() || !set || !iconPicture || !SliderMenuAdIcon) return;
  // The index counts the games in pkgs, which skips installed ones in the set's order just as the
  // slider's build does. That is why OnIconClick can hand it on as the item to show.
  iconIndex = eng::World::current().random().range(0, static_cast<int>(pkgs.size()));
  const auto at = std::ranges::find(*set, pkgs[static_cast<size_t>(iconIndex)]);
  if (at == set->end()) return;
  // The icon files are numbered by place in the whole set, not in pkgs. With A, B and C stored and
  // B installed, C has index 1 in pkgs but file index 2.
  const int fileIndex = static_cast<int>(at - set->begin());
  // A missing or unreadable icon leaves the side icon hidden.
  auto texture = readPicture(dataFile(iconFileName(fileIndex)), pictureLimits());
  if (!texture) return;
  iconPicture->texture = std::move(texture);
  // The parent is switched on too, because ShowMoreGamesSideOff switches off both and a child of
  // an inactive parent stays hidden.
  if (eng::Object* parent = SliderMenuAdIcon->parent()) parent->setActive(true);
  SliderMenuAdIcon->setActive(true);
}

void SliderMenuAdHandler::ShowMenuAdSlider() {
  if (mayShow()) open();
}

void SliderMenuAdHandler::OnIconClick() {
  open();
  if (SliderView_Pellam* slider = SliderView_Pellam::Instance.get()) {
    // The slider opens on the game whose icon was clicked. Clearing isDragging keeps the click
    // itself from being taken for a swipe.
    slider->ShowingItem = iconIndex;
    slider->isDragging = false;
  }
}

void SliderMenuAdHandler::open() {
  if (!SliderMenuAd) return;
  SliderMenuAd->setActive(true);
  // The back key runs the same closing path as the slider's own close.
  backEntry_.open([this] { OnSliderAdClose(); });
}

void SliderMenuAdHandler::OnSliderAdClose() {
  backEntry_.close();
  if (SliderMenuAd) SliderMenuAd->setActive(false);
  // Each close draws a game at random again, so the side icon may change.
  LoadIcon();
}

void SliderMenuAdHandler::ShowMoreGamesSideOff() {
  if (!SliderMenuAdIcon) return;
  SliderMenuAdIcon->setActive(false);
  if (eng::Object* parent = SliderMenuAdIcon->parent()) parent->setActive(false);
}

// On the first enabling childCount is still 0, since build runs in onStart, and the banners are
// started from there. delta.x doubles as the row's speed, so the row has one before any swipe.
void SliderView_Pellam::onEnable() {
  delta.x = kShowSpeed;
  // Closed before every banner was read: the rest come now.
  if (childCount > 0) run(LoadMenuAds());
}

void SliderView_Pellam::onStart() {
  // build comes first because it sets childCount, which the clamp and the banner routine need.
  // With no items the clamp is skipped, as its upper bound would be -1, below its lower one.
  build();
  if (childCount > 0) ShowingItem = std::clamp(ShowingItem, 0, childCount - 1);
  run(LoadMenuAds());
}

eng::Routine SliderView_Pellam::LoadMenuAds() {
  // One banner a frame, the shown one first: each takes milliseconds to decode.
  for (int k = 0; k < childCount; ++k) {
    // With item 3 of 5 showing, the order is 3, 4, 0, 1, 2.
    eng::Object* item = items[static_cast<size_t>(wrapped(ShowingItem, k, childCount))].get();
    SliderView_Item_pellam* view = item ? item->get<SliderView_Item_pellam>() : nullptr;
    // Banners already read are passed over without spending a frame, so running the routine again
    // costs little.
    if (!view || view->bannerRead) continue;
    view->LoadMenuAd();
    // The next frame, not later in this one: a read at a frame's start comes before its count
    // moves on, and a routine would resume within the same frame.
    const bool atStart = eng::World::current().phase() == eng::Phase::Start;
    // At a count of 100, a read in the Start phase waits for 102, because the count is about to
    // become 101 for this same frame; a later read waits for 101.
    nextRead_ = eng::time().frameCount() + (atStart ? 2 : 1);
    co_await eng::waitUntil([this] { return eng::time().frameCount() >= nextRead_; });
  }
}

void SliderView_Pellam::build() {
  const std::vector<std::string>* set = storedSet();
  SliderMenuAdHandler* owner = SliderMenuAdHandler::Instance.get();
  if (!set || !Content || ItemTemplate.empty()) return;
  eng::World& world = eng::World::current();
  for (int i = 0; i < static_cast<int>(set->size()); ++i) {
    const std::string& id = (*set)[static_cast<size_t>(i)];
    // Skipping an installed game leaves no gap in the row, because the place comes from
    // items.size() while the file index stays i. With the second of three games installed, the
    // third stands at one itemWidth with file index 2.
    if (installed(id)) continue;
    eng::Object& item = world.instantiate(ItemTemplate, &*Content);
    item.setLocalPosition({itemWidth * static_cast<float>(items.size()), 0, 0});
    item.setLocalScale(eng::vec3(1));
    if (auto* view = item.get<SliderView_Item_pellam>()) {
      view->MainView = ScrollView;
      view->pkg = id;
      view->fileIndex = i;
    }
    // items.size() is this item's own index only until it is appended below, so its dot is
    // switched on first. Items beyond the last dot go without one.
    if (owner && items.size() < owner->Dots.size())
      if (eng::ui::Image* dot = owner->Dots[items.size()].get()) dot->object().setActive(true);
    items.emplace_back(item);
  }
  childCount = static_cast<int>(items.size());
  centreDots();
}

void SliderView_Pellam::centreDots() {
  SliderMenuAdHandler* owner = SliderMenuAdHandler::Instance.get();
  // A dotStep of 0 or less leaves the dots where the scene placed them.
  if (!owner || dotStep <= 0) return;
  const int shown = std::min(childCount, static_cast<int>(owner->Dots.size()));
  for (int i = 0; i < shown; ++i)
    if (eng::ui::Image* dot = owner->Dots[static_cast<size_t>(i)].get()) {
      eng::vec3 at = dot->object().local().position;
      // The dots spread evenly around x = 0: four dots with a step of 20 stand at -30, -10, 10 and
      // 30.
      at.x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * dotStep;
      dot->object().setLocalPosition(at);
    }
}

void SliderView_Pellam::onFrame() {
  // The pointer is read first, so a swipe released in this frame already moves the row and lights
  // its dot in the same frame. While a finger drags, the row stands still.
  readPointer();
  if (!isDragging) moveRow();
  lightDots();
}

void SliderView_Pellam::readPointer() {
  const auto& touches = eng::World::current().input().touches();
  if (touches.empty()) return;
  // Only the first touch steers; further fingers are ignored.
  const eng::Pointer& finger = touches.front();
  const eng::vec3 at(finger.position, 0);
  if (finger.phase == eng::TouchPhase::Began) {
    // firstPos stays for the length of the whole drag, while lastPos follows the finger frame by
    // frame.
    lastPos = firstPos = at;
    isDragging = true;
  } else if (finger.phase == eng::TouchPhase::Ended || finger.phase == eng::TouchPhase::Canceled) {
    // A lift counts only if its touch began here; a finger that was already down when the slider
    // opened does nothing.
    if (isDragging) release(at);
  } else if (isDragging) {
    delta = at - lastPos;
    lastPos = at;
  }
}

void SliderView_Pellam::release(eng::vec3 at) {
  // The last frame's movement, not the lift's, which is where the finger already was.
  if (delta.x > 0) step(-1);
  // A movement to the left brings the next item, one to the right the previous.
  if (delta.x < 0) step(1);
  if (delta.x == 0) {
    // The finger stood still at the end: the whole drag decides, past a quarter of the screen.
    const float d = at.x - firstPos.x;
    // On a screen 1080 wide the quarter is 270: a drag of 300 to the right goes back one item, one
    // of 200 changes nothing.
    const int quarter = static_cast<int>(eng::World::current().logicalSize().x) / 4;
    if (std::abs(d) > static_cast<float>(quarter)) step(d > 0 ? -1 : 1);
    delta.x = kSlowest;
  }
  // The direction is settled by now, so delta.x remains only as the speed for moveRow. It is kept
  // within limits: too slow a swipe would let the row creep, and too fast a one would make it
  // jump.
  if (std::abs(delta.x) < kSlowSwipe)
    delta.x = kSlowest;
  else if (std::abs(delta.x) > kFastest)
    delta.x = kFastest;
  isDragging = false;
}

void SliderView_Pellam::step(int by) {
  // The check also keeps wrapped from dividing by zero. From item 0 of 5, a step of -1 gives -1 %
  // 5 = -1, then -1 + 5 = 4, the last item.
  if (childCount > 0) ShowingItem = wrapped(ShowingItem, by, childCount);
}

void SliderView_Pellam::Arrow(const std::string& direction) {
  // Other words, and other spellings of these two, do nothing. The row then moves at the speed
  // last left in delta.x.
  if (direction == "Left") step(-1);
  if (direction == "Right") step(1);
}

void SliderView_Pellam::moveRow() {
  if (!Content) return;
  // Item i stands at i times itemWidth, so the row shifts the opposite way: with a width of 600,
  // item 2 shows at x = -1200.
  const float target = -itemWidth * static_cast<float>(ShowingItem);
  const float x = Content->local().position.x;
  const float speed = std::abs(delta.x);
  // Moves at most `speed` a frame and never past the target. Heading for -1200 at 50, the row goes
  // from -1000 to -1050, and from -1170 straight to -1200.
  Content->setLocalPosition({x + std::clamp(target - x, -speed, speed), 0, 0});
}

void SliderView_Pellam::lightDots() {
  // The dots' pictures are set only when the shown item changes, not in every frame.
  if (ShowingItem == PreviousItem) return;
  PreviousItem = ShowingItem;
  SliderMenuAdHandler* owner = SliderMenuAdHandler::Instance.get();
  if (!owner) return;
  for (std::size_t i = 0; i < owner->Dots.size(); ++i)
    if (eng::ui::Image* dot = owner->Dots[i].get())
      dot->texture = static_cast<int>(i) == ShowingItem ? CheckedImage : UnCheckedImage;
}

void SliderView_Pellam::SnapTo(eng::Object& target) {
  if (Content && target.parent() == &*Content) Content->setLocalPosition({-target.local().position.x, 0, 0});
}

void SliderView_Item_pellam::LoadMenuAd() {
  // Marked before the attempt, so a banner that fails to load isn't tried again each time the
  // slider opens.
  bannerRead = true;
  // A missing or unreadable banner leaves the template's picture.
  if (!banner) return;
  if (auto texture = readPicture(dataFile(bannerFileName(fileIndex)), pictureLimits())) {
    banner->texture = std::move(texture);
    // Opaque white, so that the placeholder's colour doesn't tint the banner.
    banner->colour = eng::vec4(1);
  }
}

void SliderView_Item_pellam::DownloadNow() {
  PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
  // The package id becomes part of the link, so one that isStoreId rejects opens nothing.
  if (bridge && isStoreId(pkg)) bridge->OpenURL(storePageLink(pkg));
}
