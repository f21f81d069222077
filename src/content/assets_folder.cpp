// The assets folder.
#include "content/assets_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace content {

namespace {

// Resolves packaged files against one root folder and reads them whole; the language table takes
// the same path but is kept for later callers.
constexpr const char* kServicesLanguageTable = "lang/MultiLanguageData.txt";

}  // namespace

std::string assetPath(const std::string& relative) {
  const char* env = std::getenv("SCREE_ASSETS");
  const std::string root = env && *env ? env : SCREE_ASSETS;
  return root + "/" + relative;
}

std::string readAssetText(const std::string& relative) {
  const std::string path = assetPath(relative);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("can't read " + path);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

const std::string& serviceLanguageTable() {
  // If the read throws, the static stays uninitialised and the next call tries again.
  static const std::string table = readAssetText(kServicesLanguageTable);
  return table;
}

}  // namespace content
