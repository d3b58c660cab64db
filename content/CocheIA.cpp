#include "content/CocheIA.h"

#include <array>
#include <memory>
#include <vector>

#include "ai/ColisionadorIA.h"
#include "ai/ControlCocheIA.h"
#include "ai/EfectosCocheIA.h"
#include "ai/ParametrosCocheIA.h"
#include "ai/SonidoMotorIA.h"
#include "content/ModelosCoches.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioSource.h"
#include "vehicle/Rueda.h"

using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::Vector3;
using platform::WheelCollider;

namespace {

// A low sports coupé, metres and kilograms; its origin is on the ground midway between the
// axles, as every car's, so it stands on its start point. It wears the looks of the class 2
// coupé of ModelosCoches, repainted per opponent.
constexpr MedidasCoche kMedidas{2, 0, CocheIA::kLargo, CocheIA::kAncho, CocheIA::kAlto, 0.13f, 2.65f, 1.60f, 0.34f, false};
constexpr float kMasa = 1300;
constexpr float kMasaRueda = 20;
constexpr float kMuelle = 65000;
constexpr float kAmortiguador = 4800;
constexpr float kSuspension = 0.13f;
constexpr float kGravedad = 9.81f;
// The weight sits toward the nose, so the car runs wide rather than spinning when its
// driver turns in hard at speed or locks its wheels at a braking point.
constexpr float kCentroDeMasaAdelante = 0.45f;  // m ahead of mid-wheelbase
// 0.4 m above the road: with the origin on the ground, a centre of mass below it would
// turn the load transfer upside down (the rear goes light under power) and spin the car.
constexpr float kAlturaCentroDeMasa = 0.4f;
// Tyre forces act most of the way up to the centre of mass: the car leans in a flat-out
// turn but stays on its wheels.
constexpr float kAlturaFuerzasRueda = 0.6f * kAlturaCentroDeMasa;

// Road tyres that bite hard and let go early; the same numbers as the player's coupés, so an
// opponent corners as the player can.
constexpr CurvaDeFriccion kCurva{0.20f, 1.0f, 0.80f, 0.60f, 3.6f, 0.15f, 1.0f, 0.50f, 0.90f, 2.6f};
constexpr int kAnguloGiro = 24;
constexpr int kVelocidadComienzoReduccionGiro = 11;
constexpr float kSlipMinimoDerrape = 0.10f;
// Low gears for the launch; gear 6 balances the speed drag at the car's top speed.
constexpr std::array<float, 7> kMarchas = {2.00f, 1.60f, 1.50f, 1.40f, 1.31f, 1.23f, 1.15f};
// The set-up overwrites both from the player's car; these are a class 2 car's.
constexpr int kEngineTorque = 3000;
constexpr int kDivisorDrag = 340;

constexpr const char* kClipMotor = "MotorUsadosCochesJuego/SonidoCoche_1";

struct Pintura {
  const char* material;
  Color color;
};

// One paint per opponent, far apart on the colour wheel and from the grey tarmac.
constexpr Pintura kPinturas[] = {
    {CocheIA::kMateriales[0], {0.80f, 0.08f, 0.10f, 1}},  // red
    {CocheIA::kMateriales[1], {0.10f, 0.35f, 0.85f, 1}},  // blue
    {CocheIA::kMateriales[2], {0.98f, 0.78f, 0.10f, 1}},  // yellow
    {CocheIA::kMateriales[3], {0.12f, 0.65f, 0.25f, 1}},  // green
};

struct PosicionRueda {
  const char* collider;
  const char* modelo;
  float lado, eje;  // +1 right / -1 left, +1 front / -1 rear
};

// Front right, front left, rear right, rear left: the order ParametrosCocheIA keeps.
constexpr PosicionRueda kRuedas[] = {
    {"FrontRightWheelColliderIA", "RuedaDelanteraDerecha", 1, 1},
    {"FrontLeftWheelColliderIA", "RuedaDelanteraIzquierda", -1, 1},
    {"RearRightWheelColliderIA", "RuedaTraseraDerecha", 1, -1},
    {"RearLeftWheelColliderIA", "RuedaTraseraIzquierda", -1, -1},
};

SceneObject* Hijo(Scene& scene, SceneObject* padre, const char* nombre, Vector3 posicion, bool activo = true) {
  SceneObject* o = scene.CreateObject(nombre, padre);
  o->transform().SetLocalPosition(posicion);
  if (!activo) o->SetActive(false);
  return o;
}

// The mount sits where the tyre just touches flat ground with the car at rest.
float AlturaAnclaje() {
  const float compresion = std::min(kMasa * kGravedad / 4 / kMuelle, kSuspension);
  return kMedidas.radio_rueda + kSuspension - compresion;
}

Vector3 Sitio(const PosicionRueda& rueda) {
  return {rueda.lado * kMedidas.via / 2, AlturaAnclaje(), rueda.eje * kMedidas.batalla / 2};
}

void Carroceria(Scene& scene, SceneObject* coche, const char* material) {
  const MedidasCoche& m = kMedidas;
  const float alto_caja = (m.alto - m.altura_libre) * 0.55f;
  const float alto_cabina = m.alto - m.altura_libre - alto_caja;
  coche->AddComponent<platform::BoxCollider>(Vector3(m.ancho, alto_caja, m.largo), Vector3(0, m.altura_libre + alto_caja / 2, 0));
  coche->AddComponent<platform::BoxCollider>(Vector3(m.ancho * 0.9f, alto_cabina, m.largo * 0.5f),
                                             Vector3(0, m.alto - alto_cabina / 2, -0.05f * m.largo));
  // The body's renderer sits at "Coche/Carroceria", where the set-up repaints it.
  SceneObject* modelo = scene.CreateObject("Coche", coche);
  ModelosCoches::Carroceria(scene, modelo, m);
  auto* carroceria = modelo->transform().Find("Carroceria")->object().GetComponent<platform::MeshRenderer>();
  carroceria->SetSharedMaterial(platform::Resources::Get<platform::Material>(material));
}

std::array<WheelCollider*, 4> Ruedas(Scene& scene, SceneObject* coche) {
  std::array<WheelCollider*, 4> ruedas{};
  for (size_t i = 0; i < std::size(kRuedas); ++i) {
    WheelCollider* w = Hijo(scene, coche, kRuedas[i].collider, Sitio(kRuedas[i]))->AddComponent<WheelCollider>();
    w->radius = kMedidas.radio_rueda;
    w->mass = kMasaRueda;
    w->spring = kMuelle;
    w->damper = kAmortiguador;
    w->target_position = 1;  // the spring is relaxed at full extension
    w->force_app_point_distance = kAlturaFuerzasRueda;
    ruedas[i] = w;
  }
  return ruedas;
}

// A set of four wheel models following the physics wheels; `llanta` draws each one
// under the object that spins it.
using Llanta = void (*)(Scene&, SceneObject*);

SceneObject* Modelos(Scene& scene, SceneObject* coche, const char* nombre, const std::array<WheelCollider*, 4>& ruedas,
                     Llanta llanta, bool activo) {
  SceneObject* juego = Hijo(scene, coche, nombre, Vector3(0));
  for (size_t i = 0; i < std::size(kRuedas); ++i) {
    SceneObject* modelo = Hijo(scene, juego, kRuedas[i].modelo, Sitio(kRuedas[i]) - Vector3(0, kSuspension, 0));
    auto* rueda = modelo->AddComponent<::Rueda>();
    rueda->wheel_collider_rueda = ruedas[i];
    rueda->rueda_rotacion_x = Hijo(scene, modelo, "Neumatico", Vector3(0));
    llanta(scene, rueda->rueda_rotacion_x);
  }
  if (!activo) juego->SetActive(false);
  return juego;
}

// The AI cars borrow a player car's shape, not its paint.
void LlantaDetallada(Scene& scene, SceneObject* giro) { ModelosCoches::Rueda(scene, giro, kMedidas, false); }

// A plain dark drum: what a wheel looks like from beyond 30 m.
void LlantaSimple(Scene& scene, SceneObject* giro) {
  static const auto malla = platform::MeshBuilder::Cylinder(kMedidas.radio_rueda, 0.24f, 10);
  static const auto goma = std::make_shared<platform::Material>("NeumaticoSimple", Color{0.10f, 0.10f, 0.10f, 1});
  SceneObject* o = scene.CreateObject("Llanta", giro);
  o->transform().SetLocalRotation(platform::math::Euler(0, 0, 90));
  o->AddComponent<platform::MeshRenderer>(malla, goma);
}

ParametrosCocheIA* Parametros(SceneObject* coche, const std::array<WheelCollider*, 4>& ruedas) {
  auto* p = coche->AddComponent<ParametrosCocheIA>();
  p->wheel_collider_delantero_derecho = ruedas[0];
  p->wheel_collider_delantero_izquierdo = ruedas[1];
  p->wheel_collider_trasero_derecho = ruedas[2];
  p->wheel_collider_trasero_izquierdo = ruedas[3];
  p->angulo_giro = kAnguloGiro;
  p->velocidad_comienzo_reduccion_giro = kVelocidadComienzoReduccionGiro;
  p->sideways_slip_minimo_derrape = kSlipMinimoDerrape;
  p->altura_suspension = kSuspension;
  p->curva_de_friccion = kCurva;
  return p;
}

ControlCocheIA* Control(SceneObject* coche, const std::array<WheelCollider*, 4>& ruedas) {
  auto* c = coche->AddComponent<ControlCocheIA>();
  c->rueda_delantera_derecha = ruedas[0];
  c->rueda_delantera_izquierda = ruedas[1];
  c->rueda_trasera_derecha = ruedas[2];
  c->rueda_trasera_izquierda = ruedas[3];
  c->array_marchas.assign(kMarchas.begin(), kMarchas.end());
  c->engine_torque = kEngineTorque;
  c->divisor_drag = kDivisorDrag;
  c->waypoint_string = CocheIA::kPrimerWaypoint;
  c->altura_centro_de_masa = CocheIA::kAlturaCentroDeMasa;
  return c;
}

// Blob shadow under the body and drift smoke behind the rear axle, both switched by
// EfectosCocheIA; the smoke blows along its object's forward axis, out of the back.
void Efectos(Scene& scene, SceneObject* coche, EfectosCocheIA& efectos) {
  efectos.shadow = Hijo(scene, coche, "Sombra", Vector3(0));
  auto* sombra = efectos.shadow->AddComponent<platform::BlobShadow>();
  sombra->size = {kMedidas.ancho * 1.1f, kMedidas.largo * 1.05f};
  efectos.particulas_derrape = Hijo(scene, coche, "ParticulasDerrape", Vector3(0, 0.2f, -kMedidas.batalla / 2 - 0.3f), false);
  efectos.particulas_derrape->transform().SetLocalRotation(platform::math::Euler(0, 180, 0));
  efectos.particulas_derrape->AddComponent<platform::ParticleEffect>(platform::ParticlePreset::drift_smoke);
}

SonidoMotorIA* Motor(Scene& scene, SceneObject* coche) {
  auto* fuente = Hijo(scene, coche, "Sonido_Motor", Vector3(0, 0.5f, kMedidas.batalla / 2))->AddComponent<platform::AudioSource>();
  fuente->SetClip(platform::Resources::Get<platform::AudioClip>(kClipMotor));
  fuente->SetLoop(true);
  auto* motor = coche->AddComponent<SonidoMotorIA>();
  motor->sonido_motor = fuente;
  return motor;
}

SceneObject* ConstruirCoche(Scene& scene) {
  const CocheIA::Chasis chasis = CocheIA::ConstruirChasis(scene, "Coche_IA_0", "PlayerIA", CocheIA::kMateriales[0]);
  auto* colisionador = chasis.coche->AddComponent<ColisionadorIA>();
  ControlCocheIA* control = Control(chasis.coche, chasis.ruedas);
  control->ruedas_alta_calidad = chasis.ruedas_alta_calidad;
  control->ruedas_baja_calidad = chasis.ruedas_baja_calidad;
  control->script_parametros_coche_ia = chasis.parametros;
  control->script_colisionador_ia = colisionador;
  control->script_efectos_coche_ia = chasis.efectos;
  chasis.efectos->script_colisionador_ia = colisionador;
  Motor(scene, chasis.coche)->script_control_coche_ia = control;
  return chasis.coche;
}

}  // namespace

