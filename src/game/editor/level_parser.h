// LevelParser: the store of user levels. It writes the editor's level text from the placed pieces,
// keeps it under a six-digit id with a few companion keys and three id lists, reads a stored text
// back, loads the editor on it and, once the editor is up, rebuilds its pieces.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/messages.h"
#include "game/editor/level_text.h"
#include "game/services/back_stack.h"

class LevelParser : public eng::Behaviour {
 public:
  // The keys of user levels. A level's text is stored under its id itself, its companions under
  // the id followed by these suffixes.
  static constexpr std::string_view kCreatedLevels = "createulevels";  // ids made here, oldest first
  static constexpr std::string_view kPlayedLevels = "ulevelss";        // ids rebuilt here
  static constexpr std::string_view kThemeSuffix = "skyboxnumber";
  static constexpr std::string_view kLengthSuffix = "lvldistance";
  static constexpr std::string_view kCreatorSuffix = "uname";
  static constexpr std::string_view kPublishedSuffix = "ispublished";

  static inline eng::Ref<LevelParser> mee;
  /// The id of the level being saved, and of the level last asked for.
  static inline std::string _FileName, levelpath;  // NOLINT(bugprone-reserved-identifier): its old name
  /// The pieces of the text read last, kept until the next read.
  static inline std::vector<LevelPiece> allnodes;

  /// The level text last written.
  std::string XmlizedString = "<main></main>";

  // The level server. Its address is a setting of the build; with none, as here, nothing is asked.
  static constexpr std::string_view kServer = "";
  static constexpr std::string_view mycurrentVerion = "21";  // the level format of this game
  eng::Ref<eng::Object> loadingscreen;                       // says that online levels are not available
  eng::Ref<eng::Object> UpdatePopup, updateBtn, CloseBtn;
  std::string versioncheckurl, countPlayedURL;
  std::vector<std::uint8_t> bytes;  // the text last readied for publishing
  bool UploadError = false, Uploaddone = false;

  void ShowLoading();
  void HideLoading();
  /// Asks the level server which level format it speaks; one other than ours shows the update
  /// pop-up and holds the start-up splash.
  void getCurrentVerion();
  /// The loading screen's close button and the back key while it shows.
  void backClose() { HideLoading(); }

  static inline const eng::Messages<LevelParser> messages{
      {"getCurrentVerion", &LevelParser::getCurrentVerion}, {"backClose", &LevelParser::backClose}};

  /// Saves the editor's level: with `local` 1 in the store, else by publishing, which this game
  /// has no server for. Outside the editor it only logs.
  void saveToServer(int local);
  void localSaveFun();
  /// The level text of the pieces placed now.
  std::string getallobj_str() const;
  /// A new id, never one in use; "" when every id is.
  std::string randomIDGenerator() const;
  /// Reads the stored level `id` (with `local` 1) and opens it. A text that doesn't read whole is
  /// refused before anything is destroyed: the player is told, and the stored text stays.
  void getLevelDataAt(const std::string& id, int local);
  /// Rebuilds the pieces of the level read last into the scene that has just started. An editor
  /// that starts on a stored level with no text read for it reads that level's text first.
  static void loadMyObjectsAfterSceneLoad();

  /// Saves the level being edited unless that could lose it: not before its pieces have been
  /// rebuilt in this editor, and not a new level with no piece placed. For a test ride's start,
  /// leaving the editor and the application pausing or quitting.
  void saveWhatIsEdited();

  /// The text that a level's code is shared with. With no server to play the level on, a share
  /// goes no further than this.
  static std::string shareText(const std::string& code);
  /// The record of a share of a level's code, which goes no further either.
  static std::map<std::string, std::string> shareMyLevelCode(const std::string& levelcodee);

  /// The ids of a '_'-joined list; a text of two characters or fewer is none.
  static std::vector<std::string> storedIds(std::string_view listKey);

 protected:
  void onStart() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  void sceneChanged();
  void pausedInEditor();
  void publishAsked();
  void publish();
  void loadByCode(const std::string& id);
  void versionAnswered(const eng::HttpReply& reply);
  std::shared_ptr<eng::HttpRequest> versionRequest_;
  /// The back key closes the loading screen while it shows.
  BackEntry loadingEntry_;
  static void appendId(std::string_view listKey, const std::string& id);
  static bool listHas(std::string_view listKey, const std::string& id);
  /// Whether the editor's pieces stand for the level `prevCreated::overwriteLevelName`.
  static bool editedLevelIsBuilt();
  /// The stored level that the editor's pieces stand for; none once another scene loads.
  static inline std::optional<std::string> builtLevel_;
};
