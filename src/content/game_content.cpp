// Registering the game with an engine, and the world's physical rules.
#include "content/game_content.h"

#include "content/bike/campaign_bike.h"
#include "content/controls/ride_controls.h"
#include "content/editor/editor_pieces.h"
#include "content/effects/effect_templates.h"
#include "content/levels/campaign_levels.h"
#include "content/pickups/pickup_templates.h"
#include "content/scenes/base_scene.h"
#include "content/scenes/in_game_new.h"
#include "content/scenes/level_editor.h"
#include "content/scenes/login.h"
#include "content/scenes/main_menu.h"
#include "content/scenes/sample_scene.h"
#include "content/track/piece_catalogue.h"
#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/resources/resources.h"
#include "game/level/bridge_manager.h"
#include "game/names/object_names.h"

namespace content {
namespace {

constexpr float kGravity = 14;  // units/s^2: 9.81 climbs walls, 20 fails a loop of radius 8
constexpr int kRagdollSubsteps = 4;
constexpr int kRagdollIterations = 20;

void physicsRules(eng::Engine& e) {
  auto& p2 = e.physics2d();
  p2.setGravity({0, -kGravity});
  p2.setLayerCollision(layers::kBike2D, layers::kBike2D, false);
  p2.setLayerCollision(layers::kUi, layers::kBike2D, false);

  auto& p3 = e.physics3d();
  p3.setGravity({0, -kGravity, 0});
  p3.setSubsteps(kRagdollSubsteps);
  p3.setSolverIterations(kRagdollIterations);
  p3.nameLayer(layers::kMotorcycle, "Motorcycle");
  p3.nameLayer(layers::kRagdoll, "Ragdoll");
  p3.nameLayer(layers::kUi, "UI");
  // The rider touches neither himself nor his bike; the controls touch nothing.
  p3.setLayerCollision(layers::kRagdoll, layers::kRagdoll, false);
  p3.setLayerCollision(layers::kRagdoll, layers::kMotorcycle, false);
  for (int l = 0; l < eng::Physics3D::kLayers; ++l) p3.setLayerCollision(layers::kUi, l, false);
}

}  // namespace

void checkContent() {
  try {
    for (size_t w = 0; w < campaignTracks().size(); ++w)
      for (size_t l = 0; l < campaignTracks()[w].size(); ++l)
        levelLayout(static_cast<int>(w + 1), static_cast<int>(l + 1));
  } catch (const TrackError& e) {
    throw std::runtime_error(e.what());
  }
  // The main menu's garage takes every bike, its riverside the rider and the canyon's props, and
  // the first ride the pickups: read ahead of them, each is read once.
  std::string error;
  for (const char* model :
       {"models/bike_01.glb", "models/rider.glb", "models/canyon_props.glb", "models/pickups.glb"})
    if (!eng::resources().tryModelAhead(model, error)) throw std::runtime_error(error);
  for (int n = 2; n <= kShopBikes; ++n)
    if (!eng::resources().tryModelAhead(bikeModel(n), error)) throw std::runtime_error(error);
}

void registerGame(eng::Engine& engine) {
  PluginManager::rewardedFinished = &BridgeManager_Pellam::MainThreadOnRewardedFinished;
  PluginManager::rewardedClosedEarly = &BridgeManager_Pellam::OnRewardVideoMiddleClosed;
  PluginManager::toastContent = &BridgeManager_Pellam::ToastContent;
  PluginManager::promoCredited = [](int coins) { BridgeManager_Pellam::AddCoins(coins, false); };
  PluginManager::showExitPage = &BridgeManager_Pellam::ShowExitPage;
  physicsRules(engine);
  registerCampaignBikes(engine);
  registerRideControls(engine);
  registerEffects(engine);
  registerPickups(engine);
  registerEditorPieces(engine);
  registerPieces(engine);
  registerCampaignLevels(engine);
  // The start-up's two scenes first, in their order: the hub's, then the house ad's.
  registerSampleScene(engine);
  registerBaseScene(engine);
  registerMainMenu(engine);
  registerInGameNew(engine);
  registerLevelEditor(engine);
  registerLogin(engine);
}

}  // namespace content
