// The race scene as the game builds it, for free drives and challenges in the three
// generated scenarios: what it switches on, where it puts the car, the course it lays out,
// the sound loops that last the race, the pause menu opened and closed from the keyboard
// or a gamepad, and a free drive ended from the pause menu through touches, in this
// process and in the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ai/ControlCocheIA.h"
#include "camera/CarSmoothFollow.h"
#include "camera/LenteVelocidad.h"
#include "content/Content.h"
#include "content/EscenaCiudad.h"
#include "content/world/AmbienteMundos.h"
#include "content/world/MundoAeropuerto.h"
#include "content/world/MundoIndustrial.h"
#include "content/world/MundoPuerto.h"
#include "content/world/ViaMundo.h"
#include "hud/GUICarrera.h"
#include "hud/HUDCheckpoint.h"
#include "menus/MenuAjustes_Y_Pausa.h"
#include "content/TeclasControles.h"
#include "platform/input/ControlFingers.h"
#include "platform/input/HeldInputs.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioSource.h"
#include "platform/store/Preferences.h"
#include "race/GameLogic.h"
#include "race/GestionCheckPoints.h"
#include "race/GestionarSalida.h"
#include "race/GestionadorDesafios.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/content/Programa.h"
#include "tests/state/EstadoGlobalGuardado.h"
#include "tests/world/VistaPlanoMiniMapa.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/ControlSonidosPlayer.h"
#include "vehicle/Nitro.h"
#include "vehicle/SistemaVoltearCoche.h"
#include "world/GestionadorCiudades.h"
#include "world/PlanoMiniMapa.h"
#include "world/RedMundo.h"
#include "world/RedViaria.h"

namespace fs = std::filesystem;
using platform::Objects;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kSalida = 6;  // the start gate
constexpr const char* kRaices[] = {"EscenarioCiudad",   "EscenarioPuerto",          "EscenarioIndustrial",
                                   "EscenarioCiudadEsqueleto", "EscenarioDepositoContenedores", "EscenarioAeropuerto"};

struct Partida {
  const char* nombre;
  TipoModoDesafio modo;
  TipoClase clase;
  int desafio;
  TipoEscenarioDesafio escenario;  // free drive's choice, or what the catalogue says
};

constexpr Partida kPartidas[] = {
    {"free drive, city", TipoModoDesafio::libre, TipoClase::cuatro, 0, TipoEscenarioDesafio::ciudad},
    {"free drive, skeleton city", TipoModoDesafio::libre, TipoClase::cuatro, 0, TipoEscenarioDesafio::ciudad_esqueleto},
    {"free drive, depot", TipoModoDesafio::libre, TipoClase::dos, 0, TipoEscenarioDesafio::deposito_contenedores},
    {"time trial uno 0, city", TipoModoDesafio::objetivo_cronometrado, TipoClase::uno, 0, TipoEscenarioDesafio::ciudad},
    {"time trial dos 0, skeleton city", TipoModoDesafio::objetivo_cronometrado, TipoClase::dos, 0,
     TipoEscenarioDesafio::ciudad_esqueleto},
    {"time trial dos 3, depot", TipoModoDesafio::objetivo_cronometrado, TipoClase::dos, 3,
     TipoEscenarioDesafio::deposito_contenedores},
    {"race uno 2, city", TipoModoDesafio::versus, TipoClase::uno, 2, TipoEscenarioDesafio::ciudad},
    {"free drive, industrial zone", TipoModoDesafio::libre, TipoClase::uno, 0, TipoEscenarioDesafio::industrial},
    {"time trial uno 1, industrial zone", TipoModoDesafio::objetivo_cronometrado, TipoClase::uno, 1,
     TipoEscenarioDesafio::industrial},
    {"race uno 4, industrial zone", TipoModoDesafio::versus, TipoClase::uno, 4, TipoEscenarioDesafio::industrial},
    {"free drive, airport", TipoModoDesafio::libre, TipoClase::tres, 0, TipoEscenarioDesafio::aeropuerto},
    {"time trial tres 7, airport", TipoModoDesafio::objetivo_cronometrado, TipoClase::tres, 7,
     TipoEscenarioDesafio::aeropuerto},
    {"race dos 2, airport", TipoModoDesafio::versus, TipoClase::dos, 2, TipoEscenarioDesafio::aeropuerto},
    {"free drive, port", TipoModoDesafio::libre, TipoClase::uno, 0, TipoEscenarioDesafio::puerto},
    {"time trial tres 2, port", TipoModoDesafio::objetivo_cronometrado, TipoClase::tres, 2,
     TipoEscenarioDesafio::puerto},
};

