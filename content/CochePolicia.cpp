/*
 * Builds the police car on the chassis the opponents share and puts one beside the course of the
 * scenario being played. Registrar has to run before the placing component starts, since that
 * component instantiates the template by name. On start it lays out the road network, scores spots
 * along the roads off the course, and sets a car on the best one with the player's engine figures.
 * The minimap marker is made earlier, in Poner, and is tied to the car only by the name the car is
 * given when placed.
 */
#include "content/CochePolicia.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "ai/ControlCocheIAPolicia.h"
#include "ai/EfectosCocheIA.h"
#include "ai/LucesPolicia.h"
#include "content/CocheIA.h"
#include "content/HUDCarrera.h"
#include "content/sounds/Sounds.h"
#include "hud/ObjetoMiniMap.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "vehicle/ParametrosCoche.h"
#include "world/GestionadorCiudades.h"
#include "world/RecorridoDesafio.h"
#include "world/RedMundo.h"
#include "world/RedViaria.h"

using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Low gears for the launch off the kerb, a long top gear for the chase.
constexpr std::array<float, 7> kMarchas = {2.00f, 1.60f, 1.50f, 1.40f, 1.31f, 1.23f, 1.12f};

constexpr Color kBlanco{0.95f, 0.95f, 0.95f, 1};
constexpr Color kNegro{0.05f, 0.05f, 0.06f, 1};
constexpr Color kRojo{1.0f, 0.08f, 0.05f, 1};
constexpr Color kAzul{0.10f, 0.30f, 1.0f, 1};

struct Pieza {
  const char* nombre;
  Vector3 tamano, sitio;  // m, in the car's frame (origin on the ground)
  Color color;
};

// The black doors and the light bar on the roof, its two lamps on either half.
constexpr float kTecho = CocheIA::kAlto;
// 2 cm wider than the body, so it stands 1 cm proud of each side instead of lying in the same
// plane as the paint.
constexpr Pieza kFranja{"Franja", {CocheIA::kAncho + 0.02f, 0.24f, CocheIA::kLargo * 0.5f}, {0, 0.42f, 0}, kNegro};
constexpr Pieza kBarra{"BarraLuces", {1.10f, 0.10f, 0.30f}, {0, kTecho + 0.05f, -0.25f}, kNegro};
// The bar spans 1.28 to 1.38 m and the lamps 1.34 to 1.46 m, so they sit sunk 4 cm into it; at
// 0.28 m off centre and 0.46 m wide they leave a 10 cm gap between them.
constexpr Pieza kLuzRoja{"LuzRoja", {0.46f, 0.12f, 0.26f}, {-0.28f, kTecho + 0.12f, -0.25f}, kRojo};
constexpr Pieza kLuzAzul{"LuzAzul", {0.46f, 0.12f, 0.26f}, {0.28f, kTecho + 0.12f, -0.25f}, kAzul};

SceneObject* Poner(Scene& scene, SceneObject* coche, const Pieza& p, bool sin_luz) {
  SceneObject* o = scene.CreateObject(p.nombre, coche);
  o->transform().SetLocalPosition(p.sitio);
  auto material = std::make_shared<platform::Material>(p.nombre, p.color);
  // An unlit lamp shows its full colour whichever way it faces the sun.
  if (sin_luz) material->shading = platform::Material::Shading::unlit;
  o->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Box(p.tamano), std::move(material));
  return o;
}

void Luces(Scene& scene, SceneObject* coche) {
  Poner(scene, coche, kFranja, false);
  Poner(scene, coche, kBarra, false);
  auto* luces = coche->AddComponent<LucesPolicia>();
  luces->luz_roja = Poner(scene, coche, kLuzRoja, true);
  luces->luz_azul = Poner(scene, coche, kLuzAzul, true);
}

platform::AudioSource* Sirena(Scene& scene, SceneObject* coche) {
  SceneObject* o = scene.CreateObject("Sonido_Sirena", coche);
  o->transform().SetLocalPosition(Vector3(0, kTecho, 0));
  auto* fuente = o->AddComponent<platform::AudioSource>();
  fuente->SetClip(platform::Resources::Get<platform::AudioClip>(sonidos::kSirenaPolicia));
  fuente->SetLoop(true);
  // Muted but looping from the moment it is enabled, so lifting the mute is enough to make it
  // heard.
  fuente->SetMute(true);
  fuente->SetPlayOnEnable(true);
  return fuente;
}

