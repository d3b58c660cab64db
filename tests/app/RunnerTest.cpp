// Runs the real program the way a player or a script does and reads what it prints.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/BackgroundRun.h"

namespace fs = std::filesystem;

namespace {

// What one finished run of the program left behind. Zorvek fills it only after the process has
// ended, so both texts are complete, and the tests check status first with err as the failure
// message. A status of -1 means the launched command did not exit normally, which no test expects.
struct Outcome {
  int status;
  std::string out;  // stdout
  std::string err;  // stderr
};

// A file that is missing or cannot be opened reads as an empty string, so callers see no separate
// error.
std::string ReadFile(const fs::path& p) {
  std::ifstream f(p);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Deletes whatever an earlier run left under the same name, so each test needs a name of its own
// or it would wipe another's store.
fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::path(ZORVEK_TEST_TMP) / "app" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// `launcher` goes before the program, e.g. a timeout for runs that could hang.
Outcome Zorvek(const std::string& args, const fs::path& dir, const std::string& launcher = "") {
  fs::path err = dir / "stderr.txt";
  // popen hands back one stream only, so stderr goes to a file in the test's directory. A shell
  // splits this string: launcher must end in a space, and paths must hold no spaces or shell
  // characters.
  std::string command = launcher + ZORVEK_BINARY + " " + args + " 2>" + err.string();
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  // pclose waits for the command to end, so stderr.txt is fully written before it is read on the
  // next line.
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadFile(err)};
}

// Returns the CREATE statement SQLite keeps for the prefs table, or an empty string if the file is
// absent, is not a database or has no such table. Opening read-only matters: the check cannot
// itself create the file it looks for.
std::string TableSql(const fs::path& db) {
  sqlite3* handle = nullptr;
  std::string sql;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT sql FROM sqlite_master WHERE name = 'prefs'", -1, &stmt, nullptr);
    // The column text belongs to the statement, so it is copied into sql before the finalize below
    // frees it.
    if (stmt && sqlite3_step(stmt) == SQLITE_ROW) sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
  }
  // Runs after a failed open too, since SQLite usually hands back a handle even then.
  sqlite3_close(handle);
  return sql;
}

TEST(RunnerTest, AFreshRunReportsTheInitialStateAndCreatesTheStore) {
  fs::path dir = FreshDir("fresh");
  Outcome run = Zorvek("--headless --frames 3 --report --data-dir " + dir.string(), dir);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* expected : {"\"frames\":3", "\"tipo_clase_seleccionada\":\"cuatro\"", "\"coche_seleccionado\":0",
                               "\"desafio_activo\":0", "\"tipo_modo_desafio\":\"libre\"",
                               "\"tipo_escenario_modo_libre\":\"ciudad\"",
                               // a fresh process opens on the consent notice, with the menu music on
                               "\"scene\":\"ESCENA_AVISO_COOKIES\"", "\"reproducir_musica_menus\":true"}) {
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected << " in " << run.out;
  }
  std::string sql = TableSql(dir / "prefs.sqlite");
  EXPECT_NE(sql.find("key TEXT PRIMARY KEY"), std::string::npos) << sql;
  EXPECT_NE(sql.find("kind TEXT"), std::string::npos) << sql;
}

TEST(RunnerTest, ACorruptStoreIsMovedAsideAndPlayStartsWithDefaults) {
  fs::path dir = FreshDir("corrupt");
  std::string garbage;
  // Repeatable bytes that are no SQLite header: the first is 13 and the second (7919 + 13) % 251 =
  // 151.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919 + 13) % 251);
  std::ofstream(dir / "prefs.sqlite", std::ios::binary) << garbage;
  Outcome run = Zorvek("--headless --frames 2 --report --data-dir " + dir.string(), dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("\"Creditos\""), std::string::npos) << run.out;
  int kept_aside = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    // rfind with position 0 tests for a prefix. The -wal and -shm companions may be moved along
    // with the store, and are skipped so that only the main file is counted.
    if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      ++kept_aside;
      EXPECT_EQ(ReadFile(entry.path()), garbage);
      EXPECT_NE(run.err.find(name), std::string::npos) << "the log line names the moved file: " << run.err;
    }
  }
  EXPECT_EQ(kept_aside, 1);
  // A non-empty statement shows that a new, readable store took the place of the moved one.
  EXPECT_FALSE(TableSql(dir / "prefs.sqlite").empty());
}

