// ResumeOffer: the pop-up after a crash behind a save point: a video to go on from it, or the fail.
#pragma once

#include "game/menus/campaign_page.h"

class GameController;

class ResumeOffer : public CampaignPage {
 public:
  eng::Ref<GameController> hub;

  void Accept();
  /// Declining, also by the back key, is the final fail.
  void Decline();
  void backClose() { Decline(); }

  static inline const eng::Messages<ResumeOffer> messages{{"backClose", &ResumeOffer::backClose}};

 protected:
  void onEnable() override;
};
