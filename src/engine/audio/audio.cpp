// The silent mixer.
#include "engine/audio/audio.h"

namespace eng {

std::unique_ptr<Audio> Audio::silent() { return std::make_unique<Audio>(); }

}  // namespace eng
