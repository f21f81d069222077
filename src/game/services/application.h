// What the services say about the application itself: its name, store id and version.
#pragma once

struct Application {
  /// The title of native dialogs and notifications.
  static constexpr const char* kProductName = "Scree Rider";
  /// The game's id in the store, in its links and in the install count.
  static constexpr const char* kBundleId = "com.pellam.screerider";
  /// This build's version text, which the remote configuration's version is compared with.
  static constexpr const char* kVersion = "1.0.0";
};
