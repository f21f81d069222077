// The playtest commands.
#include "tools/playtest/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <cxxabi.h>
#include <fmt/format.h>
#include <malloc.h>

#include "content/levels/campaign_levels.h"
#include "content/track/piece_catalogue.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/store/preferences.h"
#include "engine/text/world_text.h"
#include "engine/time/wall_clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/editor/inventory_list.h"
#include "game/editor/level_parser.h"
#include "game/editor/level_text.h"
#include "game/editor/main_view.h"
#include "game/editor/user_level_items.h"
#include "game/level/game_controller.h"
#include "game/level/levels_manager.h"
#include "game/menus/back_nav_controller.h"
#include "game/menus/select_world.h"
#include "game/names/object_names.h"
#include "game/names/scene_names.h"
#include "game/progress/store_manager.h"
#include "game/ride/bike_trigger.h"
#include "game/ride/campaign_bike.h"
#include "game/ride/follow_camera.h"
#include "game/services/plugin_manager.h"

namespace playtest {
namespace {

constexpr float kRideLimit = 300;  // s of game time before a ride fails
// How `look` frames an object: units of distance per unit of its width and height to fit the
// view, a margin around it, the nearest it comes, and its height above, per unit of distance.
constexpr float kLookPerWidth = 0.55f;
constexpr float kLookPerHeight = 1.0f;
constexpr float kLookMargin = 3;
constexpr float kLookNearest = 7;
constexpr float kLookRise = 0.2f;
constexpr float kAfterCrash = 5;      // s ridden on after a crash, for its fail to arrive
constexpr float kUntilLimit = 30;     // s before an `until` fails
constexpr int kLoadFrames = 10 * 60;  // frames that a scene may take to load
// Frames that start-up may take at most: a server that never answers holds the probe 10 s, and
// each document as long again.
constexpr int kStartUpFrames = 45 * 60;
// The monkey looks for its way back to the menu this often, and a way out is the back key or a
// button named for going home, back, on or out, tried in turn this many times, a wait after each.
constexpr int kStepsBetweenWaysOut = 500;
constexpr int kWayOutAttempts = 24;
constexpr float kWayOutWait = 1.5f;  // s: long enough for a page to close or a scene to load
constexpr std::string_view kWayOutWords[] = {"home", "back", "close",    "menu",  "exit",
                                             "yes",  "next", "nothanks", "cancel"};
constexpr std::string_view kMenuPlayButton = "playBtn";

/// The words of a line; double quotes hold a name with blanks; `#` starts a comment. `quoted`
/// says of each word whether it had quotes.
std::vector<std::string> split(const std::string& line, std::vector<bool>& quotedWords) {
  std::vector<std::string> w;
  std::string cur;
  bool quoted = false, any = false, hadQuotes = false;
  auto endWord = [&] {
    if (any) {
      w.push_back(cur);
      quotedWords.push_back(hadQuotes);
    }
    cur.clear();
    any = hadQuotes = false;
  };
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = hadQuotes = true;
      continue;
    }
    if (!quoted && c == '#') break;
    if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
      endWord();
      continue;
    }
    cur += c;
    any = true;
  }
  if (quoted) throw Failure("a quoted name is not closed");
  endWord();
  return w;
}

float number(const std::string& s) {
  try {
    size_t used = 0;
    const float v = std::stof(s, &used);
    if (used != s.size()) throw std::invalid_argument(s);
    return v;
  } catch (const std::exception&) {
    throw Failure(fmt::format("'{}' is not a number", s));
  }
}

