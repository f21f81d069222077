// CampaignPage: what every page of the campaign shares: its registration with the open-page list,
// its empty back hook, and its entrance (slides, pop-ins and fades) written once.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

using Objects = std::vector<eng::Ref<eng::Object>>;

class CampaignPage : public eng::Behaviour {
 public:
  /// Adds the page to the open-page list once, and its checkBack to the back event.
  void UpdatePageStatus();
  void checkBack() {}

 protected:
  /// Each object slides in from `distance` px to the left of where it stands.
  static void slideIn(const Objects& objects, float distance, float seconds, bool realTime = false);
  /// Each object grows from nothing, the k-th after firstDelay + k * step seconds.
  static void popIn(const Objects& objects, float seconds, float firstDelay, float step,
                    bool realTime = false);
  /// Each object fades in from transparent.
  static void fadeIn(const Objects& objects, float seconds, bool realTime = false);
  /// Takes the page off the open-page list when its own button closes it.
  void leaveList();
};
