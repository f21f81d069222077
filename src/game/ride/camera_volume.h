// Checkcamtrigger: a trigger volume on the track that the front wheel enters: it switches the
// camera's view, starts a booster, plays a fire effect, or captures once.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

class Checkcamtrigger : public eng::Behaviour {
 public:
  std::string orginalName;

 protected:
  void onStart() override;
  void onTriggerEnter2D(const eng::Contact2D& contact) override;
};
