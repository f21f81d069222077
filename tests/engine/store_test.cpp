// The preference store on disk: types kept, frames committed whole, bad files set aside, a disk
// that refuses, and the data folder's lock.
#include <cmath>
#include <csignal>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/frame/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/store/data_folder.h"
#include "engine/store/preferences.h"
#include "tests/store/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using eng::Preferences;
using Kind = Preferences::Opened::Kind;
using storetest::readBytes;
using storetest::ScratchFolder;
using storetest::writeBytes;

// Exercises the preference store against real files, and the lock on the data folder. Values are
// set on one Preferences object, and what reached the disk is judged through a second one opened
// on the same path. Failures are produced for real: bytes are spoiled, a child process is killed,
// folder permissions are removed or the file size limit is lowered. The fixture gives a test its
// own scratch folder, and the helpers that change permissions or limits put them back afterwards.
constexpr uid_t kNobody = 65534;  // Debian's unprivileged user

// One overload per stored type, so that the generic lambda given to std::visit picks the setter
// from the type held in the variant.
void set(Preferences& p, const std::string& key, int v) { p.setInt(key, v); }
void set(Preferences& p, const std::string& key, float v) { p.setFloat(key, v); }
void set(Preferences& p, const std::string& key, const std::string& v) { p.setString(key, v); }

/// Runs `work` in a child process that is then killed, so that nothing is closed.
void killedRun(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    // SIGKILL can't be caught and runs no destructors. Anything that work leaves open stays as it
    // was on disk.
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A fatal assertion returns from this helper only; the calling test carries on.
  ASSERT_TRUE(WIFSIGNALED(status));
}

struct StoreTest : ::testing::Test {
  // Must be declared before path, whose initialiser uses it: members are initialised in order of
  // declaration.
  ScratchFolder folder;
  std::string path = folder.file("prefs.db");

  /// What a later run of the game would find.
  std::optional<Preferences::Value> reopened(const std::string& key) {
    // A separate object has nothing in memory, so what it returns can only have come from disk. It
    // may be opened while the test's own store is still open.
    Preferences again;
    again.open(path);
    return again.get(key);
  }

  /// The files whose names say they were set aside.
  std::vector<fs::path> asideFiles() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder.path()))
      if (e.path().filename().string().find(".unreadable-") != std::string::npos) found.push_back(e.path());
    // Directory order is unspecified. After sorting, a main file comes before its companions,
    // because a name sorts ahead of the same name with "-wal" or "-shm" added; callers rely on
    // this when they take the first entry.
    std::sort(found.begin(), found.end());
    return found;
  }

  /// A closed store with enough keys to fill several pages.
  void fillStore(int keys) {
    Preferences p;
    p.open(path);
    // The letter depends on the key, so a test can predict a value: key1 holds a hundred 'b's.
    // With 200 keys the values alone take 20,000 bytes, nearly five pages of 4096.
    for (int i = 0; i < keys; ++i) p.setString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    p.commit();
  }
};

TEST_F(StoreTest, ValuesComeBackWithTheirTypes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Picked to catch values that change type or lose bytes on the way: 3.0f must not return as an
  // int, "42" must stay a string, and the string with a nul is built with its length so that it
  // isn't cut at one character.
  const std::vector<std::pair<std::string, Preferences::Value>> cases = {
      {"zero", 0},
      {"most", std::numeric_limits<int>::max()},
      {"least", std::numeric_limits<int>::min()},
      {"half", 0.5f},
      {"tiny", 1e-38f},
      {"negative", -1234.5678f},
      {"endless", std::numeric_limits<float>::infinity()},
      {"integral float", 3.0f},
      {"empty", std::string()},
      {"digits", std::string("42")},
      {"unicode", std::string("Äpfel – تفاح")},
      {"with a nul", std::string("a\0b", 3)},
      {"long", std::string(200000, 'x')},
  };
  {
    Preferences p;
    EXPECT_EQ(p.open(path).kind, Kind::Fresh);
    for (const auto& [key, value] : cases) std::visit([&](auto v) { set(p, key, v); }, value);
    // Kept out of the table because NaN is unequal to itself, so EXPECT_EQ would fail even on a
    // perfect round trip.
    p.setFloat("not a number", nan);
    p.commit();
  }
  Preferences p;
  const auto opened = p.open(path);
  EXPECT_EQ(opened.kind, Kind::Loaded);
  EXPECT_EQ(opened.message, "");
  for (const auto& [key, value] : cases) EXPECT_EQ(p.get(key), value) << key;
  EXPECT_TRUE(std::isnan(p.getFloat("not a number")));
  // A value of another type reads as absent.
  EXPECT_EQ(p.getFloat("zero", -1), -1);
  EXPECT_EQ(p.getString("half", "none"), "none");
  EXPECT_EQ(p.getInt("digits", -1), -1);
}

