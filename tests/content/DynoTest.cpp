// Holds every player car to what the garage promises: the dyno's top speed, nitro, 0–100
// and braking figures against the headline figures, and, driven here on the test ground,
// a scoring drift at speed, no roll-over in a tight turn, and off-road grip on dirt.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/MeshCollider.h"
#include "tests/content/PistaConCoche.h"
#include "tests/content/Programa.h"

using pista::PistaConCoche;
using platform::Vector3;

namespace {

struct Medicion {
  int clase = 0, coche = 0;
  double velocidad_anunciada = 0, velocidad = 0, velocidad_nitro = 0;
  double aceleracion_anunciada = 0, aceleracion = 0, frenada = 0;
};

double Numero(const std::string& linea, const std::string& clave) {
  std::smatch m;
  std::regex patron("\"" + clave + "\":(-?[0-9.]+)");
  return std::regex_search(linea, m, patron) ? std::stod(m[1]) : -999;
}

std::vector<Medicion> CorrerDyno(const std::string& argumentos = "") {
  std::vector<Medicion> medidas;
  FILE* salida = popen((std::string(ZORVEK_DYNO_BINARY) + " " + argumentos).c_str(), "r");
  if (!salida) return medidas;
  std::array<char, 1024> buffer;
  while (fgets(buffer.data(), buffer.size(), salida)) {
    const std::string l = buffer.data();
    medidas.push_back({static_cast<int>(Numero(l, "class")), static_cast<int>(Numero(l, "car")),
                       Numero(l, "top_speed_headline_kmh"), Numero(l, "top_speed_kmh"),
                       Numero(l, "top_speed_nitro_kmh"), Numero(l, "accel_headline_s"),
                       Numero(l, "accel_0_100_s"), Numero(l, "brake_100_0_m")});
  }
  EXPECT_EQ(pclose(salida), 0);
  return medidas;
}

std::vector<std::pair<int, int>> Coches() {
  std::vector<std::pair<int, int>> coches;
  for (int clase = 1; clase <= 4; ++clase) {
    for (int coche = 0; coche < VariablesGlobalesCoches::GetNumeroCochesClase(clase); ++coche) {
      coches.emplace_back(clase, coche);
    }
  }
  return coches;
}

// The upgrades a player bought (ten levels of top speed here) are on the car the dyno
// measures: more top speed, the nitro's unchanged (the nitro divisor keeps the base).
TEST(DynoTest, TheUpgradesBoughtRaiseTheCarsTopSpeed) {
  const std::filesystem::path dir = std::filesystem::path(ZORVEK_TEST_TMP) / "dyno-mejoras";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string carpeta = "--class 2 --car 1 --data-dir " + dir.string();
  const std::vector<Medicion> antes = CorrerDyno(carpeta);
  programa::Sql((dir / "prefs.sqlite").string(),
                "INSERT OR REPLACE INTO prefs VALUES('NivelMejora_0_Coche_1_Clase_2', 'int', 10);");
  const std::vector<Medicion> despues = CorrerDyno(carpeta);
  ASSERT_EQ(antes.size(), 1u);
  ASSERT_EQ(despues.size(), 1u);
  EXPECT_GT(despues[0].velocidad, antes[0].velocidad + 3);
  EXPECT_NEAR(despues[0].velocidad_nitro, antes[0].velocidad_nitro, 1.0);
  EXPECT_NE(system((std::string(ZORVEK_DYNO_BINARY) + " --data-dir " + (dir / "nada").string() + " 2>/dev/null").c_str()), 0)
      << "no such folder";
}

TEST(DynoTest, EveryCarDeliversItsHeadlineFigures) {
  const std::vector<Medicion> medidas = CorrerDyno();
  std::set<std::pair<int, int>> vistos;
  for (const Medicion& m : medidas) {
    SCOPED_TRACE("class " + std::to_string(m.clase) + " car " + std::to_string(m.coche));
    vistos.insert({m.clase, m.coche});
    EXPECT_FLOAT_EQ(m.velocidad_anunciada, VariablesGlobalesCoches::ModificadoresParametrosCoche(m.clase, m.coche, 0));
    EXPECT_FLOAT_EQ(m.aceleracion_anunciada, VariablesGlobalesCoches::ModificadoresParametrosCoche(m.clase, m.coche, 1));
    EXPECT_NEAR(m.velocidad, m.velocidad_anunciada, 0.10 * m.velocidad_anunciada) << "top speed, km/h";
    EXPECT_GT(m.velocidad_nitro, 1.05 * m.velocidad) << "nitro adds speed";
    EXPECT_NEAR(m.aceleracion, m.aceleracion_anunciada, 0.30 * m.aceleracion_anunciada) << "0-100 km/h, s";
    EXPECT_GT(m.frenada, 0) << "stops";
    EXPECT_LE(m.frenada, 45) << "100-0 km/h, m";
  }
  const std::vector<std::pair<int, int>> coches = Coches();
  const std::set<std::pair<int, int>> catalogo(coches.begin(), coches.end());
  EXPECT_EQ(vistos, catalogo);
  EXPECT_EQ(medidas.size(), coches.size());
}

class CocheEnPista : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CocheEnPista, FullLockAt35MetresASecondDriftsWithinTwoSeconds) {
  PistaConCoche pista(GetParam().first, GetParam().second);
  ASSERT_TRUE(pista.EsperarSalida());
  ASSERT_TRUE(pista.Hasta(
      [&] {
        pista.Crucero(35);
        return pista.Velocidad() >= 35;
      },
      60));
  pista.dedos.Hold(pista::kDerecha);
  EXPECT_TRUE(pista.Hasta(
      [&] {
        pista.Crucero(35);
        return pista.efectos->GetDerrapandoVelocidadMinimaPuntuable();
      },
      2));
}

