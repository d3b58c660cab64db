/*
 * Checks the preferences store against real files: round trips, damaged or blocked files, a killed
 * process, locks held by others, and the choice of data folder from the environment. Most tests
 * open a store on a folder of their own, set values, then reopen it or look at the file through a
 * second SQLite connection, so that what the run sees and what is on disk are checked apart. The
 * log is shared by the whole process and its lines are counted, so tests clear it before the step
 * they measure. Small helpers work by the index of the Value variant, which lets one test body
 * cover ints, floats and strings.
 */
#include "platform/store/PreferencesStore.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>

#include "platform/scene/Log.h"
#include "platform/store/FolderLock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = PreferencesStore::Value;

// Defaults no case stores, so a read that fell back to its default cannot pass for a stored value.
const std::array<Value, 3> kAbsent = {int32_t{-424242}, -4242.5f, std::string("<absent>")};

// The type held by the value picks the setter and with it the stored kind; a variant holds one
// alternative, so one branch runs.
void Set(PreferencesStore& store, const std::string& key, const Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) store.SetInt(key, *i);
  if (const auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
  if (const auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

// KEY read with the getter of the given kind (a Value index) and that kind's absent default.
Value Get(const PreferencesStore& store, const std::string& key, size_t kind) {
  // The case numbers follow the order of the alternatives in Value: int, float, string. Reordering
  // the variant would break this along with kAbsent and kSamples.
  switch (kind) {
    case 0: return store.GetInt(key, std::get<0>(kAbsent[0]));
    case 1: return store.GetFloat(key, std::get<1>(kAbsent[1]));
    default: return store.GetString(key, std::get<2>(kAbsent[2]));
  }
}

// Floats compare by their bits, so -0 differs from 0; NaN matches NaN.
bool Same(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a)) {
    const float g = std::get<float>(b);
    // Plain == would reject a NaN that came back intact and would accept 0 for -0, whose bits are
    // 0x00000000 and 0x80000000.
    return (std::isnan(*f) && std::isnan(g)) || std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(g);
  }
  return a == b;
}

std::string Describe(const Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return "int " + std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return "float " + std::to_string(*f);
  const auto& s = std::get<std::string>(value);
  // Only the first 40 bytes are shown, with the full size beside them, so the 100000-byte case
  // does not flood a failure message.
  return "string \"" + s.substr(0, 40) + "\" (" + std::to_string(s.size()) + " bytes)";
}

// A file that does not exist reads as an empty string, since the stream never opens. The bad-file
// test leans on this when there is no log to read.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(size_t count, unsigned seed) {
  // The output of mt19937 for a given seed is fixed by the C++ standard, so a failing run can be
  // repeated with the same bytes.
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

// A second connection to a store's file, for looking at and tampering with what is on disk.
class RawDatabase {
 public:
  // Opening creates the database when the file is missing, which MakeOtherShape needs.
  explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawDatabase() { sqlite3_close(db_); }
  // The object owns its connection; a copy would close the same handle twice.
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // Runs one or more statements separated by semicolons. A failed assertion here leaves only this
  // function, so the calling test carries on with the failure recorded.
  void Exec(const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  }
  // Every row of SQL, each row's columns joined by '|'.
  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(statement); ++c)
      {
        // SQLite gives a null pointer for a NULL column, which must not reach the std::string
        // constructor. The text is copied at once because the next step or the finalize
        // invalidates it.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
        row += (c ? "|" : "") + std::string(text ? text : "NULL");
      }
      rows.push_back(row);
    }
    sqlite3_finalize(statement);
    return rows;
  }

 private:
  sqlite3* db_ = nullptr;
};

class PreferencesStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    // Lines left by an earlier test in this process would upset the counts.
    Log::Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterized tests carry slashes in their names, which would otherwise turn into nested
    // folders.
    std::replace(name.begin(), name.end(), '/', '_');
    // The test name keeps tests apart and the process id keeps parallel runs apart.
    dir_ = fs::temp_directory_path() / ("zorvek-prefs-" + name + "-" + std::to_string(getpid()));
    // An earlier process with the same id may have died before its cleanup, and its files would be
    // taken for this test's.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw, so a failed cleanup does not fail the test.
    fs::remove_all(dir_, ec);
  }

  fs::path File() const { return dir_ / "prefs.sqlite"; }

  fs::path dir_;
};

struct RoundTripCase {
  const char* name;
  Value value;
};
// GoogleTest finds this function by argument-dependent lookup and prints the case by name instead
// of dumping its bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class PreferencesRoundTripTest : public PreferencesStoreTest,
                                 public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(PreferencesRoundTripTest, ReadsBackWhatWasSetBeforeAndAfterReopening) {
  const Value& value = GetParam().value;
  {
    // The inner scope closes this store before the next Open. While it lives it holds the folder,
    // and a second store would merely read a file it may not write.
    auto store = PreferencesStore::Open(dir_);
    EXPECT_EQ(store->FilePath(), File());
    Set(*store, "k", value);
    EXPECT_TRUE(Same(Get(*store, "k", value.index()), value)) << Describe(Get(*store, "k", value.index()));
  }
  auto reopened = PreferencesStore::Open(dir_);
  EXPECT_TRUE(Same(Get(*reopened, "k", value.index()), value)) << Describe(Get(*reopened, "k", value.index()));
  const auto all = reopened->All();
  // Exactly one entry shows that the set left no second row behind, under this kind or another.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].key, "k");
  EXPECT_TRUE(Same(all[0].value, value)) << Describe(all[0].value);
  EXPECT_TRUE(Log::Lines().empty());
}

// The values sit at the edges of each kind. The length 3 given for string_with_nul keeps the bytes
// after the NUL, where a plain literal would stop at "a". The case names become part of the test
// names, so they must be unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Values, PreferencesRoundTripTest,
    ::testing::Values(RoundTripCase{"int_zero", int32_t{0}},
                      RoundTripCase{"int_negative", int32_t{-1}},
                      RoundTripCase{"int_min", std::numeric_limits<int32_t>::min()},
                      RoundTripCase{"int_max", std::numeric_limits<int32_t>::max()},
                      RoundTripCase{"float_tenth", 0.1f},
                      RoundTripCase{"float_negative_zero", -0.0f},
                      RoundTripCase{"float_smallest_subnormal", std::numeric_limits<float>::denorm_min()},
                      RoundTripCase{"float_max", FLT_MAX},
                      RoundTripCase{"float_lowest", std::numeric_limits<float>::lowest()},
                      RoundTripCase{"float_infinity", std::numeric_limits<float>::infinity()},
                      RoundTripCase{"float_nan", std::numeric_limits<float>::quiet_NaN()},
                      RoundTripCase{"string_empty", std::string()},
                      RoundTripCase{"string_utf8", std::string("Señal — ñ")},
                      RoundTripCase{"string_with_nul", std::string("a\0b", 3)},
                      RoundTripCase{"string_long", std::string(100000, 'x')}),
    [](const auto& test) { return std::string(test.param.name); });

// One sample of each kind, in Value index order, and another of each for overwriting it.
const std::array<Value, 3> kSamples = {int32_t{5}, 0.75f, std::string("x")};
const std::array<Value, 3> kOthers = {int32_t{6}, 0.25f, std::string("y")};

