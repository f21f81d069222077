// The hub's share, rate, promotion, exit and loading actions: straight to the device, or first a
// question through the bridge, whose answer comes back to it.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "game/services/game_data_handler.h"
#include "game/services/more_games_slider.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"

namespace {

// An empty list matches no level, which leaves the pop-up it rules unoffered.
bool lists(const std::vector<int>& levels, int levelNumber) {
  return std::ranges::count(levels, levelNumber) > 0;
}

}  // namespace

// The method shares its name with the type and hides it inside the class, so the leading :: is
// needed to reach the type.
void PluginManager::NativeShare(::NativeShare nativeShare) {
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get())
    bridge->NativeSharing(nativeShare);
}

// The message comes from the configuration, so nothing is shown until that is loaded.
void PluginManager::ShowSharePopUp() {
  const BaseData* data = ServerDataHandler::loadedBaseData();
  PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
  if (data && bridge)
    bridge->ShowAlertDialog(data->SharePopUp.message, "Share", "Cancel", NativeDialogType::SHAREPOPUP);
}

// With levels {5, 8, 9} configured, level 8 asks and level 7 passes silently. The overload without
// a level skips this list and asks at once.
void PluginManager::ShowSharePopUp(int levelNumber) {
  const BaseData* data = ServerDataHandler::loadedBaseData();
  if (data && lists(data->SharePopUp.levelNumbers, levelNumber)) ShowSharePopUp();
}

// The text is fixed here, yet the dialog still needs a loaded configuration. Neither isEnabled nor
// an earlier rating is looked at; a caller who wants those rules uses the overload with a level.
void PluginManager::ShowRatePopUp() {
  PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
  if (ServerDataHandler::loadedBaseData() && bridge)
    bridge->ShowAlertDialog("Please Rate this game", "Rate US", "Cancel", NativeDialogType::RATEPOPUP);
}

// RatePopHandler asks this too, so the native dialog and the in-game pop-up follow one rule. With
// the pop-up enabled for {3, 7, 10}, level 7 gives true until isRated is set, and level 8 gives
// false. Without GameData the answer is false, since it is unknown whether the player has rated.
bool PluginManager::shouldOfferRating(int levelNumber) {
  const BaseData* data = ServerDataHandler::loadedBaseData();
  if (!data || !data->RatePopUp.isEnabled || !lists(data->RatePopUp.levelNumbers, levelNumber)) return false;
  const GameDataHandler* state = GameDataHandler::Instance.get();
  return state && state->GameData && !state->GameData->isRated;
}

void PluginManager::ShowRatePopUp(int levelNumber) {
  if (shouldOfferRating(levelNumber)) ShowRatePopUp();
}

void PluginManager::ShowPromoPage(const std::string& msg, const std::string& yesButtonName,
                                  const std::string& noButtonName) {
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get())
    bridge->ShowAlertPromoCode(msg, yesButtonName, noButtonName, NativeDialogType::PROMOPAGE);
}

void PluginManager::OnPromoCodeSuccess(int gift) {
  // The code's coins go to the wallet; the toast alone would promise what never came.
  if (promoCredited) promoCredited(gift);
  ShowToast("Promo Code Applied Successfully..!");
}

// False also when there is no bridge; otherwise the bridge's own result is handed on.
bool PluginManager::RateUS() {
  PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get();
  return bridge && bridge->OpenStorePage();
}

// The slider is dealt with before the exit page's hook runs, and either one may be absent without
// stopping the other.
void PluginManager::ExitPage() {
  if (SliderMenuAdHandler* slider = SliderMenuAdHandler::Instance.get()) slider->ShowMoreGamesSideOff();
  if (showExitPage) showExitPage();
}

void PluginManager::ShowLoading() {
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get()) bridge->ShowLoading();
}

void PluginManager::DismissLoading() {
  if (PellamLibHandler_Pellam* bridge = PellamLibHandler_Pellam::Instance.get()) bridge->DismissLoading();
}
