// The social reward buttons: the press, its stored flag, the label pass and the wait for the coins.
#include "game/menus/social_button_events.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/localisation/language_setup.h"
#include "game/progress/deferred_coins.h"
#include "game/progress/player_pref_manager.h"
#include "game/services/device_bridge.h"

namespace {

constexpr const char* kTrue = "True";  // a stored flag, as the old store wrote booleans
constexpr const char* kFalse = "False";

}  // namespace

void SocialButtonEvents::onStart() {
  DeferredCoins::payAllOwed();
  // A reward taken on an earlier visit is not offered again.
  SetBtnEnableStatus();
}

void SocialButtonEvents::onEnable() {
  languageSetup::languageSetupEvent.subscribe(*this, &SocialButtonEvents::SetBtnEnableStatus);
}

void SocialButtonEvents::onDisable() {
  languageSetup::languageSetupEvent.unsubscribe(*this, &SocialButtonEvents::SetBtnEnableStatus);
}

void SocialButtonEvents::act(size_t k) {
  // A button pressed twice before it hides, or by its key, pays once.
  if (PlayerPrefManager::getStrVal(socialButtonStatus[k], "") == kTrue) return;
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
      bridge && !addresses[k].empty())
    bridge->OpenURL(addresses[k]);
  SetStatus(socialButtonStatus[k], true);
  DeferredCoins::promise(socialBonus[k]);
  waiting_.push_back(socialBonus[k]);
  after(kPayDelay, &SocialButtonEvents::BonusCash);
}

void SocialButtonEvents::SetStatus(const std::string& key, bool status) {
  PlayerPrefManager::setStrVal(key, status ? kTrue : kFalse);
  SetBtnEnableStatus();
}

void SocialButtonEvents::SetBtnEnableStatus() {
  for (size_t i = 0; i < socialButtons.size() && i < socialButtonStatus.size(); ++i) {
    eng::Object* button = socialButtons[i].get();
    if (!button) continue;
    const bool taken = PlayerPrefManager::getStrVal(socialButtonStatus[i], "") == kTrue;
    button->setActive(!taken);
    if (taken) continue;
    const std::string form = languageSetup::text(socailTextKey);
    if (eng::ui::Text* label = i < socialLabels.size() ? socialLabels[i].get() : nullptr)
      label->text = fmt::format(fmt::runtime(form.empty() ? socailText : form),
                                languageSetup::localised(targetTexts[i]), socialBonus[i]);
  }
}

void SocialButtonEvents::BonusCash() {
  if (waiting_.empty()) return;
  const int coins = waiting_.front();
  waiting_.erase(waiting_.begin());
  DeferredCoins::pay(coins);
}

void SocialButtonEvents::onDestroy() {
  // Leaving the menu during a wait still pays.
  for (int coins : waiting_) DeferredCoins::pay(coins);
  waiting_.clear();
}