SceneObject* ConstruirCoche(Scene& scene) {
  const CocheIA::Chasis chasis = CocheIA::ConstruirChasis(scene, "Coche_Policia_0", "Policia", CochePolicia::kMaterial);
  auto* c = chasis.coche->AddComponent<ControlCocheIAPolicia>();
  // The chassis hands its wheels over as front right, front left, rear right, rear left; these
  // indices depend on that order.
  c->rueda_delantera_derecha = chasis.ruedas[0];
  c->rueda_delantera_izquierda = chasis.ruedas[1];
  c->rueda_trasera_derecha = chasis.ruedas[2];
  c->rueda_trasera_izquierda = chasis.ruedas[3];
  c->array_marchas.assign(kMarchas.begin(), kMarchas.end());
  // Starting figures: IgualarPotencia replaces them once the car is placed, and they stand if no
  // player car is found.
  c->engine_torque = CochePolicia::kEngineTorque;
  c->divisor_drag = CochePolicia::kDivisorDrag;
  c->altura_centro_de_masa = CocheIA::kAlturaCentroDeMasa;
  c->ruedas_alta_calidad = chasis.ruedas_alta_calidad;
  c->ruedas_baja_calidad = chasis.ruedas_baja_calidad;
  c->script_parametros_coche_ia = chasis.parametros;
  c->sonido_sirena = Sirena(scene, chasis.coche);
  Luces(scene, chasis.coche);
  return chasis.coche;
}

// ---- Placement ------------------------------------------------------------------------

constexpr float kPasoMuestreo = 10;   // m between the spots tried along a road
// Kept clear at both ends, so a road shorter than 24 m offers no spot at all.
constexpr float kMargenCruce = 12;    // m: no waiting in the middle of a junction

struct Sitio {
  Vector3 posicion;
  Vector3 rumbo;
};

// True if the road joins two consecutive nodes of the course, in either direction. The last node
// is not paired with the first, and a course of fewer than two nodes matches nothing.
bool EnRecorrido(const Recorrido& recorrido, const RedViaria::Tramo& tramo) {
  for (size_t i = 1; i < recorrido.nodos.size(); ++i) {
    const int a = recorrido.nodos[i - 1], b = recorrido.nodos[i];
    if ((tramo.a == a && tramo.b == b) || (tramo.a == b && tramo.b == a)) return true;
  }
  return false;
}

// The scenery alone between `p` and the start: the cars standing there drive off at the start.
bool VeLaSalida(Vector3 p, Vector3 salida) {
  const Vector3 arriba(0, ControlCocheIAPolicia::kAlturaVista, 0);
  const Vector3 desde = p + arriba, hasta = salida + arriba;
  // Every hit is looked at, not just the nearest, because a car close by could otherwise hide a
  // wall behind it. Hits with a rigid body are passed over.
  for (const platform::RaycastHit& hit :
       platform::Physics::RaycastAll(desde, hasta - desde, glm::length(hasta - desde), ControlCocheIAPolicia::kMascaraVision)) {
    if (!hit.rigidbody) return false;
  }
  return true;
}

// Off the course, within reach of the start, and preferably where it sees the start: the car
// then joins the chase as the race begins rather than waiting for the player to drive off.
std::optional<Sitio> Elegir(const RedViaria& red, const Recorrido& recorrido) {
  const Vector3 salida = recorrido.salida.posicion;
  std::optional<Sitio> mejor;
  float mejor_nota = std::numeric_limits<float>::max();
  for (const RedViaria::Tramo& t : red.Tramos()) {
    if (t.rampa || EnRecorrido(recorrido, t)) continue;
    const Vector3 a = red.Nodos()[t.a].posicion, b = red.Nodos()[t.b].posicion;
    // A 50 m road is tried at 12, 22 and 32 m. Roads too short to enter the loop also never reach
    // the division by their length.
    for (float d = kMargenCruce; d <= t.longitud - kMargenCruce; d += kPasoMuestreo) {
      const Vector3 p = a + (b - a) * (d / t.longitud);
      // Measured on the flat, so a difference in height does not count.
      const float distancia = glm::length(Vector3(p.x - salida.x, 0, p.z - salida.z));
      if (distancia < CochePolicia::kDistanciaMinima || distancia > CochePolicia::kDistanciaMaxima) continue;
      const bool ve = VeLaSalida(p, salida);
      // Lowest wins. A spot 40 m off the preferred distance that sees the start scores 40, while a
      // blind one at exactly that distance scores 1000; sight decides as long as the allowed
      // distances stray less than 1000 m from the preferred one.
      const float nota = std::fabs(distancia - CochePolicia::kDistanciaPreferida) + (ve ? 0.0f : 1000.0f);
      if (nota >= mejor_nota) continue;
      mejor_nota = nota;
      // Of the road's two directions, the one leading toward the start. With a at x = 0, b at x =
      // 100, the start at x = 30 and the spot at x = 62, the product is negative and the car faces
      // from b to a. The vector keeps the road's length, as only its angle is used.
      const Vector3 rumbo = glm::dot(b - a, salida - p) >= 0 ? b - a : a - b;
      mejor = Sitio{p, rumbo};
    }
  }
  return mejor;
}