TEST_F(PreferencesStoreTest, AbsentKeysAndKeysOfAnotherKindReadAsTheDefault) {
  auto store = PreferencesStore::Open(dir_);
  for (size_t kind = 0; kind < kSamples.size(); ++kind) {
    EXPECT_TRUE(Same(Get(*store, "absent", kind), kAbsent[kind]));
  }
  EXPECT_FALSE(store->HasKey("absent"));

  store->SetInt("a", 1);
  // There is no conversion between kinds: the stored int 1 read as a float gives the 2.5 passed
  // in, not 1.
  EXPECT_EQ(store->GetFloat("a", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("a", "---"), "---");
  for (size_t stored = 0; stored < kSamples.size(); ++stored) {
    const std::string key = "stored_as_" + std::to_string(stored);
    Set(*store, key, kSamples[stored]);
    EXPECT_TRUE(store->HasKey(key));
    for (size_t read = 0; read < kSamples.size(); ++read) {
      if (read == stored) continue;
      EXPECT_TRUE(Same(Get(*store, key, read), kAbsent[read])) << key << " read as kind " << read;
    }
  }
}

TEST_F(PreferencesStoreTest, OverwriteReplacesValueAndKind) {
  for (size_t from = 0; from < kSamples.size(); ++from) {
    for (size_t to = 0; to < kSamples.size(); ++to) {
      const std::string key = "k" + std::to_string(from) + std::to_string(to);
      // Each pair opens and closes its own store, so later pairs are written to a file that
      // already holds the earlier ones.
      auto store = PreferencesStore::Open(dir_);
      Set(*store, key, kSamples[from]);
      // When both kinds are the same, the second value has to differ, or an overwrite that did
      // nothing would pass.
      Set(*store, key, to == from ? kOthers[to] : kSamples[to]);
    }
  }
  auto store = PreferencesStore::Open(dir_);
  const auto all = store->All();
  ASSERT_EQ(all.size(), kSamples.size() * kSamples.size());
  for (const auto& entry : all) {
    // The key spells out its pair: "k02" was first set as kind 0, an int, and then as kind 2, a
    // string.
    const size_t from = static_cast<size_t>(entry.key[1] - '0');
    const size_t to = static_cast<size_t>(entry.key[2] - '0');
    const Value expected = to == from ? kOthers[to] : kSamples[to];
    EXPECT_TRUE(Same(entry.value, expected)) << entry.key << ": " << Describe(entry.value);
    EXPECT_TRUE(Same(Get(*store, entry.key, to), expected)) << entry.key;
    // The former kind must be gone too: after "k02" became a string, reading it as an int gives
    // the default.
    if (from != to) {
      EXPECT_TRUE(Same(Get(*store, entry.key, from), kAbsent[from])) << entry.key;
    }
  }
}

TEST_F(PreferencesStoreTest, KillRightAfterSetsLosesNone) {
  constexpr int kSets = 100;
  // The fork comes before any store is opened here, because an SQLite connection must not be
  // carried across a fork.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log::SetQuiet(true);
    auto store = PreferencesStore::Open(dir_);
    for (int i = 0; i < kSets; ++i) store->SetInt("Clave_" + std::to_string(i), i * 7);
    store->SetString("NombrePiloto", "ultimo");
    // SIGKILL cannot be caught, so no destructor runs and the store gets no chance to close or
    // flush. Whatever survives was already handed to the system by each set.
    raise(SIGKILL);
    // If the signal somehow fails to end the child, it must not run on into the parent's checks
    // and teardown. The plain exit status then fails the WIFSIGNALED check.
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  // A log left behind shows the values were never folded in by a clean close.
  EXPECT_TRUE(fs::exists(dir_ / "prefs.sqlite-wal"));

  auto store = PreferencesStore::Open(dir_);
  for (int i = 0; i < kSets; ++i) EXPECT_EQ(store->GetInt("Clave_" + std::to_string(i), -1), i * 7) << i;
  EXPECT_EQ(store->GetString("NombrePiloto"), "ultimo");
  // Picking up the values from a leftover log is ordinary recovery, so it earns no line.
  EXPECT_TRUE(Log::Lines().empty());
}

// Leaves at DIR/prefs.sqlite a file that is not a sound preferences database.
using BadFileMaker = void (*)(const fs::path& dir);

struct BadFileCase {
  const char* name;
  BadFileMaker make;
};
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

// The database and its log get different seeds, so the later comparisons would notice if the two
// were swapped when moved.
void MakeRandomBytes(const fs::path& dir) {
  WriteBytes(dir / "prefs.sqlite", RandomBytes(8192, 1));
  WriteBytes(dir / "prefs.sqlite-wal", RandomBytes(3000, 2));
}

void MakeDamagedPages(const fs::path& dir) {
  {
    auto store = PreferencesStore::Open(dir);
    // 200 values of 100 bytes make at least 20,000 bytes of content, enough to outgrow the 8192
    // bytes demanded below.
    for (int i = 0; i < 200; ++i) store->SetString("Clave_" + std::to_string(i), std::string(100, 'v'));
  }
  // The store has closed by now and folded its log in, so these bytes are the whole database.
  std::string bytes = ReadBytes(dir / "prefs.sqlite");
  ASSERT_GT(bytes.size(), 8192u);
  // The first 4096 bytes stay as they were, so the file still starts with a valid SQLite header
  // and the damage lies further in.
  std::fill(bytes.begin() + 4096, bytes.end(), '\x5a');
  WriteBytes(dir / "prefs.sqlite", bytes);
}

void MakeOtherShape(const fs::path& dir) {
  RawDatabase raw(dir / "prefs.sqlite");
  // This is a sound SQLite file whose prefs table lacks the kind and value columns, so it is its
  // shape that makes it unusable, not damage.
  raw.Exec("CREATE TABLE prefs(key TEXT); INSERT INTO prefs VALUES('Creditos')");
}

class PreferencesBadFileTest : public PreferencesStoreTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(PreferencesBadFileTest, IsMovedAsideUnchangedAndPlayGoesOnWithAnEmptyStore) {
  GetParam().make(dir_);
  // The bytes have to be read before Open, which moves the file away and puts a new one in its
  // place.
  const std::string bad_bytes = ReadBytes(File());
  const bool had_log = fs::exists(dir_ / "prefs.sqlite-wal");
  const std::string bad_log = ReadBytes(dir_ / "prefs.sqlite-wal");
  // A maker may itself have opened a store, so the count below starts from zero.
  Log::Clear();

  {
    auto store = PreferencesStore::Open(dir_);
    EXPECT_EQ(store->FilePath(), File());
    EXPECT_TRUE(store->All().empty());
    store->SetInt("Creditos", 300);
  }
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].find('\n'), std::string::npos) << Log::Lines()[0];

  std::vector<fs::path> moved;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    const std::string name = entry.path().filename().string();
    // The companion files share the prefix of the moved database; leaving them out means one match
    // for each database moved.
    if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
      moved.push_back(entry.path());
  }
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_NE(Log::Lines()[0].find(moved[0].string()), std::string::npos) << Log::Lines()[0];
  EXPECT_TRUE(ReadBytes(moved[0]) == bad_bytes) << "the moved file differs from the bad one";
  if (had_log) {
    // The log must follow under the new name plus "-wal", since SQLite looks for it by that name
    // and could not pair the two otherwise.
    EXPECT_TRUE(ReadBytes(moved[0].string() + "-wal") == bad_log) << "the moved log differs";
  }

  auto reopened = PreferencesStore::Open(dir_);
  EXPECT_EQ(reopened->GetInt("Creditos"), 300);
  // Still one line: the second Open finds the replacement sound and has nothing to report.
  EXPECT_EQ(Log::Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, PreferencesBadFileTest,
                         ::testing::Values(BadFileCase{"random_bytes", MakeRandomBytes},
                                           BadFileCase{"damaged_pages", MakeDamagedPages},
                                           BadFileCase{"other_shape", MakeOtherShape}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PreferencesStoreTest, UnusablePlaceGivesAWorkingStoreInMemory) {
  WriteBytes(dir_ / "file", "not a folder");
  fs::create_directories(dir_ / "taken" / "prefs.sqlite");
  // Three obstacles: a folder that cannot be created because its parent is a plain file, a path
  // that is itself a plain file, and a real folder where a directory occupies the database's name.
  const fs::path places[] = {dir_ / "file" / "sub", dir_ / "file", dir_ / "taken"};
  for (const fs::path& place : places) {
    Log::Clear();
    auto store = PreferencesStore::Open(place);
    EXPECT_EQ(Log::Lines().size(), 1u) << place;
    // An empty path is how a caller can tell that the store is not backed by its file.
    EXPECT_TRUE(store->FilePath().empty()) << place;
    store->SetInt("Creditos", 10);
    store->SetFloat("SensibilidadControles", 1.5f);
    EXPECT_EQ(store->GetInt("Creditos"), 10);
    EXPECT_EQ(store->GetFloat("SensibilidadControles"), 1.5f);
    EXPECT_EQ(store->All().size(), 2u);
    // Later sets add no lines, so a blocked folder is reported once and not on each change.
    EXPECT_EQ(Log::Lines().size(), 1u) << place;
  }
  // What is in the way is not ours to move: it may be fine on the next run.
  EXPECT_TRUE(fs::is_directory(dir_ / "taken" / "prefs.sqlite"));
  EXPECT_EQ(ReadBytes(dir_ / "file"), "not a folder");
}

TEST_F(PreferencesStoreTest, KeysAndValuesAreStoredVerbatim) {
  // These keys would upset a query built by joining text: quotes, whole statements, a parameter
  // marker and wildcards. The length 10 for the key with a NUL counts "nul", the NUL and "inside"
  // (3 + 1 + 6).
  const std::vector<std::string> keys = {
      "",
      "'",
      "\"",
      "it's",
      "a'); DROP TABLE prefs; --",
      "\"; DELETE FROM prefs WHERE 1=1; --",
      "?1",
      "%_*",
      "Señal ñ",
      std::string("nul\0inside", 10),
      "  spaced  ",
  };
  {
    auto store = PreferencesStore::Open(dir_);
    for (const auto& key : keys) store->SetString(key, key);
  }
  auto store = PreferencesStore::Open(dir_);
  std::vector<std::string> sorted = keys;
  // All lists keys in byte order, which is also how std::string compares, so the two lists can be
  // matched index by index. The empty key comes first.
  std::sort(sorted.begin(), sorted.end());
  const auto all = store->All();
  ASSERT_EQ(all.size(), keys.size());
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].key, sorted[i]);
    EXPECT_TRUE(Same(all[i].value, sorted[i])) << sorted[i];
    EXPECT_EQ(store->GetString(sorted[i], "<absent>"), sorted[i]);
  }
}

