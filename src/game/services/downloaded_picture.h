// Pictures fetched from the web for the house ad and the cross-promotion: checked before they
// replace the earlier file, and read back as textures.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class HttpRequest;
class Texture;
}  // namespace eng

/// What a fetched picture may cost.
struct PictureLimits {
  float timeout = 15;                       // s for the whole download
  std::size_t maxBytes = 4u * 1024 * 1024;  // a longer file fails the download
  int maxSide = 2048;                       // px; a wider or higher picture counts as none
};

/// The file `name` in the data folder; "" when the game stores nothing.
std::string dataFile(std::string_view name);

/// The picture in `path` as a texture for the interface; none, and logged, when the file is
/// missing, over the limits, or not a picture.
std::shared_ptr<eng::Texture> readPicture(const std::string& path, const PictureLimits& limits = {});

/// Fetches the picture at `url` (http or https) in the background into a file beside `path`;
/// only a whole download that decodes as a picture within the limits replaces `path`, so any
/// failure leaves the earlier file whole. `done` tells which, once, on the main thread through the
/// main-thread queue. Dropping the request cancels it, but an answer already queued still comes,
/// so `done` should hold its owner weakly.
[[nodiscard]] std::shared_ptr<eng::HttpRequest> downloadPicture(const std::string& url,
                                                                const std::string& path,
                                                                std::function<void(bool)> done,
                                                                const PictureLimits& limits = {});
