// A driving range for the player car's own components: a real engine and physics world, a
// big static asphalt ground, the race HUD's seven touch controls and nitro bar, an optional
// start gate, and a minimal player car (a 1200 kg box on four physics wheels carrying
// ParametrosCoche, ControlCochePlayer, EfectosCoche, Nitro, RPM and one wheel model),
// built from a template so its fields are in place before its creation hooks run.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/ScreenImage.h"
#include "camera/CarSmoothFollow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/Preferences.h"
#include "race/GestionarSalida.h"
#include "tests/state/EstadoGlobalGuardado.h"
#include "tests/vehicle/ChasisDePrueba.h"
#include "vehicle/Controles.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/EfectosCoche.h"
#include "vehicle/Nitro.h"
#include "vehicle/ParametrosCoche.h"
#include "vehicle/RPM.h"
#include "vehicle/Rueda.h"

namespace nucleo {

using platform::SceneObject;
using platform::ScreenImage;
using platform::Vector2;
using platform::Vector3;

// One physics step per frame keeps the step-by-step cases exact.
inline constexpr double kPaso = 0.02;
inline constexpr int kAnchoPantalla = 1280;
inline constexpr int kAltoPantalla = 720;
inline constexpr float kRadioRueda = 0.35f;
inline constexpr float kSuspension = 0.3f;
inline constexpr float kAlturaReposo = 0.62f;  // the car's origin over flat ground, settled
inline constexpr float kAnchoBarraNitro = 300;
inline constexpr float kEngineTorque = 3000;
inline constexpr float kDivisorDrag = 100;
inline constexpr int kAnguloGiro = 30;
inline constexpr int kReduccionGiro = 10;  // m/s
inline constexpr float kCentroDeMasa = -0.2f;

inline const char* const kPlantillaCoche = "Pruebas/CocheConControles";

struct OpcionesCoche {
  bool gravedad = true;
  std::vector<float> marchas = {4, 3, 2.5f, 2, 1.6f, 1.3f, 1.1f};
  std::vector<float> topes_plantilla = {10, 20, 30, 40, 50, 60};  // discarded at creation
  float divisor_enderezar = 1;
  float divisor_drag_nitro = kDivisorDrag + 100;
  bool rpm_modo_0 = false;
  bool rpm_modo_1 = false;
};

struct Coche {
  SceneObject* objeto = nullptr;
  platform::RigidBody* rb = nullptr;
  ParametrosCoche* parametros = nullptr;
  ControlCochePlayer* control = nullptr;
  EfectosCoche* efectos = nullptr;
  Nitro* nitro = nullptr;
  RPM* rpm = nullptr;
  Rueda* rueda = nullptr;  // the model of the front-right wheel
  SceneObject* neumatico = nullptr;  // its spinning tyre
  platform::WheelCollider* ruedas[4] = {};  // front right, front left, rear right, rear left
};

// The seven controls, in no particular place until Controles lays them out.
struct HUD {
  ScreenImage* acelerador = nullptr;
  ScreenImage* frenar = nullptr;
  ScreenImage* nitro = nullptr;
  ScreenImage* izquierda = nullptr;
  ScreenImage* derecha = nullptr;
  ScreenImage* mitad_izquierda = nullptr;
  ScreenImage* mitad_derecha = nullptr;
  ScreenImage* barra_nitro = nullptr;
  Controles* controles = nullptr;
};

class CocheConControles : public ::testing::Test {
 protected:
  CocheConControles() : ancho_previo_(platform::Screen::Width()), alto_previo_(platform::Screen::Height()) {
    platform::Log::SetQuiet(true);
    platform::Input::Reset();
    platform::Screen::SetSize(kAnchoPantalla, kAltoPantalla);
    platform::Preferences::Install(nullptr);
    engine_.SetPhysics(std::make_unique<platform::PhysicsWorld>());
    engine_.SetFrameStart([] {
      platform::Input::BeginFrame();
      platform::Overlay::BeginFrame();
    });
  }
  ~CocheConControles() override {
    platform::Input::Reset();
    platform::Screen::SetSize(ancho_previo_, alto_previo_);
  }