/// A stored value as a script writes it: digits are an integer, a decimal number a float, and
/// anything else, or anything in quotes, a string.
eng::Preferences::Value prefValue(const std::string& word, bool quoted) {
  if (quoted) return word;
  const bool digits = !word.empty() &&
                      std::all_of(word.begin() + (word[0] == '-' ? 1 : 0), word.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
                      word != "-";
  if (digits) {
    try {
      return std::stoi(word);
    } catch (const std::out_of_range&) {
      throw Failure(fmt::format("{} is too large for an integer; quote it to store a string", word));
    }
  }
  // Only a plain decimal is a float: stof would also take "inf" or "0x10".
  if (word.find_first_not_of("0123456789.-+e") != std::string::npos) return word;
  try {
    size_t used = 0;
    const float v = std::stof(word, &used);
    if (used == word.size()) return v;
  } catch (const std::exception&) {
  }
  return word;
}

/// A stored value as a script would write it; nothing when there is none.
std::string shown(const std::optional<eng::Preferences::Value>& value) {
  if (!value) return "";
  if (const int* i = std::get_if<int>(&*value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&*value)) return fmt::format("{}", *f);
  return fmt::format("\"{}\"", std::get<std::string>(*value));
}

void storePref(eng::Preferences& prefs, const std::string& key, const eng::Preferences::Value& value) {
  if (const int* i = std::get_if<int>(&value))
    prefs.setInt(key, *i);
  else if (const float* f = std::get_if<float>(&value))
    prefs.setFloat(key, *f);
  else
    prefs.setString(key, std::get<std::string>(value));
}

std::string typeName(const eng::Component& c) {
  int status = 0;
  const char* mangled = typeid(c).name();
  std::unique_ptr<char, void (*)(void*)> pretty(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
  std::string name = status == 0 ? pretty.get() : mangled;
  if (name.starts_with("eng::")) name = name.substr(5);
  return name;
}

/// A figure of the process's memory from /proc/self/status, in MB: "VmRSS" is what it holds now,
/// "VmHWM" the most it has held.
long statusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return std::stol(line.substr(field.size() + 1)) / 1024;
  return 0;
}

/// What the heap has handed out and not had back, in MB: unlike the resident size, it does not
/// count pages that the heap keeps for later, so it grows only when something is kept.
double heapInUseMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace

Driver::Driver(const app::Launch& launch, std::ostream& out, glm::ivec2 screen)
    : seed_(launch.seed), out_(out) {
  app::Launch l = launch;
  l.faultsAreFatal = true;
  if (!l.dataDir) {
    std::string pattern = (std::filesystem::temp_directory_path() / "scree-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary data folder can be made");
    scratch_ = pattern;
    l.dataDir = scratch_;
  }
  app::Game game = app::startGame(l);
  data_.emplace(std::move(game.data));
  engine_ = std::move(game.engine);
  // Drawing is off until a script asks for it; a context that cannot be had only stops `shot`.
  // The game lays itself out on its logical screen; a larger screen shows it sharper.
  auto context = eng::openHeadless(screen);
  if (context) {
    engine_->setRenderer(
        std::make_unique<eng::Renderer>(std::shared_ptr<eng::GraphicsContext>(std::move(context.value))));
  } else {
    noDrawing_ = context.error;
  }
  engine_->drawEnabled = false;
}

Driver::~Driver() {
  rider_.reset();
  engine_.reset();
  data_.reset();
  std::error_code ec;
  if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
}

void Driver::frame() {
  paceWhileRequesting();
  if (rider_) rider_->update();
  engine_->drawEnabled = drawing_ && framesRun_++ % drawEvery_ == 0;
  engine_->frame();
  const auto& t = engine_->lastFrameTiming();
  samples_.push_back({t.totalMs - t.drawMs, t.drawMs, t.totalMs, engine_->drawEnabled});
}

// A server answers in real time, so while a request is out the game runs at its own pace rather
// than as fast as it can, and a time limit in game seconds means as much as it would in play.
void Driver::paceWhileRequesting() {
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<float>(eng::Time::kFrame));
  if (engine_->http().inFlight() > 0) std::this_thread::sleep_until(lastFrameAt_ + period);
  lastFrameAt_ = std::chrono::steady_clock::now();
}

void Driver::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void Driver::startUp() {
  if (started_) return;
  // The start-up's scenes give way by themselves unless a dialog waits for the player.
  const auto starting = [this] {
    const std::string& scene = engine_->sceneName();
    return scene.empty() || scene == names::kSceneFirst || scene == names::kSceneBase;
  };
  for (int i = 0; i < kStartUpFrames && starting(); ++i) frame();
  if (starting())
    throw Failure(engine_->sceneName().empty() ? "the game did not start"
                                               : "the start-up waits in " + engine_->sceneName());
  // The first scene's objects start, and whatever they ask for first is asked.
  frame();
  started_ = true;
}

// A scene opens at the end of the frame that asks for it; its objects start in the frame after.
void Driver::open(std::string_view scene) {
  engine_->loadScene(scene);
  frame();
  levelOpenedAt_ = engine_->time().time();
  frame();
}

void Driver::run(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    try {
      command(line);
    } catch (const Failure& f) {
      throw Failure(fmt::format("line {}: {}: {}", number, line, f.what()));
    } catch (const eng::Fault& f) {
      throw Failure(fmt::format("line {}: {}: engine fault: {}", number, line, f.what()));
    } catch (const std::exception& e) {
      throw Failure(fmt::format("line {}: {}: {}", number, line, e.what()));
    }
  }
}

eng::vec2 Driver::target(const std::string& name) {
  if (name.starts_with('@')) return worldPoint(name.substr(1));
  if (const size_t comma = name.find(','); comma != std::string::npos) {
    return {number(name.substr(0, comma)), number(name.substr(comma + 1))};
  }
  eng::Object* o = engine_->find(name);
  if (!o) throw Failure(fmt::format("no object named {} is shown", name));
  eng::vec2 at;
  if (!engine_->input().locate(*o, at)) throw Failure(fmt::format("{} is off the screen", name));
  return {at.x, engine_->logicalSize().y - at.y};
}

