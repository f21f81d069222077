// The rating pop-ups: stars that fill to the one tapped, a button that follows the choice, and a
// close button that waits a second.
#include "game/services/rate_popups.h"

#include <charconv>

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/localisation/service_language.h"
#include "game/services/back_stack.h"
#include "game/services/game_data_handler.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"

namespace {

constexpr int kThankYouUpTo = 3;  // stars that only thank; more go on to the store

void show(const eng::Ref<eng::Object>& o, bool shown) {
  if (eng::Object* object = o.get()) object->setActive(shown);
}

// shouldOfferRating reads this flag, so the thank-you button and the store button both end further
// offers. Without GameData nothing is recorded.
void recordRated() {
  GameDataHandler* state = GameDataHandler::Instance.get();
  if (state && state->GameData) state->GameData->isRated = true;
}

}  // namespace

void RatePopUp_Pellam::onEnable() {
  const ServerDataHandler* config = ServerDataHandler::Instance.get();
  // With no configuration loaded the later button stays hidden.
  show(LaterButton, config && config->BaseData && config->BaseData->RatePopUp.isNotNowButton);
  choose(0);
  // The back key closes it as its later button would.
  backEntry_.open([this] { CloseButton(object()); });
}

// Gives the back key up again; a left-over entry would act on a pop-up that is no longer shown.
void RatePopUp_Pellam::onDisable() { backEntry_.close(); }

// A tap on the star named "3" arrives as 4: stars 0 to 3 fill and the rate button shows, while a
// choice of 1 to 3 brings the thank-you button. Zero, passed by onEnable, empties the stars.
void RatePopUp_Pellam::choose(int stars) {
  selectedStars = stars;
  if (stars > 0) {
    if (stars <= kThankYouUpTo)
      EnableThankYou();
    else
      EnableRate();
  }
  // Stars past the choice are switched off as well, so going from 4 down to 2 empties indices 2
  // and 3.
  for (size_t i = 0; i < Stars.size(); ++i) {
    eng::Object* star = Stars[i].get();
    if (star && !star->children().empty()) star->children().front()->setActive(static_cast<int>(i) < stars);
  }
}

void RatePopUp_Pellam::EnableThankYou() {
  show(RateButton, false);
  show(ThankYouButton, true);
}

void RatePopUp_Pellam::EnableRate() {
  show(ThankYouButton, false);
  show(RateButton, true);
}

void RatePopUp_Pellam::RateButtonClicked(eng::Object& obj) {
  obj.setActive(false);
  // Recorded on the tap itself, before the store page is opened; the result of RateUS isn't
  // consulted.
  recordRated();
  PluginManager::SetReachedPage("New_RatePop_Rate_Button_Clicked");
  PluginManager::RateUS();
}

void RatePopUp_Pellam::ThankYouButtonClicked(eng::Object& obj) {
  obj.setActive(false);
  recordRated();
  PluginManager::ShowToast(LanguageHandler::GetCurrentLanguageText("Thank You for Your Feedback"));
  PluginManager::SetReachedPage("New_RatePop_Thankyou_Button_Clicked");
}

// No rating is recorded, so the pop-up can be offered again after another listed level.
void RatePopUp_Pellam::CloseButton(eng::Object& obj) {
  obj.setActive(false);
  PluginManager::SetReachedPage("New_RatePop_later_Button_Clicked");
}

void OnClickRate::onCreate() {
  button = object().get<eng::ui::Button>();
  if (!button) return;
  button->onClick = {this, [this] {
                       const std::string& name = object().name();
                       int position = 0;
                       // The name is read as a zero-based index: "0" leads to choose(1), "4" to
                       // choose(5). A name that doesn't start with a number leaves position at 0
                       // and counts as the first star.
                       std::from_chars(name.data(), name.data() + name.size(), position);
                       if (RatePopUp_Pellam* popUp = RatePopUp_Pellam::Instance.get())
                         popUp->choose(position + 1);
                     }};
}

void RateUs_TW::onStart() { show(CloseBtn, false); }

void RateUs_TW::Open(const std::string&) {
  object().setActive(true);
  show(CloseBtn, false);
  spdlog::info("Rating Popup Opened.............................");
  // self is a parameter, not a capture: a coroutine copies its parameters into its frame, while
  // captures would die with the temporary lambda during the wait.
  run([](RateUs_TW* self) -> eng::Routine {
    co_await eng::wait(kCloseDelay);
    self->EnableCloseBtn();
  }(this));
}

void RateUs_TW::Close() { object().setActive(false); }

void RateUs_TW::AssignText(const std::string& str) {
  if (eng::ui::Text* text = dynmaicText.get()) text->text = str;
}

void RateUs_TW::EnableCloseBtn() {
  // The panel may have been closed during the delay, so its state is checked again.
  if (object().activeInHierarchy() && CloseBtn) CloseBtn->setActive(true);
}

// Applies the same test as the hub's ShowRatePopUp(int) but opens the scene's own pop-up, not the
// native dialog.
void RatePopHandler::ShowRatePopUp(int levelNumber) {
  if (PluginManager::shouldOfferRating(levelNumber)) show(RatePopObj, true);
}
