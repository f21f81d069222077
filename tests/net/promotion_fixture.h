// What the house-ad and cross-promotion tests share: the game's scenes and services on a scratch
// data folder, a device that records the links it is asked to open, pictures to serve, and frames
// run in real time while the loopback server answers.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "content/scenes/kept_services.h"
#include "device/devices.h"
#include "device/local_companion.h"
#include "engine/frame/engine.h"
#include "engine/net/http.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "game/services/game_constants.h"
#include "game/services/game_data_handler.h"
#include "game/services/house_ad.h"
#include "game/services/plugin_manager.h"
#include "game/services/server_data_handler.h"
#include "game/services/service_settings.h"
#include "tests/net/loopback_server.h"
#include "tests/store/scratch_folder.h"

namespace promotest {

inline constexpr const char* kNextScene = "AfterTheAd";
inline constexpr const char* kStorePage = "https://store.example/app/";
inline constexpr float kPatience = 8;  // s of real time before a test stops waiting

/// A small PNG of one colour, as a server would send it.
inline std::string pictureBytes(const storetest::ScratchFolder& folder, eng::vec4 colour, int side = 8) {
  const std::string path = folder.file("made.png");
  std::string error;
  EXPECT_TRUE(eng::writePng(path, eng::Image::solid({side, side}, colour), error)) << error;
  const auto bytes = storetest::readBytes(path);
  std::filesystem::remove(path);
  return {bytes.begin(), bytes.end()};
}

/// A PNG's first bytes that claim a picture of `side` by `side` px: a decoder that trusted them
/// would ask for gigabytes.
inline std::string hugePictureHeader(std::uint32_t side) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  const auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  png += be32(13) + "IHDR" + be32(side) + be32(side) + std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
  return png + std::string(64, '\0');
}

inline std::string fileText(const std::filesystem::path& path) {
  const auto bytes = storetest::readBytes(path);
  return {bytes.begin(), bytes.end()};
}

struct PromotionFixture : testing::Test {
  storetest::ScratchFolder folder;
  eng::Engine engine{{.faultsAreFatal = true}};
  nettest::LoopbackServer server;
  ServiceSettings settingsBefore = ServiceSettings::active;
  std::string dataFolderBefore = GameConstants_Pellam::LocalDataFolder;
  std::string statePathBefore = GameConstants_Pellam::LocalGameDataPath;
  std::shared_ptr<std::vector<std::string>> opened = std::make_shared<std::vector<std::string>>();

  PromotionFixture() {
    GameConstants_Pellam::LocalDataFolder = folder.path().string();
    GameConstants_Pellam::LocalGameDataPath = folder.file(GameConstants_Pellam::kGameDataFileName);
    ServiceSettings::active.NextScene = kNextScene;
    ServiceSettings::active.isPotraitGame = false;
    MenuAdHandler_Pellam::isAdLoaded = false;
    content::registerGame(engine);
    engine.registerScene(kNextScene, [](eng::Engine& e) { content::composeKeptServices(e); });
    content::composeKeptServices(engine);
    recordLinks({});
    // The hub's own start-up runs to its end on the packaged configuration; from then on the
    // house-ad step leads to "BaseScene", as in the game.
    EXPECT_TRUE(
        frameUntil([] { return ServerDataHandler::Instance && ServerDataHandler::Instance->BaseData; }));
    frames(5);
    hub().leadsToBaseScene = true;
  }
  ~PromotionFixture() override {
    ServiceSettings::active = settingsBefore;
    GameConstants_Pellam::LocalDataFolder = dataFolderBefore;
    GameConstants_Pellam::LocalGameDataPath = statePathBefore;
    MenuAdHandler_Pellam::isAdLoaded = false;
  }

  /// The device: these games count as installed, and a link opened is only noted.
  void recordLinks(std::vector<std::string> installed) {
    device::Devices::Instance->companion = std::make_unique<device::LocalCompanion>(
        device::LocalCompanionSetup{.storePage = kStorePage,
                                    .opener =
                                        [opened = opened](const std::string& link) {
                                          opened->push_back(link);
                                          return true;
                                        },
                                    .installedApps = std::move(installed)});
  }

  CommonData& common() { return *ServerDataHandler::Instance->CommonData; }
  BaseData& base() { return *ServerDataHandler::Instance->BaseData; }
  PluginManager& hub() { return *PluginManager::Instance; }
  PellamAdHandler_Pellam& downloader() { return *PellamAdHandler_Pellam::Instance; }
  ::GameData& state() { return *GameDataHandler::Instance->GameData; }

  /// Runs frames, waiting for the server between them, until `done` or the patience runs out.
  template <class Done>
  bool frameUntil(Done done, float limit = kPatience) {
    const auto began = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count() > limit)
        return false;
      engine.frame();
      if (engine.http().inFlight() > 0) engine.http().awaitAnswer(0.02f);
    }
    return true;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }

  bool shows(const char* path) {
    eng::Object* o = engine.find(path);
    return o && o->activeInHierarchy();
  }
  void click(const char* path) {
    eng::Object* o = engine.find(path);
    ASSERT_TRUE(o && o->activeInHierarchy()) << path;
    o->get<eng::ui::Button>()->click();
    engine.frame();
  }
};

}  // namespace promotest
