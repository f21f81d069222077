// The asset cache.
#include "engine/resources/resources.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/resources/model.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Callers count on this not returning: they would otherwise go on to return a null asset.
[[noreturn]] void raise(const std::string& what) {
  if (World::exists()) World::current().raise(what);
  throw Fault(what);
}

/// Whether anything outside the model holds one of its meshes: what was made from it shares them,
/// and reading it again would copy them.
bool sharesMeshes(const Model& model) {
  // Each mesh's holders in all, and how many of them are the model's own parts and lighter versions.
  std::map<const Mesh*, std::pair<long, long>> holders;
  // The pointer is taken by reference, as a copy would itself raise the use count.
  const auto count = [&](const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return;
    // A new entry starts at zero and zero. The total is overwritten at each meeting, while the
    // model's own share counts up.
    auto& [all, own] = holders[mesh.get()];
    all = mesh.use_count();
    ++own;
  };
  for (const ModelMesh& mesh : model.meshes)
    for (const ModelMesh::Part& part : mesh.parts) {
      count(part.mesh);
      for (const MeshLod& lod : part.lods) count(lod.mesh);
    }
  // A mesh held by two parts and one lighter version has three holders, all the model's own. A
  // renderer made from it brings the total to four, and 4 > 3 marks it as shared.
  return std::ranges::any_of(holders,
                             [](const auto& entry) { return entry.second.first > entry.second.second; });
}

}  // namespace

std::filesystem::path Resources::defaultRoot() {
  // An empty variable counts as unset.
  if (const char* custom = std::getenv("SCREE_ASSETS"); custom && *custom) return custom;
  return SCREE_ASSETS;
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::shared_ptr<Texture> Resources::tryTexture(std::string_view path, std::string& error) {
  return tryTexture(path, TextureOptions{}, error);
}

// A cached path returns at once, leaving `options` and `error` unread and untouched. A failed
// reading is not cached, so the next call tries the file again.
std::shared_ptr<Texture> Resources::tryTexture(std::string_view path, const TextureOptions& options,
                                               std::string& error) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second.asset;
  const std::string file = (root_ / path).string();
  Image image = readPng(file, error);
  if (image.empty()) return nullptr;
  auto texture = std::make_shared<Texture>(std::move(image), options);
  texture->name = std::string(path);
  // The source keeps the full file path by value, so a later setRoot does not change where this
  // texture is read from again.
  texture->setSource([file] {
    std::string unread;
    return readPng(file, unread);
  });
  textures_.emplace(std::string(path), CachedAsset<Texture>{texture});
  return texture;
}

std::shared_ptr<Model> Resources::tryModel(std::string_view path, std::string& error) {
  if (auto it = models_.find(path); it != models_.end()) return it->second.asset;
  auto model = Model::load((root_ / path).string(), error);
  if (!model) return nullptr;
  models_.emplace(std::string(path), CachedAsset<Model>{model});
  return model;
}

// The mark is set even if the model was cached before. It is cleared when forgetUnused first finds
// the model in use, and idle loads count from then on.
std::shared_ptr<Model> Resources::tryModelAhead(std::string_view path, std::string& error) {
  auto model = tryModel(path, error);
  if (model) models_.find(path)->second.awaited = true;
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

void Resources::forgetUnused() {
  // The cache's own pointer is one holder, so a count above one means someone else has it.
  forgetIdleAssets(textures_, [](const auto& texture) { return texture.use_count() > 1; });
  // Objects built from a model hold its meshes rather than the model, so its own use count is not
  // enough to tell.
  forgetIdleAssets(models_, [](const auto& model) { return model.use_count() > 1 || sharesMeshes(*model); });
}

// Built at the first call, which is when the default root is read from the environment.
Resources& resources() {
  static Resources cache;
  return cache;
}

}  // namespace eng
