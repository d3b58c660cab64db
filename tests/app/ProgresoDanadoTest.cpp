// A store holding what no part of the game writes: a negative balance, a star count of 9, a
// language of 7, a pilot name of 10,000 characters with control characters in it. The game
// starts, the autopilot plays on through the menus, and no other key is lost or changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/content/Programa.h"

namespace fs = std::filesystem;

namespace {

TEST(ProgresoDanadoTest, BadValuesStartTheGameAndEveryOtherKeyIsKept) {
  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "progreso-danado";
  fs::remove_all(dir);
  fs::create_directories(dir);
  programa::Correr("--headless --frames 1 --data-dir " + dir.string());
  std::string nombre = "\x1b[31m";
  for (int i = 0; i < 10000; ++i) nombre += static_cast<char>(i % 7 == 0 ? '\n' : 'a' + i % 26);
  programa::Sql((dir / "prefs.sqlite").string(),
      "INSERT OR REPLACE INTO prefs VALUES('Creditos', 'int', -500);"
      "INSERT OR REPLACE INTO prefs VALUES('Fichas', 'int', 120);"
      "INSERT OR REPLACE INTO prefs VALUES('EstrellasConseguidasDesafio_0_Clase_1', 'int', 9);"
      "INSERT OR REPLACE INTO prefs VALUES('EstrellasConseguidasDesafio_1_Clase_1', 'int', 2);"
      "INSERT OR REPLACE INTO prefs VALUES('Coche_3_Clase_1_Desbloqueado', 'int', 1);"
      "INSERT OR REPLACE INTO prefs VALUES('NivelMejora_0_Coche_3_Clase_1', 'int', 4);"
      "INSERT OR REPLACE INTO prefs VALUES('Idioma', 'int', 7);"
      "INSERT OR REPLACE INTO prefs VALUES('AvisoCookiesAceptado', 'string', 'true');"
      "INSERT OR REPLACE INTO prefs VALUES('NombrePiloto', 'string', '" + nombre + "');");
  const std::string informe =
      programa::Correr("--headless --autopilot --seconds 30 --report --data-dir " + dir.string());
  for (const char* guardado : {"\"Creditos\":-500", "\"Fichas\":120", "\"EstrellasConseguidasDesafio_0_Clase_1\":9",
                               "\"EstrellasConseguidasDesafio_1_Clase_1\":2", "\"Coche_3_Clase_1_Desbloqueado\":1",
                               "\"NivelMejora_0_Coche_3_Clase_1\":4", "\"AvisoCookiesAceptado\":\"true\""}) {
    EXPECT_NE(informe.find(guardado), std::string::npos) << guardado;
  }
  EXPECT_NE(informe.find("\"name\":\"MENU_PRINCIPAL\""), std::string::npos) << "the menus were reached";
  EXPECT_NE(informe.find("\"name\":\"ESCENA_SELECCION_COCHE\""), std::string::npos) << "and played through";
}

}  // namespace
