// The open-page list: registration, the tint, and the back step (Esc).
#include "game/menus/back_nav_controller.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/frame/engine.h"
#include "game/level/game_controller.h"
#include "game/level/pause_page.h"
#include "game/menus/loading.h"
#include "game/menus/loading_screens.h"
#include "game/names/scene_names.h"
#include "game/services/back_stack.h"

namespace {

// Keeps the open pages twice, as a path of names and as a list of objects, and closes the newest
// first. UpdatePageStatus of a page writes the path and Checklist the list; the path decides what
// the back step closes. BackNavigationCheck takes its last name, Trimstring cuts that from the
// path, and Removelist drops the object and sends it backClose. pageClosed serves pages that are
// already closing, so it sends no message. A scene load empties both records.
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  size_t from = 0;
  // The bound includes the end, so there is at least one part and back() on the result is valid:
  // an empty path gives one empty part, and "_A_B" gives "", "A" and "B".
  while (from <= path.size()) {
    const size_t to = std::min(path.find('_', from), path.size());
    parts.push_back(path.substr(from, to - from));
    from = to + 1;
  }
  return parts;
}

}  // namespace

BackNavController& BackNavController::Instance() {
  if (instance_) return *instance_;
  for (const auto& root : eng::engine().roots())
    if (auto* found = root->getInChildren<BackNavController>()) return *(instance_ = found);
  // instance_ is not set on this path; the new controller's onCreate does it.
  eng::Object& kept = eng::engine().create("BackNavController");
  kept.add<DontDestroy>();
  return kept.add<BackNavController>();
}

void BackNavController::onCreate() {
  instance_ = this;
  // A controller with no tint of its own leaves the shared one as it was.
  if (tintImage) tintImageStatic = tintImage;
  eng::engine().sceneLoaded.subscribe(*this, &BackNavController::sceneLoaded);
}

void BackNavController::onDestroy() {
  eng::engine().sceneLoaded.unsubscribe(*this, &BackNavController::sceneLoaded);
}

// Both records are static and outlive a scene, so they are emptied here before they can name pages
// of the scene that went.
void BackNavController::sceneLoaded() {
  pageNavigationStr.clear();
  Totalobjs.clear();
}

void BackNavController::onEnable() {
  if (!answersBackKey) return;
  backEntry_.open([] { BackNavigationCheck(); });
}

void BackNavController::onDisable() { backEntry_.close(); }

void BackNavController::Checklist(eng::Object& page) {
  // The page joins the list before Closeprevious runs, because the last entry is the one spared.
  Totalobjs.emplace_back(&page);
  showTint();
  Closeprevious();
}

void BackNavController::showTint() {
  if (eng::Object* t = tintImageStatic.get()) t->setActive(true);
}

void BackNavController::hideTint() {
  if (eng::Object* t = tintImageStatic.get()) t->setActive(false);
}

void BackNavController::Closeprevious() {
  if (Totalobjs.size() < 2) return;
  const auto older = Totalobjs;  // the pages may change the list as they answer
  // Stops one short of the end: with three pages listed, the first two are told and the third is
  // not.
  for (size_t i = 0; i + 1 < older.size(); ++i)
    if (eng::Object* o = older[i].get()) o->sendMessageUpwards("Closeit", eng::MessageArg{false});
}

void BackNavController::BackNavigationCheck() {
  spdlog::debug(" Closing.. pageNavigationStr {}", pageNavigationStr);
  if (pageNavigationStr.empty()) {
    spdlog::debug("In back final");
    if (eng::engine().sceneName() != names::kSceneLevel) return;
    GameController* hub = GameController::Instance.get();
    // After a result the load is requested and the next test returns, as the status is not
    // kInGame. With no hub both tests are passed over and the exit pop-up can still open.
    if (hub &&
        (hub->Gamestatus == GameController::kLevelComplete || hub->Gamestatus == GameController::kLevelFail))
      loading::LoadTheLevel(names::kSceneMainMenu);
    if (hub && hub->Gamestatus != GameController::kInGame) return;
    if (Ingameexit* exit = Ingameexit::obj.get()) exit->object().setActive(true);
    return;
  }
  // The parts are copies, so the name stays intact while Trimstring erases it from the path.
  Trimstring(split(pageNavigationStr).back());
  spdlog::debug(" After Closing.. pageNavigationStr {}", pageNavigationStr);
}

void BackNavController::Trimstring(const std::string& name) {
  const size_t start = pageNavigationStr.find(name);
  if (start != std::string::npos) {
    size_t from = start, length = name.size();
    // The separator goes with the name: cutting "B" from "_A_B" leaves "_A", not "_A_".
    if (from > 0 && pageNavigationStr[from - 1] == '_') {
      --from;
      ++length;
    }
    pageNavigationStr.erase(from, length);
  }
  Removelist(name);
}

void BackNavController::Removelist(const std::string& name) {
  for (auto it = Totalobjs.begin(); it != Totalobjs.end(); ++it) {
    eng::Object* o = it->get();
    if (!o || o->name() != name) continue;
    // The entry leaves before the message is sent, so the page's answer meets a list without it.
    // The erase invalidates `it`, hence the object pointer taken earlier and the return straight
    // after.
    Totalobjs.erase(it);
    if (Totalobjs.empty()) hideTint();
    o->sendMessage("backClose");
    return;
  }
}

void BackNavController::Showobjects(const std::string& name) {
  for (const auto& ref : Totalobjs)
    if (eng::Object* o = ref.get(); o && o->name() == name) o->setActive(true);
}

void BackNavController::pageClosed(eng::Object& page) {
  const std::string& name = page.name();
  if (const size_t at = pageNavigationStr.find("_" + name); at != std::string::npos)
    pageNavigationStr.erase(at, name.size() + 1);
  // Entries whose object is gone are swept out as well, so they can't keep the tint up.
  std::erase_if(Totalobjs, [&](const eng::Ref<eng::Object>& o) { return !o || o.get() == &page; });
  if (Totalobjs.empty()) hideTint();
}