TEST_P(CocheEnPista, AFullLockTurnAt60KilometresAnHourStaysOnItsWheels) {
  PistaConCoche pista(GetParam().first, GetParam().second);
  ASSERT_TRUE(pista.EsperarSalida());
  const float v = 60 / 3.6f;
  ASSERT_TRUE(pista.Hasta(
      [&] {
        pista.Crucero(v);
        return pista.Velocidad() >= v;
      },
      30));
  pista.dedos.Hold(pista::kIzquierda);
  float inclinacion = 0;
  pista.Durante(5, [&] {
    pista.Crucero(v);
    inclinacion = std::fmax(inclinacion, pista.Inclinacion());
  });
  EXPECT_LT(inclinacion, 15) << "degrees off upright";
  EXPECT_TRUE(pista.efectos->GetSobreSuelo());
  EXPECT_GT(std::fabs(pista.cuerpo->AngularVelocity().y), 0.5f) << "still turning, not stuck";
}

std::string NombreCoche(const ::testing::TestParamInfo<std::pair<int, int>>& caso) {
  return "Clase" + std::to_string(caso.param.first) + "Coche" + std::to_string(caso.param.second);
}

INSTANTIATE_TEST_SUITE_P(TodosLosCoches, CocheEnPista, ::testing::ValuesIn(Coches()), NombreCoche);

// Sideways acceleration the tyres hold in a full-lock circle at 15 m/s started at `donde`,
// averaged over the whole measuring time: the centripetal part of the body's acceleration,
// from its velocity frame to frame, counted only while the car is on all four wheels and
// heading within kDerrapeMaximo of where it is going. A hop or a spin holds nothing, so it
// counts as nought rather than as the turn rate it throws up.
constexpr float kDerrapeMaximo = 15;  // degrees between heading and velocity

float AgarreEnCirculo(int clase, int coche, Vector3 donde) {
  PistaConCoche pista(clase, coche);
  pista.Colocar(donde);
  if (!pista.EsperarSalida()) return 0;
  const float v = 15;
  pista.Hasta(
      [&] {
        pista.Crucero(v);
        return pista.Velocidad() >= v;
      },
      30);
  pista.dedos.Hold(pista::kIzquierda);
  pista.Durante(1.5, [&] { pista.Crucero(v); });
  double suma = 0;
  int muestras = 0;
  Vector3 antes = pista.cuerpo->Velocity();
  pista.Durante(4, [&] {
    pista.Crucero(v);
    const Vector3 ahora = pista.cuerpo->Velocity();
    const Vector3 plano(ahora.x, 0, ahora.z);
    const float rapidez = glm::length(plano);
    const float derrape = std::fabs(pista::Rumbo(plano) - pista.Rumbo());
    const bool agarrado =
        pista.efectos->GetSobreSuelo() && rapidez > 1 && std::fmin(derrape, 360 - derrape) < kDerrapeMaximo;
    if (agarrado) {
      const Vector3 aceleracion = (ahora - antes) / static_cast<float>(PistaConCoche::kFrame);
      suma += glm::cross(plano / rapidez, aceleracion).y;
    }
    antes = ahora;
    ++muestras;
  });
  return static_cast<float>(std::fabs(suma) / muestras);
}

// Where to start on the dirt: its south edge, spread across it so each start meets the
// ruts at its own phase.
std::vector<Vector3> SalidasTierra() {
  PistaConCoche pista(1, 0);
  const auto& vertices = platform::Objects::Find("Tierra")->GetComponent<platform::MeshCollider>()->Vertices();
  Vector3 minimo(1e9f), maximo(-1e9f);
  for (const Vector3& v : vertices) {
    minimo = glm::min(minimo, v);
    maximo = glm::max(maximo, v);
  }
  std::vector<Vector3> salidas;
  for (float oeste_este : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
    salidas.emplace_back(glm::mix(minimo.x, maximo.x, oeste_este), maximo.y + 0.05f, minimo.z + 10);
  }
  return salidas;
}

// One car of each road class (the road classes share one tyre curve and a class's cars
// differ little in set-up) and both off-road cars.
constexpr std::pair<int, int> kCochesAgarre[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}};

TEST(DynoTest, OffRoadCarsKeepTheirGripOnDirtBetterThanRoadCars) {
  const std::vector<Vector3> salidas = SalidasTierra();
  float peor_todoterreno = 1e9f, mejor_carretera = 0;
  for (auto [clase, coche] : kCochesAgarre) {
    const float asfalto = AgarreEnCirculo(clase, coche, Vector3(0, 0.05f, 0));
    ASSERT_GT(asfalto, 0);
    float en_tierra = 0;
    for (const Vector3& salida : salidas) {
      const float aqui = AgarreEnCirculo(clase, coche, salida);
      std::printf("  class %d car %d at x %.0f: %.0f %%\n", clase, coche, salida.x, 100 * aqui / asfalto);
      en_tierra += aqui / salidas.size();
    }
    const float conservado = en_tierra / asfalto;
    std::printf("class %d car %d: %.1f m/s2 on asphalt, %.0f %% of it on dirt\n", clase, coche, asfalto,
                100 * conservado);
    if (clase == 4) {
      peor_todoterreno = std::fmin(peor_todoterreno, conservado);
    } else {
      mejor_carretera = std::fmax(mejor_carretera, conservado);
    }
  }
  // Each off-road car, not just their mean, has to out-grip every road car.
  EXPECT_GT(peor_todoterreno, mejor_carretera + 0.15f);
}

}  // namespace