  platform::Scene& scene() { return engine_.scene(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(kPaso);
  }
  void Segundos(double s) { Frames(static_cast<int>(s / kPaso + 0.5)); }
  // Holds the car at `velocidad` m/s along its heading for `frames` frames, whatever its
  // drag, so each physics step measures exactly that speed.
  void Rodar(const Coche& c, float velocidad, int frames) {
    for (int i = 0; i < frames; ++i) {
      c.rb->SetVelocity(c.objeto->transform().Forward() * velocidad);
      Frames(1);
    }
  }

  SceneObject* Suelo() {
    SceneObject* o = scene().CreateObject("Suelo");
    o->SetTag("Asfalto");
    o->transform().SetPosition({0, -0.5f, 0});
    o->AddComponent<platform::BoxCollider>(Vector3(400, 1, 2000));
    return o;
  }

  // "GameLogic" with the start gate: the cars are held for the first six seconds.
  void Salida() { scene().CreateObject("GameLogic")->AddComponent<GestionarSalida>(); }
  CarSmoothFollow* Camara() { return scene().CreateObject("CamaraExterior")->AddComponent<CarSmoothFollow>(); }

  HUD CrearHUD() {
    HUD h;
    h.acelerador = Imagen("ControlACELERADOR");
    h.frenar = Imagen("ControlFRENAR");
    h.nitro = Imagen("ControlNITRO");
    h.izquierda = Imagen("ControlIZQUIERDA");
    h.derecha = Imagen("ControlDERECHA");
    h.mitad_izquierda = Imagen("ControlMITAD_IZQUIERDA_VOLANTE");
    h.mitad_derecha = Imagen("ControlMITAD_DERECHA_VOLANTE");
    h.barra_nitro = Imagen("BarraNitro");
    h.barra_nitro->pixel_inset = {20, 680, kAnchoBarraNitro, 20};
    h.controles = scene().CreateObject("HUDControles")->AddComponent<Controles>();
    h.controles->boton_acelerador = h.acelerador;
    h.controles->boton_frenar = h.frenar;
    h.controles->boton_nitro = h.nitro;
    h.controles->boton_izquierda = h.izquierda;
    h.controles->boton_derecha = h.derecha;
    h.controles->boton_mitad_izquierda_volante = h.mitad_izquierda;
    h.controles->boton_mitad_derecha_volante = h.mitad_derecha;
    h.controles->textura_volante = {"HUD/Volante", 512, 512};
    return h;
  }

  Coche CrearCoche(Vector3 posicion, const OpcionesCoche& opciones = {}) {
    platform::Resources::RegisterTemplate(kPlantillaCoche,
                                          [opciones](platform::Scene& s) { return ConstruirCoche(s, opciones); });
    SceneObject* raiz = scene().Instantiate(kPlantillaCoche, posicion, platform::math::Identity());
    Coche c;
    c.objeto = raiz;
    c.rb = raiz->GetComponent<platform::RigidBody>();
    c.parametros = raiz->GetComponent<ParametrosCoche>();
    c.control = raiz->GetComponent<ControlCochePlayer>();
    c.efectos = raiz->GetComponent<EfectosCoche>();
    c.nitro = raiz->GetComponent<Nitro>();
    c.rpm = raiz->GetComponent<RPM>();
    c.rueda = raiz->GetComponentInChildren<Rueda>();
    c.neumatico = c.rueda->rueda_rotacion_x;
    for (int i = 0; i < 4; ++i) c.ruedas[i] = c.parametros->array_wheel_colliders[i];
    return c;
  }

  // A car standing still on the ground, its suspension settled.
  Coche CocheAsentado(const OpcionesCoche& opciones = {}) {
    Coche c = CrearCoche({0, kAlturaReposo, 0}, opciones);
    Segundos(1.0);
    return c;
  }

  // Fingers, placed on the centre of a control as it is laid out now. A finger lifts where
  // it is, so the frame it lifts in still sees it on its control.
  static Vector2 Centro(const ScreenImage* control) { return control->ScreenRect().Center(); }
  void Pulsar(int dedo, const ScreenImage* control) { Pulsar(dedo, Centro(control)); }
  void Pulsar(int dedo, Vector2 punto) {
    dedos_[dedo] = punto;
    platform::Input::FingerDown(dedo, punto);
  }
  void Soltar(int dedo) { platform::Input::FingerUp(dedo, dedos_[dedo]); }

 private:
  ScreenImage* Imagen(const char* nombre) { return scene().CreateObject(nombre)->AddComponent<ScreenImage>(); }

  static SceneObject* ConstruirCoche(platform::Scene& s, const OpcionesCoche& opciones) {
    // ParametrosCoche gives every wheel its own travel.
    const chasis_prueba::Chasis chasis = chasis_prueba::Construir(s, 1200.0f, opciones.gravedad, kRadioRueda, 0.1f);
    SceneObject* coche = chasis.coche;
    const auto& ruedas = chasis.ruedas;
    chasis.cuerpo->SetCenterOfMass({0.1f, 0.5f, 0.7f});  // ParametrosCoche keeps x and replaces y and z

    auto* p = coche->AddComponent<ParametrosCoche>();
    p->wheel_collider_delantero_derecho = ruedas[0];
    p->wheel_collider_delantero_izquierdo = ruedas[1];
    p->wheel_collider_trasero_derecho = ruedas[2];
    p->wheel_collider_trasero_izquierdo = ruedas[3];
    p->engine_torque = kEngineTorque;
    p->angulo_giro = kAnguloGiro;
    p->velocidad_comienzo_reduccion_giro = kReduccionGiro;
    p->divisor_drag = kDivisorDrag;
    p->divisor_drag_nitro = opciones.divisor_drag_nitro;
    p->divisor_enderezar_direccion = opciones.divisor_enderezar;
    p->centro_de_masa = kCentroDeMasa;
    p->altura_suspension = kSuspension;
    p->factor_stiffness_friccion_lateral_superficies_deslizantes = 0.5f;
    p->factor_stiffness_friccion_frontal_superficies_deslizantes = 0.25f;
    p->sideways_slip_minimo_derrape = 0.2f;
    p->array_gear_ratio = opciones.marchas;
    p->array_velocidad_maxima_marchas = opciones.topes_plantilla;
    p->curva_de_friccion = {0.2f, 1.0f, 0.8f, 0.75f, 1.0f, 0.15f, 1.0f, 0.5f, 0.75f, 1.2f};

    auto* control = coche->AddComponent<ControlCochePlayer>();
    auto* efectos = coche->AddComponent<EfectosCoche>();
    efectos->fuego_escape = s.CreateObject("FuegoEscape", coche);
    efectos->luces_marcha_atras = s.CreateObject("LucesMarchaAtras", coche);
    efectos->luces_frenos = s.CreateObject("LucesFrenos", coche);
    for (SceneObject* apagado : {efectos->fuego_escape, efectos->luces_marcha_atras, efectos->luces_frenos}) {
      apagado->SetActive(false);
    }
    auto* nitro = coche->AddComponent<Nitro>();
    SceneObject* llama = s.CreateObject("LlamaNitro", coche);
    llama->SetActive(false);
    nitro->nitro = {llama};
    control->script_nitro = nitro;
    auto* rpm = coche->AddComponent<RPM>();
    rpm->rpm_modo_0 = opciones.rpm_modo_0;
    rpm->rpm_modo_1 = opciones.rpm_modo_1;

    SceneObject* modelo = s.CreateObject("RuedaDelanteraDerecha", coche);
    modelo->transform().SetLocalPosition(ruedas[0]->object().transform().LocalPosition());
    auto* rueda = modelo->AddComponent<Rueda>();
    rueda->wheel_collider_rueda = ruedas[0];
    rueda->rueda_rotacion_x = s.CreateObject("Neumatico", modelo);
    return coche;
  }

  std::map<int, Vector2> dedos_;
  EstadoGlobalGuardado estado_global_;
  int ancho_previo_, alto_previo_;
  platform::Engine engine_;
};

}  // namespace nucleo
