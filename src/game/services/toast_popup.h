// ToastPopupScript: the toast panel, which slides up into view, stays a moment and slides away.
#pragma once

#include "engine/scene/behaviour.h"

class ToastPopupScript : public eng::Behaviour {
 public:
  /// The one panel kept for the run, whichever scene brought it first.
  static inline eng::Ref<ToastPopupScript> Instance;

  /// Slides the panel in and out; a later toast changes the words, not the first one's timing.
  void ShowToast();
  void hidetoast();

  /// A longer message stays up longer: `letters` of it are to be read.
  void holdFor(std::size_t letters) { letters_ = letters; }

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  std::size_t letters_ = 0;
};