TEST_F(PreferencesStoreTest, FileHoldsOneTypedRowPerKeyInWriteAheadMode) {
  auto store = PreferencesStore::Open(dir_);
  store->SetInt("i", 3);
  store->SetFloat("f", 0.5f);
  store->SetString("s", "texto");
  RawDatabase raw(File());
  // Write-ahead mode is recorded in the file itself, so a separate connection sees it too.
  EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  // The float 0.5 is exact in binary, so its text has no rounding digits.
  EXPECT_EQ(raw.Rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
            (std::vector<std::string>{"f|float|real|0.5", "i|int|integer|3", "s|string|text|texto"}));
}

TEST_F(PreferencesStoreTest, RowsNotHoldingTheirKindReadAsTheDefault) {
  // Each row: key, kind, value as SQL, and the getter kind that would otherwise read it.
  struct Row {
    const char* key;
    const char* kind;
    const char* value;
    size_t read_as;
  };
  // Two rows have a fitting type but too large a number: 1099511627776 is 2^40, beyond int32_t,
  // and 1e300 is beyond float. The others hold a type that disagrees with their kind, or a kind
  // the store does not know.
  const Row rows[] = {
      {"too_big", "int", "1099511627776", 0},
      {"text_int", "int", "'12'", 0},
      {"real_int", "int", "1.5", 0},
      {"out_of_float_range", "float", "1e300", 1},
      {"text_float", "float", "'0.5'", 1},
      {"number_string", "string", "7", 2},
      {"unknown_kind", "bool", "1", 0},
  };
  { auto store = PreferencesStore::Open(dir_); }
  {
    // The store opened and closed just before has created the table. The rows go in by SQL because
    // the typed setters could not produce them.
    RawDatabase raw(File());
    for (const Row& row : rows)
      raw.Exec(std::string("INSERT INTO prefs VALUES('") + row.key + "', '" + row.kind + "', " + row.value + ")");
  }
  auto store = PreferencesStore::Open(dir_);
  for (const Row& row : rows) {
    EXPECT_TRUE(Same(Get(*store, row.key, row.read_as), kAbsent[row.read_as])) << row.key;
  }
  // Listing leaves out the same rows that the getters refuse, so both views agree.
  EXPECT_TRUE(store->All().empty());
  store->SetInt("text_int", 12);
  // The first store still holds the folder, so this one can only read what is on disk. Finding 12
  // shows that the set replaced the bad row in the file.
  EXPECT_EQ(PreferencesStore::Open(dir_)->GetInt("text_int"), 12);
}

