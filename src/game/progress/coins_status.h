// CoinsStatus: a coin label; it shows the wallet's balance and follows every change.
#pragma once

#include "engine/scene/behaviour.h"

namespace eng::ui {
class Text;
}

class CoinsStatus : public eng::Behaviour {
 public:
  /// The label; its object's own text when not set.
  eng::Ref<eng::ui::Text> txt;

  void updateCoins();

 protected:
  void onEnable() override;
  void onDisable() override;
};
