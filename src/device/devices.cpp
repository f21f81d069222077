// Making the stand-ins, and giving every service its frame.
#include "device/devices.h"

#include "device/analytics_file.h"
#include "device/card_ad_network.h"
#include "device/clipboard.h"
#include "device/local_companion.h"
#include "device/profile_games_service.h"
#include "engine/platform/desktop.h"
#include "engine/scene/world.h"
#include "engine/time/wall_clock.h"

namespace device {
namespace {

std::string inFolder(const std::string& folder, const char* name) {
  return folder.empty() ? "" : folder + "/" + name;
}

}  // namespace

void Devices::useStandIns(const StandInSetup& setup) {
  companion = std::make_unique<LocalCompanion>(LocalCompanionSetup{
      .presenter = setup.presenter,
      .clipboard = std::make_shared<FallbackClipboard>(),
      .recordFile = inFolder(setup.dataFolder, file::kCompanion),
      .storePage = setup.storePage,
      .opener = setup.opener ? setup.opener : eng::desktop::openLink,
  });
  adNetwork = std::make_unique<CardAdNetwork>(CardAdNetworkSetup{.presenter = setup.presenter});
  const std::string analyticsPath = inFolder(setup.dataFolder, file::kAnalytics);
  if (!analyticsPath.empty()) {
    // One object fills all three analytics places, so their events share a file and it lives until
    // the last pointer lets go. The clock is looked up at each call, not fixed here.
    auto analytics = std::make_shared<AnalyticsFile>(
        AnalyticsFileSetup{.path = analyticsPath, .now = [] { return eng::World::current().clock().now(); }});
    cloudAnalytics = analytics;
    attribution = analytics;
    engineAnalytics = analytics;
  }
  gamesService = std::make_unique<ProfileGamesService>(ProfileGamesServiceSetup{
      .profileFile = inFolder(setup.dataFolder, file::kGamesProfile), .presenter = setup.presenter});
}

void Devices::onFrame() {
  // Real time: an advertisement runs while the game's clock stands still.
  const float seconds = eng::World::current().time().unscaledDeltaTime();
  // Answers queued by the companion and the games service go out here.
  if (companion) companion->update(seconds);
  if (adNetwork) adNetwork->update(seconds);
  if (gamesService) gamesService->update(seconds);
}

}  // namespace device