TEST_F(PreferencesStoreTest, OnlyCheckpointFoldsTheLogIntoTheFile) {
  auto store = PreferencesStore::Open(dir_);
  store->SetInt("Creditos", 500);
  // Enough commits for SQLite's automatic checkpoint (every 1000 pages) to have run, were it on.
  for (int i = 0; i < 1100; ++i) store->SetInt("Clave_" + std::to_string(i), i);
  // Copies the main file without its log and opens the copy, so a value that exists only in the
  // log is missing there. Each call needs its own folder name, as copy_file refuses to overwrite.
  const auto file_alone_has_creditos = [&](const char* copy_name) {
    const fs::path copy_dir = dir_ / copy_name;
    fs::create_directories(copy_dir);
    fs::copy_file(File(), copy_dir / "prefs.sqlite");
    return PreferencesStore::Open(copy_dir)->HasKey("Creditos");
  };
  EXPECT_FALSE(file_alone_has_creditos("before"));
  store->Checkpoint();
  EXPECT_TRUE(file_alone_has_creditos("after"));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PreferencesStoreTest, FailedSetIsLoggedAndTheRunKeepsTheNewValue) {
  auto store = PreferencesStore::Open(dir_);
  store->SetInt("Creditos", 1);
  {
    RawDatabase other(File());
    // This takes SQLite's write lock on another connection: the store's next write fails, while
    // reading stays possible.
    other.Exec("BEGIN IMMEDIATE");
    store->SetInt("Creditos", 2);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("Creditos"), std::string::npos) << Log::Lines()[0];
    // The run goes on with 2 although the file still holds 1, as the raw query after the rollback
    // confirms.
    EXPECT_EQ(store->GetInt("Creditos"), 2);
    other.Exec("ROLLBACK");
  }
  RawDatabase raw(File());
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'Creditos'"), std::vector<std::string>{"1"});
  // With the lock gone the next set reaches the file again, so one failure does not turn saving
  // off for the rest of the run.
  store->SetInt("Creditos", 3);
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'Creditos'"), std::vector<std::string>{"3"});
  EXPECT_EQ(Log::Lines().size(), 1u);
}

