// Menu_Tarnwick: the main menu page. Its statics are the campaign's flags that the ride reads; when
// it is created it seeds the first run's stored keys.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Menu_Tarnwick : public eng::Behaviour {
 public:
  static inline eng::Ref<Menu_Tarnwick> instance;
  /// The one-against-one race mode; the menus never switch it on.
  static inline bool IsMultiPlayer = false;
  /// The follow camera's crash zoom: set by a crash, cleared by the bike's first frame.
  static inline bool goingtoFail = false;
  static inline bool signInFromLB = false, signInFromAch = false;

  /// The page's first entrance group; entry 5 is the free-coins button.
  std::vector<eng::Ref<eng::Object>> objectsType1;
  /// The first run's daily bonus flags: the first day open, the other 29 not yet.
  std::vector<int> day = firstRunDays();

  static std::vector<int> firstRunDays();

  /// Shows the page with its entrance, after `delay` s.
  void Open(float delay);
  /// Hides the page; the race mode stays off.
  void Close();
  bool isMenuOpen() const;

 protected:
  void onCreate() override;
  void onStart() override;
};
