#include "content/CochesPlayer.h"

#include <array>
#include <memory>
#include <string>

#include "content/InformeCochePlayer.h"
#include "content/ModelosCoches.h"
#include "content/sounds/Sounds.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioSource.h"
#include "state/PlantillasCochesPlayer.h"
#include "state/PotenciasCoches.h"
#include "vehicle/Colisionador.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/ControlSonidosPlayer.h"
#include "vehicle/EfectosCoche.h"
#include "vehicle/Nitro.h"
#include "vehicle/ParametrosCoche.h"
#include "vehicle/RPM.h"
#include "vehicle/Rueda.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vector3;
using platform::WheelCollider;

namespace {

enum class Neumatico { asfalto, mixto };

// The car's body and running gear, metres and kilograms. The car's origin is on the ground
// midway between the axles, so every car stands on a start point at ground level; the
// wheels sit at ±via/2 across and ±batalla/2 along.
struct Carroceria {
  int clase, coche;
  float largo, ancho, alto, altura_libre, masa;
  float batalla, via, radio_rueda;
  Neumatico neumatico;
};

constexpr Carroceria kCarrocerias[] = {
    // clase coche largo  ancho  alto   libre  masa   batalla via   radio  neumatico
    {1, 0, 4.10f, 1.75f, 1.45f, 0.16f, 1180, 2.55f, 1.50f, 0.32f, Neumatico::asfalto},
    {1, 1, 4.20f, 1.78f, 1.40f, 0.15f, 1150, 2.60f, 1.52f, 0.32f, Neumatico::asfalto},
    {1, 2, 4.30f, 1.78f, 1.44f, 0.16f, 1200, 2.62f, 1.52f, 0.32f, Neumatico::asfalto},
    {1, 3, 4.00f, 1.72f, 1.42f, 0.15f, 1120, 2.50f, 1.48f, 0.31f, Neumatico::asfalto},
    {1, 4, 4.45f, 1.80f, 1.40f, 0.15f, 1300, 2.68f, 1.55f, 0.33f, Neumatico::asfalto},
    {1, 5, 4.25f, 1.76f, 1.46f, 0.16f, 1220, 2.60f, 1.50f, 0.32f, Neumatico::asfalto},
    {2, 0, 4.45f, 1.88f, 1.28f, 0.13f, 1380, 2.65f, 1.60f, 0.34f, Neumatico::asfalto},
    {2, 1, 4.40f, 1.90f, 1.25f, 0.12f, 1350, 2.62f, 1.62f, 0.34f, Neumatico::asfalto},
    {2, 2, 4.60f, 1.92f, 1.32f, 0.13f, 1450, 2.72f, 1.62f, 0.34f, Neumatico::asfalto},
    {2, 3, 4.55f, 1.90f, 1.30f, 0.13f, 1420, 2.70f, 1.60f, 0.34f, Neumatico::asfalto},
    {2, 4, 4.50f, 1.92f, 1.26f, 0.12f, 1400, 2.68f, 1.64f, 0.34f, Neumatico::asfalto},
    {2, 5, 4.50f, 1.95f, 1.24f, 0.12f, 1400, 2.66f, 1.65f, 0.34f, Neumatico::asfalto},
    {3, 0, 4.60f, 2.00f, 1.15f, 0.11f, 1320, 2.70f, 1.70f, 0.35f, Neumatico::asfalto},
    {3, 1, 4.65f, 2.02f, 1.14f, 0.11f, 1300, 2.72f, 1.72f, 0.35f, Neumatico::asfalto},
    {4, 0, 4.40f, 2.00f, 1.85f, 0.35f, 1700, 2.80f, 1.75f, 0.42f, Neumatico::mixto},
    {4, 1, 4.30f, 1.98f, 1.80f, 0.34f, 1650, 2.75f, 1.74f, 0.42f, Neumatico::mixto},
};

// The handling each car carries on its ParametrosCoche and wheels, beside the torque and
// drag divisor of PotenciasCoches; the gear ratios divide the torque, so the low gears give
// the launch and gear 6 balances the speed drag at the car's top speed.
struct Reglaje {
  int clase, coche;
  int angulo_giro, velocidad_comienzo_reduccion_giro;
  float centro_de_masa, altura_suspension, muelle, amortiguador;
  float agarre_frontal, agarre_lateral, sideways_slip_minimo_derrape;
  std::array<float, 7> marchas;
};

constexpr Reglaje kReglajes[] = {
    // clase coche giro red  cdm    susp   muelle amort agarre f/l    derrape marchas 0..6
    {1, 0, 30, 10, 0.40f, 0.15f, 48000, 3800, 3.5f, 2.6f, 0.10f, {3.74f, 2.99f, 2.43f, 1.97f, 1.60f, 1.30f, 1.06f}},
    {1, 1, 30, 10, 0.38f, 0.15f, 47000, 3700, 3.5f, 2.5f, 0.10f, {3.59f, 2.87f, 2.37f, 1.95f, 1.61f, 1.33f, 1.10f}},
    {1, 2, 30, 10, 0.40f, 0.15f, 49000, 3800, 3.5f, 2.6f, 0.10f, {3.54f, 2.83f, 2.35f, 1.94f, 1.61f, 1.34f, 1.11f}},
    {1, 3, 31, 10, 0.39f, 0.15f, 46000, 3600, 3.5f, 2.5f, 0.10f, {3.62f, 2.90f, 2.42f, 2.02f, 1.69f, 1.41f, 1.18f}},
    {1, 4, 29, 10, 0.38f, 0.15f, 53000, 4100, 3.5f, 2.6f, 0.10f, {3.65f, 2.92f, 2.34f, 1.88f, 1.51f, 1.21f, 0.97f}},
    {1, 5, 30, 10, 0.40f, 0.15f, 50000, 3900, 3.5f, 2.6f, 0.10f, {3.81f, 3.05f, 2.47f, 2.00f, 1.62f, 1.32f, 1.07f}},
    {2, 0, 28, 11, 0.34f, 0.13f, 65000, 4800, 3.6f, 2.6f, 0.10f, {2.00f, 1.60f, 1.50f, 1.40f, 1.31f, 1.23f, 1.15f}},
    {2, 1, 28, 11, 0.33f, 0.13f, 64000, 4700, 3.6f, 2.5f, 0.10f, {1.96f, 1.57f, 1.47f, 1.37f, 1.28f, 1.20f, 1.12f}},
    {2, 2, 28, 11, 0.35f, 0.13f, 68000, 5000, 3.6f, 2.6f, 0.10f, {2.33f, 1.86f, 1.69f, 1.53f, 1.38f, 1.25f, 1.13f}},
    {2, 3, 28, 11, 0.35f, 0.13f, 67000, 4900, 3.6f, 2.5f, 0.10f, {2.16f, 1.73f, 1.58f, 1.45f, 1.34f, 1.23f, 1.13f}},
    {2, 4, 28, 11, 0.33f, 0.13f, 66000, 4900, 3.6f, 2.5f, 0.10f, {2.04f, 1.63f, 1.50f, 1.39f, 1.28f, 1.18f, 1.08f}},
    {2, 5, 28, 11, 0.33f, 0.13f, 66000, 4900, 3.6f, 2.5f, 0.10f, {2.11f, 1.69f, 1.56f, 1.44f, 1.33f, 1.23f, 1.14f}},
    {3, 0, 27, 12, 0.31f, 0.12f, 67000, 5000, 3.8f, 2.6f, 0.10f, {2.17f, 1.74f, 1.59f, 1.46f, 1.33f, 1.22f, 1.12f}},
    {3, 1, 27, 12, 0.31f, 0.12f, 66000, 4900, 3.8f, 2.5f, 0.10f, {2.19f, 1.75f, 1.62f, 1.51f, 1.40f, 1.30f, 1.21f}},
    {4, 0, 32, 9, 0.55f, 0.35f, 30000, 3600, 3.3f, 2.6f, 0.10f, {2.22f, 1.78f, 1.58f, 1.41f, 1.25f, 1.12f, 0.99f}},
    {4, 1, 32, 9, 0.55f, 0.35f, 29000, 3500, 3.3f, 2.6f, 0.10f, {2.20f, 1.76f, 1.59f, 1.43f, 1.29f, 1.16f, 1.04f}},
};

constexpr bool MismosCoches() {
  constexpr auto& potencias = PotenciasCoches::tabla;
  if (std::size(kCarrocerias) != std::size(kReglajes) || std::size(kCarrocerias) != std::size(potencias)) return false;
  for (size_t i = 0; i < std::size(kCarrocerias); ++i) {
    const Carroceria& c = kCarrocerias[i];
    if (c.clase != kReglajes[i].clase || c.coche != kReglajes[i].coche) return false;
    if (c.clase != potencias[i].indice_clase || c.coche != potencias[i].indice_coche) return false;
  }
  return true;
}
static_assert(MismosCoches(), "the car tables and the power table must list the same cars in the same order");

// Tyre curves (extremum slip and value, asymptote slip and value), forward then sideways.
// Road tyres bite hard and let go early while the off-road tread builds grip over a longer
// slip and keeps more of it once sliding or spinning. A spinning road tyre sheds most of its
// forward grip: a road car hopping over ruts spins its wheels up in the air, and tyres that
// kept their pull on landing would shove it on and, through the friction ellipse, give up
// their side grip, so it would spin round instead of running wide.
struct CurvasNeumatico {
  std::array<float, 4> frontal, lateral;
};

constexpr CurvasNeumatico kCurvasAsfalto{{0.20f, 1.0f, 0.80f, 0.60f}, {0.15f, 1.0f, 0.50f, 0.90f}};
constexpr CurvasNeumatico kCurvasMixto{{0.25f, 1.0f, 0.90f, 0.85f}, {0.20f, 1.0f, 0.60f, 0.95f}};

// The same for every car: the game's surfaces are all asphalt or dirt, so the slippery
// factors only matter on surfaces still to come; straightening acts at once.
constexpr float kFactorDeslizanteLateral = 0.5f;
constexpr float kFactorDeslizanteFrontal = 0.6f;
constexpr float kDivisorEnderezarDireccion = 1;
constexpr float kMasaRueda = 20;
// Tyre forces act this share of the way up to the centre of mass: a car that stays on its
// wheels in a flat-out turn, but still leans and pitches.
constexpr float kAlturaFuerzasRueda = 0.85f;
constexpr float kGravedad = 9.81f;

struct PosicionRueda {
  const char* collider;
  const char* modelo;
  float lado, eje;  // +1 right / -1 left, +1 front / -1 rear
};

constexpr PosicionRueda kRuedas[] = {
    {"FrontRightWheelColliderPlayer", "RuedaDelanteraDerecha", 1, 1},
    {"FrontLeftWheelColliderPlayer", "RuedaDelanteraIzquierda", -1, 1},
    {"RearRightWheelColliderPlayer", "RuedaTraseraDerecha", 1, -1},
    {"RearLeftWheelColliderPlayer", "RuedaTraseraIzquierda", -1, -1},
};


// The car's five sound objects and their clips; the engine recording is chosen per car by
// ControlSonidosPlayer when the car is created. The engine runs for the whole race from a
// clip of a second or so, so its source loops; gravel and skid loop too (their sound
// control says so again), while impact and nitro only ever sound once per call.
struct Sonido {
  const char* objeto;
  const char* clip;
  bool bucle;
};

constexpr Sonido kSonidos[] = {
    {"Sonido_Motor", nullptr, true},
    {"Sonido_Gravilla", sonidos::kGravilla, true},
    {"Sonido_Frenada", sonidos::kFrenada, true},
    {"Sonido_Impacto", sonidos::kImpacto, false},
    {"Sonido_Nitro", sonidos::kNitro, false},
};

CurvaDeFriccion Curva(Neumatico n, const Reglaje& r) {
  const CurvasNeumatico& c = n == Neumatico::mixto ? kCurvasMixto : kCurvasAsfalto;
  return {c.frontal[0], c.frontal[1], c.frontal[2], c.frontal[3], r.agarre_frontal,
          c.lateral[0], c.lateral[1], c.lateral[2], c.lateral[3], r.agarre_lateral};
}

// The mount sits where the tyre just touches flat ground with the car at rest: one wheel's
// share of the weight compresses the spring from full extension.
float AlturaAnclaje(const Carroceria& c, const Reglaje& r) {
  float compresion = c.masa * kGravedad / 4 / r.muelle;
  if (compresion > r.altura_suspension) compresion = r.altura_suspension;
  return c.radio_rueda + r.altura_suspension - compresion;
}

MedidasCoche Medidas(const Carroceria& c) {
  return {c.clase, c.coche, c.largo, c.ancho, c.alto, c.altura_libre, c.batalla, c.via, c.radio_rueda, c.neumatico == Neumatico::mixto};
}

// Effects blow along their object's forward axis: out of the back of the car.
void Efecto(SceneObject* o, platform::ParticlePreset efecto) {
  o->transform().SetLocalRotation(platform::math::Euler(0, 180, 0));
  o->AddComponent<platform::ParticleEffect>(efecto);
}

SceneObject* Hijo(Scene& scene, SceneObject* padre, const char* nombre, Vector3 posicion, bool activo = true) {
  SceneObject* o = scene.CreateObject(nombre, padre);
  o->transform().SetLocalPosition(posicion);
  if (!activo) o->SetActive(false);
  return o;
}

// Lower body and cabin, both on the car's root so whatever they touch sees the car itself.
void CajasCarroceria(Scene& scene, SceneObject* coche, const Carroceria& c) {
  const float alto_caja = (c.alto - c.altura_libre) * 0.55f;
  const float alto_cabina = c.alto - c.altura_libre - alto_caja;
  const Vector3 caja(c.ancho, alto_caja, c.largo), centro_caja(0, c.altura_libre + alto_caja / 2, 0);
  const Vector3 cabina(c.ancho * 0.9f, alto_cabina, c.largo * 0.5f), centro_cabina(0, c.alto - alto_cabina / 2, -0.05f * c.largo);
  coche->AddComponent<platform::BoxCollider>(caja, centro_caja);
  coche->AddComponent<platform::BoxCollider>(cabina, centro_cabina);
  ModelosCoches::Carroceria(scene, coche, Medidas(c));
}

void Ruedas(Scene& scene, SceneObject* coche, const Carroceria& c, const Reglaje& r, ParametrosCoche& p) {
  const float anclaje = AlturaAnclaje(c, r);
  std::array<WheelCollider*, 4> colliders{};
  for (size_t i = 0; i < std::size(kRuedas); ++i) {
    const PosicionRueda& rueda = kRuedas[i];
    const Vector3 sitio(rueda.lado * c.via / 2, anclaje, rueda.eje * c.batalla / 2);
    WheelCollider* w = Hijo(scene, coche, rueda.collider, sitio)->AddComponent<WheelCollider>();
    w->radius = c.radio_rueda;
    w->mass = kMasaRueda;
    w->spring = r.muelle;
    w->damper = r.amortiguador;
    w->target_position = 1;  // the spring is relaxed at full extension
    w->force_app_point_distance = kAlturaFuerzasRueda * r.centro_de_masa;
    colliders[i] = w;
    SceneObject* modelo = Hijo(scene, coche, rueda.modelo, sitio - Vector3(0, r.altura_suspension, 0));
    auto* model = modelo->AddComponent<::Rueda>();
    model->wheel_collider_rueda = w;
    model->rueda_rotacion_x = Hijo(scene, modelo, "Neumatico", Vector3(0));
    ModelosCoches::Rueda(scene, model->rueda_rotacion_x, Medidas(c));
  }
  p.wheel_collider_delantero_derecho = colliders[0];
  p.wheel_collider_delantero_izquierdo = colliders[1];
  p.wheel_collider_trasero_derecho = colliders[2];
  p.wheel_collider_trasero_izquierdo = colliders[3];
}

ParametrosCoche* Parametros(SceneObject* coche, const Carroceria& c, const Reglaje& r, const PotenciaCoche& potencia) {
  auto* p = coche->AddComponent<ParametrosCoche>();
  p->engine_torque = potencia.engine_torque;
  p->divisor_drag = potencia.divisor_drag;
  p->divisor_drag_nitro = PotenciasCoches::DivisorDragNitro(potencia.divisor_drag);
  p->divisor_enderezar_direccion = kDivisorEnderezarDireccion;
  p->angulo_giro = r.angulo_giro;
  p->velocidad_comienzo_reduccion_giro = r.velocidad_comienzo_reduccion_giro;
  p->centro_de_masa = r.centro_de_masa;
  p->altura_suspension = r.altura_suspension;
  p->factor_stiffness_friccion_lateral_superficies_deslizantes = kFactorDeslizanteLateral;
  p->factor_stiffness_friccion_frontal_superficies_deslizantes = kFactorDeslizanteFrontal;
  p->sideways_slip_minimo_derrape = r.sideways_slip_minimo_derrape;
  p->array_gear_ratio.assign(r.marchas.begin(), r.marchas.end());
  p->curva_de_friccion = Curva(c.neumatico, r);
  return p;
}

// The effect and light objects at the back of the car, and the sound objects the car's
// sound control finds by name.
struct Traseras {
  SceneObject* fuego_escape;
  SceneObject* luces_marcha_atras;
  SceneObject* luces_frenos;
  SceneObject* llama_nitro;
};

Traseras Detalles(Scene& scene, SceneObject* coche, const Carroceria& c) {
  const float cola = -c.largo / 2;
  const float luces = c.altura_libre + (c.alto - c.altura_libre) * 0.4f;
  Hijo(scene, coche, "ObjetivoCamaraPlayer", Vector3(0, c.alto, 0));
  Traseras t{};
  t.fuego_escape = Hijo(scene, coche, "FuegoEscape", Vector3(c.ancho * 0.3f, c.altura_libre + 0.1f, cola), false);
  Efecto(t.fuego_escape, platform::ParticlePreset::exhaust_flame);
  t.llama_nitro = Hijo(scene, coche, "LlamaNitro", Vector3(-c.ancho * 0.3f, c.altura_libre + 0.1f, cola), false);
  Efecto(t.llama_nitro, platform::ParticlePreset::nitro_flame);
  t.luces_marcha_atras = Hijo(scene, coche, "LucesMarchaAtras", Vector3(0, luces - 0.1f, cola), false);
  ModelosCoches::LucesMarchaAtras(t.luces_marcha_atras, Medidas(c));
  t.luces_frenos = Hijo(scene, coche, "LucesFrenos", Vector3(0, luces, cola), false);
  ModelosCoches::LucesFrenos(t.luces_frenos, Medidas(c));
  for (const Sonido& sonido : kSonidos) {
    auto* fuente = Hijo(scene, coche, sonido.objeto, Vector3(0, luces, 0))->AddComponent<platform::AudioSource>();
    if (sonido.clip) fuente->SetClip(platform::Resources::Get<platform::AudioClip>(sonido.clip));
    fuente->SetLoop(sonido.bucle);
  }
  return t;
}

SceneObject* ConstruirCoche(Scene& scene, const Carroceria& c, const Reglaje& r, const PotenciaCoche& potencia) {
  SceneObject* coche = scene.CreateObject("Coche_Player_" + std::to_string(c.coche));
  coche->SetTag("Player");
  coche->AddComponent<platform::RigidBody>(c.masa);
  CajasCarroceria(scene, coche, c);
  ParametrosCoche* parametros = Parametros(coche, c, r, potencia);
  Ruedas(scene, coche, c, r, *parametros);
  Traseras traseras = Detalles(scene, coche, c);

  auto* control = coche->AddComponent<ControlCochePlayer>();
  auto* efectos = coche->AddComponent<EfectosCoche>();
  auto* colisionador = coche->AddComponent<Colisionador>();
  auto* nitro = coche->AddComponent<Nitro>();
  auto* rpm = coche->AddComponent<RPM>();
  auto* sonidos = coche->AddComponent<ControlSonidosPlayer>();
  coche->AddComponent<InformeCochePlayer>();
  rpm->rpm_modo_0 = true;
  sonidos->script_rpm = rpm;
  control->script_nitro = nitro;
  nitro->nitro = {traseras.llama_nitro};
  nitro->script_sonidos = sonidos;
  efectos->script_control_sonidos_player = sonidos;
  colisionador->script_control_sonidos_player = sonidos;
  efectos->prefab_efectos = CochesPlayer::kPrefabEfectos;
  efectos->fuego_escape = traseras.fuego_escape;
  efectos->luces_marcha_atras = traseras.luces_marcha_atras;
  efectos->luces_frenos = traseras.luces_frenos;
  efectos->script_colisionador = colisionador;
  colisionador->script_efectos_coche = efectos;
  return coche;
}

// Drift smoke, dirt trail and impact sparks, switched on and off by EfectosCoche.
struct EfectoCoche {
  const char* nombre;
  platform::ParticlePreset efecto;
  Vector3 sitio;  // behind the rear wheels, on the ground
};

constexpr EfectoCoche kEfectos[] = {
    {"ParticulasDerrapeAsfalto", platform::ParticlePreset::drift_smoke, {0, 0.2f, -1.6f}},
    {"EstelaRuedasTierra", platform::ParticlePreset::dirt_trail, {0, 0.1f, -1.6f}},
    {"ChispasImpacto", platform::ParticlePreset::sparks, {0, 0.3f, 0}},
};

SceneObject* ConstruirEfectos(Scene& scene) {
  SceneObject* efectos = scene.CreateObject("EfectosCochePlayer");
  for (const EfectoCoche& e : kEfectos) {
    SceneObject* o = Hijo(scene, efectos, e.nombre, e.sitio, false);
    Efecto(o, e.efecto);
  }
  return efectos;
}

}  // namespace

void CochesPlayer::Registrar() {
  platform::Resources::RegisterTemplate(kPrefabEfectos, ConstruirEfectos);
  for (size_t i = 0; i < std::size(kCarrocerias); ++i) {
    const Carroceria& c = kCarrocerias[i];
    const Reglaje& r = kReglajes[i];
    const PotenciaCoche& potencia = PotenciasCoches::tabla[i];
    platform::Resources::RegisterTemplate(
        PlantillasCochesPlayer::Ruta(c.clase, c.coche),
        [&c, &r, &potencia](Scene& scene) { return ConstruirCoche(scene, c, r, potencia); });
  }
}