// Where the world point X,Y on the plane z = 0 shows through the main camera: where a finger
// goes to take what lies there, as the level editor's pieces do.
eng::vec2 Driver::worldPoint(const std::string& at) {
  const size_t comma = at.find(',');
  if (comma == std::string::npos) throw Failure(fmt::format("@{} is no world point X,Y", at));
  const eng::vec3 world{number(at.substr(0, comma)), number(at.substr(comma + 1)), 0};
  eng::Object* camera = engine_->findWithTag(names::kTagMainCamera);
  const auto* view = camera ? camera->get<eng::Camera>() : nullptr;
  if (!view) throw Failure("no main camera is in the scene");
  const std::optional<eng::vec3> screen = view->worldToScreen(world);
  const eng::vec2 size = engine_->logicalSize();
  if (!screen || screen->x < 0 || screen->y < 0 || screen->x > size.x || screen->y > size.y)
    throw Failure(fmt::format("@{} is off the screen", at));
  return {screen->x, size.y - screen->y};
}

void Driver::command(const std::string& line) {
  std::vector<bool> quoted;
  const auto w = split(line, quoted);
  if (w.empty()) return;
  const std::string& c = w[0];
  auto need = [&](size_t n) {
    if (w.size() < n + 1) throw Failure(fmt::format("{} needs {} argument{}", c, n, n == 1 ? "" : "s"));
  };
  auto& input = engine_->input();
  if (c == "wait") {
    need(1);
    seconds(number(w[1]));
  } else if (c == "until") {
    waitUntil(w);
  } else if (c == "level") {
    need(2);
    if (w.size() != 3 && (w.size() != 5 || w[3] != "from")) throw Failure("level takes W N [from SAVEPOINT]");
    startUp();
    const int world = static_cast<int>(number(w[1])), level = static_cast<int>(number(w[2]));
    const auto& tracks = content::campaignTracks();
    if (world < 1 || world > static_cast<int>(tracks.size()))
      throw Failure(fmt::format("there is no world {}: the worlds are 1 to {}", world, tracks.size()));
    const auto& levels = tracks[static_cast<size_t>(world - 1)];
    if (level < 1 || level > static_cast<int>(levels.size()))
      throw Failure(
          fmt::format("world {} has no level {}: its levels are 1 to {}", world, level, levels.size()));
    hints_ = RideHints::forLevel(levels[static_cast<size_t>(level - 1)]);
    SelectWorld_TW::selectedWorld = world;
    LevelsManager::levelToLoad = level - 1;
    GameController::savepoint = GameController::kNoSavepoint;  // chosen afresh, as in the menu
    open(names::kSceneLevel);
    if (w.size() == 5) fromSavePoint(static_cast<int>(number(w[4])));
  } else if (c == "track") {
    need(1);
    if (w.size() != 2 && (w.size() != 4 || w[2] != "from"))
      throw Failure("track takes FILE [from SAVEPOINT]");
    startUp();
    int world = 1;
    try {
      world = content::rideTrackFile(w[1]);
      hints_ = RideHints::besideTrack(w[1]);
    } catch (const std::runtime_error& e) {
      throw Failure(e.what());
    }
    SelectWorld_TW::selectedWorld = world;
    LevelsManager::levelToLoad = 0;
    GameController::savepoint = GameController::kNoSavepoint;
    open(names::kSceneLevel);
    if (w.size() == 4) fromSavePoint(static_cast<int>(number(w[3])));
  } else if (c == "look") {
    need(1);
    look(w[1]);
  } else if (c == "view") {
    need(1);
    view(w[1]);
  } else if (c == "pieces") {
    pieces(w.size() > 1 && w[1] == "table");
  } else if (c == "scene") {
    need(1);
    startUp();
    open(w[1]);
  } else if (c == "tap") {
    need(1);
    const eng::vec2 at = target(w[1]);
    const int id = nextFinger_++;
    input.fingerDown(id, at);
    frame();
    input.fingerUp(id);
    frame();
  } else if (c == "press") {
    need(1);
    const int id = nextFinger_++;
    input.fingerDown(id, target(w[1]));
    fingers_.emplace_back(w[1], id);
    frame();
  } else if (c == "release") {
    need(1);
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.first == w[1]; });
    if (it == fingers_.end()) throw Failure(fmt::format("no finger is down on {}", w[1]));
    input.fingerUp(it->second);
    fingers_.erase(it);
    frame();
  } else if (c == "drag") {
    need(2);
    const eng::vec2 from = target(w[1]), to = target(w[2]);
    const float s = w.size() > 3 ? number(w[3]) : 0.3f;
    const int steps = std::max(1, static_cast<int>(std::lround(s * 60)));
    const int id = nextFinger_++;
    input.fingerDown(id, from);
    frame();
    for (int i = 1; i <= steps; ++i) {
      input.fingerMove(id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      frame();
    }
    input.fingerUp(id);
    frame();
  } else if (c == "key") {
    need(1);
    const eng::Key k = eng::keyFromName(w[1]);
    if (k == eng::Key::None) throw Failure(fmt::format("no key is named {}", w[1]));
    input.keyDown(k);
    input.keyUp(k);
    frame();
  } else if (c == "type") {
    need(1);
    input.typeText(w[1]);
    frame();
  } else if (c == "ride") {
    const bool toCrash = w.size() > 1 && w[1] == "crash";
    const bool throttle = w.size() > 1 && w[1] == "throttle";
    const size_t at = toCrash || throttle ? 2 : 1;
    const std::optional<float> limit = w.size() > at ? std::optional<float>(number(w[at])) : std::nullopt;
    if (throttle)
      rideThrottleOnly(limit.value_or(kRideLimit));
    else
      ride(limit, toCrash);
  } else if (c == "fails") {
    need(1);
    if (lastFails_ != static_cast<int>(number(w[1])))
      throw Failure(fmt::format("the level failed {} times in the last ride", lastFails_));
  } else if (c == "air") {
    need(1);
    if (longestAir_ < number(w[1]))
      throw Failure(fmt::format("the longest time in the air was {:.2f} s", longestAir_));
  } else if (c == "monkey") {
    // "monkey N stay" opens the scene it started in again whenever the monkey leaves it.
    need(1);
    monkey(static_cast<int>(number(w[1])), w.size() > 2 && w[2] == "stay");
  } else if (c == "where") {
    need(1);
    where(w[1]);
  } else if (c == "placed") {
    placed();
  } else if (c == "levels") {
    userLevels();
  } else if (c == "tree") {
    tree();
  } else if (c == "shot") {
    need(1);
    eng::Renderer* r = engine_->renderer();
    if (!r) throw Failure("nothing draws here: " + noDrawing_);
    if (!engine_->drawEnabled) engine_->draw();  // a drawn frame is taken as the player saw it
    if (!r->screenshot(w[1])) throw Failure(fmt::format("{} could not be written", w[1]));
  } else if (c == "draw") {
    need(1);
    if (w[1] != "on" && w[1] != "plain" && w[1] != "off") throw Failure("draw takes on, plain or off");
    if (w.size() != 2 && (w.size() != 4 || w[2] != "every" || number(w[3]) < 1))
      throw Failure("draw takes on, plain or off, and then every N frames");
    eng::Renderer* r = engine_->renderer();
    if (!r && w[1] != "off") throw Failure("nothing draws here: " + noDrawing_);
    drawing_ = w[1] != "off";
    drawEvery_ = w.size() == 4 ? static_cast<int>(number(w[3])) : 1;
    framesRun_ = 0;
    if (r) r->setSmoothing(w[1] == "on" ? eng::Smoothing::On : eng::Smoothing::Off);
  } else if (c == "stats") {
    stats();
  } else if (c == "clock") {
    // The wall clock jumps, as a player's device does between two visits.
    need(1);
    const auto at = eng::WallClock::parse(w[1]);
    if (!at) throw Failure(fmt::format("clock wants a time like 2026-01-31T12:00:00, not {}", w[1]));
    engine_->clock().set(*at, nullptr);
  } else if (c == "pref") {
    need(1);
    auto& prefs = engine_->prefs();
    if (w.size() > 2) {
      // Committed at once, as a frame of its own, so that it is on disk even if no frame follows.
      storePref(prefs, w[1], prefValue(w[2], quoted[2]));
      prefs.commit();
    } else {
      out_ << w[1] << "=" << shown(prefs.get(w[1])) << "\n";
    }
  } else if (c == "expect") {
    need(2);
    const auto actual = engine_->prefs().get(w[1]);
    const eng::Preferences::Value expected = prefValue(w[2], quoted[2]);
    if (actual != expected)
      throw Failure(
          fmt::format("{} is {}, not {}", w[1], actual ? shown(actual) : "not stored", shown(expected)));
  } else {
    throw Failure(fmt::format("'{}' is no playtest command", c));
  }
}

