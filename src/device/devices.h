// The device's services in one place, kept with the services hub: the companion, the ad network,
// the three analytics back-ends and the games service, each behind its interface so that a real
// one can take a stand-in's place, and all given their frame on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/ad_network.h"
#include "device/analytics_services.h"
#include "device/companion.h"
#include "device/games_service.h"
#include "device/presenter.h"
#include "engine/scene/behaviour.h"

namespace device {

/// Where the stand-ins keep their files and show what they show.
struct StandInSetup {
  std::string dataFolder;  // empty: nothing is written
  std::shared_ptr<Presenter> presenter;
  /// The store's web page of an app, to which its id is appended; empty: store links only say so.
  std::string storePage;
  /// Hands an address to the system; false when nothing could open it.
  std::function<bool(const std::string&)> opener;
};

/// The stand-ins' files in the data folder.
namespace file {
inline constexpr const char* kCompanion = "companion.json";
inline constexpr const char* kAnalytics = "analytics.jsonl";
inline constexpr const char* kGamesProfile = "games_profile.json";
}  // namespace file

class Devices : public eng::Behaviour {
 public:
  static inline eng::Ref<Devices> Instance;

  std::unique_ptr<Companion> companion;
  std::unique_ptr<AdNetwork> adNetwork;
  std::shared_ptr<CloudAnalytics> cloudAnalytics;
  std::shared_ptr<AttributionAnalytics> attribution;
  std::shared_ptr<EngineAnalytics> engineAnalytics;
  std::unique_ptr<GamesService> gamesService;

  /// Puts the desktop's stand-ins in every place.
  void useStandIns(const StandInSetup& setup);

 protected:
  void onCreate() override { Instance = this; }
  void onFrame() override;
};

}  // namespace device
