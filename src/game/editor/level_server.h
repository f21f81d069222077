// The level server's side of user levels: the record of a listed level and the list of online
// levels, which stays empty, as this game has no level server to fill it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"

/// One listed user level.
struct LVO {
  std::string uname = "dummyUname";
  std::string levelname = "dummyLeveName";
  int stars = 5;
  std::string played = "111";
};

class KeldJsonListParser : public eng::Behaviour {
 public:
  using topLevelsReady = eng::Event<>;
  static inline std::vector<LVO> AllUserLevelsList;
  static inline eng::Ref<KeldJsonListParser> mee;
  static inline topLevelsReady topLevelsReadyEvent;

  /// `size` capital letters, each drawn evenly from A to Z.
  static std::string RandomString(int size);

 protected:
  void onStart() override { mee = this; }
};