void Driver::waitUntil(const std::vector<std::string>& w) {
  if (w.size() < 3) throw Failure("until takes scene NAME, shown OBJECT or hidden OBJECT");
  const std::string& what = w[1];
  const std::string& name = w[2];
  const float limit = w.size() > 3 ? number(w[3]) : kUntilLimit;
  std::function<bool()> holds;
  if (what == "scene") {
    holds = [&] { return engine_->sceneName() == name; };
  } else if (what == "shown") {
    holds = [&] { return engine_->find(name) != nullptr; };
  } else if (what == "hidden") {
    holds = [&] { return engine_->find(name) == nullptr; };
  } else {
    throw Failure(fmt::format("until cannot wait for '{}'", what));
  }
  const int limitFrames = static_cast<int>(std::lround(limit * 60));
  for (int i = 0; i <= limitFrames; ++i) {
    if (holds()) return;
    frame();
  }
  throw Failure(fmt::format("{} {} did not come within {} s", what, name, limit));
}

void Driver::ride(std::optional<float> limit, bool toCrash) {
  if (!RBike::obj) throw Failure("no bike is in play");
  rider_ = std::make_unique<TestRider>(*engine_, hints_, TestRider::Style::Skilled, levelOpenedAt_);
  const double start = engine_->time().time();
  const float until = limit.value_or(kRideLimit);
  const int failsBefore = PluginManager::LevelFailCount;
  eng::Ref<RBike> bike = RBike::obj;
  struct Stop {
    std::unique_ptr<TestRider>& r;
    ~Stop() { r.reset(); }
  } stop{rider_};
  longestAir_ = 0;
  double airSince = -1;
  while (engine_->time().time() - start < until) {
    frame();
    if (bike) {
      const double now = engine_->time().time();
      if (bike->frontTouches() || bike->backTouches())
        airSince = -1;
      else if (airSince < 0)
        airSince = now;
      if (airSince >= 0) longestAir_ = std::max(longestAir_, now - airSince);
    }
    if (GameController::isLevelCompleted) {
      if (toCrash) throw Failure("the rider finished without a crash");
      out_ << fmt::format("finished {:.2f}\n", engine_->time().time() - start);
      return;
    }
    if (!bike || bike->holded != RBike::Riding) {
      const eng::vec2 at = bike ? bike->body->position() : eng::vec2(0);
      const std::string crash =
          fmt::format("the rider crashed at x = {:.1f} after {:.1f} s", at.x, engine_->time().time() - start);
      if (!toCrash) throw Failure(crash);
      rider_.reset();
      // Long enough for the fail to arrive and for a second one, if anything raised it twice.
      seconds(kAfterCrash);
      lastFails_ = PluginManager::LevelFailCount - failsBefore;
      out_ << crash.substr(std::string_view("the rider ").size()) << "\n";
      return;
    }
  }
  if (toCrash) throw Failure(fmt::format("no crash within {} s", until));
  if (!limit) throw Failure(fmt::format("no finish within {} s", kRideLimit));
}