// An authored world's template, or null for the generated maps.
const char* Plantilla(TipoEscenarioDesafio escenario) {
  switch (escenario) {
    case TipoEscenarioDesafio::industrial: return MundoIndustrial::kPlantilla;
    case TipoEscenarioDesafio::aeropuerto: return MundoAeropuerto::kPlantilla;
    case TipoEscenarioDesafio::puerto: return MundoPuerto::kPlantilla;
    default: return "";
  }
}

class EscenaCiudadTest : public ::testing::Test {
 protected:
  EscenaCiudadTest() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::Log::SetQuiet(true);
    platform::Preferences::Install(nullptr);
    platform::Screen::SetSize(1280, 720);
    platform::Input::Reset();
    platform::Random::Seed(3);
    RegisterContent();
    engine.AddLoadedListener([this](const std::string& escena) { cargadas.emplace_back(escena, Ahora()); });
  }
  ~EscenaCiudadTest() override { platform::Input::Reset(); }

  void Cargar(const Partida& p) {
    VariablesGlobales::tipo_modo_desafio = p.modo;
    VariablesGlobalesCoches::tipo_clase_seleccionada = p.clase;
    VariablesGlobalesCoches::coche_seleccionado = 0;
    VariablesGlobales::desafio_activo = p.desafio;
    VariablesGlobales::tipo_escenario_modo_libre = p.escenario;
    ASSERT_TRUE(engine.LoadScene(EscenaCiudad::kNombre));
    inicio = Ahora();
    engine.SetFrameStart([this] {
      dedos.Update();
      platform::Input::BeginFrame();
      platform::Overlay::BeginFrame();
    });
  }
  double Ahora() { return engine.time().unscaled_time; }
  // `t` seconds after the scene was loaded.
  void Hasta(double t) {
    while (Ahora() + 1e-9 < inicio + t) engine.Frame(kFrame);
  }
  static bool Activo(const char* nombre) {
    const SceneObject* o = Buscar(nombre);
    return o && o->ActiveInHierarchy();
  }
  static const SceneObject* Buscar(const char* nombre) {
    return platform::Engine::Current().scene().Find(nombre);
  }

  EstadoGlobalGuardado estado;
  platform::Engine engine;
  platform::ControlFingers dedos;
  std::vector<std::pair<std::string, double>> cargadas;
  double inicio = 0;
};

