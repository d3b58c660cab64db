// The player's stored data as real runs of the program see it: a store the run cannot write,
// a second process on the same folder, values no part of the game can use, and a run with
// no home folder to keep it in.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <memory>
#include <vector>

#include "tests/app/BackgroundRun.h"
#include "tests/content/Programa.h"

namespace fs = std::filesystem;

namespace {

using background_run::ReadFile;

// An unprivileged user with no entry in the user database, for what root would not feel:
// a file it cannot write, a home folder it does not have.
constexpr uid_t kOtherUser = 54321;

struct Run {
  std::vector<std::string> args = {};
  std::optional<uid_t> user = {};       // run as this user instead
  std::vector<const char*> unset = {};  // environment variables the run does without
  fs::path folder = {};                 // where it starts, when not here
};

struct Outcome {
  int status = -1;
  std::string out, err;
};

fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::path(ZORVEK_TEST_TMP) / "app-data" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  return dir;
}

// Starts the program with its output in OUTPUT/stdout.txt and OUTPUT/stderr.txt.
// Forked rather than spawned: a run may have to become another user first.
pid_t Start(const Run& run, const fs::path& output) {
  const std::string out = (output / "stdout.txt").string(), err = (output / "stderr.txt").string();
  const pid_t child = fork();
  if (child != 0) return child;
  for (const char* name : run.unset) unsetenv(name);
  if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(126);
  if (!run.folder.empty() && chdir(run.folder.c_str()) != 0) _exit(126);
  if (run.user && (setgid(*run.user) != 0 || setuid(*run.user) != 0)) _exit(126);
  std::vector<char*> argv = {const_cast<char*>(ZORVEK_BINARY)};
  for (const std::string& arg : run.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(ZORVEK_BINARY, argv.data());
  _exit(127);
}

Outcome Finish(pid_t child, const fs::path& output) {
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(output / "stdout.txt"),
          ReadFile(output / "stderr.txt")};
}

Outcome Zorvek(const Run& run, const fs::path& output) { return Finish(Start(run, output), output); }

// A run in the race scene, which reads the player's settings and counts its race.
std::vector<std::string> Headless(const fs::path& data, std::vector<std::string> more) {
  std::vector<std::string> args = {"--headless", "--scene", "ESCENA_CIUDAD", "--report", "--data-dir", data.string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

void Sql(const fs::path& db, const std::string& sql) { programa::Sql(db.string(), sql); }

std::optional<int> StoredInt(const fs::path& db, const std::string& key) {
  sqlite3* handle = nullptr;
  std::optional<int> value;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_STATIC);
    if (stmt && sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
  }
  sqlite3_close(handle);
  return value;
}

// A store made by a first run, holding what the player had earned and no race yet.
fs::path StoreWithCredits(const fs::path& dir, int credits) {
  const fs::path data = dir / "data";
  EXPECT_EQ(Zorvek({.args = Headless(data, {"--frames", "1"})}, dir).status, 0);
  Sql(data / "prefs.sqlite", "INSERT OR REPLACE INTO prefs VALUES('Creditos', 'int', " + std::to_string(credits) +
                                 "); DELETE FROM prefs WHERE key = 'CarrerasDisputadas';"
                                 "PRAGMA wal_checkpoint(TRUNCATE)");
  return data;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

long Lines(const std::string& text, const std::string& part) {
  long n = 0;
  for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; ++at) ++n;
  return n;
}

TEST(PlayerDataTest, SelectionsOutsideTheGameAreRefusedWithStatusTwo) {
  const fs::path dir = FreshDir("set-range");
  const std::vector<std::string> cases[] = {
      {"--set", "coche_seleccionado=99"},
      {"--set", "coche_seleccionado=-1"},
      {"--set", "tipo_modo_desafio=objetivo_cronometrado", "--set", "desafio_activo=500"},
      {"--set", "tipo_modo_desafio=objetivo_cronometrado", "--set", "desafio_activo=-1"},
      {"--set", "coche_seleccionado=4"},  // class cuatro has two cars
      {"--set", "coche_seleccionado=5", "--set", "tipo_clase_seleccionada=tres"},
  };
  for (const auto& sets : cases) {
    std::vector<std::string> args = Headless(dir / "data", {"--frames", "600"});
    args.insert(args.end(), sets.begin(), sets.end());
    const Outcome run = Zorvek({.args = args}, dir);
    SCOPED_TRACE(sets.back());
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  const Outcome ok = Zorvek({.args = Headless(dir / "data", {"--frames", "2", "--set", "tipo_clase_seleccionada=uno", "--set",
                                                     "coche_seleccionado=5"})},
                            dir);
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_TRUE(Has(ok.out, "\"coche_seleccionado\":5")) << ok.out;
}

// Counters stop at the top of their range instead of overflowing.
TEST(PlayerDataTest, TheRaceCounterStopsAtItsMaximum) {
  const fs::path dir = FreshDir("counter");
  const fs::path data = StoreWithCredits(dir, 0);
  Sql(data / "prefs.sqlite", "INSERT OR REPLACE INTO prefs VALUES('CarrerasDisputadas', 'int', 2147483647)");
  const Outcome run = Zorvek({.args = Headless(data, {"--frames", "3"})}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "\"CarrerasDisputadas\":2147483647")) << run.out;
  EXPECT_EQ(StoredInt(data / "prefs.sqlite", "CarrerasDisputadas"), 2147483647);
}

// A setting no menu could have stored plays as the default, and the run says so once.
TEST(PlayerDataTest, AnUnusableSettingPlaysAsTheDefault) {
  const fs::path dir = FreshDir("setting");
  const fs::path data = StoreWithCredits(dir, 0);
  Sql(data / "prefs.sqlite",
      "INSERT OR REPLACE INTO prefs VALUES('SensibilidadControles', 'float', NULL);"
      "INSERT OR REPLACE INTO prefs VALUES('AjustesInputFrenos', 'float', 3e38)");
  const Outcome run = Zorvek({.args = Headless(data, {"--frames", "3"})}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.err, "\"SensibilidadControles\" holds"), 1) << run.err;
  EXPECT_EQ(Lines(run.err, "\"AjustesInputFrenos\" holds"), 1) << run.err;
}

