// The cross-promotion's downloads: for each of the maker's promoted games a banner and an icon in
// the data folder, and the record of the set in the service state once all of them are there.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "game/services/downloaded_picture.h"

namespace eng {
class HttpRequest;
}

/// The files of the promoted game at position `fileIndex` of the set.
std::string bannerFileName(int fileIndex);  // "AD0.jpg"
std::string iconFileName(int fileIndex);    // "AD0_I.png"

/// Where a promoted game's pictures are fetched from: the folder's address, then the last part
/// of its store id (percent-encoded), then the kind's ending. The address keeps its scheme.
struct PromotionLinks {
  std::string banner, icon;
};
PromotionLinks promotionLinks(std::string_view folderLocation, std::string_view storeId, bool portrait);

class CrossPromotionRun;

/// One promoted game's downloads: its banner, then, when that has arrived, its icon.
class DownloadMiniGamesTask : public std::enable_shared_from_this<DownloadMiniGamesTask> {
 public:
  DownloadMiniGamesTask(std::string link, std::string icon, std::string pkg, int fileIndex);

  /// Starts the banner's download; without a network nothing happens.
  void start(std::weak_ptr<CrossPromotionRun> run, const PictureLimits& limits);
  void OnMiniAdDownLoadCompleted(bool ok);
  void OnMiniAdIconDownLoadCompleted(bool ok);

  const std::string link, icon, pkg;
  const int fileIndex;

 private:
  std::weak_ptr<CrossPromotionRun> run_;
  PictureLimits limits_;
  std::shared_ptr<eng::HttpRequest> request_;
};

/// One run of the downloads: what it will record, its tasks, and how many icons have arrived.
/// Dropping it cancels its downloads.
class CrossPromotionRun {
 public:
  CrossPromotionRun(std::vector<std::string> set, int version) : set_(std::move(set)), version_(version) {}

  void add(std::shared_ptr<DownloadMiniGamesTask> task) { tasks_.push_back(std::move(task)); }
  /// One game's icon has arrived; with the last, the set goes into the service state.
  void iconArrived();

  int count() const { return count_; }
  /// Whether every game's pictures arrived and the set was recorded.
  bool recorded() const { return recorded_; }

 private:
  std::vector<std::string> set_;
  int version_;
  std::vector<std::shared_ptr<DownloadMiniGamesTask>> tasks_;
  int count_ = 0;
  bool recorded_ = false;
};