// The car waits at its start point on a road of the map, the one scenario root is shown,
// and the course and HUD pieces the mode uses are up.
TEST_F(EscenaCiudadTest, EachPlayStandsTheCarOnTheChosenMapsRoadsWithItsCourse) {
  for (const Partida& p : kPartidas) {
    SCOPED_TRACE(p.nombre);
    Cargar(p);
    Hasta(2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Activo(kRaices[i]), i == static_cast<int>(p.escenario)) << kRaices[i];
    const platform::RenderSettings& aire = platform::RenderSettings::Current();
    EXPECT_EQ(aire.fog_color, AmbienteMundos::De(p.escenario).niebla) << "the played world's own air";
    EXPECT_EQ(aire.ambient_light, AmbienteMundos::De(p.escenario).ambiente);
    const SceneObject* coche = Objects::FindWithTag("Player");
    ASSERT_NE(coche, nullptr);
    const auto* ciudades = Buscar("GestionadorCiudades")->GetComponent<GestionadorCiudades>();
    const RedViaria red = RedMundo::DelEscenario(p.escenario, ciudades);
    // The street furniture belongs to the generated map's streets.
    EXPECT_EQ(Activo("ElementosCiudad"), RedMundo::Buscar(p.escenario) == nullptr);
    const Vector3 en = coche->transform().Position();
    const Vector3 camino = red.PuntoMasCercano(en);
    EXPECT_LT(glm::distance(Vector2(en.x, en.z), Vector2(camino.x, camino.z)), 8.0f) << "on a road";
    EXPECT_NEAR(en.y, camino.y, 1.5f) << "resting on it, not falling";
    const SceneObject* flecha = Buscar("MarcadorPlayerMiniMapa");
    const Vector3 sobre = flecha->transform().Position();
    EXPECT_LT(glm::distance(Vector2(sobre.x, sobre.z), Vector2(en.x, en.z)), 1.0f) << "the minimap arrow over the car";
    EXPECT_EQ((platform::Camera::Main()->culling_mask >> flecha->Layer()) & 1u, 0u) << "and only on the minimap";

    const bool libre = p.modo == TipoModoDesafio::libre;
    EXPECT_EQ(Activo("IndicadoresCheckpoints"), !libre);
    const SceneObject* recorrido = Objects::Find("GestionCheckPointsRecorrido");
    ASSERT_EQ(recorrido != nullptr, !libre);
    if (recorrido) {
      const auto* checkpoints = recorrido->GetComponent<GestionCheckPoints>();
      ASSERT_GT(checkpoints->GetNumeroCheckPoints(), 1);
      const auto& gates = checkpoints->GetCheckPoints();
      EXPECT_TRUE(gates.front()->ActiveSelf());
      EXPECT_FALSE(gates[1]->ActiveSelf()) << "only the next gate shows";
      EXPECT_EQ(gates.back()->GetComponent<HUDCheckpoint>()->texto_a_mostrar, "FINISH");
    }
    const auto* gui = Buscar("GameLogic")->GetComponent<GUICarrera>();
    Hasta(kSalida + 0.5);
    EXPECT_EQ(gui->hud_crono->object().ActiveInHierarchy(), p.modo == TipoModoDesafio::objetivo_cronometrado)
        << "only the time trial counts down";
  }
}

// The minimap shows the chosen map's plan, drawn from its roads once the map is built: the
// car starts on asphalt in it and past the perimeter lies bare ground, on a plate hung
// between the roofs and the player's arrow that only the map camera draws.
TEST_F(EscenaCiudadTest, TheMinimapShowsThePlanOfTheChosenMapWithTheCarOnItsRoads) {
  for (int i : {0, 1, 2, 7, 10, 13}) {  // the free drives of the generated maps and of the authored worlds
    const Partida& p = kPartidas[i];
    SCOPED_TRACE(p.nombre);
    Cargar(p);
    Hasta(1);
    const SceneObject* placa = Buscar("PlanoMiniMapa");
    ASSERT_NE(placa, nullptr);
    EXPECT_TRUE(placa->ActiveInHierarchy());
    EXPECT_EQ(placa->transform().Parent(), &Buscar(kRaices[static_cast<int>(p.escenario)])->transform());
    const auto* desafios = Buscar("GestionadorDesafios")->GetComponent<GestionadorDesafios>();
    const platform::Texture& plano = p.escenario == TipoEscenarioDesafio::industrial   ? desafios->textura_industrial
                                     : p.escenario == TipoEscenarioDesafio::aeropuerto ? desafios->textura_aeropuerto
                                     : p.escenario == TipoEscenarioDesafio::puerto     ? desafios->textura_puerto
                                                                                       : desafios->textura_ciudad;
    EXPECT_EQ(desafios->base_minimap->GetTexture(), plano);

    const Vector3 coche = Objects::FindWithTag("Player")->transform().Position();
    const std::optional<platform::Color> bajo_coche = mundo::ColorEnPlaca(*placa, coche);
    ASSERT_TRUE(bajo_coche.has_value());
    EXPECT_TRUE(mundo::MismoColor(*bajo_coche, PlanoMiniMapa::kAsfalto));
    const platform::Bounds placa_mundo = placa->GetComponent<platform::MeshRenderer>()->WorldBounds();
    const std::optional<platform::Color> fuera = mundo::ColorEnPlaca(*placa, placa_mundo.min + Vector3(10, 0, 10));
    ASSERT_TRUE(fuera.has_value());
    EXPECT_TRUE(mundo::MismoColor(*fuera, PlanoMiniMapa::kSuelo));
    if (const TablasMundo* tablas = TablasRegistradas(Plantilla(p.escenario))) {
      const Edificio& e = tablas->edificios[tablas->edificios.size() / 2];
      const std::optional<platform::Color> edificio =
          mundo::ColorEnPlaca(*placa, Vector3((e.x0 + e.x1) / 2, 0, (e.z0 + e.z1) / 2));
      ASSERT_TRUE(edificio.has_value());
      EXPECT_TRUE(mundo::MismoColor(*edificio, PlanoMiniMapa::kEdificio)) << "an authored world's buildings";
    }
    if (p.escenario == TipoEscenarioDesafio::puerto) {
      const std::optional<platform::Color> mar = mundo::ColorEnPlaca(*placa, Vector3(0, 0, MundoPuerto::kBorde + 100));
      ASSERT_TRUE(mar.has_value());
      EXPECT_TRUE(mundo::MismoColor(*mar, PlanoMiniMapa::kAgua)) << "the port's sea";
    }

    const auto* mapa = Buscar("CamaraMiniMapa")->GetComponent<platform::Camera>();
    EXPECT_NE((mapa->culling_mask >> placa->Layer()) & 1u, 0u);
    EXPECT_EQ((platform::Camera::Main()->culling_mask >> placa->Layer()) & 1u, 0u);
    float techo = 0;
    for (const auto* r : placa->transform().Parent()->object().GetComponentsInChildren<platform::MeshRenderer>()) {
      if (r != placa->GetComponent<platform::MeshRenderer>()) techo = std::max(techo, r->WorldBounds().max.y);
    }
    EXPECT_LT(techo, placa_mundo.min.y) << "no roof pokes through the plan";
    const float flecha = Buscar("MarcadorPlayerMiniMapa")->transform().Position().y;
    EXPECT_LT(placa_mundo.max.y, flecha);
    EXPECT_LT(flecha, mapa->transform().Position().y);
  }
}