// Pairs a stored value with the range it is read with and the expected result. Every range used
// starts at 0 or above, so the default -1 cannot be mistaken for an accepted value.
template <typename T>
struct WithinCase {
  const char* sql;  // the stored value
  T minimum, maximum;
  T expected;       // -1: the default
};

TEST_F(PreferencesStoreTest, ValuesOutsideTheirRangeReadAsTheDefaultWithOneLineAndStayStored) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const WithinCase<int32_t> ints[] = {
      {"5", 0, 10, 5}, {"0", 0, 10, 0}, {"10", 0, 10, 10}, {"11", 0, 10, -1}, {"-1", 0, 10, -1},
      {"2147483647", 0, kMax, kMax}, {"-2147483648", 0, 1, -1},
  };
  // Both ends of a range count as inside. NULL is read as NaN by the plain getter, as the check on
  // f4 shows, and NaN lies in no range. 9e999 overflows a double, so SQLite takes it as infinity.
  const WithinCase<float> floats[] = {
      {"2.5", 2, 3, 2.5f}, {"2.2", 2, 3, 2.2f}, {"2.0", 2, 3, 2}, {"3.0", 2, 3, 3}, {"NULL", 2, 3, -1},
      {"3e38", 2, 3, -1},  {"-1e30", 2, 3, -1}, {"1.5", 2, 3, -1}, {"9e999", 2, 3, -1},
  };
  { auto store = PreferencesStore::Open(dir_); }
  {
    RawDatabase raw(File());
    for (size_t i = 0; i < std::size(ints); ++i)
      raw.Exec("INSERT INTO prefs VALUES('i" + std::to_string(i) + "', 'int', " + ints[i].sql + ")");
    for (size_t i = 0; i < std::size(floats); ++i)
      raw.Exec("INSERT INTO prefs VALUES('f" + std::to_string(i) + "', 'float', " + floats[i].sql + ")");
  }
  auto store = PreferencesStore::Open(dir_);
  size_t outside = 0;
  // Everything is read twice but counted on the first pass only, so a second line for the same key
  // would break the total. Three ints and five floats fall outside, which makes 8 lines.
  for (int read = 0; read < 2; ++read) {
    for (size_t i = 0; i < std::size(ints); ++i) {
      const auto& c = ints[i];
      EXPECT_EQ(store->GetIntWithin("i" + std::to_string(i), -1, c.minimum, c.maximum), c.expected) << c.sql;
      outside += read == 0 && c.expected == -1;
    }
    for (size_t i = 0; i < std::size(floats); ++i) {
      const auto& c = floats[i];
      EXPECT_EQ(store->GetFloatWithin("f" + std::to_string(i), -1, c.minimum, c.maximum), c.expected) << c.sql;
      outside += read == 0 && c.expected == -1;
    }
  }
  // The default 4 is itself outside 0 to 1 and still comes back as given: the range applies to
  // stored values, not to the default.
  EXPECT_EQ(store->GetIntWithin("absent", 4, 0, 1), 4) << "an absent key is no fault";
  EXPECT_EQ(Log::Lines().size(), outside) << "one line a key, however often it is read";
  for (const std::string& line : Log::Lines()) EXPECT_NE(line.find("outside"), std::string::npos) << line;
  EXPECT_TRUE(std::isnan(store->GetFloat("f4"))) << "the row itself is left as it is";
  // The plain getter knows no range, so the 11 refused above is still there to be read.
  EXPECT_EQ(store->GetInt("i3"), 11);
}

