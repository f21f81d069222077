// The store of user levels: saving the editor's level, reading one back, rebuilding its pieces.
#include "game/editor/level_parser.h"

#include <algorithm>
#include <charconv>

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "engine/scene/object.h"
#include "engine/store/preferences.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "game/classic/classic_menu.h"
#include "game/editor/inventory_list.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_controller.h"
#include "game/editor/user_level_items.h"
#include "game/level/level_complete_page.h"
#include "game/level/scene_3d_hud.h"
#include "game/localisation/language_setup.h"
#include "game/menus/loading.h"
#include "game/menus/loading_screens.h"
#include "game/names/object_names.h"
#include "game/names/scene_names.h"
#include "game/progress/player_pref_manager.h"
#include "game/services/plugin_manager.h"

namespace {

constexpr std::string_view kEndpoint = "Endpoint";
constexpr size_t kShortestList = 2;  // a list text this short holds no id
// Where a shared code would point: the game's page, which the build sets; empty, nothing is shown.
constexpr const char* kSharePage = "";
constexpr const char* kSharePicture = "";

eng::Preferences& store() { return eng::engine().prefs(); }

std::string key(const std::string& id, std::string_view suffix) { return id + std::string(suffix); }

bool inEditor() { return eng::engine().sceneName() == names::kSceneEditor; }

/// The stored level `id`, read whole, or nothing; a text that doesn't read is logged.
std::optional<LevelDescription> storedLevel(const std::string& id) {
  LevelTextRead read = readLevelText(store().getString(id), InventoryList::objectNames);
  if (!read.level) spdlog::warn("the stored level {} can't be read: {}", id, read.problem);
  return std::move(read.level);
}

void tellUnreadable() { PluginManager::ShowToast(languageSetup::text("levelunreadable")); }

void takeLevel(const LevelDescription& level) {
  Menu::skyboxnumber = level.theme;
  Menu::lvldistance = level.length;
  LevelParser::allnodes = level.pieces;
}

}  // namespace

void LevelParser::onStart() {
  eng::engine().keepAcrossLoads(object().root());
  HideLoading();
  mee = this;
  builtLevel_.reset();
  for (std::string_view list : {kCreatedLevels, kPlayedLevels})
    if (!store().hasKey(list)) store().setString(list, "");
  // A new scene holds none of the pieces that the editor had built.
  eng::engine().sceneLoaded.subscribe(*this, &LevelParser::sceneChanged);
  // Leaving the editor keeps what was made in it, and so does its pause page.
  eng::engine().sceneUnloaded.subscribe(*this, &LevelParser::saveWhatIsEdited);
  Editortarget::gamePaused.subscribe(*this, &LevelParser::pausedInEditor);
  LevelComplte_Tarnwick::publishAsked.subscribe(*this, &LevelParser::publishAsked);
  if (!kServer.empty()) {
    versioncheckurl = std::string(kServer) + "/levels/currentversion.php";
    countPlayedURL = std::string(kServer) + "/levels/totalplayed.php?levelname=";
  }
  getCurrentVerion();
}

void LevelParser::ShowLoading() {
  eng::Object* screen = loadingscreen.get();
  if (!screen) return;
  screen->setActive(true);
  loadingEntry_.open([this] { backClose(); });
}

void LevelParser::HideLoading() {
  loadingEntry_.close();
  if (eng::Object* screen = loadingscreen.get()) screen->setActive(false);
}

void LevelParser::getCurrentVerion() {
  if (versioncheckurl.empty()) return;
  versionRequest_ =
      eng::engine().http().get(versioncheckurl, [this](const eng::HttpReply& r) { versionAnswered(r); });
}

void LevelParser::versionAnswered(const eng::HttpReply& reply) {
  if (!reply.ok) return;
  int theirs = 0;
  const std::string text = reply.text();
  const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), theirs);
  if (error != std::errc{} || at != text.data() + text.size()) return;  // not a version: no effect
  if (std::to_string(theirs) == mycurrentVerion) return;
  Premenu::runWithOutStop = false;
  const std::pair<eng::Ref<eng::Object>*, float> shown[] = {
      {&UpdatePopup, 0.62f}, {&updateBtn, 0.66f}, {&CloseBtn, 0.8f}};
  for (const auto& [o, y] : shown)
    if (eng::Object* texture = o->get())
      eng::tween::moveTo(*texture, {.y = y, .time = 0.5f, .ease = eng::Ease::InExpo});
}

void LevelParser::pausedInEditor() {
  if (inEditor()) saveToServer(1);
}