TEST_F(StoreTest, OnlyACommitWritesAndItWritesTheFrameWhole) {
  Preferences p;
  p.open(path);
  p.setInt("coins", 100);
  p.setString("owned", "bike");
  p.setInt("gone", 1);
  p.commit();
  // Commits land in the journal beside the store, so its size shows whether anything was written.
  const auto wal = fs::file_size(path + "-wal");

  p.setInt("coins", 40);
  p.setString("owned", "bike,helmet");
  p.deleteKey("gone");
  EXPECT_EQ(fs::file_size(path + "-wal"), wal) << "written before the commit";
  // The second store still sees the last committed frame, even though p already answers with the
  // new values.
  EXPECT_EQ(reopened("coins"), Preferences::Value(100));
  EXPECT_EQ(reopened("gone"), Preferences::Value(1));
  p.commit();
  EXPECT_EQ(reopened("coins"), Preferences::Value(40));
  EXPECT_EQ(reopened("owned"), Preferences::Value("bike,helmet"));
  EXPECT_EQ(reopened("gone"), std::nullopt);

  const auto after = fs::file_size(path + "-wal");
  p.commit();
  EXPECT_EQ(fs::file_size(path + "-wal"), after) << "a frame without changes wrote";

  // Order within one frame counts: "coins" is set after the wipe and survives it, while "owned" is
  // gone.
  p.deleteAll();
  p.setInt("coins", 7);
  p.commit();
  Preferences again;
  again.open(path);
  EXPECT_EQ(again.get("coins"), Preferences::Value(7));
  EXPECT_FALSE(again.hasKey("owned"));
}

struct Spender : eng::Behaviour {
  void onFrame() override {
    auto& prefs = eng::World::current().prefs();
    // The default of 10 serves only the first frame, when nothing is stored yet; three frames give
    // 9, 8 and 7.
    prefs.setInt("coins", prefs.getInt("coins", 10) - 1);
  }
};

TEST_F(StoreTest, TheEngineCommitsAtTheEndOfEachFrame) {
  eng::Engine engine{{.faultsAreFatal = true}};
  auto prefs = std::make_unique<Preferences>();
  prefs->open(path);
  engine.setPrefs(std::move(prefs));
  engine.create("Shop").add<Spender>();
  for (int i = 0; i < 3; ++i) engine.frame();
  // Read while the engine is still alive, so the value must have been committed by the frames and
  // not by shutting down.
  EXPECT_EQ(reopened("coins"), Preferences::Value(7));
}

TEST_F(StoreTest, WhatIsStoredAsTheGameQuitsIsKept) {
  struct Saver : eng::Behaviour {
    // Runs after the last frame, so no end-of-frame commit covers this value; quitting has to save
    // it.
    void onApplicationQuit() override {
      eng::World::current().prefs().setString("level", "saved at the end");
    }
  };
  {
    eng::Engine engine{{.faultsAreFatal = true}};
    auto prefs = std::make_unique<Preferences>();
    prefs->open(path);
    engine.setPrefs(std::move(prefs));
    engine.create("Editor").add<Saver>();
    engine.frame();
    engine.quit();
  }
  EXPECT_EQ(reopened("level"), Preferences::Value(std::string("saved at the end")));
}

/// How an unreadable file is made from a sound store of many pages.
struct Spoiling {
  std::string name;
  std::function<void(std::vector<char>&)> spoil;
};

