// The autopilot on the menus, as the real program runs it: with a balance that buys an
// upgrade or the next car of the class, it buys them and races; with a challenge won, it
// plays the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

// In the garage: one level of its car's cheapest upgrade when the credits pay it, then the
// next car when a balance pays it, and the race with the best car it owns.
TEST(AutopilotoMenusTest, ItBuysAnUpgradeThenTheNextCarItCanPayAndRacesTheBestItOwns) {
  struct Caso {
    const char* nombre;
    const char* saldo;
    std::vector<const char*> queda;
  };
  const char* mejorada = "\"NivelMejora_0_Coche_0_Clase_1\":1";
  const Caso casos[] = {
      {"mejora_y_coche", "INSERT OR REPLACE INTO prefs VALUES('Creditos', 'int', 16000);",
       {"\"Creditos\":0", mejorada, "\"Coche_1_Clase_1_Desbloqueado\":1", "\"coche_seleccionado\":1"}},
      {"mejora_sola", "INSERT OR REPLACE INTO prefs VALUES('Creditos', 'int', 1500);",
       {"\"Creditos\":500", mejorada, "\"coche_seleccionado\":0"}},
      {"siguiente_mejora",
       "INSERT OR REPLACE INTO prefs VALUES('Creditos', 'int', 3000);"
       "INSERT OR REPLACE INTO prefs VALUES('NivelMejora_0_Coche_0_Clase_1', 'int', 1);",
       {"\"Creditos\":2000", "\"NivelMejora_1_Coche_0_Clase_1\":1", "\"NivelMejora_0_Coche_0_Clase_1\":1"}},
      {"fichas", "INSERT OR REPLACE INTO prefs VALUES('Fichas', 'int', 260);",
       {"\"Fichas\":10", "\"Coche_1_Clase_1_Desbloqueado\":1", "\"coche_seleccionado\":1"}},
      {"sin_saldo", "INSERT OR REPLACE INTO prefs VALUES('Creditos', 'int', 999);",
       {"\"Creditos\":999", "\"coche_seleccionado\":0"}},
  };
  for (const Caso& c : casos) {
    const std::string informe = Jugar(Carpeta(c.nombre, c.saldo));
    for (const char* q : c.queda) EXPECT_NE(informe.find(q), std::string::npos) << c.nombre << ": " << q;
    EXPECT_EQ(informe.find("\"NivelMejora_2_"), std::string::npos) << c.nombre << ": one level a visit";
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
