// The time service's reply read as a local date and time, and the hub's clock built on it.
#include "game/services/server_time.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "game/services/plugin_manager.h"

namespace {

using namespace std::chrono;

TEST(ServerTime, OnlyTheDayMonthYearHashHoursMinutesSecondsFormReads) {
  const LocalDateTime fifthOfJanuary = local_days{year{2027} / 1 / 5} + 9h + 4min + 3s;
  const struct {
    const char* reply;
    std::optional<LocalDateTime> read;
  } cases[] = {
      {"05-01-2027#09:04:03", fifthOfJanuary},
      {" 5 - 1 - 2027 # 9 : 4 : 3 ", fifthOfJanuary},      // white space around each number
      {"05-01-2027-x#09:04:03:99#later", fifthOfJanuary},  // parts beyond the six are ignored
      {"2027-01-05 09:04:03", std::nullopt},               // another form
      {"05-01-2027", std::nullopt},                        // no time
      {"31-02-2027#09:04:03", std::nullopt},               // no such day
      {"05-01-2027#24:00:00", std::nullopt},               // no such hour
      {"05-01-2027#09:04:0x", std::nullopt},
      {"<html>busy</html>", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseServerTime(c.reply), c.read) << c.reply;
}

TEST(ServerTime, TheHubsClockAddsTheRealTimeSinceTheGameStarted) {
  eng::Engine engine{{.faultsAreFatal = true}};
  PluginManager& hub = PluginManager::hub();
  for (int i = 0; i < 12 * 60; ++i) engine.frame();
  hub.currentDateTime = local_days{year{2027} / 1 / 5} + 10h;  // as if it came 3 s after the start
  EXPECT_EQ(hub.CurrentDateTime(), local_days{year{2027} / 1 / 5} + 10h + 12s);
}

}  // namespace