void LevelParser::onDestroy() {
  eng::engine().sceneLoaded.unsubscribe(*this, &LevelParser::sceneChanged);
  eng::engine().sceneUnloaded.unsubscribe(*this, &LevelParser::saveWhatIsEdited);
  Editortarget::gamePaused.unsubscribe(*this, &LevelParser::pausedInEditor);
  LevelComplte_Tarnwick::publishAsked.unsubscribe(*this, &LevelParser::publishAsked);
}

void LevelParser::publishAsked() { saveToServer(0); }

void LevelParser::onApplicationPause(bool paused) {
  if (paused) saveWhatIsEdited();
}

void LevelParser::onApplicationQuit() { saveWhatIsEdited(); }

void LevelParser::sceneChanged() {
  builtLevel_.reset();
  // Back at the main menu, the next level made in the editor is a new one.
  if (eng::engine().sceneName() == names::kSceneMainMenu) {
    prevCreated::lvledit = false;
    MainView::nowinTestMode = false;
  }
}

std::string LevelParser::shareText(const std::string& code) {
  return "I have created my own level, play now. Level code: " + code;
}

std::map<std::string, std::string> LevelParser::shareMyLevelCode(const std::string& levelcodee) {
  return {{"link", kSharePage},
          {"name", "My Level code: " + levelcodee},
          {"picture", kSharePicture},
          {"caption", "Scree Rider: build a track, then ride it"},
          {"description", "Ramps, loops and chain bridges, laid out by hand. Can you ride mine?"}};
}

std::vector<std::string> LevelParser::storedIds(std::string_view listKey) {
  const std::string text = store().getString(listKey);
  std::vector<std::string> ids;
  if (text.size() <= kShortestList) return ids;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t cut = std::min(text.find('_', from), text.size());
    if (cut > from) ids.push_back(text.substr(from, cut - from));
    from = cut + 1;
  }
  return ids;
}

bool LevelParser::listHas(std::string_view listKey, const std::string& id) {
  const std::vector<std::string> ids = storedIds(listKey);
  return std::ranges::find(ids, id) != ids.end();
}

void LevelParser::appendId(std::string_view listKey, const std::string& id) {
  const std::string text = store().getString(listKey);
  store().setString(listKey, text.size() >= kShortestList ? text + "_" + id : text + id);
}

std::string LevelParser::randomIDGenerator() const {
  eng::Random& random = eng::engine().random();
  return drawLevelId([&](int lo, int hi) { return random.range(lo, hi); },
                     [](const std::string& id) {
                       return store().hasKey(id) || listHas(kCreatedLevels, id) || listHas(kPlayedLevels, id);
                     });
}

std::string LevelParser::getallobj_str() const {
  LevelDescription level{.theme = Menu::skyboxnumber, .length = Menu::lvldistance};
  if (MainView::placedForRide) {
    // A test ride moves pieces, drops and breaks them: the level is where they were placed.
    level.pieces = *MainView::placedForRide;
  } else {
    for (const eng::Ref<eng::Object>& ref : MainView::allobjs) {
      const eng::Object* piece = ref.get();
      if (!piece) continue;  // deleted, or left from an earlier scene
      const eng::vec3 at = piece->position();
      level.pieces.push_back({piece->name(), at.x, at.y, eng::eulerAngles(piece->rotation()).z});
    }
  }
  std::string text = writeLevelText(level);
  spdlog::info("Saving XML={}", text);
  return text;
}

bool LevelParser::editedLevelIsBuilt() {
  return !prevCreated::lvledit || builtLevel_ == prevCreated::overwriteLevelName;
}

void LevelParser::saveToServer(int local) {
  if (!inEditor()) {
    spdlog::info("you are not into LevelEditor saveToServer Not Works..");
    return;
  }
  if (!editedLevelIsBuilt()) {
    // Its pieces are not in the editor yet: what the editor holds is not that level.
    spdlog::warn("level {} is not built in the editor; it is not saved over",
                 prevCreated::overwriteLevelName);
    return;
  }
  XmlizedString = getallobj_str();
  if (prevCreated::lvledit) {
    _FileName = prevCreated::overwriteLevelName;
    spdlog::info("Same file saving Overwrite...");
  } else {
    _FileName = randomIDGenerator();
    spdlog::info("New file saving...{}", _FileName);
  }
  if (_FileName.empty()) {
    PluginManager::ShowToast(languageSetup::text("nolevelroom"));
    return;
  }
  if (local == 1)
    localSaveFun();
  else
    publish();
}

