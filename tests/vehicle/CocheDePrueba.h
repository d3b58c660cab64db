// A small proving ground for the car's effect components: a real engine and physics world,
// static boxes for the ground and walls, and a minimal player car (a 1200 kg box on four
// physics wheels with the components the test asks for), built from a template so that the
// components' fields are in place before their creation hooks run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "platform/store/Preferences.h"
#include "tests/state/EstadoGlobalGuardado.h"
#include "tests/vehicle/ChasisDePrueba.h"
#include "vehicle/Colisionador.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/ControlSonidosPlayer.h"
#include "vehicle/EfectosCoche.h"
#include "vehicle/ParametrosCoche.h"

namespace prueba {

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

// Simulated time advances in these fixed steps, so a test's result depends on the number of frames
// run, not on the speed of the machine.
inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr float kMasaCoche = 1200.0f;
inline constexpr float kRadioRueda = 0.35f;
inline constexpr float kSuspension = 0.3f;
inline constexpr float kSlipMinimoDerrape = 0.2f;   // rad
inline constexpr float kStiffnessFrontal = 1.0f;
inline constexpr float kStiffnessLateral = 1.2f;
inline constexpr float kAnguloGiro = 30.0f;
// Height of the car's origin over flat ground once its suspension has settled.
inline constexpr float kAlturaReposo = 0.62f;

inline const char* const kPlantillaCoche = "Pruebas/CocheEfectos";
inline const char* const kPlantillaEfectos = "Pruebas/EfectosCoche";

// CrearCoche passes these by value into the template, so changing the caller's copy later has no
// effect on a car already made.
struct OpcionesCoche {
  bool control = true;  // ControlCochePlayer on the car
  bool gravedad = true;
};

// Plain pointers into the scene, filled by CrearCoche. They own nothing and must not be used once
// the car has been destroyed. With OpcionesCoche::control off no ControlCochePlayer is added, so
// control has nothing to point to.
struct Coche {
  SceneObject* objeto = nullptr;
  platform::RigidBody* rb = nullptr;
  ParametrosCoche* parametros = nullptr;
  ControlCochePlayer* control = nullptr;
  EfectosCoche* efectos = nullptr;
  Colisionador* colisionador = nullptr;
  SceneObject* fuego_escape = nullptr;
  SceneObject* luces_marcha_atras = nullptr;
  SceneObject* luces_frenos = nullptr;
  platform::AudioSource* sonido_derrape = nullptr;
  platform::AudioSource* sonido_gravilla = nullptr;
  platform::AudioSource* sonido_impacto = nullptr;
};

class PistaDePruebas : public ::testing::Test {
 protected:
  PistaDePruebas() {
    platform::Log::SetQuiet(true);
    // Input is reached through static calls, not through engine_, so it is cleared here and again
    // in the destructor. A touch left down by one test would otherwise reach the next.
    platform::Input::Reset();
    engine_.SetPhysics(std::make_unique<platform::PhysicsWorld>());
    engine_.SetFrameStart([] { platform::Input::BeginFrame(); });
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
  }
  ~PistaDePruebas() override { platform::Input::Reset(); }

