// Drawing: the cameras of the scene, their meshes, sprites and particles, on OpenGL ES 3.
#pragma once

#include <memory>
#include <string>

namespace eng {

class Engine;

/// Counts of the last drawn frame.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  /// Draws the frame of every active camera, in ascending depth.
  virtual void draw(Engine& engine) = 0;
  virtual DrawStats stats() const = 0;
  /// Writes the last drawn frame to a PNG; false with a reason logged when it cannot.
  virtual bool screenshot(const std::string& path) = 0;
};

}  // namespace eng