TEST_F(StoreTest, AnUnreadableFileIsSetAsideByteForByteAndAFreshStoreBegins) {
  constexpr size_t kPage = 4096;  // bytes, SQLite's default page
  // Each entry breaks the file at a different depth. SQLite's header is 100 bytes, so 50 leaves
  // half of it and 3000 cuts inside page one. The zeroed page is the fourth, bytes 12288 to 16383,
  // which leaves the header intact, so looking at the header alone wouldn't find the damage. Bytes
  // 68 to 71 hold SQLite's application id.
  const std::vector<Spoiling> spoilings = {
      {"noise",
       [](std::vector<char>& b) {
         std::mt19937 rng(7);
         for (char& c : b) c = static_cast<char>(rng());
       }},
      {"half a header", [](std::vector<char>& b) { b.resize(50); }},
      {"cut in its first page", [](std::vector<char>& b) { b.resize(3000); }},
      {"cut after its first page", [](std::vector<char>& b) { b.resize(kPage); }},
      {"a page of zeros",
       [](std::vector<char>& b) { std::fill(b.begin() + 3 * kPage, b.begin() + 4 * kPage, 0); }},
      // Another program's database: sound, but its header names another application.
      {"foreign", [](std::vector<char>& b) { std::copy_n("ABCD", 4, b.begin() + 68); }},
  };
  for (const auto& s : spoilings) {
    SCOPED_TRACE(s.name);
    // Starts from an empty folder, so that files set aside in an earlier round aren't counted in
    // this one.
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    fillStore(200);
    std::vector<char> bytes = readBytes(path);
    // Guards the set-up: zeroing the fourth page would write past the end of a shorter file.
    ASSERT_GT(bytes.size(), 5 * kPage);
    s.spoil(bytes);
    writeBytes(path, bytes);
    // Not a real journal, only recognisable bytes. It must move along with the main file,
    // unchanged and under the matching name, so that the pair stays together.
    const std::vector<char> journal(9000, 'j');
    writeBytes(path + "-wal", journal);

    Preferences p;
    const auto opened = p.open(path);
    EXPECT_EQ(opened.kind, Kind::SetAside);
    EXPECT_FALSE(p.hasKey("key1"));
    // The journal's index (-shm) may go aside too: SQLite rebuilds it from the journal.
    const auto aside = asideFiles();
    ASSERT_GE(aside.size(), 2u);
    const fs::path main = aside[0];
    EXPECT_NE(opened.message.find(main.string()), std::string::npos) << opened.message;
    EXPECT_EQ(readBytes(main), bytes);
    EXPECT_EQ(readBytes(main.string() + "-wal"), journal);
    for (const auto& f : aside) EXPECT_TRUE(f == main || f.string().starts_with(main.string() + "-")) << f;

    p.setInt("coins", 5);
    p.commit();
    Preferences again;
    EXPECT_EQ(again.open(path).kind, Kind::Loaded);
    EXPECT_EQ(again.getInt("coins"), 5);
    // Opening the fresh store again must set nothing more aside.
    EXPECT_EQ(asideFiles().size(), aside.size());
  }
}

TEST_F(StoreTest, ASecondUnreadableFileInTheSameSecondGetsANameOfItsOwn) {
  for (int i = 0; i < 2; ++i) {
    // In the second round this overwrites the fresh store that the first round's open left at the
    // same path.
    writeBytes(path, std::vector<char>(5000, static_cast<char>('a' + i)));
    Preferences p;
    EXPECT_EQ(p.open(path).kind, Kind::SetAside);
  }
  const auto aside = asideFiles();
  ASSERT_EQ(aside.size(), 2u);
  // The second file must neither replace the first nor sort ahead of it.
  EXPECT_EQ(readBytes(aside[0]), std::vector<char>(5000, 'a'));
  EXPECT_EQ(readBytes(aside[1]), std::vector<char>(5000, 'b'));
}

