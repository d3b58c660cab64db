#include "platform/store/PreferencesStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <type_traits>

#include "platform/scene/Log.h"
#include "platform/store/FolderLock.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr const char* kFileName = "prefs.sqlite";

// Indexed by the variant index of PreferencesStore::Value: the text of the `kind` column.
constexpr std::array<const char*, 3> kKindNames = {
    "int",
    "float",
    "string",
};

// Another game instance on the same file holds its write lock for microseconds; a wait much
// longer than that means it is stuck, and the set is better logged as failed than the frame lost.
constexpr int kBusyTimeoutMs = 100;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";

// Each set commits on its own; in WAL with synchronous=NORMAL a commit is a write to the OS,
// which a process kill cannot undo (only a power loss can). The automatic checkpoint would
// stall one set in a thousand for milliseconds, so the engine folds the log in at scene loads.
constexpr const char* kSessionPragmas =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=0;";

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

std::optional<int32_t> DecodeInt(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 value = sqlite3_column_int64(statement, column);
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

// SQLite stores a NaN as NULL, so a float row holding NULL is the NaN that was set.
std::optional<float> DecodeFloat(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  if (type != SQLITE_FLOAT) return std::nullopt;
  const double value = sqlite3_column_double(statement, column);
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
  return static_cast<float>(value);
}

// The typed value of a row whose kind and value sit in two adjacent columns. A row whose
// kind is unknown, or whose value does not hold what that kind stores, has no value.
std::optional<PreferencesStore::Value> DecodeRow(sqlite3_stmt* statement, int kind_column) {
  const std::string kind = ColumnText(statement, kind_column);
  const int value_column = kind_column + 1;
  if (kind == kKindNames[0]) {
    if (auto value = DecodeInt(statement, value_column)) return *value;
  } else if (kind == kKindNames[1]) {
    if (auto value = DecodeFloat(statement, value_column)) return *value;
  } else if (kind == kKindNames[2]) {
    if (sqlite3_column_type(statement, value_column) == SQLITE_TEXT)
      return ColumnText(statement, value_column);
  }
  return std::nullopt;
}

void BindValue(sqlite3_stmt* statement, int index, const PreferencesStore::Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(statement, index, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, index, static_cast<double>(*f));
  } else {
    BindText(statement, index, std::get<std::string>(value));
  }
}

// SQLITE_CORRUPT and SQLITE_NOTADB say the bytes are not a sound database; SQLITE_ERROR while
// setting up says the file is a database of another shape. Anything else (locks, I/O,
// permissions) says nothing against the file itself.
bool IsUnusableFile(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

// FILE as an SQLite URI, every byte that could mean something in a URI escaped.
std::string FileUri(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      uri += {'%', kHex[c >> 4], kHex[c & 0xf]};
    }
  }
  return uri;
}

template <typename T>
std::string AsText(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
  } else {
    return std::to_string(value);
  }
}

// SQLite's integrity report runs over many lines; the log keeps one line per event.
std::string OneLine(std::string text) {
  constexpr size_t kMaxLength = 160;
  std::replace(text.begin(), text.end(), '\n', ' ');
  if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
  return text;
}

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  return fs::path(path.string() + suffix);
}

// A name beside FILE that no other file has, stamped with the time of the move.
fs::path AsideName(const fs::path& file) {
  const std::string stamp = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  fs::path aside = WithSuffix(file, stamp);
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec) || fs::exists(WithSuffix(aside, "-wal"), ec); ++n)
    aside = WithSuffix(file, stamp + "-" + std::to_string(n));
  return aside;
}

// Moves FILE and its write-ahead log and shared-memory leftovers to ASIDE (-wal, -shm): a stale
// log left beside a new database would be replayed into it.
std::error_code MoveAside(const fs::path& file, const fs::path& aside) {
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return ec;
  for (const char* leftover : {"-wal", "-shm"}) {
    const fs::path from = WithSuffix(file, leftover);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, WithSuffix(aside, leftover), ec);
    if (ec) return ec;
  }
  return {};
}

}  // namespace