TEST(RunnerTest, SetFieldsBeforeTheFirstScene) {
  fs::path dir = FreshDir("set");
  Outcome run = Zorvek("--headless --frames 1 --report --data-dir " + dir.string() +
                       " --set tipo_clase_seleccionada=uno --set desafio_activo=7"
                       " --set tipo_modo_desafio=objetivo_cronometrado",
                   dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"tipo_clase_seleccionada\":\"uno\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"desafio_activo\":7"), std::string::npos);
  EXPECT_NE(run.out.find("\"tipo_modo_desafio\":\"objetivo_cronometrado\""), std::string::npos);
}

TEST(RunnerTest, SecondsCountFramesOfTheGivenStep) {
  fs::path dir = FreshDir("seconds");
  // 2 seconds at 0.02 a frame makes the 100 frames expected below.
  Outcome run = Zorvek("--headless --seconds 2 --dt 0.02 --report --data-dir " + dir.string(), dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"frames\":100"), std::string::npos) << run.out;
  background_run::ExpectSaneFrameTimes(run.out);
}

TEST(RunnerTest, BadInvocationsExitWithStatusTwoAndOneLine) {
  fs::path dir = FreshDir("bad");
  std::ofstream(dir / "touches.txt") << "0 0 10 10 began\n0.5 0 10 10 pressed\n";
  struct Case {
    std::string args;
    std::string says;
  } cases[] = {
      {"--headless --scene NO_EXISTE", "NO_EXISTE"},
      {"--headless --bogus", "--bogus"},
      {"--headless --frames", "--frames needs a value"},
      {"--headless --frames -3", "--frames"},
      {"--headless --screen 12x", "--screen"},
      {"--headless --set no_such_field=1", "no_such_field"},
      {"--headless --set tipo_clase_seleccionada=cinco", "cinco"},
      {"--headless --touches " + (dir / "touches.txt").string(), "line 2"},
  };
  for (const Case& c : cases) {
    // The case's arguments go last so that a bare "--frames" ends the command line and has nothing
    // after it to take as its value.
    Outcome run = Zorvek("--data-dir " + dir.string() + " " + c.args, dir);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << " said: " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

// What is not a small regular file is refused before it is read whole: a directory once ran as an
// empty script, and a device or a pipe with a writer that never stops grew memory without end.
TEST(RunnerTest, TouchScriptsThatAreNotSmallTextFilesAreRefusedInOneShortLine) {
  fs::path dir = FreshDir("hostile-touches");
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // "$0" is the fifo path passed after the script. Opening a fifo for writing blocks until a
  // reader appears, hence a background process. exec makes yes replace the shell under the same
  // pid, so the kill at the end reaches the process that writes.
  const std::string writes_forever = "exec yes 0 0 10 10 began > \"$0\"";
  const char* const writer_argv[] = {"sh", "-c", writes_forever.c_str(), fifo.c_str(), nullptr};
  pid_t writer = 0;
  ASSERT_EQ(posix_spawnp(&writer, "sh", nullptr, nullptr, const_cast<char* const*>(writer_argv), environ), 0);
  std::string garbage(10 << 20, '\0');
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7919 % 251 + 1);
  // The bytes run from 1 to 251, so there is no NUL. Turning each newline into an escape character
  // leaves one 10 MiB line, far over the 4096-byte limit.
  std::replace(garbage.begin(), garbage.end(), '\n', '\x1b');
  std::ofstream(dir / "garbage.txt", std::ios::binary) << garbage;
  struct Case {
    fs::path script;
    std::string says;
  } cases[] = {
      {dir, "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {fifo, "is not a regular file"},
      {dir / "garbage.txt", "line 1 is longer than 4096 bytes"},
  };
  for (const Case& c : cases) {
    // A run that hangs on a script is killed after 30 seconds and then fails the status check
    // instead of stalling the suite.
    Outcome run = Zorvek("--headless --frames 1 --data-dir " + dir.string() + " --touches " + c.script.string(), dir,
                         "timeout -s KILL 30 ");
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.script << " said: " << run.err.substr(0, 300);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.script;
    EXPECT_LT(run.err.size(), 300u) << c.script;
  }
  // The loop above uses EXPECT, not ASSERT, so a failed case still gets here; an early return
  // would leave the writer running. waitpid then reaps it.
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
}

}  // namespace
