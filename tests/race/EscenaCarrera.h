// A race scene stripped to what the race rules meet: "GameLogic" with the start gate, the
// clock, the race HUD with its three stunt pop-ups and the rules; the chase camera; a
// checkpoint course; and a player car whose stunt detector and controller are switched
// off, so a test sets the flags and the speed the rules read. Real engine, real physics
// world, simulated time only.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ai/ControlCocheIA.h"
#include "ai/Waypoint.h"
#include "camera/CarSmoothFollow.h"
#include "hud/GUICarrera.h"
#include "hud/HUDCheckpoint.h"
#include "hud/HUDEfectoPuntuacionesInGame.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "platform/store/Preferences.h"
#include "race/ChechPoint.h"
#include "race/ClasificacionCarrera.h"
#include "race/ConfiguradorPartida.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "race/GestionCheckPoints.h"
#include "race/GestionarSalida.h"
#include "race/InformeCarrera.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/state/EstadoGlobalGuardado.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/EfectosCoche.h"
#include "vehicle/Nitro.h"

namespace carrera {

using platform::SceneObject;
using platform::Vector3;

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr double kEsperaSalida = 6.0;  // the start gate
inline constexpr double kEsperaFinal = 4.0;   // from the end to the next scene
inline constexpr const char* kEscena = "PRUEBAS_REGLAS_CARRERA";
inline constexpr const char* kPlantillaCheckpoint = "PruebasCarrera/CheckPoint";
inline constexpr const char* kPlantillaCheckpointVersus = "PruebasCarrera/CheckPointVersus";
inline constexpr float kSeparacionCheckpoints = 30;  // m along +z
inline constexpr float kAnchoPopUp = 200;            // px, opens in a fifth of a second

// A checkpoint as the templates build it: a trigger gate across the road with the counter
// and the on-screen label on its root.
inline SceneObject* ConstruirCheckpoint(platform::Scene& s, const char* nombre) {
  SceneObject* raiz = s.CreateObject(nombre);
  auto* volumen = raiz->AddComponent<platform::BoxCollider>(Vector3(20, 6, 2));
  volumen->is_trigger = true;
  raiz->AddComponent<ChechPoint>()->col = volumen;
  raiz->AddComponent<HUDCheckpoint>();
  return raiz;
}

inline void RegistrarCheckpoints() {
  platform::Resources::RegisterTemplate(kPlantillaCheckpoint,
                                        [](platform::Scene& s) { return ConstruirCheckpoint(s, "CheckPoint"); });
  platform::Resources::RegisterTemplate(kPlantillaCheckpointVersus,
                                        [](platform::Scene& s) { return ConstruirCheckpoint(s, "CheckPointVersus"); });
}

// One pop-up: its bar, its text and the animator.
struct PopUp {
  HUDEfectoPuntuacionesInGame* efecto = nullptr;
  platform::ScreenText* texto = nullptr;
};

struct Opciones {
  TipoModoDesafio modo = TipoModoDesafio::objetivo_cronometrado;
  TipoClase clase = TipoClase::tres;
  int desafio = 0;  // class tres, challenge 0: a 77 s time trial
  int checkpoints = 3;
  bool coches_ia = false;  // the race set-up places the four opponents
  bool ruta_ia = false;    // their route: straight on along +z, a waypoint every kTramoRuta m
};

constexpr int kWaypointsRuta = 7;
constexpr float kTramoRuta = 50;

// An opponent as the race set-up and the race rules meet it: tagged, with its driver (no
// wheels, so it stands where it was put) and the body the paint goes on.
inline SceneObject* ConstruirCocheIA(platform::Scene& s) {
  SceneObject* raiz = s.CreateObject("CocheIA");
  raiz->SetTag("PlayerIA");
  raiz->AddComponent<ControlCocheIA>();
  SceneObject* modelo = s.CreateObject("Coche", raiz);
  s.CreateObject("Carroceria", modelo)
      ->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Box(Vector3(2, 1, 4)),
                                             std::make_shared<platform::Material>("Plantilla"));
  return raiz;
}

// The race tests' own opponents and paints, unless the game's are registered.
inline void RegistrarCochesIA() {
  if (!platform::Resources::FindTemplate(ConfiguradorPartida::kPlantillaCocheIA)) {
    platform::Resources::RegisterTemplate(ConfiguradorPartida::kPlantillaCocheIA, ConstruirCocheIA);
  }
  for (int i = 0; i < ConfiguradorPartida::kNumeroCochesIA; ++i) {
    const std::string ruta = "MaterialesIA/Coche_IA_" + std::to_string(i);
    if (!platform::Resources::Get<platform::Material>(ruta)) {
      platform::Resources::Register(ruta, std::make_shared<platform::Material>(ruta));
    }
  }
}