// The values live in a map, loaded once at open: a read costs a lookup, where a read through
// SQLite costs a transaction with its file locks (several microseconds each on this kind of
// machine). The table is the durable copy, written through on every set.
struct PreferencesStore::Impl {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  fs::path file;
  FolderLock lock;
  std::map<std::string, Value> values;
  // Keys already logged for holding a value out of range: one line each per run.
  std::set<std::string> warned;
  // Why the last Connect failed, for the one log line Open writes.
  std::string error;

  ~Impl() {
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
  }

  // Opens NAME and readies the table, the statement and the values; the SQLite result code
  // of the first step that failed, or SQLITE_OK.
  int Connect(const std::string& name);
  // Loads the values of FILE and lets go of it, writing nothing to it or beside it.
  int ReadOnce(const fs::path& file);
  int OpenToRead(const std::string& uri);
  int CheckIntegrity();
  int Load();
  int Fail(int code);

  void Write(const std::string& key, Value value);
  void Save(const std::string& key, const Value& value);

  template <typename T>
  const T* Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }

  template <typename T>
  T ReadAs(const std::string& key, const T& default_value) const {
    const T* typed = Find<T>(key);
    return typed ? *typed : default_value;
  }

  // The comparison is written so that NaN falls outside every range.
  template <typename T>
  T ReadWithin(const std::string& key, T default_value, T minimum, T maximum) {
    const T* typed = Find<T>(key);
    if (!typed) return default_value;
    if (*typed >= minimum && *typed <= maximum) return *typed;
    if (warned.insert(key).second)
      Log::Line("preferences: \"" + key + "\" holds " + AsText(*typed) + ", outside " + AsText(minimum) + " to " +
                AsText(maximum) + "; reading " + AsText(default_value) + " instead");
    return default_value;
  }
};

int PreferencesStore::Impl::Fail(int code) {
  error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return code;
}

int PreferencesStore::Impl::CheckIntegrity() {
  sqlite3_stmt* check = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(check);
  if (code == SQLITE_ROW && ColumnText(check, 0) != "ok") {
    error = "integrity check: " + OneLine(ColumnText(check, 0));
    sqlite3_finalize(check);
    return SQLITE_CORRUPT;
  }
  code = (code == SQLITE_ROW || code == SQLITE_DONE) ? SQLITE_OK : Fail(code);
  sqlite3_finalize(check);
  return code;
}

// Rows that hold no value of their kind (written by hand, say) stay in the file but read as
// absent until a set replaces them.
int PreferencesStore::Impl::Load() {
  sqlite3_stmt* all = nullptr;
  int code = sqlite3_prepare_v2(db, kSelectAll, -1, &all, nullptr);
  while (code == SQLITE_OK && (code = sqlite3_step(all)) == SQLITE_ROW) {
    if (auto value = DecodeRow(all, 1)) values.emplace(ColumnText(all, 0), std::move(*value));
    code = SQLITE_OK;
  }
  sqlite3_finalize(all);
  return code == SQLITE_DONE ? SQLITE_OK : Fail(code);
}