void Driver::fromSavePoint(int number) {
  std::vector<eng::vec3> points;
  for (const auto& root : engine_->roots()) {
    std::function<void(const eng::Object&)> walk = [&](const eng::Object& o) {
      // A bomb is known by its name whatever its type, as the game knows it.
      if (const auto* t = o.get<BikeTrigger>();
          t && t->Type == BikeTrigger::isSavePoint && o.name() != names::kBombShape)
        points.push_back(o.position());
      for (const auto& child : o.children()) walk(*child);
    };
    walk(*root);
  }
  std::sort(points.begin(), points.end(), [](const eng::vec3& a, const eng::vec3& b) { return a.x < b.x; });
  if (number < 1 || number > static_cast<int>(points.size()))
    throw Failure(fmt::format("the level has {} save points, not a number {}", points.size(), number));
  // As the game resumes after a fall: the scene again, the bike at the save point.
  GameController::savepoint = points[static_cast<size_t>(number - 1)];
  open(names::kSceneLevel);
}

void Driver::rideThrottleOnly(float limit) {
  if (!RBike::obj) throw Failure("no bike is in play");
  rider_ = std::make_unique<TestRider>(*engine_, RideHints{}, TestRider::Style::ThrottleOnly);
  struct Stop {
    std::unique_ptr<TestRider>& r;
    ~Stop() { r.reset(); }
  } stop{rider_};
  const double start = engine_->time().time();
  eng::Ref<RBike> bike = RBike::obj;
  while (engine_->time().time() - start < limit) {
    frame();
    const double took = engine_->time().time() - start;
    if (GameController::isLevelCompleted) {
      out_ << fmt::format("finished {:.2f}\n", took);
      return;
    }
    if (!bike || bike->holded != RBike::Riding) {
      out_ << fmt::format("crashed at x = {:.1f} after {:.1f} s\n", bike ? bike->body->position().x : 0.0f,
                          took);
      return;
    }
  }
  out_ << fmt::format("rode on for {:.0f} s at x = {:.1f} without finishing\n", limit,
                      bike->body->position().x);
}