// Places the police car of the scenario being played before the group's first frame: the
// course is laid out when its group wakes, which may be after this one.
class DisposicionPolicia : public platform::Component {
 public:
  void OnStart() override {
    Scene& scene = object().scene();
    const auto* recorrido = scene.FindComponent<RecorridoDesafio>();
    // Without a course, or without a suitable spot below, the scene simply gets no police car.
    if (!recorrido || recorrido->GetRecorrido().Vacio()) return;
    const RedViaria red = RedMundo::DelEscenario(RedMundo::EscenarioActual(), scene.FindComponent<GestionadorCiudades>());
    const std::optional<Sitio> sitio = Elegir(red, recorrido->GetRecorrido());
    if (!sitio) return;
    // Heading is measured from +z toward +x, hence x before z: a road along +x gives 90 degrees.
    // Any slope is dropped, so the car is set down level.
    const float rumbo = std::atan2(sitio->rumbo.x, sitio->rumbo.z) * platform::math::kRadToDeg;
    SceneObject* coche = scene.Instantiate(CochePolicia::kPlantilla, sitio->posicion, platform::math::Euler(0, rumbo, 0));
    if (!coche) return;
    // The marker looks for its target under this name.
    coche->SetName(CochePolicia::kNombre);
    coche->transform().SetParent(&transform());
    IgualarPotencia(*coche);
  }

 private:
  // Torque and drag divisor are copied as a pair, since together they set how fast the car can go.
  // The torque loses its fraction.
  static void IgualarPotencia(SceneObject& coche) {
    SceneObject* player = platform::Objects::FindWithTag("Player");
    const auto* parametros = player ? player->GetComponent<ParametrosCoche>() : nullptr;
    auto* policia = coche.GetComponent<ControlCocheIAPolicia>();
    if (!parametros || !policia) return;
    policia->SetEngineTorque(static_cast<int>(parametros->GetEngineTorque()));
    policia->divisor_drag = parametros->GetDivisorDrag();
  }
};

// Half a diamond each side of its car's heading: red on the left, blue on the right.
std::shared_ptr<platform::Mesh> MedioRombo(float lado) {
  auto malla = std::make_shared<platform::Mesh>("MedioRomboMiniMapa");
  // `lado` is -1 or 1 and mirrors the side corner; the two halves share the long edge and make a
  // diamond 20 m wide and 28 m long, pointing along +z.
  malla->positions = {Vector3(0, 0, 14), Vector3(10 * lado, 0, 0), Vector3(0, 0, -14)};
  malla->normals.assign(3, Vector3(0, 1, 0));
  malla->indices = {0, 1, 2};
  malla->Changed();
  return malla;
}

constexpr float kAlturaMarcador = 148;  // m: under the player's arrow and the opponents'

}  // namespace

void CochePolicia::Registrar() {
  // The chassis fetches this paint by name while a car is being built, so it must be registered
  // before the first one is instantiated.
  platform::Resources::Register(kMaterial, std::make_shared<platform::Material>(kMaterial, kBlanco));
  platform::Resources::RegisterTemplate(kPlantilla, ConstruirCoche);
}

void CochePolicia::Poner(Scene& scene, SceneObject& grupo, SceneObject& marcadores) {
  grupo.AddComponent<DisposicionPolicia>();
  static const std::shared_ptr<platform::Mesh> izquierda = MedioRombo(-1), derecha = MedioRombo(1);
  SceneObject* marcador = HUDCarrera::CrearMarcador(scene, &marcadores, "MarcadorPolicia_0", izquierda, kRojo, kAlturaMarcador);
  // A child of the red half, so it goes wherever that one is moved and a single ObjetoMiniMap
  // serves both.
  HUDCarrera::CrearMarcador(scene, marcador, "MitadAzul", derecha, kAzul, kAlturaMarcador);
  marcador->AddComponent<ObjetoMiniMap>()->NombreObjetivo = kNombre;
}