// However a selection that names no car or no challenge gets here, the race starts with car
// 0 / challenge 0 of the class, and one log line says what was wrong.
TEST_F(EscenaCiudadTest, ASelectionOfNoCarOrNoChallengeRacesCarZeroOfChallengeZero) {
  struct Caso {
    const char* nombre;
    int32_t coche, desafio;
    const char* aviso;
  };
  const Caso casos[] = {
      {"car 99", 99, 3, "no car 99"},
      {"car -1", -1, 3, "no car -1"},
      {"challenge 500", 1, 500, "no challenge 500"},
      {"challenge -1", 1, -1, "no challenge -1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::objetivo_cronometrado;
    VariablesGlobalesCoches::tipo_clase_seleccionada = TipoClase::uno;
    VariablesGlobalesCoches::coche_seleccionado = c.coche;
    VariablesGlobales::desafio_activo = c.desafio;
    platform::Log::Clear();
    ASSERT_TRUE(engine.LoadScene(EscenaCiudad::kNombre));
    engine.Frame(kFrame);
    ASSERT_NE(Objects::FindWithTag("Player"), nullptr);
    EXPECT_EQ(VariablesGlobalesCoches::coche_seleccionado, c.coche < 0 || c.coche > 5 ? 0 : c.coche);
    EXPECT_EQ(VariablesGlobales::desafio_activo, c.desafio < 0 || c.desafio > 17 ? 0 : c.desafio);
    const SceneObject* recorrido = Objects::Find("GestionCheckPointsRecorrido");
    ASSERT_NE(recorrido, nullptr);
    EXPECT_GT(recorrido->GetComponent<GestionCheckPoints>()->GetNumeroCheckPoints(), 1);
    const auto& lineas = platform::Log::Lines();
    EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(),
                            [&](const std::string& l) { return l.find(c.aviso) != std::string::npos; }),
              1);
  }
}

