// The game's start: the data folder and its store, an engine, the content, the first scene.
#include "app/launch.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "content/game_content.h"
#include "engine/scene/behaviour.h"
#include "engine/store/preferences.h"
#include "engine/time/wall_clock.h"
#include "game/names/scene_names.h"
#include "game/services/game_constants.h"
#include "game/services/plugin_manager.h"
#include "game/services/service_fetch.h"
#include "game/services/service_settings.h"
#include "game/services/toast_popup.h"

namespace app {
namespace {

constexpr const char* kStoreName = "prefs.db";

/// Sentences about the store, held until a scene has a toast to show them in: the store is opened
/// before the first scene exists, and a scene may have none.
class StoreNotices : public eng::Behaviour {
 public:
  void tell(std::string sentence) { waiting_.push_back(std::move(sentence)); }

 protected:
  void onFrame() override {
    if (waiting_.empty() || !ToastPopupScript::Instance) return;
    for (const std::string& sentence : std::exchange(waiting_, {})) PluginManager::ShowToast(sentence);
  }

 private:
  std::vector<std::string> waiting_;
};

/// The store on the data folder; whatever keeps it from the disk is told to the player, and the
/// game plays on with the values in memory.
std::unique_ptr<eng::Preferences> openStore(eng::Engine& engine, const eng::DataFolder& data) {
  eng::Object& kept = engine.create("StoreNotices");
  engine.keepAcrossLoads(kept);
  eng::Ref<StoreNotices> notices = &kept.add<StoreNotices>();
  auto prefs = std::make_unique<eng::Preferences>();
  prefs->problem = [notices](const std::string& sentence) {
    if (notices) notices->tell(sentence);
  };
  const eng::Preferences::Opened opened = prefs->open(data.file(kStoreName));
  if (!opened.message.empty()) notices->tell(opened.message);
  return prefs;
}

}  // namespace

Game startGame(const Launch& launch) {
  Settings settings = Settings::read(launch.settingsFile, launch.userSettings);
  ServiceSettings::active = settings.services;
  eng::DataFolder data(eng::DataFolder::locate(launch.dataDir));
  GameConstants_Pellam::LocalGameDataPath = data.file(GameConstants_Pellam::kGameDataFileName);
  GameConstants_Pellam::LocalDataFolder = data.path();
  auto engine = std::make_unique<eng::Engine>(
      eng::EngineSetup{.faultsAreFatal = launch.faultsAreFatal,
                       .seed = launch.seed,
                       .logicalSize = {static_cast<float>(launch.width), static_cast<float>(launch.height)}});
  if (launch.clock) {
    auto start = eng::WallClock::parse(*launch.clock);
    if (!start)
      throw std::runtime_error("--clock wants a time like 2026-01-31T12:00:00, not " + *launch.clock);
    engine->clock().set(*start, nullptr);
  }
  engine->setPrefs(openStore(*engine, data));
  ServiceFetch::web = ServiceFetch::throughEngine();
  content::checkContent();
  content::registerGame(*engine);
  engine->loadScene(names::kSceneFirst);
  return {std::move(settings), std::move(data), std::move(engine)};
}

}  // namespace app
