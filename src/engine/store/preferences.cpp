// The preference store's values in memory, and the SQLite file behind them.
#include "engine/store/preferences.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace eng {
namespace {

// Marks a file as this game's store in the SQLite header ("SCRR"), so a foreign database is told
// apart from ours.
constexpr int kApplicationId = 0x53435252;
constexpr int kSchemaVersion = 1;
// Another process holding the file briefly (a backup, the sqlite3 shell) is waited for this long.
constexpr int kBusyTimeoutMs = 200;

// The type column: how the value column is to be read.
enum class Stored : int { Int = 0, Float = 1, String = 2 };

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// What went wrong with the file, in the terms that decide what is done about it.
enum class Trouble { None, Unreadable, Unwritable };

/// An SQLite failure: its code, the errno beneath it and SQLite's words.
struct Failure {
  int code = SQLITE_OK;
  int systemErrno = 0;
  std::string what;

  Trouble trouble() const {
    switch (code & 0xff) {
      case SQLITE_OK:
      case SQLITE_DONE:
      case SQLITE_ROW:
        return Trouble::None;
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT:
      case SQLITE_FORMAT:
      case SQLITE_SCHEMA:
        return Trouble::Unreadable;
      default:
        return Trouble::Unwritable;
    }
  }
  bool diskFull() const {
    return (code & 0xff) == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EFBIG ||
           systemErrno == EDQUOT;
  }
};

Failure failureOf(sqlite3* db, int code) {
  // SQLite keeps the errno beneath an I/O error only now and then; the last one set is the best
  // guess that is left.
  const int lastErrno = errno;
  int systemErrno = db ? sqlite3_system_errno(db) : 0;
  if (!systemErrno && (code & 0xff) == SQLITE_IOERR) systemErrno = lastErrno;
  return {code, systemErrno, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

/// The sentence that tells the player why progress isn't kept.
std::string unsavedSentence(const Failure& f, const std::string& path) {
  if (f.diskFull()) return "Progress can't be saved: the disk is full.";
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int c = f.code & 0xff;
  if (c == SQLITE_READONLY || c == SQLITE_CANTOPEN || c == SQLITE_PERM || f.systemErrno == EACCES ||
      f.systemErrno == EROFS || f.systemErrno == EPERM)
    return fmt::format("Progress can't be saved: the folder {} can't be written.", folder);
  return fmt::format("Progress can't be saved: the disk refused it ({}).", f.what);
}

/// Runs SQL that returns no rows the caller needs.
Failure exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? Failure{} : failureOf(db, rc);
}

/// The first column of the first row of a query, as text; empty when there is none.
std::string scalar(sqlite3* db, const char* sql, Failure& failure) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Statement s(raw);
  if (rc != SQLITE_OK) {
    failure = failureOf(db, rc);
    return {};
  }
  rc = sqlite3_step(s.get());
  if (rc == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(s.get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  if (rc != SQLITE_DONE) failure = failureOf(db, rc);
  return {};
}

/// Local time as 20261229-101500, for the name of a file set aside.
std::string stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

/// Renames `from` to `to` only when nothing is there, so no file is ever overwritten.
bool renameNoReplace(const std::string& from, const std::string& to) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

/// The open connection and the statements a commit uses, prepared once.
struct Preferences::File {
  Db db;
  std::string path;
  Statement begin, end, rollback, putRow, eraseRow, eraseAll;
  bool told = false;  // the player has heard that progress can't be saved

  Failure prepare(Statement& s, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    s.reset(raw);
    return rc == SQLITE_OK ? Failure{} : failureOf(db.get(), rc);
  }

  Failure prepareAll() {
    const std::pair<Statement*, const char*> all[] = {
        {&begin, "BEGIN IMMEDIATE"},
        {&end, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&putRow, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
        {&eraseRow, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll, "DELETE FROM prefs"}};
    for (auto [s, sql] : all)
      if (Failure f = prepare(*s, sql); f.code != SQLITE_OK) return f;
    return {};
  }

  Failure step(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    Failure f = rc == SQLITE_DONE || rc == SQLITE_ROW ? Failure{} : failureOf(db.get(), rc);
    sqlite3_reset(s);
    return f;
  }

  Failure put(const std::string& key, const Value& value) {
    sqlite3_stmt* s = putRow.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(s, 2, static_cast<int>(Stored::Int));
      sqlite3_bind_int(s, 3, *i);
    } else if (const float* x = std::get_if<float>(&value)) {
      sqlite3_bind_int(s, 2, static_cast<int>(Stored::Float));
      sqlite3_bind_double(s, 3, *x);
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_int(s, 2, static_cast<int>(Stored::String));
      sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return step(s);
  }

  Failure erase(const std::string& key) {
    sqlite3_bind_text(eraseRow.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return step(eraseRow.get());
  }

  Failure writeAll(const std::map<std::string, std::optional<Value>, std::less<>>& changed, bool clearAll) {
    if (clearAll)
      if (Failure f = step(eraseAll.get()); f.code != SQLITE_OK) return f;
    for (const auto& [key, value] : changed)
      if (Failure f = value ? put(key, *value) : erase(key); f.code != SQLITE_OK) return f;
    return step(end.get());
  }

  /// One transaction: everything or, when the disk refuses, nothing.
  Failure write(const std::map<std::string, std::optional<Value>, std::less<>>& changed, bool clearAll) {
    if (Failure f = step(begin.get()); f.code != SQLITE_OK) return f;
    Failure f = writeAll(changed, clearAll);
    if (f.code != SQLITE_OK && !sqlite3_get_autocommit(db.get())) step(rollback.get());
    return f;
  }
};

namespace {

/// Opens the file and checks that it is a sound store of ours (or an empty file), without writing.
Failure openAndCheck(const std::string& path, int flags, Db& db) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  db.reset(raw);
  if (rc != SQLITE_OK) return failureOf(raw, rc);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Closing checkpoints the journal and deletes it: until the file is known to be sound, that
  // would destroy the journal of a file that may yet be set aside.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Failure f;
  const std::string integrity = scalar(raw, "PRAGMA integrity_check(1)", f);
  if (f.code != SQLITE_OK) return f;
  if (integrity != "ok") return {SQLITE_CORRUPT, 0, "integrity check: " + integrity};
  const std::string tables = scalar(raw, "SELECT count(*) FROM sqlite_schema", f);
  const std::string id = scalar(raw, "PRAGMA application_id", f);
  if (f.code != SQLITE_OK) return f;
  if (tables == "0" && id == "0") return {};  // an empty file: a store not yet begun
  if (id != std::to_string(kApplicationId)) return {SQLITE_NOTADB, 0, "another program's database"};
  return {};
}

/// Turns an empty file into a store; writes nothing to one that is already ours.
Failure begin(sqlite3* db) {
  Failure f;
  if (scalar(db, "PRAGMA journal_mode=WAL", f) != "wal" && f.code == SQLITE_OK)
    f = {SQLITE_READONLY, 0, "the journal can't be kept beside the store"};
  if (f.code != SQLITE_OK) return f;
  // SQLite quietly opens a file it may not write for reading only.
  if (sqlite3_db_readonly(db, "main") == 1) return {SQLITE_READONLY, 0, "the store is read-only"};
  // A kill loses no committed frame with NORMAL: the WAL is in the OS's hands at each commit, and
  // is synced at checkpoints. Only a power cut can take the last frames, never half of one.
  if (f = exec(db, "PRAGMA synchronous=NORMAL"); f.code != SQLITE_OK) return f;
  const std::string id = scalar(db, "PRAGMA application_id", f);
  if (f.code != SQLITE_OK || id == std::to_string(kApplicationId)) return f;
  const std::string schema = fmt::format(
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
      " WITHOUT ROWID;"
      "PRAGMA application_id={};"
      "PRAGMA user_version={};"
      "COMMIT;",
      kApplicationId, kSchemaVersion);
  f = exec(db, schema.c_str());
  if (f.code != SQLITE_OK) exec(db, "ROLLBACK");
  return f;
}

/// The file as a URI that reads it as it lies, with no journal and no shared memory: the last
/// way to read a store on a disk that can't take even those.
std::string immutableUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '?' || c == '#' || c == '%' || c == ' ')
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else
      uri += c;
  }
  return uri + "?immutable=1";
}

using Values = std::map<std::string, Preferences::Value, std::less<>>;

/// Every row of the store; none when the table can't be read to its end.
std::optional<Values> readAll(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK)
    return std::nullopt;
  Statement s(raw);
  Values loaded;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    const auto* k = sqlite3_column_text(s.get(), 0);
    const std::string key(k ? reinterpret_cast<const char*>(k) : "",
                          static_cast<size_t>(sqlite3_column_bytes(s.get(), 0)));
    const auto type = static_cast<Stored>(sqlite3_column_int(s.get(), 1));
    const int storage = sqlite3_column_type(s.get(), 2);
    if (type == Stored::Int && storage == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(s.get(), 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        loaded.emplace(key, static_cast<int>(v));
        continue;
      }
    } else if (type == Stored::Float && storage == SQLITE_FLOAT) {
      loaded.emplace(key, static_cast<float>(sqlite3_column_double(s.get(), 2)));
      continue;
    } else if (type == Stored::Float && storage == SQLITE_NULL) {
      // SQLite keeps no NaN: it stores one as NULL.
      loaded.emplace(key, std::numeric_limits<float>::quiet_NaN());
      continue;
    } else if (type == Stored::String && storage == SQLITE_TEXT) {
      const auto* v = sqlite3_column_text(s.get(), 2);
      loaded.emplace(key, std::string(reinterpret_cast<const char*>(v),
                                      static_cast<size_t>(sqlite3_column_bytes(s.get(), 2))));
      continue;
    }
    spdlog::warn("preferences: {} has a value the store can't read; it is left out", key);
  }
  if (rc != SQLITE_DONE) return std::nullopt;
  return loaded;
}

