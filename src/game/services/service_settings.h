// The services' settings, filled by the application from the settings file before the first scene.
#pragma once

#include <string>

#include "game/names/scene_names.h"

/// Each field is a setting of the same name. Every address points at a packaged file by default
/// ("asset:" and a path below the assets folder), so the game counts as online and nothing leaves
/// the machine; an http or https address is fetched from the web.
struct ServiceSettings {
  std::string CommonDataURL = "asset:config/CommonData.json";
  std::string BaseDataURL = "asset:config/BaseData.json";
  // The packaged fall-back documents: config/NAME.json below the assets folder.
  std::string CommomDataFileName = "CommonData";
  std::string BaseDataFileName = "BaseData";
  std::string NextScene{names::kSceneMainMenu};    // opened when the start-up ends
  std::string TrackServer = "asset:config/track";  // base address of the install-count service
  /// The site whose answer means the game is online.
  std::string InternetCheckURL = "asset:config/online.txt";
  /// Base address of the time service; empty: the device's clock.
  std::string TimeServer;
  /// The store's web page of a game, to which its id is appended; empty: store links only say so.
  std::string StoreWebPage;
  bool isPotraitGame = false;
  std::string IntertistialID, RewardedVideoID, bannerID;  // ad unit ids
  std::string AccessToken;                                // a secret: never written to the log
  std::string AttributionKey;                             // a secret: never written to the log
  // The friends page's lists: the player's friends, and the app requests they sent.
  std::string FriendsURL = "asset:config/Friends.json";
  std::string AppRequestsURL = "asset:config/AppRequests.json";
  // The login page's agreements, opened in the system's browser; none: a toast says so.
  std::string PrivacyPolicyURL, UserAgreementURL;

  /// The settings of the running game.
  static ServiceSettings active;
};

inline ServiceSettings ServiceSettings::active;