/// Runs `check` in a child process that can't write the scratch folder: as root, permissions
/// don't hold, so the child drops to an unprivileged user first.
void withoutWriting(const fs::path& folder, const std::function<void()>& check) {
  // Leaves everyone able to list and read the folder but not to create, rename or delete files in
  // it.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The check runs in a child, so expectations belong inside it: variables it changes keep their
  // old values in the parent. Its failures come back as exit code 1, and 2 means the privileges
  // couldn't be dropped. The group is changed before the user, since an unprivileged user may no
  // longer change it. std::_Exit doesn't flush stdio, hence the fflush before it.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the failures, for the parent to show
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(2);
        check();
        std::fflush(stdout);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(StoreTest, AReadOnlyFolderPlaysOnWithTheStoredValuesAndSaysSoOnce) {
  struct Case {
    std::string name;
    bool leaveJournal;  // the last run was killed, so its journal is still beside the store
  };
  for (const Case& c : {Case{"closed", false}, Case{"killed", true}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    auto run = [&] {
      Preferences p;
      p.open(path);
      p.setInt("coins", 12);
      p.commit();
      // Must happen here, while p is still open. Returning first would close the store and tidy
      // the journal away before killedRun's own kill.
      if (c.leaveJournal) kill(getpid(), SIGKILL);
    };
    if (c.leaveJournal)
      killedRun(run);
    else
      run();
    // Makes sure each case really starts from the state it is named after.
    ASSERT_EQ(fs::exists(path + "-wal"), c.leaveJournal);
    withoutWriting(folder.path(), [&] {
      Preferences p;
      int told = 0;
      p.problem = [&](const std::string&) { ++told; };
      const auto opened = p.open(path);
      EXPECT_EQ(opened.kind, Kind::Unwritable);
      EXPECT_NE(opened.message.find("can't be saved"), std::string::npos) << opened.message;
      EXPECT_EQ(p.getInt("coins"), 12);
      for (int frame = 0; frame < 5; ++frame) {
        // Play goes on in memory: five frames take 12 to 17, while the disk keeps 12.
        p.setInt("coins", p.getInt("coins") + 1);
        p.commit();
      }
      EXPECT_EQ(p.getInt("coins"), 17);
      // The open has already reported the trouble in its result, so the failing commits must not
      // raise it again through the callback.
      EXPECT_EQ(told, 0) << "told again after the open said so";
    });
    // Runs in the parent with permissions restored. In the killed case the 12 may have to come out
    // of the leftover journal.
    EXPECT_EQ(reopened("coins"), Preferences::Value(12));
  }
}

TEST_F(StoreTest, AFolderThatCantBeMadePlaysOnInMemory) {
  withoutWriting(folder.path(), [&] {
    Preferences p;
    // The store would have to create "absent" first, which the read-only parent folder forbids.
    const auto opened = p.open(folder.file("absent/prefs.db"));
    EXPECT_EQ(opened.kind, Kind::Unwritable);
    EXPECT_NE(opened.message.find("can't be saved"), std::string::npos) << opened.message;
    p.setInt("coins", 3);
    p.commit();
    EXPECT_EQ(p.getInt("coins"), 3);
  });
}

TEST_F(StoreTest, AnUnreadableFileInAReadOnlyFolderIsLeftAlone) {
  const std::vector<char> noise(5000, 'n');
  writeBytes(path, noise);
  withoutWriting(folder.path(), [&] {
    Preferences p;
    const auto opened = p.open(path);
    EXPECT_EQ(opened.kind, Kind::Unwritable);
    // Setting the file aside means renaming it, which this folder doesn't allow. The message
    // therefore speaks of reading, and the bytes must stay as they were.
    EXPECT_NE(opened.message.find("can't be read"), std::string::npos) << opened.message;
  });
  EXPECT_EQ(readBytes(path), noise);
}

/// A disk that takes no more bytes: files may not grow past their present size.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &was_);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the store can handle.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = was_;
    // Only the soft limit is lowered. The hard limit stays, so even an unprivileged process can
    // raise the soft one again in the destructor. The limit covers any file this process writes,
    // so the object's scope should be kept short.
    full.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &was_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit was_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(StoreTest, AFullDiskKeepsTheValuesSaysSoOnceAndSavesThemWhenThereIsRoomAgain) {
  Preferences p;
  std::vector<std::string> told;
  p.problem = [&](const std::string& sentence) { told.push_back(sentence); };
  p.open(path);
  p.setInt("coins", 1);
  p.commit();
  {
    // Set to the journal's present size, so that the next commit can't append to it.
    FullDisk full(fs::file_size(path + "-wal"));
    for (int frame = 2; frame <= 10; ++frame) {
      p.setInt("coins", frame);
      // Grows from 20,000 to 100,000 characters, so later frames need more room, not less. The
      // last value, 100,000 'd's, is the one that must be saved in the end.
      p.setString("diary", std::string(static_cast<size_t>(frame) * 10000, 'd'));
      p.commit();
    }
    EXPECT_EQ(p.getInt("coins"), 10);
  }
  // Nine commits failed, but the player is told once.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "Progress can't be saved: the disk is full.");
  EXPECT_EQ(reopened("coins"), Preferences::Value(1));

  p.setInt("gems", 2);
  p.commit();
  // Only "gems" changed since there was room again. "coins" and "diary" arrive too because changes
  // from failed commits stay pending until one succeeds.
  EXPECT_EQ(reopened("coins"), Preferences::Value(10));
  EXPECT_EQ(reopened("diary"), Preferences::Value(std::string(100000, 'd')));
  EXPECT_EQ(reopened("gems"), Preferences::Value(2));
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(StoreTest, AFullDiskAtTheStartPlaysOnWithTheStoredValues) {
  fillStore(3);
  Preferences p;
  // Declared after p, so it is destroyed first and the limit is lifted before p closes. At zero
  // bytes no file can be written, yet the stored values must still load.
  FullDisk full(0);
  const auto opened = p.open(path);
  EXPECT_EQ(opened.kind, Kind::Unwritable);
  EXPECT_EQ(opened.message, "Progress can't be saved: the disk is full.");
  EXPECT_EQ(p.getString("key1"), std::string(100, 'b'));
}

TEST(DataFolderTest, TheFolderIsChosenByFlagThenXdgThenHome) {
  struct Case {
    std::optional<std::string> chosen;
    const char* xdg;
    std::string expected;
  };
  // The flag wins even when XDG_DATA_HOME is set. An empty or relative XDG_DATA_HOME counts as
  // unset and falls through to HOME.
  const std::vector<Case> cases = {
      {"/games/mine", "/xdg", "/games/mine"},
      {std::nullopt, "/xdg", "/xdg/scree-rider"},
      {std::nullopt, "", "/home/rider/.local/share/scree-rider"},
      {std::nullopt, "relative/is/ignored", "/home/rider/.local/share/scree-rider"},
  };
  const std::string home = getenv("HOME") ? getenv("HOME") : "";
  const char* xdg = getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv. Later the pointer is only tested
  // for null, to tell a variable that was unset from an empty one.
  const std::string xdgWas = xdg ? xdg : "";
  setenv("HOME", "/home/rider", 1);
  for (const auto& c : cases) {
    setenv("XDG_DATA_HOME", c.xdg, 1);
    EXPECT_EQ(eng::DataFolder::locate(c.chosen), c.expected) << c.xdg;
  }
  setenv("HOME", home.c_str(), 1);
  if (xdg)
    setenv("XDG_DATA_HOME", xdgWas.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

TEST(DataFolderTest, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  ScratchFolder scratch;
  const std::string path = (scratch.path() / "made/here").string();
  // Held in an optional so that the test can end the first copy, and with it the lock, at a chosen
  // moment.
  std::optional<eng::DataFolder> first;
  first.emplace(path);
  EXPECT_TRUE(fs::is_directory(path));
  try {
    eng::DataFolder second(path);
    ADD_FAILURE() << "a second copy was let in";
  } catch (const std::runtime_error& e) {
    const std::string why = e.what();
    EXPECT_NE(why.find("another copy"), std::string::npos) << why;
    EXPECT_NE(why.find(path), std::string::npos) << why;
    // Both copies live in this process, so the holder named in the message is this pid. The lock
    // must therefore refuse a second holder within one process too, which a POSIX record lock
    // wouldn't do.
    EXPECT_NE(why.find(std::to_string(getpid())), std::string::npos) << why;
  }
  first.reset();
  EXPECT_NO_THROW(eng::DataFolder{path});
}

}  // namespace