CocheIA::Chasis CocheIA::ConstruirChasis(Scene& scene, const char* nombre, const char* tag, const char* material) {
  Chasis chasis;
  chasis.coche = scene.CreateObject(nombre);
  chasis.coche->SetTag(tag);
  chasis.coche->AddComponent<platform::RigidBody>(kMasa)->SetCenterOfMass(Vector3(0, 0, kCentroDeMasaAdelante));
  Carroceria(scene, chasis.coche, material);
  chasis.ruedas = Ruedas(scene, chasis.coche);
  chasis.parametros = Parametros(chasis.coche, chasis.ruedas);
  chasis.efectos = chasis.coche->AddComponent<EfectosCocheIA>();
  chasis.efectos->script_parametros_coche_ia = chasis.parametros;
  chasis.ruedas_alta_calidad = Modelos(scene, chasis.coche, "RuedasAltaCalidad", chasis.ruedas, LlantaDetallada, true);
  chasis.ruedas_baja_calidad = Modelos(scene, chasis.coche, "RuedasBajaCalidad", chasis.ruedas, LlantaSimple, false);
  Efectos(scene, chasis.coche, *chasis.efectos);
  return chasis;
}

void CocheIA::Registrar() {
  for (const Pintura& p : kPinturas) {
    platform::Resources::Register(p.material, std::make_shared<platform::Material>(p.material, p.color));
  }
  platform::Resources::RegisterTemplate(kPlantilla, ConstruirCoche);
}
