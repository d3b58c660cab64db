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

// Every challenge of the class (all open once the class is) gets a go before one is played
// again for more stars.
TEST(AutopilotoMenusTest, ItPlaysTheFirstChallengeWithTheFewestStars) {
  auto estrellas = [](std::vector<int> por_desafio) {
    std::string sql;
    for (size_t i = 0; i < por_desafio.size(); ++i) {
      sql += "INSERT OR REPLACE INTO prefs VALUES('EstrellasConseguidasDesafio_" + std::to_string(i) + "_Clase_1', 'int', " +
             std::to_string(por_desafio[i]) + ");";
    }
    return sql;
  };
  std::vector<int> todos_dos(18, 2);
  todos_dos[7] = 1;
  std::vector<int> uno_tras_dos(18, 1);
  uno_tras_dos[0] = 2;
  const std::vector<std::pair<std::string, int>> casos = {
      {estrellas({3}), 1},             // won: passed over
      {estrellas({1}), 1},             // one star: the next, which has none, first
      {estrellas(uno_tras_dos), 1},    // the fewest stars, the first of them
      {estrellas(todos_dos), 7},       // the one behind the others
  };
  for (size_t k = 0; k < casos.size(); ++k) {
    const std::string informe = Jugar(Carpeta("estrellas_" + std::to_string(k), casos[k].first));
    EXPECT_NE(informe.find("\"desafio_activo\":" + std::to_string(casos[k].second) + ","), std::string::npos) << k;
    EXPECT_NE(informe.find("\"tipo_clase_seleccionada\":\"uno\""), std::string::npos) << k;
  }
}

}  // namespace