// Stands in for another process of the game playing on the same folder.
FolderLock OtherProcessPlaying(const fs::path& dir) {
  // This is the lock file the store itself takes. The lock lasts as long as the returned object,
  // so the caller has to keep it while the folder should look busy.
  FolderLock lock = FolderLock::Take(dir / "prefs.sqlite.lock");
  EXPECT_EQ(lock.outcome(), FolderLock::Outcome::taken);
  return lock;
}

// What another program may do to the file while the game starts: hold its lock and keep
// even readers out.
struct HeldCase {
  const char* name;
  const char* sql;  // run on a connection of the other program that stays open
  bool other_process_of_the_game;
};

TEST_F(PreferencesStoreTest, AFileThatCannotBeWrittenIsReadIntoAStoreThatSavesNothing) {
  const HeldCase cases[] = {
      {"another process of the game", "", true},
      {"an exclusive lock", "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                            "UPDATE prefs SET value = 1 WHERE key = 'Fichas'", false},
      {"an exclusive transaction on a rollback journal", "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; "
                                                        "UPDATE prefs SET value = 1 WHERE key = 'Fichas'", false},
  };
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without a folder, so Open has to create it again.
    fs::remove_all(dir_);
    {
      auto store = PreferencesStore::Open(dir_);
      store->SetInt("Creditos", 12345);
      store->SetInt("Fichas", 7);
      store->Checkpoint();
    }
    // Both holders are declared outside the branches so that they outlive the Open under test; a
    // temporary would let go before it ran.
    FolderLock other_game;
    std::optional<RawDatabase> other_program;
    if (c.other_process_of_the_game) other_game = OtherProcessPlaying(dir_);
    // The call to emplace returns the connection now kept in the optional, so the transaction
    // begun by Exec stays open after this line. An empty optional would mean no other program.
    if (!c.other_process_of_the_game) other_program.emplace(File()).Exec(c.sql);
    // Drops whatever the setup logged, leaving only the lines of the Open that follows.
    Log::Clear();
    auto store = PreferencesStore::Open(dir_);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("saves nothing"), std::string::npos) << Log::Lines()[0];
    EXPECT_EQ(store->GetInt("Creditos"), 12345);
    // The other program's change to 1 was never committed, so the last committed 7 is what has to
    // be read.
    EXPECT_EQ(store->GetInt("Fichas"), 7);
    EXPECT_TRUE(store->FilePath().empty());
    store->SetInt("Creditos", 1);
    store->Checkpoint();
    EXPECT_EQ(store->GetInt("Creditos"), 1) << "the run still sees its own changes";
    EXPECT_EQ(Log::Lines().size(), 1u) << "and tries no write";
    // The store goes first, so it closes while the file is still blocked. Closing the other
    // connection then rolls back its open transaction, and assigning an empty FolderLock gives up
    // the lock.
    store.reset();
    other_program.reset();
    other_game = FolderLock();
    // Finding 12345 and not 1 proves that the blocked run never wrote, even when it closed.
    EXPECT_EQ(PreferencesStore::Open(dir_)->GetInt("Creditos"), 12345);
    EXPECT_TRUE(fs::exists(File())) << "nothing is moved aside";
  }
}