/// Moves an unreadable store and its journal aside; returns the new name, or empty when it can't.
std::string setAside(const std::string& path) {
  const std::string base = path + ".unreadable-" + stamp();
  for (int attempt = 1; attempt < 100; ++attempt) {
    std::string aside = attempt == 1 ? base : fmt::format("{}-{}", base, attempt);
    if (exists(aside) || exists(aside + "-wal") || exists(aside + "-shm")) continue;
    if (!renameNoReplace(path, aside)) {
      if (errno == EEXIST) continue;
      spdlog::warn("preferences: {} can't be moved aside: {}", path, std::strerror(errno));
      return {};
    }
    // The journal belongs to the file it came with; it goes too, or a fresh store would replay it.
    for (const char* journal : {"-wal", "-shm"}) {
      if (exists(path + journal) && !renameNoReplace(path + journal, aside + journal)) {
        spdlog::warn("preferences: {}{} can't be moved aside: {}", path, journal, std::strerror(errno));
        return {};
      }
    }
    return aside;
  }
  return {};
}

}  // namespace

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

Preferences::Opened Preferences::open(const std::string& path) {
  file_.reset();
  values_.clear();
  changed_.clear();
  clearAll_ = false;
  Opened opened{.kind = exists(path) ? Opened::Kind::Loaded : Opened::Kind::Fresh};

  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);

  Db db;
  Failure f = openAndCheck(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db);
  if (f.code == SQLITE_OK) f = begin(db.get());
  std::optional<Values> loaded;
  if (f.code == SQLITE_OK && !(loaded = readAll(db.get())))
    f = failureOf(db.get(), sqlite3_errcode(db.get()));

  if (f.trouble() == Trouble::Unreadable) {
    spdlog::warn("preferences: {} can't be read ({})", path, f.what);
    db.reset();
    const std::string aside = setAside(path);
    if (aside.empty()) {
      opened = {.kind = Opened::Kind::Unwritable,
                .message =
                    "Your saved progress can't be read, and it can't be moved aside to begin "
                    "again, so progress won't be saved."};
      return opened;
    }
    opened = {.kind = Opened::Kind::SetAside,
              .message = fmt::format("Your saved progress couldn't be read, so a fresh start was made; "
                                     "the old file was kept as {}.",
                                     aside)};
    f = openAndCheck(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db);
    if (f.code == SQLITE_OK) f = begin(db.get());
  }

  if (f.trouble() != Trouble::None) {
    spdlog::warn("preferences: {} can't be written ({})", path, f.what);
    db.reset();
    // What is there is still the player's: read it so that the game plays on with it.
    if (exists(path)) {
      bool read = openAndCheck(path, SQLITE_OPEN_READONLY, db).code == SQLITE_OK;
      // Without room even for the journal's index, the file alone is read: it may miss the last
      // frames of a killed run, but nothing is written, so they are still there for a later one.
      if (!read)
        read = openAndCheck(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db).code == SQLITE_OK;
      if (auto kept = read ? readAll(db.get()) : std::nullopt) values_ = std::move(*kept);
      db.reset();
    }
    const std::string sentence = unsavedSentence(f, path);
    opened.message = opened.message.empty() ? sentence : opened.message + " " + sentence;
    opened.kind = Opened::Kind::Unwritable;
    return opened;
  }

  if (loaded) values_ = std::move(*loaded);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  auto file = std::make_unique<File>();
  file->db = std::move(db);
  file->path = path;
  if (Failure p = file->prepareAll(); p.code != SQLITE_OK) {
    spdlog::warn("preferences: {}: {}", path, p.what);
    return {.kind = Opened::Kind::Unwritable, .message = unsavedSentence(p, path)};
  }
  file_ = std::move(file);
  return opened;
}

bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<Preferences::Value> Preferences::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

int Preferences::getInt(std::string_view key, int absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : absent;
}

float Preferences::getFloat(std::string_view key, float absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : absent;
}

std::string Preferences::getString(std::string_view key, std::string absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : absent;
}

void Preferences::setInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  changed_.insert_or_assign(std::string(key), Value(value));
}

void Preferences::setFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  changed_.insert_or_assign(std::string(key), Value(value));
}

void Preferences::setString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), value);
  changed_.insert_or_assign(std::string(key), Value(std::move(value)));
}

void Preferences::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  changed_.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::deleteAll() {
  values_.clear();
  changed_.clear();
  clearAll_ = true;
}

void Preferences::commit() {
  if (!file_) {
    changed_.clear();
    clearAll_ = false;
    return;
  }
  if (changed_.empty() && !clearAll_) return;
  const Failure f = file_->write(changed_, clearAll_);
  if (f.code == SQLITE_OK) {
    changed_.clear();
    clearAll_ = false;
    return;
  }
  // The changes stay pending, so the next commit that the disk takes carries them all.
  if (file_->told) return;
  file_->told = true;
  spdlog::warn("preferences: {} can't be written ({})", file_->path, f.what);
  if (problem) problem(unsavedSentence(f, file_->path));
}

}  // namespace eng