void LevelParser::publish() {
  // There is no level server: nothing is sent or stored, and the loading screen says so.
  ShowLoading();
  bytes.assign(XmlizedString.begin(), XmlizedString.end());
  UploadError = Uploaddone = false;
}

void LevelParser::localSaveFun() {
  store().setString(_FileName, XmlizedString);
  if (!listHas(kCreatedLevels, _FileName)) {
    appendId(kCreatedLevels, _FileName);
    store().setInt(key(_FileName, kThemeSuffix), Menu::skyboxnumber);
    store().setInt(key(_FileName, kLengthSuffix), Menu::lvldistance);
    store().setString(key(_FileName, kPublishedSuffix), "false");
    const std::string creator = store().getString(PlayerPrefManager::Last_UserName);
    store().setString(key(_FileName, kCreatorSuffix), creator);
    prevCreated::overwriteLevelName = _FileName;
    prevCreated::lvledit = true;
    builtLevel_ = _FileName;
  }
  spdlog::info("saved to local ={} {} {}", store().getString(kCreatedLevels), _FileName,
               store().getString(key(_FileName, kCreatorSuffix)));
}

void LevelParser::saveWhatIsEdited() {
  if (!inEditor() || !editedLevelIsBuilt()) return;
  const bool anyPiece =
      std::ranges::any_of(MainView::allobjs, [](const auto& p) { return p.get() != nullptr; });
  if (!prevCreated::lvledit && !anyPiece) return;  // a new level with nothing in it yet
  saveToServer(1);
}

void LevelParser::destroyPlacedPieces() {
  for (const eng::Ref<eng::Object>& ref : MainView::allobjs)
    if (eng::Object* piece = ref.get()) eng::engine().destroy(*piece);
  MainView::allobjs.clear();
  // What the editor holds now is no level: nothing may be saved over one from it.
  builtLevel_.reset();
}

void LevelParser::loadByCode(const std::string& id) {
  const bool online = eng::engine().http().reachable();
  spdlog::info("reachable {}", online);
  if (!online) {
    spdlog::info("no internet connection Error..");
    HideLoading();
  }
  destroyPlacedPieces();
  levelpath = id;
  // There is no level server to ask: the loading screen says so, and stays until it is closed.
  ShowLoading();
  spdlog::info("started loading Serverrrrr level xml....w8");
}

void LevelParser::getLevelDataAt(const std::string& id, int local) {
  if (local != 1) {
    loadByCode(id);
    return;
  }
  const std::optional<LevelDescription> level = storedLevel(id);
  if (!level) {
    tellUnreadable();
    return;
  }
  destroyPlacedPieces();
  levelpath = id;
  takeLevel(*level);
  spdlog::info("theme {} length {} pieces {}", level->theme, level->length, level->pieces.size());
  loading::LoadTheLevel(prevCreated::lvledit ? names::kSceneEditor : names::kSceneUserLevels);
}

void LevelParser::loadMyObjectsAfterSceneLoad() {
  eng::Engine& e = eng::engine();
  if (prevCreated::lvledit) {
    // The editor builds the stored level it works on, as last saved, whatever was read before.
    const std::optional<LevelDescription> level = storedLevel(prevCreated::overwriteLevelName);
    if (!level) {
      tellUnreadable();
      return;
    }
    levelpath = prevCreated::overwriteLevelName;
    takeLevel(*level);
  }
  for (const LevelPiece& p : allnodes) {
    eng::Object& piece = e.instantiate(std::string(InventoryList::kTemplateFolder) + p.name, {p.x, p.y, 0},
                                       eng::euler(0, 0, p.rotz));
    piece.setName(p.name);
    MainView::allobjs.emplace_back(&piece);
    if (prevCreated::lvledit) {
      // A piece rebuilt for editing is a placed piece like one that the inventory makes.
      piece.tag = names::kTagInventory;
      RTController::InventortList.emplace_back(&piece);
    }
  }
  if (prevCreated::lvledit) builtLevel_ = levelpath;
  if (eng::Object* finish = e.find(names::kLevelEnd)) {
    const std::string endpoint = std::string(kEndpoint) + std::to_string(Menu::lvldistance);
    if (const eng::Object* end = e.find(endpoint)) finish->setPosition(end->position(), eng::Move::Jump);
    spdlog::info(" levelEndPoint position has been set to {}", Menu::lvldistance);
  }
  if (!listHas(kPlayedLevels, levelpath)) {
    appendId(kPlayedLevels, levelpath);
    store().setInt(key(levelpath, kThemeSuffix), Menu::skyboxnumber);
  }
}
