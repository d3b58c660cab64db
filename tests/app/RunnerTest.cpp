// Runs the real program the way a player or a script does and reads what it prints.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status;
  std::string out;  // stdout
  std::string err;  // stderr
};

std::string ReadFile(const fs::path& p) {
  std::ifstream f(p);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

fs::path FreshDir(const std::string& name) {
  fs::path dir = fs::path(ZORVEK_TEST_TMP) / "app" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

Outcome Zorvek(const std::string& args, const fs::path& dir) {
  fs::path err = dir / "stderr.txt";
  std::string command = std::string(ZORVEK_BINARY) + " " + args + " 2>" + err.string();
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadFile(err)};
}

std::string TableSql(const fs::path& db) {
  sqlite3* handle = nullptr;
  std::string sql;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT sql FROM sqlite_master WHERE name = 'prefs'", -1, &stmt, nullptr);
    if (stmt && sqlite3_step(stmt) == SQLITE_ROW) sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(handle);
  return sql;
}

TEST(RunnerTest, AFreshRunReportsTheInitialStateAndCreatesTheStore) {
  fs::path dir = FreshDir("fresh");
  Outcome run = Zorvek("--headless --frames 3 --report --data-dir " + dir.string(), dir);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* expected : {"\"frames\":3", "\"tipo_clase_seleccionada\":\"cuatro\"", "\"coche_seleccionado\":0",
                               "\"desafio_activo\":0", "\"tipo_modo_desafio\":\"libre\"",
                               "\"tipo_escenario_modo_libre\":\"ciudad\"", "\"scene\":\"ESCENA_CIUDAD\"",
                               // the race scene a fresh process starts in mutes the menu music
                               "\"reproducir_musica_menus\":false"}) {
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected << " in " << run.out;
  }
  std::string sql = TableSql(dir / "prefs.sqlite");
  EXPECT_NE(sql.find("key TEXT PRIMARY KEY"), std::string::npos) << sql;
  EXPECT_NE(sql.find("kind TEXT"), std::string::npos) << sql;
}

TEST(RunnerTest, ACorruptStoreIsMovedAsideAndPlayStartsWithDefaults) {
  fs::path dir = FreshDir("corrupt");
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919 + 13) % 251);
  std::ofstream(dir / "prefs.sqlite", std::ios::binary) << garbage;
  Outcome run = Zorvek("--headless --frames 2 --report --data-dir " + dir.string(), dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("\"Creditos\""), std::string::npos) << run.out;
  int kept_aside = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      ++kept_aside;
      EXPECT_EQ(ReadFile(entry.path()), garbage);
      EXPECT_NE(run.err.find(name), std::string::npos) << "the log line names the moved file: " << run.err;
    }
  }
  EXPECT_EQ(kept_aside, 1);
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
  Outcome run = Zorvek("--headless --seconds 2 --dt 0.02 --report --data-dir " + dir.string(), dir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"frames\":100"), std::string::npos) << run.out;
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
    Outcome run = Zorvek("--data-dir " + dir.string() + " " + c.args, dir);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << " said: " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