  platform::Scene& scene() { return engine_.scene(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(kFrame);
  }
  // Rounds to whole frames: adding 0.5 stops a quotient such as 65.999 from being cut to 65, so
  // 1.1 s gives 66 frames.
  void Segundos(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

  // A static box, tagged, centred on `centro`.
  SceneObject* Caja(const std::string& name, Vector3 centro, Vector3 tamano, const std::string& tag = "Untagged") {
    SceneObject* o = scene().CreateObject(name);
    o->SetTag(tag);
    o->transform().SetPosition(centro);
    o->AddComponent<platform::BoxCollider>(tamano);
    return o;
  }
  // Flat static ground whose top face is at height `top`.
  SceneObject* Suelo(const std::string& tag = "Asfalto", float top = 0, Vector3 centro_xz = Vector3(0),
                     Vector3 tamano = Vector3(200, 1, 400)) {
    // A box is placed by its centre, so the ground is lowered by half its thickness: top 0 and the
    // default height of 1 give a centre at y = -0.5. The y of centro_xz is ignored.
    return Caja("Suelo" + tag, Vector3(centro_xz.x, top - tamano.y * 0.5f, centro_xz.z), tamano, tag);
  }

  Coche CrearCoche(Vector3 posicion, OpcionesCoche opciones = {}, Quaternion rotacion = platform::math::Identity()) {
    // Registered again for each car because the car template carries this call's options. It must
    // come before Instantiate, which runs the template.
    RegistrarPlantillas(opciones);
    SceneObject* raiz = scene().Instantiate(kPlantillaCoche, posicion, rotacion);
    Coche c;
    c.objeto = raiz;
    c.rb = raiz->GetComponent<platform::RigidBody>();
    c.parametros = raiz->GetComponent<ParametrosCoche>();
    c.control = raiz->GetComponent<ControlCochePlayer>();
    c.efectos = raiz->GetComponent<EfectosCoche>();
    c.colisionador = raiz->GetComponent<Colisionador>();
    c.fuego_escape = c.efectos->fuego_escape;
    c.luces_marcha_atras = c.efectos->luces_marcha_atras;
    c.luces_frenos = c.efectos->luces_frenos;
    // ConstruirCoche never assigns the three sound fields read below; they are taken from the
    // component after Instantiate, once its creation hooks have run.
    auto* sonidos = raiz->GetComponent<ControlSonidosPlayer>();
    c.sonido_derrape = sonidos->sonido_derrape;
    c.sonido_gravilla = sonidos->sonido_gravilla;
    c.sonido_impacto = sonidos->sonido_impacto;
    return c;
  }

  // A car standing still on the ground, its suspension settled.
  Coche CocheAsentado(Vector3 posicion_xz = Vector3(0), OpcionesCoche opciones = {}) {
    // The y of posicion_xz is replaced by kAlturaReposo, which fits only ground whose top is at
    // height 0, so a test has to call Suelo first. The second of simulation then lets the
    // remaining suspension movement die out.
    Coche c = CrearCoche(Vector3(posicion_xz.x, kAlturaReposo, posicion_xz.z), opciones);
    Segundos(1.0);
    return c;
  }

 private:
  static void RegistrarPlantillas(OpcionesCoche opciones) {
    platform::Resources::RegisterTemplate(kPlantillaEfectos, [](platform::Scene& s) {
      SceneObject* raiz = s.CreateObject("EfectosCoche");
      // Bare named objects with no particle component: a test can observe whether each is active
      // and where it stands, nothing more.
      for (const char* hijo : {"ParticulasDerrapeAsfalto", "EstelaRuedasTierra", "ChispasImpacto"}) {
        s.CreateObject(hijo, raiz);
      }
      return raiz;
    });
    // The options are captured by value because the lambda runs later, inside Instantiate, when a
    // reference to this function's parameter would dangle.
    platform::Resources::RegisterTemplate(kPlantillaCoche, [opciones](platform::Scene& s) {
      return ConstruirCoche(s, opciones);
    });
  }

  static SceneObject* ConstruirCoche(platform::Scene& s, OpcionesCoche opciones) {
    const chasis_prueba::Chasis chasis =
        chasis_prueba::Construir(s, kMasaCoche, opciones.gravedad, kRadioRueda, kSuspension);
    SceneObject* coche = chasis.coche;
    const auto& ruedas = chasis.ruedas;

    auto* parametros = coche->AddComponent<ParametrosCoche>();
    // The order of the chassis wheels matters here: 0 front right, 1 front left, 2 rear right, 3
    // rear left.
    parametros->wheel_collider_delantero_derecho = ruedas[0];
    parametros->wheel_collider_delantero_izquierdo = ruedas[1];
    parametros->wheel_collider_trasero_derecho = ruedas[2];
    parametros->wheel_collider_trasero_izquierdo = ruedas[3];
    parametros->engine_torque = 3000;
    parametros->angulo_giro = static_cast<int>(kAnguloGiro);
    parametros->velocidad_comienzo_reduccion_giro = 10;
    parametros->divisor_drag = 1000;
    parametros->divisor_drag_nitro = 1100;
    parametros->divisor_enderezar_direccion = 1;
    parametros->centro_de_masa = -0.2f;
    parametros->altura_suspension = kSuspension;
    parametros->factor_stiffness_friccion_lateral_superficies_deslizantes = 0.5f;
    parametros->factor_stiffness_friccion_frontal_superficies_deslizantes = 0.5f;
    parametros->sideways_slip_minimo_derrape = kSlipMinimoDerrape;
    parametros->array_gear_ratio = {4, 3, 2.5f, 2, 1.6f, 1.3f, 1.1f};
    // Two groups of five, forward friction first and then sideways. The fifth number of each is
    // the stiffness, 1.0 and 1.2, named so that a test can check that the wheels get back exactly
    // these values after an impact.
    parametros->curva_de_friccion = {0.2f, 1.0f, 0.8f, 0.75f, kStiffnessFrontal,
                                     0.15f, 1.0f, 0.5f, 0.75f, kStiffnessLateral};

    // Impact, skid, gravel and nitro sounds; the impact one has a clip so its one-shots show.
    for (const char* nombre : {"Sonido_Impacto", "Sonido_Frenada", "Sonido_Gravilla", "Sonido_Nitro"}) {
      s.CreateObject(nombre, coche)->AddComponent<platform::AudioSource>();
    }
    // 22050 zero samples at 22050 per second make one second of silence, long enough for a
    // one-shot to be still counted when a test looks just after the hit.
    coche->transform().Find("Sonido_Impacto")->object().GetComponent<platform::AudioSource>()->SetClip(
        std::make_shared<platform::AudioClip>(std::vector<int16_t>(22050, 0), 22050, "Impacto"));
    auto* sonidos = coche->AddComponent<ControlSonidosPlayer>();

    if (opciones.control) coche->AddComponent<ControlCochePlayer>();
    auto* efectos = coche->AddComponent<EfectosCoche>();
    auto* colisionador = coche->AddComponent<Colisionador>();
    // EfectosCoche and Colisionador point at each other, so both components are added before
    // either link is set.
    efectos->prefab_efectos = kPlantillaEfectos;
    efectos->script_colisionador = colisionador;
    efectos->script_control_sonidos_player = sonidos;
    colisionador->script_control_sonidos_player = sonidos;
    efectos->fuego_escape = s.CreateObject("FuegoEscape", coche);
    efectos->luces_marcha_atras = s.CreateObject("LucesMarchaAtras", coche);
    efectos->luces_frenos = s.CreateObject("LucesFrenos", coche);
    colisionador->script_efectos_coche = efectos;
    return coche;
  }

  // The order of these two members counts: C++ destroys them in reverse, so the engine and its
  // scene go first and estado_global_ is still alive while they do.
  EstadoGlobalGuardado estado_global_;
  platform::Engine engine_;
};

}  // namespace prueba
