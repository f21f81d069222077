// Where the packaged assets are (the build's assets folder, or SCREE_ASSETS in the environment),
// and the packaged texts that more than one scene reads.
#pragma once

#include <string>

namespace content {

std::string assetPath(const std::string& relative);
/// A packaged file's whole text; throws std::runtime_error naming a file that can't be read.
std::string readAssetText(const std::string& relative);
/// The services' language table, read once.
const std::string& serviceLanguageTable();

}  // namespace content
