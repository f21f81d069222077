// A coin label subscribes while it shows, so an enabled label holds exactly one subscription.
#include "game/progress/coins_status.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/progress/store_manager.h"

void CoinsStatus::onEnable() {
  StoreManager::coinsUpdatedEvent.subscribe(*this, &CoinsStatus::updateCoins);
  if (!txt) txt = object().get<eng::ui::Text>();
  updateCoins();
}

void CoinsStatus::onDisable() {
  StoreManager::coinsUpdatedEvent.unsubscribe(*this, &CoinsStatus::updateCoins);
}

void CoinsStatus::updateCoins() {
  if (eng::ui::Text* t = txt.get()) t->text = std::to_string(StoreManager::GetCoins());
}