void Driver::look(const std::string& name) {
  // The shallowest object of that name: a piece's root rather than a part named like it.
  std::vector<eng::Object*> level;
  for (const auto& r : engine_->roots()) level.push_back(r.get());
  eng::Object* target = nullptr;
  while (!target && !level.empty()) {
    std::vector<eng::Object*> next;
    for (eng::Object* o : level) {
      if (o->name() == name && o->activeInHierarchy()) target = o;
      for (const auto& c : o->children()) next.push_back(c.get());
    }
    level = std::move(next);
  }
  if (!target) throw Failure(fmt::format("no object named {}", name));
  eng::Bounds box = eng::Bounds::none();
  std::function<void(const eng::Object&)> gather = [&](const eng::Object& o) {
    if (const auto* r = o.get<eng::MeshRenderer>()) {
      const eng::Bounds b = r->worldBounds();
      if (!b.empty()) box.include(b.min), box.include(b.max);
    }
    for (const auto& c : o.children()) gather(*c);
  };
  gather(*target);
  if (box.empty()) throw Failure(fmt::format("{} draws nothing", name));
  eng::Object* camera = engine_->findWithTag(names::kTagMainCamera);
  if (!camera) throw Failure("no main camera is in the scene");
  if (auto* follow = camera->get<SmoothFollowCs>()) follow->setEnabled(false);
  // Far enough back for the whole box with a margin, and a little above, so that what waits
  // down in a gap shows too.
  const eng::vec3 size = box.max - box.min, centre = box.centre();
  const float distance = std::max(
      {kLookNearest, (size.x + kLookMargin) * kLookPerWidth, (size.y + kLookMargin) * kLookPerHeight});
  camera->setPosition(centre + eng::vec3(0, distance * kLookRise, -distance - size.z / 2), eng::Move::Jump);
  camera->lookAt(centre);
  frame();
}

void Driver::view(const std::string& name) {
  eng::Object* pose = engine_->find(name);
  if (!pose) throw Failure(fmt::format("no object named {}", name));
  eng::Object* camera = engine_->findWithTag(names::kTagMainCamera);
  if (!camera) throw Failure("no main camera is in the scene");
  if (auto* follow = camera->get<SmoothFollowCs>()) follow->setEnabled(false);
  eng::tween::stop(*camera);
  camera->setWorld({pose->position(), pose->rotation()}, eng::Move::Jump);
  frame();
}

void Driver::pieces(bool table) {
  for (const content::PieceSpec& spec : content::pieceCatalogue()) {
    const bool gap = spec.fit == content::PieceSpec::AcrossGap;
    if (!table) {
      out_ << spec.command << " " << spec.templateName;
      if (gap) out_ << " " << spec.options.front().min;
      out_ << "\n";
      continue;
    }
    std::string line = fmt::format("| `{}{}", spec.command, gap ? " W" : "");
    std::string options;
    for (size_t i = gap ? 1 : 0; i < spec.options.size(); ++i) {
      const content::PieceOption& o = spec.options[i];
      line += fmt::format(" [{} N]", o.key);
      options += fmt::format("{}`{}` {} ({} to {}, else {})", options.empty() ? "" : "; ", o.key, o.meaning,
                             o.min, o.max, o.fallback);
    }
    if (gap) {
      const content::PieceOption& width = spec.options.front();
      options = fmt::format("W: {} ({} to {}){}{}", width.meaning, width.min, width.max,
                            options.empty() ? "" : "; ", options);
    }
    out_ << line << "` | " << spec.summary << " | " << options << " |\n";
  }
}

void Driver::where(const std::string& name) {
  eng::Object* o = engine_->find(name);
  if (!o) throw Failure(fmt::format("no object named {}", name));
  const eng::vec3 p = o->position();
  const float z = eng::eulerAngles(o->rotation()).z;
  out_ << fmt::format("{} {:.3f} {:.3f} {:.3f} {:.1f}\n", name, p.x, p.y, p.z, z);
}

void Driver::placed() {
  // As the level text keeps them, to a hundredth, and a zero never shown with a sign.
  auto shown = [](float v, float step) { return std::round(v / step) * step + 0.0f; };
  for (const eng::Ref<eng::Object>& ref : MainView::allobjs)
    if (const eng::Object* piece = ref.get()) {
      const eng::vec3 p = piece->position();
      out_ << fmt::format("placed {} {:.2f} {:.2f} {:.1f}\n", piece->name(), shown(p.x, 0.01f),
                          shown(p.y, 0.01f), shown(eng::eulerAngles(piece->rotation()).z, 0.1f));
    }
}