// In every mode a big 3, 2, 1 counts the last three seconds on the grid, one digit a
// second, gone once the start is given six seconds in as before.
TEST_F(EscenaCiudadTest, EveryModeCountsTheLastThreeSecondsDownToAnUnchangedStart) {
  for (const int partida : {0, 3, 6}) {
    const Partida& p = kPartidas[partida];
    SCOPED_TRACE(p.nombre);
    Cargar(p);
    const auto* salida = Buscar("GameLogic")->GetComponent<GestionarSalida>();
    const auto* cifra = Buscar("CuentaAtrasSalida")->GetComponent<platform::ScreenText>();
    std::vector<std::pair<std::string, double>> cifras;  // each digit as it first shows
    double abierta = -1;
    while (Ahora() < inicio + kSalida + 1) {
      engine.Frame(kFrame);
      const double t = Ahora() - inicio;
      if (salida->GetSalidaPermitida() && abierta < 0) abierta = t;
      const bool vista = cifra->Shown();
      if (abierta >= 0) {
        EXPECT_FALSE(vista) << "still counting " << t << " s in, after the start";
      }
      if (vista && (cifras.empty() || cifras.back().first != cifra->text)) cifras.emplace_back(cifra->text, t);
    }
    EXPECT_NEAR(abierta, kSalida + kFrame, kFrame + 1e-6) << "the start is given when it always was";
    ASSERT_EQ(cifras.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(cifras[i].first, std::to_string(3 - i));
      EXPECT_NEAR(cifras[i].second, abierta - (3 - i), kFrame + 1e-6) << cifras[i].first;
    }
  }
}

// The nitro gauge reads as one: an empty tank under a grey label. Touching the nitro with
// the tank empty fires nothing but turns the gauge red for as long as the finger stays and
// a moment after; with charge, the label lights and the same touch fires the boost.
TEST_F(EscenaCiudadTest, AnEmptyNitroTouchFlashesTheGaugeAndACharge) {
  Cargar(kPartidas[0]);
  Hasta(kSalida + 0.5);
  const auto* tanque = Buscar("TanqueNitro")->GetComponent<platform::ScreenImage>();
  const auto* etiqueta = Buscar("EtiquetaNitro")->GetComponent<platform::ScreenText>();
  auto* nitro = Objects::FindWithTag("Player")->GetComponent<Nitro>();
  const platform::Color reposo = tanque->color;
  const platform::Color gris = etiqueta->color;
  EXPECT_EQ(etiqueta->text, "NITRO");
  EXPECT_LT(reposo.r, 0.2f) << "a dark tank, the bar's full length";
  auto rojo = [&] { return tanque->color.r > 0.4f && tanque->color.g < 0.1f; };
  ASSERT_TRUE(dedos.Hold("ControlNITRO"));
  for (int i = 0; i < 30; ++i) {
    engine.Frame(kFrame);
    ASSERT_TRUE(rojo()) << "held on an empty tank, frame " << i;
  }
  EXPECT_FALSE(nitro->GetNitroActivada());
  dedos.Release("ControlNITRO");
  int destellos = 0;
  bool antes = true;
  for (int i = 0; i < 60; ++i) {
    engine.Frame(kFrame);
    if (rojo() && !antes) ++destellos;
    antes = rojo();
  }
  EXPECT_GE(destellos, 1) << "it flashes out after the finger goes";
  EXPECT_FALSE(rojo());
  EXPECT_EQ(tanque->color, reposo);
  EXPECT_EQ(etiqueta->color, gris);

  for (int i = 0; i < 30; ++i) {
    nitro->CargarNitro(1);
    engine.Frame(kFrame);
  }
  EXPECT_NE(etiqueta->color, gris) << "charge to fire lights the label";
  ASSERT_TRUE(dedos.Hold("ControlNITRO"));
  engine.Frame(kFrame);
  EXPECT_TRUE(nitro->GetNitroActivada());
  for (int i = 0; i < 30; ++i) {
    engine.Frame(kFrame);
    EXPECT_FALSE(rojo()) << "a charged touch is no warning";
  }
}

