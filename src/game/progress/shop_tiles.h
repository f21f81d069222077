// ShopTiles: the shop's tabs and item row as the player reads them: which tab and item are chosen,
// and under each item whether it is worn, owned, or what unlocks it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/maths/pose.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace eng {
class Texture;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng

class UpgradeController_TW;

class ShopTiles : public eng::Behaviour {
 public:
  /// What one item's tile shows below its picture.
  struct Tile {
    eng::Ref<eng::ui::Image> plate;  // the tile's ground, lit while the item is the one shown
    eng::Ref<eng::ui::Image> mark;   // coin, video or share before the caption; none when owned
    eng::Ref<eng::ui::Text> caption;
    eng::Ref<eng::ui::Image> picture;  // the item itself, dimmed while it is locked
  };
  /// What a tile says of an item.
  struct State {
    enum Kind { Worn, Owned, Share, Videos, Coins } kind;
    int count = 0;  // videos still to watch, or the price in coins
  };

  eng::Ref<UpgradeController_TW> shop;
  std::vector<Tile> tiles;  // item n at n - 1
  /// The tabs' faces, by category; the chosen tab wears `chosenFace`.
  std::vector<eng::Ref<eng::ui::Image>> tabFaces;
  std::vector<eng::Ref<eng::ui::Text>> tabLabels;
  eng::vec4 chosenWords{0, 0, 0, 1}, plainWords{1};  // the tabs' words' colours
  /// The buy alert's price: that of the item on show.
  eng::Ref<eng::ui::Text> alertPrice;
  std::shared_ptr<eng::Texture> chosenFace, plainFace, chosenPlate, plainPlate;
  std::shared_ptr<eng::Texture> coinMark, videoMark, shareMark;
  eng::vec4 lockedTint{0.6f, 0.64f, 0.78f, 1};

  /// The state of item `item` of the shop's current category.
  static State stateOf(const UpgradeController_TW& shop, int item);
  /// A price as the row shows it: 1500000 is "1,500,000".
  static std::string grouped(int coins);

 protected:
  void onFrame() override;

 private:
  void show(Tile& tile, const State& state, bool chosen);
};
