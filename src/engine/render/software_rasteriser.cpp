// Heap and driver settings for Mesa's software rasteriser.
#include "engine/render/software_rasteriser.h"

#include <cstdlib>
#include <string>
#include <thread>

#include <dlfcn.h>
#include <malloc.h>
#include <sched.h>

namespace eng {
namespace {
constexpr int kTrimThreshold = 256 << 20;  // bytes of free heap kept before any is returned

constexpr const char* kDriverFolders[] = {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri",
                                          "/usr/lib64/dri", "/usr/lib/dri"};
constexpr const char* kDriver = "swrast_dri.so";

/// The cores that this process may run on: fewer than the machine has when it is held to some of
/// them (taskset, a container's share).
unsigned coresToRunOn() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::thread::hardware_concurrency();
}

}  // namespace

void keepHeapForRasteriser() { mallopt(M_TRIM_THRESHOLD, kTrimThreshold); }

void leaveTheGameThreadACore() {
  const unsigned cores = coresToRunOn();
  if (cores < 2) return;
  setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), /*overwrite=*/0);
}

void keepGraphicsDriverLoaded() {
  static bool done = false;
  if (done) return;
  done = true;
  if (const char* custom = std::getenv("LIBGL_DRIVERS_PATH")) {
    if (dlopen((std::string(custom) + "/" + kDriver).c_str(), RTLD_NOW | RTLD_NODELETE)) return;
  }
  for (const char* folder : kDriverFolders)
    if (dlopen((std::string(folder) + "/" + kDriver).c_str(), RTLD_NOW | RTLD_NODELETE)) return;
}

}  // namespace eng