// Speed widens the chase view smoothly, eight degrees at most, fully open at 230 km/h,
// and the follow still puts the camera where it always did (the top-end shake is a few
// centimetres over that pose).
TEST_F(EscenaCiudadTest, TheChaseViewWidensWithSpeedOverAnUnchangedFollow) {
  const std::pair<float, float> campos[] = {{0, 0}, {50, 0}, {100, 1.1f}, {160, 5.0f}, {230, 8}, {320, 8}};
  for (const auto& [kmh, ensanche] : campos) {
    EXPECT_NEAR(LenteVelocidad::CampoObjetivo(60, kmh / 3.6f), 60 + ensanche, 0.35f) << kmh << " km/h";
  }
  EXPECT_EQ(LenteVelocidad::FuerzaTemblor(190 / 3.6f), 0) << "no shake below the top end";
  EXPECT_GT(LenteVelocidad::FuerzaTemblor(240 / 3.6f), 0);

  Cargar(kPartidas[3]);
  const platform::Camera* camara = platform::Camera::Main();
  const auto* seguir = Buscar("CamaraExterior")->GetComponent<CarSmoothFollow>();
  const auto* control = Objects::FindWithTag("Player")->GetComponent<ControlCochePlayer>();
  const float base = camara->field_of_view;
  Hasta(kSalida);
  EXPECT_FLOAT_EQ(camara->field_of_view, base) << "at rest the lens is the scene's";
  ASSERT_TRUE(dedos.Hold("ControlACELERADOR"));
  float maxima = 0;
  float anterior = base;
  while (Ahora() < inicio + kSalida + 12) {
    engine.Frame(kFrame);
    const float v = control->GetVelocidadRigidbody();
    maxima = std::max(maxima, v);
    const float campo = camara->field_of_view;
    ASSERT_LE(campo, base + 8 + 1e-3f);
    ASSERT_LT(std::fabs(campo - anterior), 0.5f) << "the lens eases, it never jumps";
    anterior = campo;
    ASSERT_LT(glm::distance(camara->transform().Position(), seguir->posicion_objetivo), 0.05f)
        << "where the follow put it";
  }
  ASSERT_GT(maxima, 100 / 3.6f) << "driven fast enough to tell";
  const float objetivo = LenteVelocidad::CampoObjetivo(base, control->GetVelocidadRigidbody());
  EXPECT_GT(camara->field_of_view, base + 0.5f);
  EXPECT_NEAR(camara->field_of_view, objetivo, 1.0f) << "settled near the lens of its speed";
}

// The minimap marks the next gate to take, only on the minimap, and moves on with the
// course; a free drive has no course and no mark.
TEST_F(EscenaCiudadTest, TheMinimapMarksTheNextCheckpointAndMovesOnWithTheCourse) {
  for (const int partida : {0, 3, 6}) {
    const Partida& p = kPartidas[partida];
    SCOPED_TRACE(p.nombre);
    Cargar(p);
    Hasta(1);
    const SceneObject* marca = Buscar("MarcadorCheckpointMiniMapa");
    ASSERT_NE(marca, nullptr);
    const auto* dibujo = marca->GetComponent<platform::MeshRenderer>();
    EXPECT_EQ((platform::Camera::Main()->culling_mask >> marca->Layer()) & 1u, 0u) << "only on the minimap";
    const SceneObject* objeto_recorrido = Objects::Find("GestionCheckPointsRecorrido");
    if (!objeto_recorrido) {
      EXPECT_FALSE(dibujo->Enabled());
      continue;
    }
    auto* recorrido = objeto_recorrido->GetComponent<GestionCheckPoints>();
    for (int i = 0; i < 2; ++i) {
      const Vector3 puerta = recorrido->GetCheckPoints()[static_cast<size_t>(i)]->transform().Position();
      const Vector3 sobre = marca->transform().Position();
      EXPECT_TRUE(dibujo->Enabled());
      EXPECT_LT(glm::distance(Vector2(sobre.x, sobre.z), Vector2(puerta.x, puerta.z)), 0.01f) << "gate " << i;
      recorrido->ActivarSiguienteCheckPoint();
      engine.Frame(kFrame);
    }
  }
}

// The loops go on for the whole race, idling on the grid and then flat out: the engine from
// its start a second in, the skid and gravel (muted until the tyres call for them) and the
// city's ambience.
TEST_F(EscenaCiudadTest, TheCarsLoopsAndTheAmbienceSoundThroughTheRace) {
  Cargar(kPartidas[3]);
  const SceneObject* coche = Objects::FindWithTag("Player");
  const auto* sonidos = coche->GetComponent<ControlSonidosPlayer>();
  const std::pair<const char*, const platform::AudioSource*> fuentes[] = {
      {"engine", sonidos->sonido_motor},
      {"skid", sonidos->sonido_derrape},
      {"gravel", sonidos->sonido_gravilla},
      {"ambience", Buscar("SonidoAmbiental_0")->GetComponent<platform::AudioSource>()},
  };
  Hasta(1.1);
  const Vector3 salida = coche->transform().Position();
  bool acelerando = false;
  while (Ahora() < inicio + 14) {
    if (!acelerando && Ahora() >= inicio + kSalida) {
      acelerando = dedos.Hold("ControlACELERADOR");
    }
    engine.Frame(kFrame);
    for (const auto& [nombre, fuente] : fuentes) {
      ASSERT_TRUE(fuente->IsPlaying()) << nombre << " silent " << Ahora() - inicio << " s into the race";
    }
  }
  EXPECT_GT(glm::distance(coche->transform().Position(), salida), 30.0f) << "driven, not only idling";
}