void Driver::userLevels() {
  // Every level in either list must read back whole: the editor never stores half a level.
  const auto& prefs = engine_->prefs();
  std::set<std::string> read;
  for (const std::string_view list : {LevelParser::kCreatedLevels, LevelParser::kPlayedLevels})
    for (const std::string& id : LevelParser::storedIds(list)) {
      if (!read.insert(id).second) continue;  // made here and played here too
      const auto text = prefs.get(id);
      const auto* stored = text ? std::get_if<std::string>(&*text) : nullptr;
      if (!stored) throw Failure(fmt::format("the level {} of the list {} is not stored", id, list));
      const LevelTextRead level = readLevelText(*stored, InventoryList::objectNames);
      if (!level.level)
        throw Failure(fmt::format("the stored level {} does not read: {}", id, level.problem));
      out_ << fmt::format("level {} pieces {}\n", id, level.level->pieces.size());
    }
}

void Driver::tree() {
  std::function<void(const eng::Object&, int)> print = [&](const eng::Object& o, int depth) {
    if (!o.activeInHierarchy()) return;
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += o.name();
    for (const auto& c : o.components()) line += " [" + typeName(*c) + "]";
    if (const auto* text = o.get<eng::ui::Text>(); text && !text->text.empty())
      line += " \"" + text->text + "\"";
    if (const auto* text = o.get<eng::WorldText>(); text && !text->text.empty())
      line += " \"" + text->text + "\"";
    out_ << line << "\n";
    for (const auto& child : o.children()) print(*child, depth + 1);
  };
  for (const auto& root : engine_->roots()) print(*root, 0);
}

void Driver::stats() {
  // Read before the figures below are gathered: their lists grow with the frames counted.
  const double heapMb = heapInUseMegabytes();
  auto p99 = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(std::floor(0.99 * static_cast<double>(v.size() - 1)))];
  };
  std::vector<double> sim, draw, whole;
  double frameMax = 0, work = 0;
  for (const Sample& s : samples_) {
    sim.push_back(s.simMs);
    if (s.drawn) draw.push_back(s.drawMs);
    frameMax = std::max(frameMax, s.totalMs);
    whole.push_back(s.totalMs);
    work += s.totalMs;
  }
  auto mean = [](const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
  };
  const eng::DrawStats ds = engine_->renderer() ? engine_->renderer()->stats() : eng::DrawStats{};
  out_ << fmt::format(
      "frames={} sim_ms={:.3f} sim_ms_p99={:.3f} draw_ms={:.3f} draw_ms_p99={:.3f} frame_ms_p99={:.3f} "
      "frame_ms_max={:.3f} "
      "work_ms={:.1f} draw_calls={} triangles={} objects={} rss_mb={} peak_mb={} heap_mb={:.2f} "
      "time_scale={}\n",
      samples_.size(), mean(sim), p99(sim), mean(draw), p99(draw), p99(whole), frameMax, work, ds.drawCalls,
      ds.triangles, engine_->objectCount(), statusMegabytes("VmRSS"), statusMegabytes("VmHWM"), heapMb,
      engine_->time().timeScale());
  samples_.clear();
}

void Driver::returnTo(const std::string& scene) {
  // The editor comes back with the level it held, as the edit button of its list item opens it.
  const std::string id = prevCreated::overwriteLevelName;
  LevelParser* parser = LevelParser::mee.get();
  if (scene != names::kSceneEditor || id.empty() || !parser || !engine_->prefs().hasKey(id)) {
    open(scene);
    return;
  }
  prevCreated::lvledit = true;
  parser->getLevelDataAt(id, 1);
  for (int i = 0; i < kLoadFrames && engine_->sceneName() != scene; ++i) frame();
  if (engine_->sceneName() != scene)
    throw Failure(fmt::format("the level {} did not open in the editor", id));
}

std::vector<Driver::ShownButton> Driver::shownButtons() {
  std::vector<ShownButton> found;
  std::function<void(eng::Object&)> visit = [&](eng::Object& o) {
    if (!o.activeInHierarchy()) return;
    eng::vec2 at;
    if (const auto* b = o.get<eng::ui::Button>(); b && b->interactable && engine_->input().locate(o, at))
      found.push_back({&o, {at.x, engine_->logicalSize().y - at.y}});
    for (const auto& child : o.children()) visit(*child);
  };
  for (const auto& root : engine_->roots()) visit(*root);
  return found;
}

