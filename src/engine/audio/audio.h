// Sound: the mixer behind audio sources, or silence where the machine has no sound device.
#pragma once

#include <memory>

namespace eng {

class Engine;

class Audio {
 public:
  virtual ~Audio() = default;
  /// A mixer that plays nothing: the game plays on in silence.
  static std::unique_ptr<Audio> silent();
  /// Once a frame: sources follow their objects, finished one-shots are released.
  virtual void update(Engine&) {}
};

}  // namespace eng