// A car thrown over the edge of an authored world (past its fence and its ground) falls
// below the map and is put back where it last stood safely, on the ground inside.
TEST_F(EscenaCiudadTest, ACarThrownOffTheMapComesBackOnItsSafePose) {
  const std::pair<int, float> mundos[] = {{7, MundoIndustrial::kMitad}, {10, MundoAeropuerto::kMitad}};
  for (const auto& [partida, mitad] : mundos) {
    SCOPED_TRACE(kPartidas[partida].nombre);
    Cargar(kPartidas[partida]);
    Hasta(kSalida + 1);
    SceneObject* coche = Objects::FindWithTag("Player");
    const Vector3 segura = Buscar("GameLogic")->GetComponent<SistemaVoltearCoche>()->posicion_correcta;
    auto* cuerpo = coche->GetComponent<platform::RigidBody>();
    coche->transform().SetPosition(Vector3(0, 8, -(mitad + 30)));
    cuerpo->SetVelocity(Vector3(0));
    Hasta(kSalida + 5);
    const Vector3 p = coche->transform().Position();
    EXPECT_LT(glm::distance(Vector3(p.x, 0, p.z), Vector3(segura.x, 0, segura.z)), 1.0f);
    EXPECT_NEAR(p.y, segura.y, 0.5f) << "on the ground again";
  }
}

// An opponent that falls off the world is put back on its route and races on.
TEST_F(EscenaCiudadTest, AnOpponentThrownOffTheMapComesBackOnItsRoute) {
  Cargar(kPartidas[9]);
  Hasta(kSalida + 3);
  SceneObject* coche = Objects::Find("PlayerIA_1");
  ASSERT_NE(coche, nullptr);
  const auto* driver = coche->GetComponent<ControlCocheIA>();
  coche->transform().SetPosition(Vector3(0, 8, -(MundoIndustrial::kMitad + 30)));
  coche->GetComponent<platform::RigidBody>()->SetVelocity(Vector3(0));
  Hasta(kSalida + 7);
  const Vector3 p = coche->transform().Position();
  EXPECT_LT(std::max(std::fabs(p.x), std::fabs(p.z)), MundoIndustrial::kMitad) << "inside the world";
  EXPECT_NEAR(p.y, 0, 1.0f) << "on the ground";
  EXPECT_GT(driver->GetVelocidadRigidbody(), 10) << "racing again";
}

// Esc and the gamepad's Start hold the HUD's pause button; with the menu up, which hides
// that button, they press "Continuar". Through the desktop's key bindings as a window
// feeds them, one tap of a tenth of a second each.
TEST_F(EscenaCiudadTest, EscOrStartPausesTheRaceAndAgainResumesIt) {
  for (const char* tecla : {"escape", "pad:start"}) {
    SCOPED_TRACE(tecla);
    Cargar(kPartidas[0]);
    TeclasControles teclas;
    platform::HeldInputs entradas;
    engine.SetFrameStart([&] {
      teclas.Actualizar(entradas);
      entradas.EndFrame();
      platform::Input::BeginFrame();
      platform::Overlay::BeginFrame();
    });
    auto pulsar = [&](double t) {
      Hasta(t);
      entradas.Press(tecla);
      Hasta(t + 0.1);
      entradas.Release(tecla);
      Hasta(t + 0.3);
    };
    const auto* menu = engine.scene().FindComponent<MenuAjustes_Y_Pausa>();
    ASSERT_NE(menu, nullptr);
    pulsar(2);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(menu->menu_pausa->ActiveInHierarchy());
    EXPECT_FALSE(menu->grupo_hud->ActiveInHierarchy());
    pulsar(3);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f) << "resumed";
    EXPECT_FALSE(menu->menu_pausa->ActiveInHierarchy());
    EXPECT_TRUE(menu->grupo_hud->ActiveInHierarchy());
  }
}

