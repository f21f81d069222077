// The assets folder.
#include "content/assets_folder.h"

#include <cstdlib>

namespace content {

std::string assetPath(const std::string& relative) {
  const char* env = std::getenv("SCREE_ASSETS");
  const std::string root = env && *env ? env : SCREE_ASSETS;
  return root + "/" + relative;
}

}  // namespace content
