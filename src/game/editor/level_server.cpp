// The level server's side of user levels.
#include "game/editor/level_server.h"

#include "engine/frame/engine.h"
#include "engine/time/random.h"

std::string KeldJsonListParser::RandomString(int size) {
  eng::Random& random = eng::engine().random();
  std::string letters;
  for (int i = 0; i < size; ++i) letters += static_cast<char>('A' + random.range(0, 26));
  return letters;
}