using programa::Correr;

bool Tiene(const std::string& texto, const std::string& trozo) { return texto.find(trozo) != std::string::npos; }

// A free drive: full throttle from the start, off it at 7.5 s, the pause button at 8 s, the
// retire button of the pause menu, once it shows, at 8.5 s (the menu takes a press once
// every finger is off the screen). The touches go in as fingers would, and into a script
// for the real program.
class AbandonoTest : public EscenaCiudadTest {
 protected:
  void Toque(double t, const char* boton, bool abajo) {
    Hasta(t);
    if (abajo) dedos.Hold(boton);
    const std::optional<Vector2> c = dedos.FingerOn(boton);
    ASSERT_TRUE(c) << boton << " is not pressed at " << t;
    if (!abajo) dedos.Release(boton);
    guion += std::to_string(t) + " " + std::to_string(dedos.FingerId(boton)) + " " + std::to_string(c->x) + " " +
             std::to_string(c->y) + (abajo ? " began\n" : " ended\n");
  }
  std::string guion;
};

TEST_F(AbandonoTest, AFreeDriveQuitFromThePauseMenuGivesNoStarsAndTheInterstitialFourSecondsLater) {
  Cargar(kPartidas[0]);
  const auto* reglas = Objects::Find("GameLogic")->GetComponent<GameLogic>();
  const auto* gui = Objects::Find("GameLogic")->GetComponent<GUICarrera>();
  bool crono_visto = false;
  double final = -1;
  engine.SetFrameStart([&] {
    dedos.Update();
    platform::Input::BeginFrame();
    platform::Overlay::BeginFrame();
    crono_visto = crono_visto || gui->hud_crono->object().ActiveInHierarchy();
    if (final < 0 && reglas->GetFinalCarrera()) final = Ahora();
  });
  double carga_intersticial = -1;  // in game time, which the pause menu stopped for a while
  engine.AddLoadedListener([&](const std::string&) { carga_intersticial = engine.time().game_time; });
  Toque(0.5, "ControlACELERADOR", true);
  Toque(7.5, "ControlACELERADOR", false);
  Toque(8, "BotonMenuAjustes", true);
  Toque(8.1, "BotonMenuAjustes", false);
  Toque(8.5, "BotonAbandonar", true);
  Toque(8.6, "BotonAbandonar", false);
  while (Ahora() < 14 && cargadas.size() < 2) engine.Frame(kFrame);
  EXPECT_FALSE(crono_visto) << "no countdown in a free drive";
  EXPECT_NEAR(final, 8.6, 0.1) << "ended by the retire button";
  ASSERT_EQ(cargadas.size(), 2u);
  EXPECT_EQ(cargadas[1].first, "ESCENA_INTERMEDIA_INTERSTICIAL");
  EXPECT_NEAR(cargadas[1].second - final, 4, 0.05);
  EXPECT_EQ(VariablesGlobales::estrellas_conseguidas_desafio, 0);

  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "content" / "abandonar";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "toques.txt") << guion;
  const std::string json = Correr("--headless --scene ESCENA_CIUDAD --seconds 13.5 --report --touches " + (dir / "toques.txt").string() +
                                  " --data-dir " + dir.string());
  for (const char* campo : {"\"scene\":\"ESCENA_INTERMEDIA_INTERSTICIAL\"", "\"mode\":\"libre\"", "\"abandoned\":true",
                            "\"stars\":0", "\"time_limit\":0", "\"CarrerasDisputadas\":1"}) {
    EXPECT_TRUE(Tiene(json, campo)) << campo << " in " << json;
  }
  const std::string escenas = "\"scenes\":[{\"name\":\"ESCENA_CIUDAD\",\"time\":0},"
                              "{\"name\":\"ESCENA_INTERMEDIA_INTERSTICIAL\",\"time\":";
  const size_t en = json.find(escenas);
  ASSERT_NE(en, std::string::npos) << json;
  // The script's touches reach the program a frame away from this process's fingers.
  size_t fin = 0;
  EXPECT_NEAR(std::stod(json.substr(en + escenas.size()), &fin), carga_intersticial, 2 * kFrame) << json;
  EXPECT_EQ(json.substr(en + escenas.size() + fin, 2), "}]") << "no other scene loaded: " << json;
}

}  // namespace