class EscenaCarrera : public ::testing::Test {
 protected:
  EscenaCarrera() {
    setenv("ALSOFT_DRIVERS", "null", 0);  // the checkpoint sound plays into silence
    platform::Log::SetQuiet(true);
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
    engine.SetPhysics(std::make_unique<platform::PhysicsWorld>());
    RegistrarCheckpoints();
    // The next scene only has to exist for the hand-over to be seen.
    if (!platform::Scenes::Find(GameLogic::kEscenaSiguiente)) {
      platform::Scenes::Register(GameLogic::kEscenaSiguiente, [](platform::Scene&) {});
    }
    escucha_ = engine.AddLoadedListener([this](const std::string& escena) {
      escenas_cargadas.push_back(escena);
      tiempos_carga.push_back(platform::Time::GameTime());
    });
  }
  ~EscenaCarrera() override {
    engine.RemoveLoadedListener(escucha_);
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
  }

  platform::Scene& scene() { return engine.scene(); }

  // Loads the scene for the given challenge. It wakes in creation order, as a race scene
  // does: the course and the camera before the car, the car before the rules look for it.
  void Crear(Opciones o = {}) {
    VariablesGlobales::tipo_modo_desafio = o.modo;
    VariablesGlobalesCoches::tipo_clase_seleccionada = o.clase;
    VariablesGlobales::desafio_activo = o.desafio;
    platform::Scenes::Register(kEscena, [this, o](platform::Scene& s) { Construir(s, o); });
    ASSERT_TRUE(engine.LoadScene(kEscena));
    escenas_cargadas.clear();
    tiempos_carga.clear();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  void Segundos(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  double Ahora() const { return platform::Time::GameTime(); }
  // Frames until the start gate opens; false if it never does.
  bool HastaSalida() {
    for (int i = 0; i < 1000 && !salida->GetSalidaPermitida(); ++i) Frames(1);
    return salida->GetSalidaPermitida();
  }
  // Every checkpoint of the course taken at once, as the checkpoints count them.
  void CruzarMeta() { VariablesGlobales::variable_contador_checkpoints = recorrido->GetNumeroCheckPoints(); }

  EstadoGlobalGuardado estado;
  platform::Engine engine;
  std::vector<std::string> escenas_cargadas;
  std::vector<double> tiempos_carga;

  SceneObject* coche = nullptr;
  platform::RigidBody* cuerpo = nullptr;
  EfectosCoche* efectos = nullptr;
  ControlCochePlayer* control = nullptr;
  Nitro* nitro = nullptr;
  SceneObject* objetivo_camara = nullptr;
  CarSmoothFollow* camara = nullptr;
  SceneObject* indicadores = nullptr;
  platform::AudioSource* sonido_checkpoint = nullptr;
  GestionCheckPoints* recorrido = nullptr;
  GestionarSalida* salida = nullptr;
  Cronometro* reloj = nullptr;
  GUICarrera* gui = nullptr;
  GameLogic* reglas = nullptr;
  ConfiguradorPartida* configurador = nullptr;
  ClasificacionCarrera* clasificacion = nullptr;
  InformeCarrera* informe = nullptr;
  PopUp drift, salto, pirueta;

 private:
  void Construir(platform::Scene& s, const Opciones& o) {
    indicadores = s.CreateObject("IndicadoresCheckpoints");
    sonido_checkpoint = s.CreateObject("EfectoHUD")->AddComponent<platform::AudioSource>();
    // Long enough that every checkpoint's play is still sounding when a test counts them.
    sonido_checkpoint->SetClip(std::make_shared<platform::AudioClip>(std::vector<int16_t>(22050 * 20, 0), 22050, "Checkpoint"));
    CrearRecorrido(s, o.checkpoints);
    CrearCoche(s);
    camara = s.CreateObject("CamaraExterior")->AddComponent<CarSmoothFollow>();
    if (o.ruta_ia) CrearRutaIA(s);
    if (o.coches_ia) CrearCochesIA(s);
    CrearGameLogic(s);
    if (configurador) reglas->script_configurador_partida = configurador;
  }

  void CrearRutaIA(platform::Scene& s) {
    Waypoint* siguiente = nullptr;
    for (int k = kWaypointsRuta - 1; k >= 0; --k) {
      SceneObject* punto = s.CreateObject("WaypointRutaIA_" + std::to_string(k));
      punto->transform().SetPosition(Vector3(0, 0, kTramoRuta * static_cast<float>(k)));
      auto* w = punto->AddComponent<Waypoint>();
      w->next = siguiente;
      w->waypoint_final = siguiente == nullptr;
      siguiente = w;
    }
  }

  void CrearCochesIA(platform::Scene& s) {
    RegistrarCochesIA();
    for (int i = 0; i < ConfiguradorPartida::kNumeroCochesIA; ++i) {
      s.CreateObject("PuntoInstanciarIA" + std::to_string(i))
          ->transform()
          .SetPosition(Vector3(4.0f * static_cast<float>(i + 1), 0, 0));
    }
    configurador = s.CreateObject("ConfiguradorPartida")->AddComponent<ConfiguradorPartida>();
  }

  void CrearCoche(platform::Scene& s) {
    coche = s.CreateObject("CochePlayer");
    coche->SetTag("Player");
    cuerpo = coche->AddComponent<platform::RigidBody>(1200.0f);
    cuerpo->SetUseGravity(false);
    coche->AddComponent<platform::BoxCollider>(Vector3(1.8f, 1.2f, 4.0f));
    objetivo_camara = s.CreateObject("ObjetivoCamaraPlayer", coche);
    control = coche->AddComponent<ControlCochePlayer>();
    efectos = coche->AddComponent<EfectosCoche>();
    nitro = coche->AddComponent<Nitro>();
    // The tests write what these two would measure.
    control->SetEnabled(false);
    efectos->SetEnabled(false);
  }

  void CrearRecorrido(platform::Scene& s, int n) {
    recorrido = s.CreateObject("GestionCheckPointsRecorrido")->AddComponent<GestionCheckPoints>();
    for (int i = 0; i < n; ++i) {
      SceneObject* punto = s.CreateObject("PuntoCheckpoint" + std::to_string(i));
      punto->transform().SetPosition(Vector3(0, 0, kSeparacionCheckpoints * static_cast<float>(i + 1)));
      recorrido->puntos_intsanciar_checkpoints.push_back(&punto->transform());
    }
    recorrido->prefab_checkpoint = kPlantillaCheckpoint;
    recorrido->prefab_checkpoint_versus = kPlantillaCheckpointVersus;
  }

  PopUp CrearPopUp(platform::Scene& s, const std::string& nombre) {
    SceneObject* objeto = s.CreateObject(nombre);
    PopUp p;
    p.texto = objeto->AddComponent<platform::ScreenText>();
    auto* barra = objeto->AddComponent<platform::ScreenImage>();
    barra->pixel_inset.width = kAnchoPopUp;
    p.efecto = objeto->AddComponent<HUDEfectoPuntuacionesInGame>();
    p.efecto->guitext = p.texto;
    p.efecto->fondo = barra;
    p.efecto->smooth = kAnchoPopUp * 5;
    return p;
  }

  void CrearGameLogic(platform::Scene& s) {
    drift = CrearPopUp(s, "PopUpDrift");
    salto = CrearPopUp(s, "PopUpSalto");
    pirueta = CrearPopUp(s, "PopUpPirueta");
    SceneObject* crono = s.CreateObject("HUDCrono");
    auto* texto_crono = crono->AddComponent<platform::ScreenText>();
    crono->SetActive(false);
    SceneObject* game_logic = s.CreateObject("GameLogic");
    salida = game_logic->AddComponent<GestionarSalida>();
    reloj = game_logic->AddComponent<Cronometro>();
    gui = game_logic->AddComponent<GUICarrera>();
    gui->script_efecto_puntuacion_drift = drift.efecto;
    gui->script_efecto_puntuacion_salto = salto.efecto;
    gui->script_efecto_puntuacion_pirueta = pirueta.efecto;
    gui->guitext_puntuacion_drifting = drift.texto;
    gui->guitext_puntuacion_salto = salto.texto;
    gui->guitext_puntuacion_pirueta = pirueta.texto;
    gui->hud_crono = texto_crono;
    reglas = game_logic->AddComponent<GameLogic>();
    clasificacion = game_logic->AddComponent<ClasificacionCarrera>();
    informe = game_logic->AddComponent<InformeCarrera>();
  }

  int escucha_ = 0;
};

}  // namespace carrera