// The run shows what was stored, keeps its own changes in memory and leaves the file as it
// was: here a file only its owner may write.
TEST(PlayerDataTest, AStoreTheRunCannotWriteIsShownAndLeftUntouched) {
  const fs::path dir = FreshDir("read-only");
  const fs::path data = StoreWithCredits(dir, 12345);
  const fs::path file = data / "prefs.sqlite";
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = ReadFile(file);
  const bool root = geteuid() == 0;
  const Outcome run = Zorvek({.args = Headless(data, {"--frames", "3"}), .user = root ? std::optional(kOtherUser) : std::nullopt}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "\"Creditos\":12345")) << run.out;
  EXPECT_TRUE(Has(run.out, "\"CarrerasDisputadas\":1")) << "the run counts its race in memory: " << run.out;
  EXPECT_EQ(Lines(run.err, "preferences:"), 1) << run.err;
  EXPECT_EQ(ReadFile(file), before);
}

// Another program holding an exclusive lock keeps SQLite's readers out; the run still shows
// what the file holds.
TEST(PlayerDataTest, AStoreLockedByAnotherProgramIsStillShown) {
  const fs::path dir = FreshDir("locked");
  const fs::path data = StoreWithCredits(dir, 12345);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((data / "prefs.sqlite").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                "UPDATE prefs SET value = 1 WHERE key = 'Creditos'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const Outcome run = Zorvek({.args = Headless(data, {"--frames", "3"})}, dir);
  sqlite3_close(other);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "\"Creditos\":12345")) << run.out;
  EXPECT_EQ(Lines(run.err, "preferences:"), 1) << run.err;
  EXPECT_EQ(StoredInt(data / "prefs.sqlite", "Creditos"), 12345);
}

// Two overlapping races on one folder: the first keeps the store, the second plays on a copy,
// says so, and cannot undo what the first one counted.
TEST(PlayerDataTest, ASecondProcessOnTheSameFolderPlaysOnACopy) {
  const fs::path dir = FreshDir("two");
  const fs::path data = StoreWithCredits(dir, 12345);
  const fs::path first_out = dir / "first";
  fs::create_directories(first_out);
  auto first = std::make_unique<background_run::BackgroundRun>(Headless(data, {"--seconds", "100000"}), first_out);
  // The first run has started its race once its count is in the file.
  ASSERT_TRUE(first->WaitForKey(data, "CarrerasDisputadas")) << first->Err();
  ASSERT_EQ(StoredInt(data / "prefs.sqlite", "CarrerasDisputadas"), 1);

  const Outcome second = Zorvek({.args = Headless(data, {"--frames", "3"})}, dir);
  first.reset();
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(Lines(second.err, "another process"), 1) << second.err;
  EXPECT_TRUE(Has(second.out, "\"Creditos\":12345")) << second.out;
  EXPECT_TRUE(Has(second.out, "\"CarrerasDisputadas\":2")) << second.out;
  EXPECT_EQ(StoredInt(data / "prefs.sqlite", "CarrerasDisputadas"), 1) << "the second race was not saved";

  // With the first one gone, the folder is free again.
  const Outcome third = Zorvek({.args = Headless(data, {"--frames", "3"})}, dir);
  EXPECT_FALSE(Has(third.err, "preferences:")) << third.err;
  EXPECT_EQ(StoredInt(data / "prefs.sqlite", "CarrerasDisputadas"), 2);
}

// With no HOME the data folder comes from the user database; a user without an entry there
// has no folder to keep the store in, and the run refuses rather than litter where it stands.
TEST(PlayerDataTest, WithNoHomeFolderTheRunRefusesToGuessOne) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to become a user the system does not know";
  const fs::path dir = FreshDir("no-home");
  // Where the run starts, open to it: nothing must land there.
  const fs::path here = dir / "here";
  fs::create_directories(here);
  fs::permissions(here, fs::perms::all);
  const Outcome run = Zorvek(
      {.args = {"--headless", "--frames", "1"}, .user = kOtherUser, .unset = {"HOME", "XDG_DATA_HOME"}, .folder = here},
      dir);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Has(run.err, "HOME")) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(fs::is_empty(here));
}

}  // namespace
