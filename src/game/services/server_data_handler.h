// ServerDataHandler: loads the two remote configuration documents once a run, with packaged fall-backs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/scene/behaviour.h"
#include "game/services/remote_config.h"

class ServerDataHandler : public eng::Behaviour {
 public:
  static inline eng::Ref<ServerDataHandler> Instance;

  /// Absent until the load sets them; read-only afterwards.
  std::optional<::CommonData> CommonData;
  std::optional<::BaseData> BaseData;

  /// The loading routine, run once a run on the hub. Online each document comes from its
  /// address in the settings and falls back on its own to its packaged file; offline both come
  /// from the packaged files, CommonData first. When neither yields a document the record is a
  /// new one, so that its readers always have one. Every interstitial and rewarded-video entry
  /// then becomes MEDIATION, and `loaded` runs once.
  eng::Routine LoadServerData(bool online, std::function<void()> loaded);

  /// The running game's documents, once they are loaded; none before.
  static const ::CommonData* loadedCommonData();
  static const ::BaseData* loadedBaseData();

  /// One fetch that the load waits on; its answer holds it only weakly, so it dies with the wait.
  struct Fetching {
    bool done = false;
    eng::HttpReply reply;
    std::shared_ptr<eng::HttpRequest> request;
  };

 protected:
  void onCreate() override { Instance = this; }

 private:
  /// Keeps the document in `text` as CommonData or BaseData; returns why it was refused, or "".
  std::string accept(bool common, const std::string& text);
  /// A document's address in the settings, or its packaged file.
  std::string addressOf(bool common, bool packaged) const;
  /// Keeps what a fetch yielded; false, and logged, when it yielded no document.
  bool take(bool common, const eng::HttpReply& reply, bool lastChance);
  void finish();

  std::shared_ptr<Fetching> fetching_;
};
