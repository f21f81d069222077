// Drawing: the cameras of the scene, their meshes, sprites and particles, on OpenGL ES 3.
#pragma once

#include <memory>
#include <string>

#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/immediate_layer.h"

namespace eng {

class World;

/// Counts of the last drawn frame.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  float drawMs = 0;  // wall time of the last draw, the GPU's work included
};

/// Edge smoothing (FXAA as a last pass). Auto keeps it on while frames keep within the budget.
enum class Smoothing { Off, On, Auto };

struct RendererSettings {
  Smoothing smoothing = Smoothing::Auto;
  /// The time a frame's drawing may take before Auto gives up smoothing: a 60 Hz frame less what
  /// the game's own work needs.
  float drawBudgetMs = 14;
};

/// Draws every active camera in ascending depth onto the logical screen, scaled and letterboxed to
/// its context's target, then the immediate layer over them.
class Renderer {
 public:
  explicit Renderer(std::shared_ptr<GraphicsContext> context, RendererSettings settings = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws the frame of every active camera, in ascending depth.
  void draw(World& engine);
  DrawStats stats() const;
  /// The last drawn frame, as the player saw it (the letterboxed logical screen at target
  /// resolution). In a window, read it before the context presents the frame.
  Image capture();
  /// Writes the last drawn frame to a PNG; false with a reason logged when it cannot.
  bool screenshot(const std::string& path);

  /// Quads in logical pixels, drawn over the cameras this frame and then forgotten.
  ImmediateLayer& immediate();

  void setSmoothing(Smoothing smoothing);
  Smoothing smoothing() const;
  /// Whether the last frame was smoothed (Auto decides frame by frame).
  bool smoothed() const;

  GraphicsContext& context();
  Letterbox letterbox() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
