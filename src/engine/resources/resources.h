// The asset cache: textures and models by their path below the assets folder, each read once.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/idle_assets.h"

namespace eng {

class Texture;
class Model;
struct TextureOptions;

/// A missing or broken asset is an engine fault that names its path: fatal in tests, logged in
/// play. At start-up, the try… forms give the reason as a line to print instead.
class Resources {
 public:
  /// The folder assets are read from: $SCREE_ASSETS when it is set, else the one built with.
  static std::filesystem::path defaultRoot();

  explicit Resources(std::filesystem::path root = defaultRoot());

  const std::filesystem::path& root() const { return root_; }
  /// Reads from another folder from now on; what was read stays cached by its path.
  void setRoot(std::filesystem::path root) { root_ = std::move(root); }

  /// A PNG, e.g. "textures/helmet_01.png"; the options of its first reading hold.
  std::shared_ptr<Texture> texture(std::string_view path);
  std::shared_ptr<Texture> texture(std::string_view path, const TextureOptions& options);
  /// A glTF model, e.g. "models/bike_01.glb".
  std::shared_ptr<Model> model(std::string_view path);
  std::shared_ptr<Texture> tryTexture(std::string_view path, std::string& error);
  std::shared_ptr<Texture> tryTexture(std::string_view path, const TextureOptions& options,
                                      std::string& error);
  std::shared_ptr<Model> tryModel(std::string_view path, std::string& error);
  /// Reads a model ahead of the scene that will take it, as the start-up's check does for the
  /// menu: it stays cached through the scene loads before, however many they are.
  std::shared_ptr<Model> tryModelAhead(std::string_view path, std::string& error);

  /// Forgets everything; what is in use stays alive with its users.
  void clear();
  /// Called once a scene is composed: forgets what only the cache has held through kIdleLoads
  /// scene loads in a row (idle_assets.h).
  void forgetUnused();

 private:
  std::filesystem::path root_;
  std::map<std::string, CachedAsset<Texture>, std::less<>> textures_;
  std::map<std::string, CachedAsset<Model>, std::less<>> models_;
};

/// The game's asset cache.
Resources& resources();

}  // namespace eng
