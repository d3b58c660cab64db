// Runs the real program with the given arguments and returns what it printed; the test
// fails if it does not exit with status 0. And a hand in its store.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace programa {

inline std::string Correr(const std::string& argumentos) {
  FILE* tubo = popen((std::string(ZORVEK_BINARY) + " " + argumentos).c_str(), "r");
  std::string salida;
  std::array<char, 4096> buffer;
  for (size_t n; tubo && (n = fread(buffer.data(), 1, buffer.size(), tubo)) > 0;) salida.append(buffer.data(), n);
  EXPECT_TRUE(tubo && WEXITSTATUS(pclose(tubo)) == 0) << argumentos;
  return salida;
}

// Writes straight into a store's file, as another program (or a hand) would.
inline void Sql(const std::string& db, const std::string& sql) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(handle);
}

}  // namespace programa