// The integrity check, the load and the statement come before the switch to WAL, which
// rewrites the file header: a file found unusable is then moved aside exactly as it was found.
int PreferencesStore::Impl::Connect(const std::string& name) {
  int code = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return Fail(code);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1) {
    error = "the file can only be read";
    return SQLITE_READONLY;
  }
  if ((code = CheckIntegrity()) != SQLITE_OK) return code;
  if ((code = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(code);
  if ((code = Load()) != SQLITE_OK) return code;
  code = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
  if (code != SQLITE_OK) return Fail(code);
  if ((code = sqlite3_exec(db, kSessionPragmas, nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(code);
  return SQLITE_OK;
}

int PreferencesStore::Impl::OpenToRead(const std::string& uri) {
  sqlite3_close_v2(db);
  db = nullptr;
  int code = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (code != SQLITE_OK) return Fail(code);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if ((code = CheckIntegrity()) != SQLITE_OK) return code;
  return Load();
}

// A program holding an exclusive lock keeps even readers out, and a reader of a write-ahead
// database needs to write its shared-memory file beside it. Failing that, the bytes of the
// file are read as they stand (SQLite's immutable mode, which takes no lock and ignores the
// log): what was last folded into the file is better than showing the player none of it.
int PreferencesStore::Impl::ReadOnce(const fs::path& from) {
  int code = OpenToRead(FileUri(from));
  if (code != SQLITE_OK && !IsUnusableFile(code)) {
    values.clear();
    code = OpenToRead(FileUri(from) + "?immutable=1");
  }
  sqlite3_close_v2(db);
  db = nullptr;
  if (code != SQLITE_OK) values.clear();
  return code;
}

// The run sees every set even when saving it fails: a value that snapped back mid-run (the
// credits after a purchase, say) would be worse than one the next run does not get.
void PreferencesStore::Impl::Write(const std::string& key, Value value) {
  Save(key, value);
  values.insert_or_assign(key, std::move(value));
}

void PreferencesStore::Impl::Save(const std::string& key, const Value& value) {
  if (!upsert) return;
  BindText(upsert, 1, key);
  sqlite3_bind_text(upsert, 2, kKindNames[value.index()], -1, SQLITE_STATIC);
  BindValue(upsert, 3, value);
  const bool saved = sqlite3_step(upsert) == SQLITE_DONE;
  if (!saved) Log::Line("preferences: could not save \"" + key + "\": " + sqlite3_errmsg(db));
  // A statement left unreset would keep its transaction's locks until the next set.
  sqlite3_reset(upsert);
}

namespace {

// True when FILE holds bytes that cannot be an SQLite database. Such a file is moved aside
// before SQLite ever opens it: opening it would make SQLite reset the log lying beside it,
// and the move aside is there to keep everything as it was found.
bool LacksDatabaseHeader(const fs::path& file) {
  static constexpr char kHeader[] = "SQLite format 3";
  std::ifstream in(file, std::ios::binary);
  char header[sizeof kHeader] = {};
  in.read(header, sizeof header);
  const std::streamsize got = in.gcount();
  return got > 0 && (got < std::streamsize{sizeof header} || std::memcmp(header, kHeader, sizeof header) != 0);
}

struct Attempt {
  std::unique_ptr<PreferencesStore::Impl> impl;
  int code = SQLITE_OK;
  std::string why;
};

Attempt TryFile(const fs::path& file) {
  if (LacksDatabaseHeader(file)) return {nullptr, SQLITE_NOTADB, "not a database file"};
  Attempt attempt{std::make_unique<PreferencesStore::Impl>(), SQLITE_OK, {}};
  attempt.impl->file = file;
  attempt.code = attempt.impl->Connect(file.string());
  if (attempt.code != SQLITE_OK) {
    attempt.why = attempt.impl->error;
    attempt.impl.reset();
  }
  return attempt;
}

// A store in memory, after the one line that says why the file could not be used.
std::unique_ptr<PreferencesStore> InMemoryBecause(const std::string& why) {
  Log::Line("preferences: " + why + "; settings are kept in memory for this run only");
  return PreferencesStore::InMemory();
}

}  // namespace

// What FILE holds, read without touching it, as a store in memory. Nothing the run sets is
// saved: the file is somebody else's to write, or cannot be written at all.
std::unique_ptr<PreferencesStore> PreferencesStore::CopyInMemory(const fs::path& file, const std::string& why) {
  auto impl = std::make_unique<Impl>();
  std::error_code ec;
  std::string copy;
  if (!fs::exists(file, ec)) {
    copy = "an empty store in memory";
  } else if (LacksDatabaseHeader(file)) {
    copy = "an empty store in memory (" + Quoted(file) + " is not a database file)";
  } else if (impl->ReadOnce(file) == SQLITE_OK) {
    copy = "a copy in memory of " + Quoted(file) + " (" + std::to_string(impl->values.size()) + " keys)";
  } else {
    copy = "an empty store in memory (" + Quoted(file) + " could not be read: " + impl->error + ")";
  }
  Log::Line("preferences: " + why + "; this run plays on " + copy + " and saves nothing");
  return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl)));
}

PreferencesStore::PreferencesStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PreferencesStore::~PreferencesStore() = default;

// With the values held in the map, a store in memory is the map alone: nothing to save.
std::unique_ptr<PreferencesStore> PreferencesStore::InMemory() {
  return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::make_unique<Impl>()));
}

