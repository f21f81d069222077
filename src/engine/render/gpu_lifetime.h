// The life of the one graphics context, so that meshes and textures, which may outlive it, know
// whether their GPU copies still exist.
#pragma once

#include <cstdint>

namespace eng::gpu {

/// Called by a context once it is current, and before it goes.
void contextOpened();
void contextClosing();
/// The live context's number, 0 while there is none. Each new context has a new number, so a GPU
/// copy made for an older one is known to be gone.
std::uint64_t generation();

}  // namespace eng::gpu
