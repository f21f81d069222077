// Composing "SampleScene".
#include "content/scenes/sample_scene.h"

#include "content/scenes/kept_services.h"
#include "content/ui/theme.h"
#include "engine/frame/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus/loading_screens.h"
#include "game/names/scene_names.h"
#include "game/services/plugin_manager.h"

namespace content {
namespace {

using namespace ui;

void compose(eng::Engine& e) {
  composeKeptServices(e);
  PluginManager::hub().leadsToBaseScene = true;
  auto& cam = e.create("Main Camera").add<eng::Camera>();
  cam.clear = eng::Camera::Clear::Colour;
  cam.clearColour = colour::kInk;
  // Where the menu has it, so that the title stays put as the start-up hands over.
  eng::Object& title = canvas(e, "Title", 0);
  label(title, "GameTitle", "gametitle", {.at = {0, 40}, .size = {900, 120}}, TextKind::Title, 104,
        colour::kAction);
  // A server that is slow to answer keeps the start-up here for up to ten seconds.
  auto& turning =
      picture(title, "Spinner", "icon_replay", {.at = {0, -250}, .size = {44, 44}}, colour::kMuted);
  auto& spinner = turning.object().add<DravoLoading>();
  spinner.loadingTxt = &label(title, "Loading", "", {.at = {0, -300}, .size = {400, 40}}, TextKind::Caption,
                              24, colour::kMuted);
}

}  // namespace

void registerSampleScene(eng::Engine& engine) {
  engine.registerScene(std::string(names::kSceneFirst), compose);
}

}  // namespace content
