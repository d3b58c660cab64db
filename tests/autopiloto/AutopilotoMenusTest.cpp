// The autopilot on the menus, as the real program runs it: with a balance that buys the
// next car of the class, it buys it and races it; with a challenge won, it plays the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/content/Programa.h"

namespace fs = std::filesystem;

namespace {

fs::path Carpeta(const std::string& nombre, const std::string& sql) {
  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "autopiloto-menus" / nombre;
  fs::remove_all(dir);
  fs::create_directories(dir);
  programa::Correr("--headless --frames 1 --data-dir " + dir.string());
  programa::Sql((dir / "prefs.sqlite").string(),
                "INSERT OR REPLACE INTO prefs VALUES('AvisoCookiesAceptado', 'string', 'true');"
                "INSERT OR REPLACE INTO prefs VALUES('IdiomaEstablecido', 'int', 1);" + sql);
  return dir;
}

// Up to the start of the first race: the notice's 3 s, the presentation's 3 s, the menus.
std::string Jugar(const fs::path& dir) {
  return programa::Correr("--headless --autopilot --seconds 25 --report --data-dir " + dir.string());
}

TEST(AutopilotoMenusTest, ItBuysTheNextCarItCanPayAndRacesTheBestItOwns) {
  struct Caso {
    const char* nombre;
    const char* saldo;
    const char* queda;
  };
  const Caso casos[] = {
      {"creditos", "INSERT OR REPLACE INTO prefs VALUES('Creditos', 'int', 15000);", "\"Creditos\":0"},
      {"fichas", "INSERT OR REPLACE INTO prefs VALUES('Fichas', 'int', 260);", "\"Fichas\":10"},
  };
  for (const Caso& c : casos) {
    const std::string informe = Jugar(Carpeta(c.nombre, c.saldo));
    EXPECT_NE(informe.find("\"Coche_1_Clase_1_Desbloqueado\":1"), std::string::npos) << c.nombre;
    EXPECT_NE(informe.find(c.queda), std::string::npos) << c.nombre;
    EXPECT_NE(informe.find("\"coche_seleccionado\":1"), std::string::npos) << c.nombre;
    EXPECT_NE(informe.find("\"scene\":\"ESCENA_CIUDAD\""), std::string::npos) << c.nombre;
  }
}

TEST(AutopilotoMenusTest, AChallengeWonWithThreeStarsIsPassedOver) {
  const std::string informe =
      Jugar(Carpeta("ganado", "INSERT OR REPLACE INTO prefs VALUES('EstrellasConseguidasDesafio_0_Clase_1', 'int', 3);"));
  EXPECT_NE(informe.find("\"desafio_activo\":1"), std::string::npos);
  EXPECT_NE(informe.find("\"tipo_clase_seleccionada\":\"uno\""), std::string::npos);
}

}  // namespace
