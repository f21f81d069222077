// Where the packaged assets are: the build's assets folder, or SCREE_ASSETS in the environment.
#pragma once

#include <string>

namespace content {

std::string assetPath(const std::string& relative);

}  // namespace content
