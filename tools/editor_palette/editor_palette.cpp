// Draws the level editor's palette: one picture of each piece, made from its template with the
// game's renderer, as the inventory shows it; or views of a line of pieces ridden in a world.
//   editor_palette OUT_DIR                      the 22 pictures, OUT_DIR/<picture name>.png
//   editor_palette --ride WORLD OUT_PREFIX [EVERY [PIECE...]]
//                                               a line of pieces (a long mixed one unless given) in
//                                               world 1..5, ridden with the throttle held; a view
//                                               every EVERY s (1.5), OUT_PREFIX-N.png
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/editor/editor_pieces.h"
#include "content/game_content.h"
#include "content/track/track_file.h"
#include "content/track/track_layout.h"
#include "content/worlds/world_kit.h"
#include "engine/frame/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/ride/follow_camera.h"

namespace {

using eng::Object;
using eng::vec3;

constexpr glm::ivec2 kPictureSize{320, 180};  // px, the logical screen's shape
constexpr float kPictureView = 28;            // degrees of the picture camera's field of view
// The picture's background: the panels' secondary colour, on which the inventory lays them.
constexpr eng::vec4 kPanel{0x3A / 255.0f, 0x46 / 255.0f, 0x73 / 255.0f, 1};

std::unique_ptr<eng::Engine> engineDrawingAt(glm::ivec2 size) {
  auto engine = std::make_unique<eng::Engine>();
  auto context = eng::openHeadless(size);
  if (!context) throw std::runtime_error("no drawing: " + context.error);
  engine->setRenderer(
      std::make_unique<eng::Renderer>(std::shared_ptr<eng::GraphicsContext>(std::move(context.value))));
  engine->drawEnabled = false;
  content::registerGame(*engine);
  return engine;
}

eng::Bounds drawnBounds(Object& o) {
  eng::Bounds b = eng::Bounds::none();
  if (auto* r = o.get<eng::MeshRenderer>(); r && o.activeInHierarchy()) {
    const eng::Bounds w = r->worldBounds();
    b.include(w.min), b.include(w.max);
  }
  for (const auto& child : o.children()) {
    const eng::Bounds c = drawnBounds(*child);
    if (!c.empty()) b.include(c.min), b.include(c.max);
  }
  return b;
}

/// Each piece alone, framed from the front and a little above, in the first world's light.
void pictures(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  auto engine = engineDrawingAt(kPictureSize);
  // Neutral light from over the viewer's shoulder, and no fog: the piece's own colours, in any theme.
  auto& light = engine->create("Light").add<eng::Environment>();
  light.sunDirection = {-0.35f, 0.8f, -0.5f};
  light.sunColour = {0.42f, 0.41f, 0.39f};
  light.ambientSky = {0.78f, 0.8f, 0.86f};
  light.ambientGround = {0.5f, 0.5f, 0.56f};
  light.fogStart = light.fogEnd = 1e6f;
  light.heightFogDensity = 0;
  Object& cameraObject = engine->create("Camera");
  auto& camera = cameraObject.add<eng::Camera>();
  camera.fieldOfView = kPictureView;
  camera.clear = eng::Camera::Clear::Colour;
  camera.clearColour = kPanel;
  for (const content::EditorPiece& piece : content::kEditorPieces) {
    Object& o = engine->instantiate(content::editorTemplate(piece.name));
    engine->frame();
    const eng::Bounds b = drawnBounds(o);
    const vec3 centre = b.centre(), half = b.extents();
    const float aspect = static_cast<float>(kPictureSize.x) / static_cast<float>(kPictureSize.y);
    const float fit = std::max(half.y, half.x / aspect) * 1.15f;
    const float distance = fit / std::tan(glm::radians(kPictureView / 2)) + half.z;
    cameraObject.setPosition(centre + vec3(0, distance * 0.3f, -distance), eng::Move::Jump);
    cameraObject.lookAt(centre);
    engine->draw();
    const std::string file = (folder / (content::editorPicture(piece.name) + ".png")).string();
    if (!engine->renderer()->screenshot(file)) throw std::runtime_error(file + " could not be written");
    engine->destroy(o);
    engine->frame();
  }
  std::printf("%zu pictures in %s\n", content::kEditorPieces.size(), folder.string().c_str());
}

/// A line of pieces with the world's sky and scenery around it, ridden by the campaign bike.
void ride(int world, const std::string& prefix, float every, std::vector<std::string> line) {
  auto engine = engineDrawingAt({1280, 720});
  if (line.empty())
    line = {"Long2",      "Up1",   "Long1",  "Ramp2", "Long2",          "Pipe1", "Long1",        "SavePoint",
            "Container1", "Long1", "Chain1", "Long1", "BalancingTrack", "Long1", "FallingTrack", "Long2",
            "Up4",        "Long2", "Ramp10", "Long3", "train bogi",     "Long3"};
  eng::vec2 end{0};
  Object& track = engine->create("Track");
  for (const std::string& name : line) {
    Object& o = engine->instantiate(content::editorTemplate(name), &track);
    o.setPosition({end.x, end.y, 0}, eng::Move::Jump);
    for (const auto& p : content::kEditorPieces)
      if (p.name == name) end += p.end;
  }
  // The world's sky and scenery stand around a stretch of its ground as long as the line.
  const std::string text = "world " + std::string(content::kWorldNames[static_cast<size_t>(world - 1)]) +
                           "\nground " + std::to_string(static_cast<int>(end.x) + 40) + "\nfinish\n";
  const content::TrackLayout layout = content::layOut(content::parseTrack(text, "line.track"));
  content::composeWorldSky(track, world, layout);
  content::composeWorldBackground(track, layout, world);

  Object& cameraObject = engine->create("Main Camera");
  cameraObject.tag = "MainCamera";
  auto& camera = cameraObject.add<eng::Camera>();
  camera.fieldOfView = content::kRideFieldOfView;
  camera.cullingMask = ~(1u << 5);
  auto& follow = cameraObject.add<SmoothFollowCs>();
  follow.distance = content::kRideCameraDistance;
  follow.height = 3;
  Object& holder = engine->create("BikeParent");
  Object& bike = engine->instantiate("CampaignBike1", &holder);
  bike.setPosition({3, 0.4f, 0}, eng::Move::Jump);
  for (int i = 0; i < 30; ++i) engine->frame();
  engine->input().keyDown(eng::Key::Up);
  const int shots = static_cast<int>(36 / every);
  for (int shot = 1; shot <= shots; ++shot) {
    for (int i = 0; i < static_cast<int>(every * 60); ++i) engine->frame();
    engine->draw();
    const std::string file = prefix + "-" + std::to_string(shot) + ".png";
    if (!engine->renderer()->screenshot(file)) throw std::runtime_error(file + " could not be written");
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 2) {
      pictures(argv[1]);
    } else if (argc >= 4 && std::string(argv[1]) == "--ride") {
      const float every = argc > 4 ? std::stof(argv[4]) : 1.5f;
      ride(std::clamp(std::stoi(argv[2]), 1, content::kWorldCount), argv[3], std::max(every, 0.1f),
           std::vector<std::string>(argv + std::min(argc, 5), argv + argc));
    } else {
      std::fprintf(stderr, "usage: editor_palette OUT_DIR | editor_palette --ride WORLD OUT_PREFIX\n");
      return 2;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "editor_palette: %s\n", e.what());
    return 1;
  }
  return 0;
}