// The folder's lock comes first: a second process must not write, nor move aside a file that
// the first one is using.
std::unique_ptr<PreferencesStore> PreferencesStore::Open(const fs::path& data_dir) {
  std::error_code ec;
  fs::create_directories(data_dir, ec);
  if (ec) return InMemoryBecause("cannot create the folder " + Quoted(data_dir) + " (" + ec.message() + ")");

  const fs::path file = data_dir / kFileName;
  FolderLock lock = FolderLock::Take(WithSuffix(file, ".lock"));
  if (lock.outcome() == FolderLock::Outcome::held_elsewhere)
    return CopyInMemory(file, "another process is playing on " + Quoted(data_dir));
  if (lock.outcome() != FolderLock::Outcome::taken)
    return CopyInMemory(file, "cannot write in " + Quoted(data_dir) + " (" + lock.why() + ")");
  Attempt first = TryFile(file);
  if (first.code == SQLITE_OK) {
    first.impl->lock = std::move(lock);
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(first.impl)));
  }
  if (!IsUnusableFile(first.code)) return CopyInMemory(file, "cannot write to " + Quoted(file) + " (" + first.why + ")");

  const fs::path aside = AsideName(file);
  if (const std::error_code moved = MoveAside(file, aside))
    return InMemoryBecause(Quoted(file) + " is unreadable (" + first.why + ") and could not be moved aside (" +
                           moved.message() + ")");
  Attempt fresh = TryFile(file);
  if (fresh.code != SQLITE_OK)
    return InMemoryBecause(Quoted(file) + " was unreadable and is now " + Quoted(aside) +
                           ", but a new store could not be made (" + fresh.why + ")");
  Log::Line("preferences: " + Quoted(file) + " was unreadable (" + first.why + "); moved it to " + Quoted(aside) +
            " and started an empty store");
  fresh.impl->lock = std::move(lock);
  return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(fresh.impl)));
}

int32_t PreferencesStore::GetInt(const std::string& key, int32_t default_value) const {
  return impl_->ReadAs(key, default_value);
}

float PreferencesStore::GetFloat(const std::string& key, float default_value) const {
  return impl_->ReadAs(key, default_value);
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& default_value) const {
  return impl_->ReadAs(key, default_value);
}

bool PreferencesStore::HasKey(const std::string& key) const { return impl_->values.contains(key); }

int32_t PreferencesStore::GetIntWithin(const std::string& key, int32_t default_value, int32_t minimum,
                                       int32_t maximum) const {
  return impl_->ReadWithin(key, default_value, minimum, maximum);
}

float PreferencesStore::GetFloatWithin(const std::string& key, float default_value, float minimum,
                                       float maximum) const {
  return impl_->ReadWithin(key, default_value, minimum, maximum);
}

void PreferencesStore::SetInt(const std::string& key, int32_t value) { impl_->Write(key, value); }
void PreferencesStore::SetFloat(const std::string& key, float value) { impl_->Write(key, value); }
void PreferencesStore::SetString(const std::string& key, const std::string& value) { impl_->Write(key, value); }

// The map orders keys byte by byte, as the table's key index does.
std::vector<PreferencesStore::Entry> PreferencesStore::All() const {
  std::vector<Entry> entries;
  entries.reserve(impl_->values.size());
  for (const auto& [key, value] : impl_->values) entries.push_back({key, value});
  return entries;
}

// The same as PRAGMA wal_checkpoint(PASSIVE): it folds in what it can without waiting on
// readers, so a scene load never blocks on another process.
void PreferencesStore::Checkpoint() {
  if (!impl_->db) return;
  const int code = sqlite3_wal_checkpoint_v2(impl_->db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (code != SQLITE_OK) Log::Line(std::string("preferences: checkpoint failed: ") + sqlite3_errmsg(impl_->db));
}

const fs::path& PreferencesStore::FilePath() const { return impl_->file; }

namespace {

// The home folder by the XDG rules: $HOME, else the user database's entry for this user.
std::optional<fs::path> HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute()) return fs::path(home);
  const passwd* user = getpwuid(getuid());
  if (user && user->pw_dir && fs::path(user->pw_dir).is_absolute()) return fs::path(user->pw_dir);
  return std::nullopt;
}

}  // namespace

// A relative folder in the environment is ignored, as the XDG rules ask: it would put the
// store wherever the game happened to be started.
std::optional<fs::path> DefaultDataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "zorvek";
  if (const auto home = HomeFolder()) return *home / ".local" / "share" / "zorvek";
  return std::nullopt;
}

}  // namespace platform
