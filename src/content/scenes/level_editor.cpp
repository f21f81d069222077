// Composing the editor's scenes. The order of composition is the order of their starts: the HUD
// starts before the view, whose start holds the HUD paused through its opening move, and the
// tutorial is made before the view, which looks for it as it is made.
#include "content/scenes/level_editor.h"

#include <algorithm>

#include "content/bike/campaign_bike.h"
#include "content/editor/editor_hud.h"
#include "content/editor/editor_tutorial_pages.h"
#include "content/editor/editor_world.h"
#include "content/effects/effect_templates.h"
#include "content/scenes/in_game_new.h"
#include "content/scenes/kept_services.h"
#include "content/scenes/level_sound.h"
#include "content/ui/canvas_orders.h"
#include "content/ui/theme.h"
#include "content/worlds/world_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/classic/classic_menu.h"
#include "game/editor/editor_camera.h"
#include "game/editor/editor_sound.h"
#include "game/editor/editor_tutorial.h"
#include "game/editor/main_camera.h"
#include "game/editor/main_view.h"
#include "game/level/bike_upgrade.h"
#include "game/level/game_controller.h"
#include "game/level/game_effects.h"
#include "game/level/scene_3d_hud.h"
#include "game/names/scene_names.h"

namespace content {
namespace {

using eng::Object;

constexpr float kFieldOfView = 60;  // degrees: the editor's zoom works between 50 and 70
// The opening move flies in from high and far back over the start, to the edit view.
constexpr eng::vec3 kOpeningFrom{-10, 24, -48};
constexpr float kEditPitch = MainView::kEditPitch;
constexpr float kViewVolume = 0.5f;
constexpr float kEditorSoundVolume = 0.6f;

/// The editor's own sounds by the numbers its parts send: 1 a piece deleted, 2 one moved, 3 one
/// turned, 4 one made.
void editorSounds(eng::Engine& e) {
  Object& o = e.create("Soundmanager");
  o.add<eng::AudioSource>(eng::AudioSettings{.volume = kEditorSoundVolume});
  o.add<Leveleditorsound>().Sounds = {nullptr, soundClip("piece_delete"), soundClip("piece_move"),
                                      soundClip("piece_turn"), soundClip("piece_create")};
}

/// The editor camera: the view with its two modes, its pan, pinch and zoom, and the follow
/// camera that takes over for a test ride.
MainView& camera(eng::Engine& e) {
  Object& o = e.create("Camera");
  eng::Camera& cam = composeRideCamera(o, kFieldOfView);
  o.setPosition(kOpeningFrom, eng::Move::Jump);
  o.setRotation(eng::euler(kEditPitch, 0, 0), eng::Move::Jump);
  o.add<MainCamera>();
  o.add<RTCameraController>();
  o.add<PinchZoom>()._camera = &cam;
  o.add<eng::AudioSource>(eng::AudioSettings{.volume = kViewVolume});
  auto& view = o.add<MainView>();
  view.camref = &cam;
  view.isloaded = true;
  view.originalBikeRef = campaignBikeTemplate(std::clamp(BikeUpgrade::current_bike, 1, kShopBikes));
  view.playareaSound = {nullptr, soundClip("ride_go")};
  view.deleteStyl = ui::pictureTexture("editor_delete");
  return view;
}

void compose(eng::Engine& e, bool tutorial) {
  composeKeptServices(e);
  const EditorWorld world = composeEditorWorld(e, tutorial);
  if (tutorial) composeTutorialTarget(e);

  Object& hudObject = ui::canvas(e, "Leveltarget", canvas_order::kHud);
  auto& hud = hudObject.add<Editortarget>();
  Tutorialhelp* help = tutorial ? &composeTutorial(e) : nullptr;

  // A test ride's finish: the tutorial's only tells the tutorial, the editor's opens its page.
  GameController* outcome = nullptr;
  if (!tutorial) {
    outcome = &e.create("GameController").add<GameController>();
    e.create("GameEffects").add<GameEffectsControler>().particleSystems = {kLevelCompleteEffect};
  }
  composeLevelSound(e.create("SoundManager"),
                    kThemeWorlds[static_cast<size_t>(std::clamp(Menu::skyboxnumber, 0, 3))]);
  editorSounds(e);

  MainView& view = camera(e);
  composeGizmo(e, *view.camref);
  const EditorHud parts = composeEditorHud(e, view, hud, world, outcome);
  if (help) lockTutorialButtons(*help, parts);
}

}  // namespace

void registerLevelEditor(eng::Engine& engine) {
  registerEditorHud(engine);
  engine.registerScene(std::string(names::kSceneEditor), [](eng::Engine& e) { compose(e, false); });
  engine.registerScene(std::string(names::kSceneTutorial), [](eng::Engine& e) { compose(e, true); });
}

}  // namespace content
