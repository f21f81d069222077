// The resume offer registers as a page, so that the back key answers it.
#include "game/level/resume_offer.h"

#include "engine/scene/object.h"
#include "game/level/game_controller.h"

void ResumeOffer::onEnable() { UpdatePageStatus(); }

void ResumeOffer::Accept() {
  if (GameController* h = hub.get()) h->WatchVideotoResume();
}

void ResumeOffer::Decline() {
  leaveList();
  if (GameController* h = hub.get()) h->WantedLevelFail();
}