TEST_F(PreferencesStoreTest, TheFolderIsFreeForTheNextProcessOnceTheStoreCloses) {
  auto store = PreferencesStore::Open(dir_);
  // The store's lock turns away a second Take even within one process, so no child process is
  // needed here.
  EXPECT_EQ(FolderLock::Take(dir_ / "prefs.sqlite.lock").outcome(), FolderLock::Outcome::held_elsewhere);
  store.reset();
  // The lock taken here is a temporary and is released at the end of the statement.
  EXPECT_EQ(FolderLock::Take(dir_ / "prefs.sqlite.lock").outcome(), FolderLock::Outcome::taken);
  EXPECT_TRUE(Log::Lines().empty());
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because the pointer from getenv may not survive the setenv that
    // follows.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value removes the variable while "" sets it to empty; the cases below need both.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty old_ means the variable did not exist before, so it is removed again and not left set
  // to "".
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

// Without HOME the home folder comes from the user database, never from where the game was
// started.
TEST(DefaultDataDirectoryTest, PrefersXdgDataHomeThenHomeThenTheUsersHomeFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    fs::path expected;
  };
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  // The path is built at once, as getpwuid returns storage that a later lookup may overwrite.
  const fs::path users_own = fs::path(user->pw_dir) / ".local" / "share" / "zorvek";
  // An empty or relative path counts as if the variable were unset: with "relative/xdg" and
  // "/home/p" the home folder wins, and when both are relative the choice falls through to the
  // user database.
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/zorvek"},
      {"", "/home/p", "/home/p/.local/share/zorvek"},
      {"relative/xdg", "/home/p", "/home/p/.local/share/zorvek"},
      {nullptr, "/home/p", "/home/p/.local/share/zorvek"},
      {nullptr, nullptr, users_own},
      {nullptr, "", users_own},
      {"relative/xdg", "relative/home", users_own},
  };
  for (const Case& c : cases) {
    // Both guards end with each pass, so one case's settings cannot reach the next.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDirectory(), c.expected)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace platform
