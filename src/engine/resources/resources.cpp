// The asset cache.
#include "engine/resources/resources.h"

#include <cstdlib>

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

[[noreturn]] void raise(const std::string& what) {
  if (World::exists()) World::current().raise(what);
  throw Fault(what);
}

}  // namespace

std::filesystem::path Resources::defaultRoot() {
  if (const char* custom = std::getenv("SCREE_ASSETS"); custom && *custom) return custom;
  return SCREE_ASSETS;
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::shared_ptr<Texture> Resources::tryTexture(std::string_view path, std::string& error) {
  return tryTexture(path, TextureOptions{}, error);
}

std::shared_ptr<Texture> Resources::tryTexture(std::string_view path, const TextureOptions& options,
                                               std::string& error) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  Image image = readPng((root_ / path).string(), error);
  if (image.empty()) return nullptr;
  auto texture = std::make_shared<Texture>(std::move(image), options);
  texture->name = std::string(path);
  textures_.emplace(std::string(path), texture);
  return texture;
}

std::shared_ptr<Model> Resources::tryModel(std::string_view path, std::string& error) {
  if (auto it = models_.find(path); it != models_.end()) return it->second;
  auto model = Model::load((root_ / path).string(), error);
  if (!model) return nullptr;
  models_.emplace(std::string(path), model);
  return model;
}

std::shared_ptr<Texture> Resources::texture(std::string_view path) { return texture(path, TextureOptions{}); }

std::shared_ptr<Texture> Resources::texture(std::string_view path, const TextureOptions& options) {
  std::string error;
  auto texture = tryTexture(path, options, error);
  if (!texture) raise("texture " + error);
  return texture;
}

std::shared_ptr<Model> Resources::model(std::string_view path) {
  std::string error;
  auto model = tryModel(path, error);
  if (!model) raise("model " + error);
  return model;
}

void Resources::clear() {
  textures_.clear();
  models_.clear();
}

Resources& resources() {
  static Resources cache;
  return cache;
}

}  // namespace eng
