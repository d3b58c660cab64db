// The autopilot plays whole time trials through the real program, headless, and the
// report must show each one finished the way a player finishes it; on the test ground it
// gets a car off its roof with the flip button.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

#include "autopiloto/Autopiloto.h"
#include "content/EscenaCiudad.h"
#include "content/world/MundoAeropuerto.h"
#include "content/world/MundoIndustrial.h"
#include "content/world/MundoPuerto.h"
#include "platform/scene/Random.h"
#include "platform/store/Preferences.h"
#include "race/ClasificacionCarrera.h"
#include "race/GameLogic.h"
#include "state/VariablesGlobales.h"
#include "tests/content/PistaConCoche.h"

namespace fs = std::filesystem;

namespace {

std::string Zorvek(const std::string& args, int& status) {
  FILE* pipe = popen((std::string(ZORVEK_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
  const int raw = pclose(pipe);
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// The JSON object that follows `"key":` in `json`, braces and all; empty if there is none.
std::string Object(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":{");
  if (at == std::string::npos) return "";
  const size_t start = json.find('{', at);
  int depth = 0;
  for (size_t i = start; i < json.size(); ++i) {
    if (json[i] == '{') ++depth;
    if (json[i] == '}' && --depth == 0) return json.substr(start, i - start + 1);
  }
  return "";
}

// The value text of a member of a flat part of an object ("" if absent).
std::string Member(const std::string& object, const std::string& key) {
  const std::string tag = "\"" + key + "\":";
  const size_t at = object.find(tag);
  if (at == std::string::npos) return "";
  const size_t start = at + tag.size();
  return object.substr(start, object.find_first_of(",}", start) - start);
}

double Number(const std::string& object, const std::string& key) {
  const std::string text = Member(object, key);
  return text.empty() ? -1 : std::stod(text);
}

struct TimeTrial {
  const char* name;
  const char* clase;
  const char* numero_clase;  // in the store's keys
  int challenge;
};

void PrintTo(const TimeTrial& trial, std::ostream* os) { *os << trial.name; }

class AutopilotoTest : public testing::TestWithParam<TimeTrial> {};

// The first time trial of the city (class B 0), the shortest ones of the skeleton city
// (class A 0) and the container depot (class A 5), the first of the industrial zone
// (class B 1), the shortest of the airport (class S 7) and the shortest long one of the port
// (class S 2), each from a fresh store.
TEST_P(AutopilotoTest, FinishesTheTimeTrialThroughTheOnScreenControls) {
  const TimeTrial& trial = GetParam();
  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "autopilot" / trial.name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  int status = 0;
  const std::string out =
      Zorvek(std::string("--headless --set tipo_clase_seleccionada=") + trial.clase +
              " --set desafio_activo=" + std::to_string(trial.challenge) +
              " --set tipo_modo_desafio=objetivo_cronometrado --scene ESCENA_CIUDAD --autopilot --seconds 200"
              " --report --seed 1 --data-dir " + dir.string(),
          status);
  ASSERT_EQ(status, 0) << out;
  // The race is driven to its end and settled on the result screen, which keeps its stars;
  // the autopilot may have gone on through the menus to other races since.
  const size_t carrera = out.find("{\"name\":\"ESCENA_CIUDAD\"");
  ASSERT_NE(carrera, std::string::npos) << out;
  EXPECT_NE(out.find("{\"name\":\"ESCENA_RESULTADO_PARTIDA\"", carrera), std::string::npos) << out;
  const std::string estrellas =
      "EstrellasConseguidasDesafio_" + std::to_string(trial.challenge) + "_Clase_" + trial.numero_clase;
  EXPECT_GE(Number(Object(out, "prefs"), estrellas), 1) << out;
  EXPECT_GE(Number(Object(out, "result"), "results"), 1) << out;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, AutopilotoTest,
                         testing::Values(TimeTrial{"City", "uno", "1", 0}, TimeTrial{"SkeletonCity", "dos", "2", 0},
                                         TimeTrial{"ContainerDepot", "dos", "2", 5},
                                         TimeTrial{"IndustrialZone", "uno", "1", 1},
                                         TimeTrial{"Airport", "tres", "3", 7}, TimeTrial{"Port", "tres", "3", 2}),
                         [](const testing::TestParamInfo<TimeTrial>& p) { return p.param.name; });

// The three numbers of the array that follows `"key":` in `json`.
platform::Vector3 Vector(const std::string& json, const std::string& key) {
  platform::Vector3 v(std::nanf(""));
  const size_t at = json.find("\"" + key + "\":[");
  if (at != std::string::npos) std::sscanf(json.c_str() + json.find('[', at), "[%f,%f,%f]", &v.x, &v.y, &v.z);
  return v;
}

// An authored world the free drive must stay in: the car's ground below `norte_max`
// and within `lado` either way across and to the south.
struct MundoLibre {
  const char* nombre;
  const char* escenario;
  float lado, norte_max;
};

void PrintTo(const MundoLibre& mundo, std::ostream* os) { *os << mundo.nombre; }

class AutopilotoModoLibreTest : public testing::TestWithParam<MundoLibre> {};

// Two minutes of free driving: the car keeps going, on the ground and inside the world's
// edge (the wall, or the port's quay: its sea puts the car back on land), and the scene
// never changes.
TEST_P(AutopilotoModoLibreTest, DrivesAboutTheWorldWithoutLeavingIt) {
  const MundoLibre& m = GetParam();
  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "autopilot" / (std::string("Free") + m.nombre);
  fs::remove_all(dir);
  fs::create_directories(dir);
  int status = 0;
  const std::string out = Zorvek(
      std::string("--headless --set tipo_modo_desafio=libre --set tipo_escenario_modo_libre=") + m.escenario +
          " --scene ESCENA_CIUDAD --autopilot --seconds 120 --report --seed 1 --data-dir " + dir.string(),
      status);
  ASSERT_EQ(status, 0) << out;
  const std::string carrera = Object(out, "race");
  EXPECT_EQ(Member(carrera, "scenario"), std::string("\"") + m.escenario + "\"") << out;
  EXPECT_GT(Number(carrera, "distance_m"), 2000) << out;
  const std::string coche = Object(out, "car");
  const platform::Vector3 p = Vector(coche, "position");
  EXPECT_LT(std::fabs(p.x), m.lado) << out;
  EXPECT_GT(p.z, -m.lado) << out;
  EXPECT_LT(p.z, m.norte_max) << out;
  EXPECT_NEAR(p.y, 0.12f, 2) << out;
  EXPECT_EQ(out.find("\"ESCENA_RESULTADO_PARTIDA\""), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Worlds, AutopilotoModoLibreTest,
                         testing::Values(MundoLibre{"IndustrialZone", "industrial", MundoIndustrial::kMuro,
                                                    MundoIndustrial::kMuro},
                                         MundoLibre{"Airport", "aeropuerto", MundoAeropuerto::kMuro,
                                                    MundoAeropuerto::kMuro},
                                         MundoLibre{"Port", "puerto", MundoPuerto::kMuro, MundoPuerto::kBorde}),
                         [](const testing::TestParamInfo<MundoLibre>& p) { return p.param.nombre; });

// The flip acts only once every finger is off the screen, and only for a car that is not on
// its four wheels: the autopilot must lift its pedal fingers and tap the button.
TEST(AutopilotoVolteoTest, PutsACarLyingOnItsRoofBackOnItsWheelsWithTheFlipButton) {
  pista::PistaConCoche pista(1, 0);
  ASSERT_TRUE(pista.Completo());
  Autopiloto autopiloto;
  autopiloto.Conducir(pista.engine);
  ASSERT_TRUE(pista.EsperarSalida());
  pista.Segundos(6);  // long enough for a safe pose to be kept on the way
  ASSERT_GT(pista.Velocidad(), 10) << "the autopilot drives off on its own";
  const platform::Vector3 pose_segura = pista.voltear->posicion_correcta;
  pista.objeto->transform().SetPositionAndRotation(pista.Posicion() + platform::Vector3(0, 1, 0),
                                                   platform::math::Euler(0, 0, 180));
  pista.cuerpo->SetVelocity(platform::Vector3(0));
  pista.cuerpo->SetAngularVelocity(platform::Vector3(0));
  pista.Segundos(0.5);
  ASSERT_GT(pista.Inclinacion(), 150) << "the car lies on its roof";
  EXPECT_TRUE(pista.Hasta(
      [&] { return pista.Inclinacion() < 10 && glm::length(pista.Posicion() - pose_segura) < 1; }, 5));
}

// Stunts charge the nitro in a race; here the bar is filled on the grid. The autopilot fires
// it with a tap once the race is on and the road ahead runs straight.
// The race scene played in this process by the autopilot alone, from its first frame.
struct PartidaConAutopiloto {
  PartidaConAutopiloto(TipoModoDesafio modo, TipoClase clase, int desafio) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::Log::SetQuiet(true);
    platform::Preferences::Install(nullptr);
    platform::Input::Reset();
    platform::Screen::SetSize(1280, 720);
    platform::Random::Seed(1);
    RegisterContent();
    VariablesGlobales::tipo_modo_desafio = modo;
    VariablesGlobalesCoches::tipo_clase_seleccionada = clase;
    VariablesGlobalesCoches::coche_seleccionado = 0;
    VariablesGlobales::desafio_activo = desafio;
    autopiloto.Conducir(engine);
    engine.LoadScene(EscenaCiudad::kNombre);
    engine.Frame(pista::PistaConCoche::kFrame);
  }

  EstadoGlobalGuardado estado;
  platform::Engine engine;
  Autopiloto autopiloto;
};

TEST(AutopilotoNitroTest, FiresAFullChargeOnAStraightOfTheCourse) {
  PartidaConAutopiloto partida(TipoModoDesafio::objetivo_cronometrado, TipoClase::uno, 0);
  platform::Engine& engine = partida.engine;
  platform::SceneObject* coche = platform::Objects::FindWithTag("Player");
  Nitro* nitro = coche ? coche->GetComponent<Nitro>() : nullptr;
  const GestionarSalida* salida = engine.scene().FindComponent<GestionarSalida>();
  ASSERT_TRUE(nitro && salida);
  nitro->nivel_carga_nitro = 100;
  bool antes_de_la_salida = false;
  while (!nitro->GetNitroActivada() && engine.time().game_time < 30) {
    engine.Frame(pista::PistaConCoche::kFrame);
    antes_de_la_salida = antes_de_la_salida || (nitro->GetNitroActivada() && !salida->GetSalidaPermitida());
  }
  EXPECT_TRUE(nitro->GetNitroActivada());
  EXPECT_FALSE(antes_de_la_salida) << "a boost on the grid goes nowhere";
  EXPECT_LT(std::fabs(coche->GetComponent<ControlCochePlayer>()->input_giro), 0.1f) << "fired in a bend";
}

}  // namespace

// The first Class B race in the city, played to the line by the autopilot against the four AI
// cars: every opponent drives the route, the player's place counts the ones home before them,
// and the place is what the race rules store.
TEST(AutopilotoCarreraTest, RacesTheFourOpponentsToTheLineAndTakesItsPlace) {
  PartidaConAutopiloto partida(TipoModoDesafio::versus, TipoClase::uno, 2);
  platform::Engine& engine = partida.engine;
  const GameLogic* reglas = engine.scene().FindComponent<GameLogic>();
  const ClasificacionCarrera* clasificacion = engine.scene().FindComponent<ClasificacionCarrera>();
  ASSERT_TRUE(reglas && clasificacion);
  ASSERT_GT(clasificacion->LongitudRuta(), 2500);
  while (!reglas->GetFinalCarrera() && engine.time().game_time < 300) engine.Frame(pista::PistaConCoche::kFrame);
  ASSERT_TRUE(reglas->GetFinalCarrera());
  ASSERT_FALSE(reglas->GetCarreraAbandonada());
  int en_meta = 0;
  for (size_t i = 0; i < clasificacion->Rivales().size(); ++i) {
    SCOPED_TRACE(i);
    const ClasificacionCarrera::Rival& r = clasificacion->Rivales()[i];
    en_meta += r.tiempo >= 0;
    EXPECT_GT(clasificacion->Avance(static_cast<int>(i) + 1), 0.5f * clasificacion->LongitudRuta())
        << "well along the route when the player is home";
    if (r.tiempo >= 0) {
      EXPECT_LT(r.tiempo, clasificacion->TiempoPlayer());
    }
  }
  EXPECT_EQ(VariablesGlobales::posicion_player_ultima_carrera, en_meta + 1);
  EXPECT_EQ(clasificacion->PosicionPlayer(), en_meta + 1);
}