void Driver::monkey(int n, bool stay) {
  std::seed_seq seeds{static_cast<std::uint32_t>(seed_), static_cast<std::uint32_t>(seed_ >> 32),
                      static_cast<std::uint32_t>(n)};
  std::mt19937 rng(seeds);
  auto& input = engine_->input();
  const eng::vec2 size = engine_->logicalSize();
  std::uniform_real_distribution<float> x(0, size.x), y(0, size.y), pause(0.05f, 0.6f);
  static const eng::Key keys[] = {eng::Key::Left, eng::Key::Right, eng::Key::Up,
                                  eng::Key::Down, eng::Key::Enter, eng::Key::Space,
                                  eng::Key::A,    eng::Key::D,     eng::Key::Escape};
  std::map<std::string, int> stepsIn;
  const std::string home = engine_->sceneName();
  int returns = 0, waysOut = 0;
  for (int i = 0; i < n; ++i) {
    const int kind = static_cast<int>(rng() % 5);
    const int id = nextFinger_++;
    if (kind == 4) {
      // A tap on a button that is shown, as a player's taps mostly are: a random tap finds few.
      const std::vector<ShownButton> buttons = shownButtons();
      if (!buttons.empty()) {
        input.fingerDown(id, buttons[rng() % buttons.size()].at);
        frame();
        input.fingerUp(id);
        frame();
      }
    } else if (kind == 0) {
      input.fingerDown(id, {x(rng), y(rng)});
      frame();
      input.fingerUp(id);
      frame();
    } else if (kind == 1) {
      const eng::vec2 a{x(rng), y(rng)}, b{x(rng), y(rng)};
      input.fingerDown(id, a);
      for (int s = 1; s <= 10; ++s) {
        input.fingerMove(id, a + (b - a) * (static_cast<float>(s) / 10.0f));
        frame();
      }
      input.fingerUp(id);
      frame();
    } else if (kind == 2) {
      const eng::Key k = keys[rng() % std::size(keys)];
      input.keyDown(k);
      frames(static_cast<int>(rng() % 30));
      input.keyUp(k);
      frame();
    } else {
      seconds(pause(rng));
    }
    // Whatever was pressed, the wallet never goes below nothing.
    if (const int coins = StoreManager::GetCoins(); coins < 0)
      throw Failure(fmt::format("after {} random steps the balance is {}", i + 1, coins));
    ++stepsIn[engine_->sceneName()];
    if ((i + 1) % kStepsBetweenWaysOut == 0) {
      findTheWayOut(i + 1);
      ++waysOut;
    }
    if (stay && engine_->sceneName() != home) {
      returnTo(home);
      ++returns;
    }
  }
  // Where the steps were taken, for a reader to see what the run reached.
  std::string where;
  for (const auto& [scene, steps] : stepsIn) where += fmt::format(" {} {}", scene, steps);
  out_ << "monkey steps by scene:" << where << (stay ? fmt::format(", {} returns", returns) : "")
       << fmt::format(", {} ways out to the menu", waysOut) << "\n";
}

std::optional<Driver::ShownButton> Driver::wayOutButton() {
  for (const ShownButton& button : shownButtons()) {
    std::string name = button.object->name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::ranges::any_of(kWayOutWords,
                            [&](std::string_view w) { return name.find(w) != std::string::npos; }))
      return button;
  }
  return std::nullopt;
}

void Driver::findTheWayOut(int step) {
  // The bare menu: its play button shown with no page in front of it.
  const auto atTheMenu = [this] {
    eng::vec2 at;
    eng::Object* play = engine_->find(kMenuPlayButton);
    const bool pageOpen = std::ranges::any_of(
        BackNavController::Totalobjs,
        [](const eng::Ref<eng::Object>& page) { return page && page->activeInHierarchy(); });
    return engine_->sceneName() == names::kSceneMainMenu && play && engine_->input().locate(*play, at) &&
           !pageOpen;
  };
  auto& input = engine_->input();
  for (int attempt = 0; attempt < kWayOutAttempts; ++attempt) {
    if (atTheMenu()) return;
    // The back key first, as it closes the newest page or steps back one view; then a button that
    // leads home, back, on or out, the first shown of them, as a player would look for one.
    if (attempt % 2 == 0) {
      input.keyDown(eng::Key::Escape);
      input.keyUp(eng::Key::Escape);
      frame();
    } else if (const std::optional<ShownButton> button = wayOutButton()) {
      const int id = nextFinger_++;
      input.fingerDown(id, button->at);
      frame();
      input.fingerUp(id);
      frame();
    }
    seconds(kWayOutWait);
  }
  if (atTheMenu()) return;
  std::string buttons;
  for (const ShownButton& button : shownButtons()) buttons += " " + button.object->name();
  throw Failure(fmt::format("after {} random steps no way leads out of {} to the menu; shown buttons:{}",
                            step, engine_->sceneName(), buttons.empty() ? " none" : buttons));
}

}  // namespace playtest
