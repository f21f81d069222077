// AllMenuController_Tarnwick: the main menu's hub. Each time the menu starts it clears what the
// last level, editor or test ride left in the shared state, offers the rate and share prompts, and
// brings the menu's frame in; its back step closes the open pop-up or steps back one page.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/callback.h"
#include "game/services/back_stack.h"

class AllMenuController_Tarnwick : public eng::Behaviour {
 public:
  /// The page that another flow asks the menu to start on; nothing reads it.
  static inline int startwithPage = 0;

  /// A view that the back button leaves: while its object is active (its own flag, not its
  /// parents'), `back` is the way out of it.
  struct BackStep {
    eng::Ref<eng::Object> view;
    eng::Callback<> back;
  };

  /// Every view that the back button knows, by name; one left empty is not listed. Beside the
  /// daily bonus, the back button closes the bonus offered when one is due and the free-coins page.
  struct Views {
    BackStep share, dailyBonus, bonusOffer, freeCoins, moreGames, login, profile, worldSelection;
    BackStep levelSelection, settings, upgrade, dailyChallenge, userLevels, ownLevels, playedLevels, newLevel,
        downloadByCode;
    /// The 3D carousels' pages: Esc steps back from them as their own back buttons do.
    BackStep levelCarousel, worldCarousel;
  };

  eng::Ref<eng::Object> FreeCoinsPage;
  /// The rate pop-up, opened after a level of the configuration's list.
  eng::Ref<eng::Object> rateScriptRef;
  /// The pop-ups that the back button closes, the first open one only, in this order: share, daily
  /// bonus (the offer, free coins), more games, login, profile, world selection.
  std::vector<BackStep> pops;
  /// The pages that it steps back from when no pop-up is open, the first open one only, in this
  /// order: level selection, settings, upgrade, daily challenge, user levels, own levels, played
  /// levels, new level, download by code, then the level and the world carousel.
  std::vector<BackStep> pages;
  /// Whether the level text service's loading screen is up; the back button waits while it is.
  /// Unset, there is no such screen.
  std::function<bool()> levelTextLoading;

  /// The frame's entrance: from above, from below, and shrinking into place.
  std::vector<eng::Ref<eng::Object>> objectsType1, objectsType2, objectsType3;
  float delayy = 2;       // s before the frame comes in at the menu's start
  float moveValue = 100;  // px that the frame's parts slide

  /// Lists the views in the back button's order: `pops` and `pages` are made anew.
  void setViews(const Views& views);
  /// The menu's back button (and Esc): closes the open pop-up, or else steps back one page.
  void CheckBack();
  /// Closes the first open pop-up; true when it closed one or a loading screen holds the back.
  bool CheckAllPops();
  /// The frame's entrance, its slides after `_delay` s and its shrinking a second sooner.
  void Open(float _delay);
  void ShowFreeCoinsPage();

  /// The run state that levels and test rides leave behind, cleared.
  static void clearRunState();

 protected:
  void onStart() override;
  /// Esc is the menu's back button while a view of its lists shows; on the bare menu the key goes
  /// on to the services, which ask whether to leave the game.
  void onFrame() override;

 private:
  static bool shows(const BackStep& step);
  bool anythingToLeave() const;
  BackEntry backEntry_;
};
