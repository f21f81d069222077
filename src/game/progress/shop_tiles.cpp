// The shop's tabs and item row, refreshed from the shop's state every frame.
#include "game/progress/shop_tiles.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/progress/ride_choices.h"
#include "game/progress/upgrade_shop.h"

namespace {

/// The number the ride was handed for a category; a pack is worn when all four are its number.
bool worn(int category, int item) {
  // Compares with the ride's numbers, which the shop fills in when an owned item is chosen, and
  // not with the preview's, which also follow locked items.
  switch (category) {
    case UpgradeController_TW::Bike:
      return RideChoices::current_bike == item;
    case UpgradeController_TW::Jersey:
      return RideChoices::current_jacket == item;
    case UpgradeController_TW::Helmet:
      return RideChoices::current_helmet == item;
    case UpgradeController_TW::Pants:
      return RideChoices::current_pant == item;
    default:
      return RideChoices::current_bike == item && RideChoices::current_jacket == item &&
             RideChoices::current_helmet == item && RideChoices::current_pant == item;
  }
}

// A key with no text falls back to the English word, so the caption isn't left blank.
std::string word(const char* key, const char* english) {
  std::string s = languageSetup::text(key);
  return s.empty() ? english : s;
}

}  // namespace

// Ownership is tested first, then the share item, then the two video items, and coins are left for
// the rest. An unlocked item therefore never shows a price or a count, whatever its number.
ShopTiles::State ShopTiles::stateOf(const UpgradeController_TW& shop, int item) {
  const auto& locks = UpgradeController_TW::itemsLocksStatus;
  // Item n has its flag at n - 1, where 1 means locked. Item 1 and numbers past the end of the
  // flags count as owned, and the size test keeps the index in range.
  const bool locked =
      item >= 2 && static_cast<size_t>(item) <= locks.size() && locks[static_cast<size_t>(item - 1)] == 1;
  if (!locked) return {worn(shop.currentCategoryIndex, item) ? State::Worn : State::Owned};
  if (item == UpgradeController_TW::kShareItem) return {State::Share};
  if (item == UpgradeController_TW::kThirdItem || item == UpgradeController_TW::kNinthItem)
    return {State::Videos, UpgradeController_TW::videosToGo(item)};
  return {State::Coins, shop.price(shop.currentCategoryIndex, item)};
}

std::string ShopTiles::grouped(int coins) {
  const std::string digits = std::to_string(coins);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: for 1500, three
    // remain at i = 1, giving 1,500. Without the i > 0 test, 100 would become ,100.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The shop's state is polled rather than announced, so a purchase, a watched video or a change of
// category shows up here without the shop calling this class.
void ShopTiles::onFrame() {
  const UpgradeController_TW* s = shop.get();
  if (!s) return;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const int item = static_cast<int>(i) + 1;
    show(tiles[i], stateOf(*s, item), s->currentItemSelectedIndex == item);
  }
  for (size_t c = 0; c < tabFaces.size(); ++c) {
    const bool chosen = static_cast<int>(c) == s->currentCategoryIndex;
    if (eng::ui::Image* face = tabFaces[c].get()) face->texture = chosen ? chosenFace : plainFace;
    if (c < tabLabels.size())
      if (eng::ui::Text* words = tabLabels[c].get()) words->colour = chosen ? chosenWords : plainWords;
  }
  // The shop marks the chosen tab and item by making their buttons answer no more; they show it
  // by their yellow face, not greyed out as a switched-off button would be.
  for (const auto* list : {&s->buttons, &s->typeButtons})
    for (const auto& ref : *list)
      if (eng::ui::Button* b = ref.get(); b && !b->interactable) b->subtreeTint = eng::vec4(1);
  const int shown = s->currentItemSelectedIndex;
  // The price table has columns for items 1 to kItems only, so a selection outside them leaves the
  // alert's text as it was.
  if (eng::ui::Text* price = alertPrice.get(); price && shown >= 1 && shown <= UpgradeController_TW::kItems)
    price->text = grouped(s->price(s->currentCategoryIndex, shown));
}

void ShopTiles::show(Tile& tile, const State& state, bool chosen) {
  if (eng::ui::Image* plate = tile.plate.get()) plate->texture = chosen ? chosenPlate : plainPlate;
  std::string text;
  // Stays null for worn and owned items, which hides the mark's object further down.
  std::shared_ptr<eng::Texture> mark;
  switch (state.kind) {
    case State::Worn:
      text = word("equipped", "EQUIPPED");
      break;
    case State::Owned:
      text = word("owned", "OWNED");
      break;
    case State::Share:
      text = word("sharecaption", "SHARE"), mark = shareMark;
      break;
    case State::Videos:
      text = std::to_string(state.count), mark = videoMark;
      break;
    case State::Coins:
      text = grouped(state.count), mark = coinMark;
      break;
  }
  // This runs for each tile every frame, so the caption is written only when its words change.
  if (eng::ui::Text* caption = tile.caption.get(); caption && caption->text != text) caption->text = text;
  if (eng::ui::Image* item = tile.picture.get())
    item->colour = state.kind == State::Worn || state.kind == State::Owned ? eng::vec4(1) : lockedTint;
  if (eng::ui::Image* m = tile.mark.get()) {
    m->object().setActive(mark != nullptr);
    m->texture = mark;
  }
}
