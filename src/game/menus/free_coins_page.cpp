// The free coins page's four one-time actions.
#include "game/menus/free_coins_page.h"

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "game/menus/menu_tarnwick.h"
#include "game/progress/deferred_coins.h"
#include "game/progress/player_pref_manager.h"
#include "game/progress/store_manager.h"
#include "game/services/device_bridge.h"

namespace {

constexpr const char* kTaken = "Done";
constexpr size_t kFreeCoinsButton = 5;  // of the main menu page's first entrance group

void fade(eng::Object* button) {
  if (!button) return;
  // A button draws through its children (its face, icon and words), so they fade with it.
  if (auto* image = button->get<eng::ui::Widget>()) {
    image->colour.a = FreecoinsPage::kTakenAlpha;
    image->subtreeTint.a = FreecoinsPage::kTakenAlpha;
  }
}

}  // namespace

void FreecoinsPage::onStart() {
  // What a quit during a wait left owed is paid now.
  DeferredCoins::payAllOwed();
  if (!PlayerPrefManager::hasKey(StoreManager::FreeCoinsCount))
    PlayerPrefManager::setIntVal(StoreManager::FreeCoinsCount, 0);
  const std::pair<const char*, eng::Object*> actions[] = {{kLikeKey, Fb_Btn.get()},
                                                          {kSubscribeKey, Subscribe_Btn.get()},
                                                          {kInstagramKey, Follow_Btn.get()},
                                                          {kTwitterKey, DownloadBtn.get()}};
  for (const auto& [key, button] : actions)
    if (PlayerPrefManager::hasKey(key)) fade(button);
}

void FreecoinsPage::act(const char* key, eng::Object* button, const std::string& page) {
  if (PlayerPrefManager::hasKey(key)) return;
  PlayerPrefManager::setStrVal(key, kTaken);
  FadeGameObject(button);
  // The coins come whether or not the page could be opened.
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get(); bridge && !page.empty())
    bridge->OpenURL(page);
  DeferredCoins::promise(kReward);
  ++waiting_;
  after(kPayDelay, &FreecoinsPage::addCoins);
}

void FreecoinsPage::FadeGameObject(eng::Object* button) {
  fade(button);
  const int count = PlayerPrefManager::getIntVal(StoreManager::FreeCoinsCount, 0) + 1;
  PlayerPrefManager::setIntVal(StoreManager::FreeCoinsCount, count);
  if (count < kActions) return;
  if (Menu_Tarnwick* menu = Menu_Tarnwick::instance.get();
      menu && menu->objectsType1.size() > kFreeCoinsButton)
    if (eng::Object* freeCoins = menu->objectsType1[kFreeCoinsButton].get()) freeCoins->setActive(false);
}

void FreecoinsPage::addCoins() {
  if (waiting_ > 0) --waiting_;
  DeferredCoins::pay(kReward);
}

void FreecoinsPage::onDestroy() {
  // Leaving the scene during a wait still pays.
  for (; waiting_ > 0; --waiting_) DeferredCoins::pay(kReward);
}

void FreecoinsPage::HideFreegamePage() { object().setActive(false); }
