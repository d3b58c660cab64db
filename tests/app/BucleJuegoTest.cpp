// The whole game played by the autopilot as a new player would, from an empty data folder:
// the notice, the language, the menus, a challenge, the race, the result and back to the
// main menu, again and again; then a second start on the same folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "state/CatalogoCoches.h"
#include "tests/content/Programa.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Escenas(const std::string& informe) {
  const size_t desde = informe.find("\"scenes\":[");
  std::vector<std::string> nombres;
  const std::regex nombre("\"name\":\"([A-Z_]+)\"");
  const std::string lista = informe.substr(desde, informe.find(']', desde) - desde);
  for (std::sregex_iterator it(lista.begin(), lista.end(), nombre), fin; it != fin; ++it) nombres.push_back((*it)[1]);
  return nombres;
}

// The value of the first member `clave` holding a whole number.
long long Numero(const std::string& informe, const std::string& clave) {
  std::smatch m;
  const std::regex patron("\"" + clave + "\":(-?[0-9]+)");
  return std::regex_search(informe, m, patron) ? std::stoll(m[1]) : -1;
}

// The credits the stored upgrade levels cost, from level 0.
long long GastadoEnMejoras(const std::string& informe) {
  long long gastado = 0;
  const std::regex nivel("\"NivelMejora_[0-9]+_Coche_[0-9]+_Clase_[0-9]+\":([0-9]+)");
  for (std::sregex_iterator it(informe.begin(), informe.end(), nivel), fin; it != fin; ++it) {
    for (int32_t l = 0; l < std::stoi((*it)[1]); ++l) gastado += CatalogoCoches::CosteMejora(l);
  }
  return gastado;
}

long long Contar(const std::vector<std::string>& escenas, const std::string& nombre) {
  return std::count(escenas.begin(), escenas.end(), nombre);
}

fs::path Carpeta() {
  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "bucle-juego";
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(BucleJuegoTest, TheAutopilotPlaysRaceAfterRaceAndEverythingPaidIsKept) {
  const fs::path dir = Carpeta();
  const std::string informe =
      programa::Correr("--headless --autopilot --seconds 900 --seed 7 --report --data-dir " + dir.string());
  const std::vector<std::string> escenas = Escenas(informe);
  ASSERT_GE(escenas.size(), 10u) << informe.substr(0, 2000);
  const std::vector<std::string> comienzo = {"ESCENA_AVISO_COOKIES", "ESCENA_IDIOMA", "MENU_PRINCIPAL",
                                             "ESCENA_SELECCION_GRUPO_DESAFIOS", "ESCENA_SELECCION_DESAFIOS",
                                             "ESCENA_SELECCION_COCHE", "ESCENA_PRECARGA", "ESCENA_CIUDAD",
                                             "ESCENA_INTERMEDIA_INTERSTICIAL", "ESCENA_RESULTADO_PARTIDA",
                                             "MENU_PRINCIPAL"};
  EXPECT_EQ(std::vector<std::string>(escenas.begin(), escenas.begin() + comienzo.size()), comienzo);
  const long long resultados = Contar(escenas, "ESCENA_RESULTADO_PARTIDA");
  EXPECT_GE(resultados, 3);
  // Every race ends in its interstitial and result, and every result leads back to the main menu.
  for (size_t i = 0; i < escenas.size(); ++i) {
    if (escenas[i] == "ESCENA_CIUDAD" && i + 2 < escenas.size()) {
      EXPECT_EQ(escenas[i + 1], "ESCENA_INTERMEDIA_INTERSTICIAL");
      EXPECT_EQ(escenas[i + 2], "ESCENA_RESULTADO_PARTIDA");
    }
    if (escenas[i] == "ESCENA_RESULTADO_PARTIDA" && i + 1 < escenas.size()) {
      EXPECT_EQ(escenas[i + 1], "MENU_PRINCIPAL");
    }
  }
  EXPECT_NE(informe.find("\"AvisoCookiesAceptado\":\"true\""), std::string::npos);
  EXPECT_EQ(Numero(informe, "Idioma"), 1);
  EXPECT_EQ(Numero(informe, "IdiomaEstablecido"), 1);
  EXPECT_EQ(Numero(informe, "CarrerasDisputadas"), Contar(escenas, "ESCENA_CIUDAD"));
  EXPECT_EQ(Numero(informe, "results"), resultados);
  // What was paid is kept, less the upgrades bought on the way (the first car to buy costs
  // 15,000 credits or 250 tokens, more than these races pay).
  const long long mejoras = GastadoEnMejoras(informe);
  EXPECT_GT(mejoras, 0) << "the autopilot buys upgrades";
  EXPECT_EQ(std::max(0LL, Numero(informe, "Creditos")), Numero(informe, "credits_paid_total") - mejoras);
  EXPECT_EQ(std::max(0LL, Numero(informe, "Fichas")), Numero(informe, "tokens_paid_total"));

  const std::string segundo = programa::Correr("--headless --seconds 8 --report --data-dir " + dir.string());
  const std::vector<std::string> despues = Escenas(segundo);
  const std::vector<std::string> esperadas = {"ESCENA_AVISO_COOKIES", "ESCENA_PROMOCION", "MENU_PRINCIPAL"};
  EXPECT_EQ(despues, esperadas);
}

}  // namespace
