// Runs the real program with the given arguments and returns what it printed; the test
// fails if it does not exit with status 0.
#pragma once

#include <gtest/gtest.h>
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

}  // namespace programa
