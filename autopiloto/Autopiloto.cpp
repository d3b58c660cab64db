#include "autopiloto/Autopiloto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "race/GameLogic.h"
#include "race/GestionCheckPoints.h"
#include "race/GestionarSalida.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/EfectosCoche.h"
#include "vehicle/Nitro.h"
#include "vehicle/ParametrosCoche.h"
#include "world/GestionadorCiudades.h"
#include "world/RedMundo.h"

using platform::Vector2;
using platform::Vector3;

namespace {

// The controls it presses, by the scene-object names of their pictures, in Boton order.
// Named to the hand in this order, so their touches always come in it.
constexpr std::array<const char*, 6> kControles = {
    "ControlACELERADOR", "ControlFRENAR", "ControlIZQUIERDA", "ControlDERECHA", "ControlNITRO", "BotonVoltearCoche",
};

// Looking ahead: the point steered for lies this far along the way (m, and m per m/s),
// more on wide roads, whose bends can be cut more; the narrowest road just ahead counts.
constexpr float kMiradaPorAncho = 0.8f;
constexpr float kMiradaPorVelocidad = 0.35f;
constexpr float kMiradaMinima = 8;
constexpr float kMiradaMaxima = 40;

// Speed for bends. A bend of angle θ on a road of width w is driven as an arc that cuts in
// by kCorte × w/2 at the apex: radius e / (1/cos(θ/2) − 1). The car takes it at this
// sideways acceleration, less on dirt, and brakes for it at kFrenada from far enough ahead.
constexpr float kCorte = 0.7f;
constexpr float kAceleracionLateral = 11;  // m/s²
constexpr float kFactorTierra = 0.6f;
constexpr float kFrenada = 16;            // m/s², helped by the drag, which grows with speed
constexpr float kReaccion = 0.25f;        // s between seeing a need to brake and braking
constexpr float kVentanaGiro = 9;         // m either side of a bend measured as one bend
constexpr float kGiroRecto = 4;           // degrees: less is straight road
constexpr float kHorizonte = 400;         // m of way looked at for bends
constexpr float kMargenFreno = 1.5f;      // m/s over the target before braking

// Steering by buttons: a held button ramps the steering up, a lifted one drops it to
// nothing, so a part turn is a rhythm of holds and lifts whose average is the turn wanted.
constexpr float kErrorGiroMaximo = 0.03f;
constexpr float kGiroMuerto = 0.02f;

// Nitro on a straight this long (s at the present speed), with enough charge for it.
constexpr float kRectaNitro = 5;
constexpr float kCargaNitro = 20;

// A jam: throttle held this long without reaching kLento; backing out lasts kMarchaAtras,
// and longer for each jam in a row.
constexpr float kLento = 1.5f;             // m/s
constexpr float kTiempoAtasco = 1.5f;      // s
constexpr float kMarchaAtras = 1.6f;       // s
constexpr float kMarchaAtrasMaxima = 4;    // s
constexpr float kTiempoLibre = 3;          // s moving freely that ends a run of jams
constexpr int kAtascosAntesDeVoltear = 2;
// Lying on the side or the roof: the car's up leans more than this from the sky's.
constexpr float kArribaMinimo = 0.4f;
constexpr float kTiempoVolcado = 0.8f;     // s
constexpr float kVolcadoRapido = 10;       // m/s: sliding on the roof faster than this, wait

// A way is planned again when the car strays this far from it.
constexpr float kDesvioMaximo = 12;
// Off the road (this far past its edge) the car creeps back at walking pace, so that a bend
// run wide ends in a kerb rather than in a building.
constexpr float kFueraDeCarretera = 1;
constexpr float kVelocidadFueraDeCarretera = 8;  // m/s

// Ramps stand on one half of the road: the way jumps them in their lane or passes them in the other.
constexpr float kCarril = 4;               // m from the centre line to a lane's centre
constexpr float kApartarRampa = 4.5f;      // m to the side of the centre line
constexpr float kPasoSondeo = 2;           // m between soundings along a stretch
constexpr float kAlturaRampa = 0.3f;       // m over the road: a ramp
constexpr float kAntesRampa = 30;          // m before the ramp the move aside starts
constexpr float kApartadoAntes = 12;       // m before the ramp the car is fully aside
constexpr float kDespuesRampa = 12;        // m past it the way is back on the centre line
// A ramp this far into its stretch is jumped: the car lines up in its lane from kCarrerilla
// before it, runs straight from kAlineado before it, and takes it at kVelocidadSalto.
constexpr float kCarrerilla = 45;
constexpr float kAlineado = 18;
constexpr float kVelocidadSalto = 30;      // m/s
constexpr float kAterrizaje = 70;          // m of straight road past the ramp

// Free driving heads for a point this far ahead, and picks the next one on reaching it.
constexpr float kDistanciaCrucero = 250;
constexpr float kLlegadaCrucero = 40;
constexpr float kVelocidadSinCarreteras = 20;  // m/s

float Signo(float v) { return v < 0 ? -1.0f : 1.0f; }

Vector3 Plano(Vector3 v) { return {v.x, 0, v.z}; }

// The right of a direction on the ground (x right, z forward).
Vector3 Derecha(Vector3 d) { return platform::math::Normalized(Vector3(d.z, 0, -d.x)); }

float Distancia(Vector3 a, Vector3 b) { return platform::math::Magnitude(b - a); }

// The highest static surface under a point of the road, relative to the road.
float AlturaSobreCarretera(Vector3 punto) {
  constexpr float kDesde = 6;
  float altura = 0;
  for (const platform::RaycastHit& hit :
       platform::Physics::RaycastAll(punto + Vector3(0, kDesde, 0), Vector3(0, -1, 0), kDesde + 1)) {
    if (hit.rigidbody) continue;  // cars and loose objects are not the road
    altura = std::max(altura, hit.point.y - punto.y);
  }
  return altura;
}

// Where a ramp stands on a stretch: the lane it fills (its centre, from the centre line) and
// from how far along the stretch to how far.
struct Rampa {
  bool hay = false;
  Vector3 carril{0};
  float inicio = 0, fin = 0;
};

// Soundings down both lanes of the stretch from `desde` along `d`.
Rampa BuscarRampa(Vector3 desde, Vector3 d, float largo) {
  Rampa mejor;
  int mas_sondeos = 0;
  for (const float lado : {kCarril, -kCarril}) {
    Rampa r;
    r.carril = Derecha(d) * lado;
    r.inicio = largo;
    int sondeos = 0;
    for (float s = 0; s <= largo; s += kPasoSondeo) {
      if (AlturaSobreCarretera(desde + d * s + r.carril) < kAlturaRampa) continue;
      r.inicio = std::min(r.inicio, s);
      r.fin = std::max(r.fin, s);
      ++sondeos;
    }
    r.hay = sondeos > 0;
    if (sondeos > mas_sondeos) {
      mas_sondeos = sondeos;
      mejor = r;
    }
  }
  return mejor;
}

// Metres of straight road, in the direction of `rumbo`, from point i of a path going back
// along it (paso -1) or on (paso 1), as far as the first bend.
float RectaDesde(const std::vector<Vector3>& puntos, size_t i, int paso, Vector3 rumbo) {
  constexpr float kRecto = 3;  // degrees
  float recta = 0;
  for (size_t k = i; paso > 0 ? k + 1 < puntos.size() : k > 0; k = paso > 0 ? k + 1 : k - 1) {
    const Vector3 tramo = Plano(paso > 0 ? puntos[k + 1] - puntos[k] : puntos[k] - puntos[k - 1]);
    if (platform::math::Angle(tramo, rumbo) > kRecto) break;
    recta += platform::math::Magnitude(tramo);
  }
  return recta;
}

// The stretch of a network joining two nodes, or null.
const RedViaria::Tramo* TramoEntre(const RedViaria& red, int a, int b) {
  for (int t : red.Nodos()[a].tramos) {
    if (red.Otro(t, a) == b) return &red.Tramos()[t];
  }
  return nullptr;
}

}  // namespace

Autopiloto::Autopiloto() : dedos_({kControles.begin(), kControles.end()}) {}

// ---- The way --------------------------------------------------------------------------

void Autopiloto::Via::Anadir(Vector3 punto, const Firme& desde_ahi) {
  if (!puntos.empty() && Distancia(puntos.back(), punto) < 0.5f) return;
  recorrido.push_back(puntos.empty() ? 0 : recorrido.back() + Distancia(puntos.back(), punto));
  puntos.push_back(punto);
  firme.push_back(desde_ahi);
}

size_t Autopiloto::Via::TramoEn(float s) const {
  const auto it = std::upper_bound(recorrido.begin(), recorrido.end(), s);
  const size_t i = it == recorrido.begin() ? 0 : static_cast<size_t>(it - recorrido.begin()) - 1;
  return std::min(i, puntos.size() - 2);
}

// Past the end the way runs on straight, so the point ahead never stops short.
Vector3 Autopiloto::Via::PuntoEn(float s) const {
  const size_t i = TramoEn(s);
  const Vector3 d = puntos[i + 1] - puntos[i];
  const float largo = recorrido[i + 1] - recorrido[i];
  return puntos[i] + d * ((s - recorrido[i]) / std::max(largo, 1e-3f));
}

// Only a few stretches either side are searched, so a way that passes the same crossing
// twice keeps the car on the right visit.
float Autopiloto::Via::Seguir(Vector3 posicion) {
  constexpr size_t kAtras = 1, kAdelante = 6;
  const size_t desde = tramo > kAtras ? tramo - kAtras : 0;
  const size_t hasta = std::min(tramo + kAdelante, puntos.size() - 2);
  float mejor = std::numeric_limits<float>::max();
  for (size_t i = desde; i <= hasta; ++i) {
    const Vector3 a = Plano(puntos[i]), ab = Plano(puntos[i + 1]) - a;
    const float l2 = glm::dot(ab, ab);
    const float t = l2 > 0 ? std::clamp(glm::dot(Plano(posicion) - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    const float d = Distancia(a + ab * t, Plano(posicion));
    if (d < mejor) {
      mejor = d;
      tramo = i;
      s_coche = recorrido[i] + t * (recorrido[i + 1] - recorrido[i]);
    }
  }
  desvio = mejor;
  return mejor;
}

// ---- The scene ------------------------------------------------------------------------

void Autopiloto::Conducir(platform::Engine& engine) {
  engine.SetFrameStart([this] {
    Paso();
    platform::Input::BeginFrame();
  });
}

void Autopiloto::Paso() {
  if (!platform::Engine::Exists() || platform::Time::TimeScale() == 0) return;
  const float dt = platform::Time::DeltaTime();
  dt_ = dt > 0 ? dt : 1.0f / 60;
  const bool terminada = escena_.reglas && escena_.reglas->GetFinalCarrera();
  if (!BuscarEscena() || terminada) {
    SoltarTodos();
    return;
  }
  // A held finger slides along with its control if the controls are laid out again (a new
  // screen size, another scheme), and comes off one that is no longer shown.
  dedos_.Update();
  switch (maniobra_) {
    case Maniobra::conducir:
      Conducir();
      break;
    case Maniobra::marcha_atras:
      MarchaAtras();
      break;
    case Maniobra::voltear:
      Voltear();
      break;
  }
}

// A new car (a new scene) means a new race: everything is looked up and planned afresh.
bool Autopiloto::BuscarEscena() {
  if (escena_.coche && escena_.control && escena_.cuerpo) return true;
  platform::SceneObject* coche = platform::Objects::FindWithTag("Player");
  auto* control = coche ? coche->GetComponent<ControlCochePlayer>() : nullptr;
  auto* cuerpo = coche ? coche->GetComponent<platform::RigidBody>() : nullptr;
  if (!control || !cuerpo) return false;
  Escena e;
  e.coche = coche;
  e.control = control;
  e.cuerpo = cuerpo;
  e.efectos = coche->GetComponent<EfectosCoche>();
  e.parametros = coche->GetComponent<ParametrosCoche>();
  e.nitro = coche->GetComponent<Nitro>();
  if (platform::SceneObject* recorrido = platform::Objects::Find("GestionCheckPointsRecorrido")) {
    e.checkpoints = recorrido->GetComponent<GestionCheckPoints>();
  }
  if (platform::SceneObject* game_logic = platform::Objects::Find("GameLogic")) {
    e.reglas = game_logic->GetComponent<GameLogic>();
    e.salida = game_logic->GetComponent<GestionarSalida>();
  }
  escena_ = e;
  // The roads of the scenario being played: an authored world's own, or the generated map's.
  platform::SceneObject* gestionador = platform::Objects::Find("GestionadorCiudades");
  NuevaCarrera(RedMundo::DelEscenario(RedMundo::EscenarioActual(),
                                      gestionador ? gestionador->GetComponent<GestionadorCiudades>() : nullptr));
  return true;
}

void Autopiloto::NuevaCarrera(RedViaria red) {
  SoltarTodos();
  red_ = std::move(red);
  via_ = Via();
  destinos_planificados_.clear();
  hay_crucero_ = false;
  maniobra_ = Maniobra::conducir;
  error_giro_ = tiempo_lento_ = tiempo_volcado_ = tiempo_maniobra_ = tiempo_en_marcha_ = 0;
  atascos_ = 0;
  const ParametrosCoche* p = escena_.parametros.get();
  const platform::WheelCollider* delantera = p ? p->GetWheelColliderDelanteroIzquierdo() : nullptr;
  const platform::WheelCollider* trasera = p ? p->GetWheelColliderTraseroIzquierdo() : nullptr;
  if (delantera && trasera) {
    const auto& t = escena_.coche->transform();
    batalla_ = std::fabs(t.InverseTransformPoint(delantera->transform().Position()).z -
                         t.InverseTransformPoint(trasera->transform().Position()).z);
  }
}

bool Autopiloto::SalidaDada() const { return !escena_.salida || escena_.salida->GetSalidaPermitida(); }

// ---- Planning -------------------------------------------------------------------------

// The next checkpoint and the one after it (the way through the next one bends toward the
// one after, and the car must brake for that bend before it gets there); without a course,
// a point ahead on the roads.
std::vector<Vector3> Autopiloto::Destinos() {
  std::vector<Vector3> destinos;
  if (const GestionCheckPoints* g = escena_.checkpoints.get(); g && g->GetNumeroCheckPoints() > 0) {
    const auto& puntos = g->GetCheckPoints();
    const size_t k = static_cast<size_t>(std::max(g->contador, 0));
    if (k >= puntos.size() || !puntos[k] || !puntos[k]->ActiveInHierarchy()) return destinos;
    for (size_t i = k; i < std::min(k + 2, puntos.size()); ++i) destinos.push_back(puntos[i]->transform().Position());
    return destinos;
  }
  if (red_.Vacia()) return destinos;
  const platform::Transform& t = escena_.coche->transform();
  if (!hay_crucero_ || Distancia(Plano(t.Position()), Plano(crucero_)) < kLlegadaCrucero) {
    crucero_ = Crucero(t.Position(), Plano(t.Forward()));
    hay_crucero_ = true;
  }
  destinos.push_back(crucero_);
  return destinos;
}

// A checkpoint taken moves the destinations on by one: the way already runs to the new first
// one, so it is only lengthened, and the car drives on along it without a jolt.
bool Autopiloto::Alargar(const std::vector<Vector3>& destinos) {
  const auto& antes = destinos_planificados_;
  if (red_.Vacia() || antes.empty() || destinos.empty()) return false;
  const auto inicio = std::find(antes.begin(), antes.end(), destinos.front());
  if (inicio == antes.end() || inicio == antes.begin()) return false;
  const size_t comunes = static_cast<size_t>(antes.end() - inicio);
  if (comunes > destinos.size() || !std::equal(inicio, antes.end(), destinos.begin())) return false;
  for (size_t i = comunes; i < destinos.size(); ++i) AnadirEtapa(via_, destinos[i - 1], destinos[i], false);
  destinos_planificados_ = destinos;
  return true;
}

// The node most nearly straight ahead among those a fair way off (the farthest one if none is).
Vector3 Autopiloto::Crucero(Vector3 posicion, Vector3 rumbo) const {
  Vector3 mejor = posicion;
  float mejor_coseno = -2, mayor_distancia = 0;
  for (const RedViaria::Nodo& nodo : red_.Nodos()) {
    const Vector3 hacia = Plano(nodo.posicion - posicion);
    const float distancia = platform::math::Magnitude(hacia);
    if (distancia < kDistanciaCrucero / 2 || distancia > kDistanciaCrucero * 1.5f) {
      if (mejor_coseno < -1 && distancia > mayor_distancia) {
        mayor_distancia = distancia;
        mejor = nodo.posicion;
      }
      continue;
    }
    const float coseno = glm::dot(hacia, platform::math::Normalized(rumbo)) / distancia;
    if (coseno > mejor_coseno) {
      mejor_coseno = coseno;
      mejor = nodo.posicion;
    }
  }
  return mejor;
}

bool Autopiloto::HayQueReplanificar(const std::vector<Vector3>& destinos) {
  if (via_.Vacia()) return true;
  if (destinos != destinos_planificados_ && !Alargar(destinos)) return true;
  return via_.Seguir(escena_.coche->transform().Position()) > kDesvioMaximo;
}

void Autopiloto::Planificar(const std::vector<Vector3>& destinos) {
  destinos_planificados_ = destinos;
  Via via;
  const platform::Transform& t = escena_.coche->transform();
  Vector3 desde = t.Position();
  via.Anadir(desde, Firme());
  // At speed the car goes on the way it faces; slow, it may turn round.
  bool solo_adelante = escena_.control->GetVelocidadRigidbody() > 8;
  for (const Vector3& destino : destinos) {
    if (red_.Vacia()) {
      via.Anadir(destino, Firme());
    } else {
      AnadirEtapa(via, desde, destino, solo_adelante);
    }
    desde = destino;
    solo_adelante = false;
  }
  via_ = std::move(via);
  if (!via_.Vacia()) via_.Seguir(t.Position());
}

// The network with two points joined to the ends of their own stretches (and to each other
// on a shared one). The start is joined only to the end ahead when the car must keep its
// heading, unless the stretch runs across the heading with neither end ahead.
RedViaria Autopiloto::Unir(Vector3 a, int tramo_a, Vector3 b, int tramo_b, bool solo_adelante) const {
  RedViaria red = red_;
  const Vector3 rumbo = Plano(escena_.coche->transform().Forward());
  const auto unir = [&](Vector3 punto, const RedViaria::Tramo& tr, bool mirar_rumbo) {
    const auto delante = [&](int extremo) {
      return glm::dot(Plano(red_.Nodos()[extremo].posicion - punto), rumbo) >= 0;
    };
    const bool filtrar = mirar_rumbo && (delante(tr.a) || delante(tr.b));
    for (int extremo : {tr.a, tr.b}) {
      if (filtrar && !delante(extremo)) continue;
      red.AnadirTramo(punto, red_.Nodos()[extremo].posicion, tr.ancho, tr.superficie, tr.rampa);
    }
  };
  const RedViaria::Tramo& ta = red_.Tramos()[tramo_a];
  unir(a, ta, solo_adelante);
  unir(b, red_.Tramos()[tramo_b], false);
  if (tramo_a == tramo_b) red.AnadirTramo(a, b, ta.ancho, ta.superficie, ta.rampa);
  return red;
}

// From a point on or near the roads to another along the centre lines, by the shortest way.
void Autopiloto::AnadirEtapa(Via& via, Vector3 desde, Vector3 hasta, bool solo_adelante) const {
  int tramo_desde = -1, tramo_hasta = -1;
  const Vector3 a = red_.PuntoMasCercano(desde, &tramo_desde);
  const Vector3 b = red_.PuntoMasCercano(hasta, &tramo_hasta);
  RedViaria red = Unir(a, tramo_desde, b, tramo_hasta, solo_adelante);
  const std::vector<int> nodos = red.Camino(red.AnadirNodo(a), red.AnadirNodo(b));
  if (nodos.empty()) {
    via.Anadir(hasta, Firme());
    return;
  }
  // A start on the road goes straight on along it: its foot on the centre line would make
  // a sharp kink of a sideways step.
  const RedViaria::Tramo& primero = red_.Tramos()[tramo_desde];
  if (Distancia(desde, a) > primero.ancho / 2) via.Anadir(a, FirmeDe(primero));
  std::vector<Vector3> puntos;
  for (int nodo : nodos) puntos.push_back(red.Nodos()[nodo].posicion);
  for (size_t i = 1; i < nodos.size(); ++i) {
    const RedViaria::Tramo* tramo = TramoEntre(red, nodos[i - 1], nodos[i]);
    if (!tramo) continue;
    const Vector3 sentido = Plano(puntos[i] - puntos[i - 1]);
    const Rectas rectas{RectaDesde(puntos, i - 1, -1, sentido), RectaDesde(puntos, i, 1, sentido)};
    AnadirTramo(via, puntos[i], *tramo, rectas);
  }
  via.Anadir(hasta, FirmeDe(red_.Tramos()[tramo_hasta]));
}

Autopiloto::Firme Autopiloto::FirmeDe(const RedViaria::Tramo& tramo) {
  Firme firme;
  firme.ancho = tramo.ancho;
  firme.tierra = tramo.superficie == TipoSuperficie::tierra;
  return firme;
}

// One stretch of road to `hasta`; past a ramp standing on it, a detour (PasarRampa).
void Autopiloto::AnadirTramo(Via& via, Vector3 hasta, const RedViaria::Tramo& tramo, const Rectas& rectas) const {
  const Firme firme = FirmeDe(tramo);
  via.firme.back() = firme;
  if (tramo.rampa && Distancia(Plano(via.puntos.back()), Plano(hasta)) > 1) {
    PasarRampa(via, hasta, firme, rectas);
  } else {
    via.Anadir(hasta, firme);
  }
}

// A ramp stands on one half of its road. With a straight run-up long enough to line up and
// straight road to land on, the way takes the ramp's lane straight over it, at a speed that
// makes a clean jump (and charges the nitro); otherwise it moves over to the other half. Only
// half the road is left either way, which is how the driver sees it: shorter looks, slower bends.
void Autopiloto::PasarRampa(Via& via, Vector3 hasta, const Firme& firme, const Rectas& rectas) const {
  const Vector3 desde = via.puntos.back();
  const float largo = Distancia(Plano(desde), Plano(hasta));
  const Vector3 d = Plano(hasta - desde) / largo;
  const Rampa rampa = BuscarRampa(desde, d, largo);
  if (!rampa.hay) {
    via.Anadir(hasta, firme);
    return;
  }
  const bool saltar = rampa.inicio + rectas.antes >= kCarrerilla && largo - rampa.fin + rectas.despues >= kAterrizaje;
  const Vector3 carril = rampa.carril * (saltar ? 1.0f : -kApartarRampa / kCarril);
  Firme media = firme;
  media.ancho = firme.ancho / 2;
  Firme salto = media;
  salto.limite = saltar ? kVelocidadSalto : 0;
  const float entrada = rampa.inicio - (saltar ? kCarrerilla : kAntesRampa);
  const float alineado = std::max(rampa.inicio - (saltar ? kAlineado : kApartadoAntes), 0.0f);
  const float salida = rampa.fin + kDespuesRampa;
  via.firme.back() = media;
  if (entrada > 0) via.Anadir(desde + d * entrada, media);
  via.Anadir(desde + d * alineado + carril, salto);
  via.Anadir(desde + d * std::min(rampa.fin + kDespuesRampa / 2, largo) + carril, media);
  if (salida < largo) via.Anadir(desde + d * salida, firme);
  via.Anadir(hasta, firme);
}

// ---- Driving --------------------------------------------------------------------------

void Autopiloto::Conducir() {
  const float velocidad = escena_.control->GetVelocidadRigidbody();
  const std::vector<Vector3> destinos = Destinos();
  if (HayQueReplanificar(destinos)) Planificar(destinos);
  if (!via_.Vacia()) via_.Seguir(escena_.coche->transform().Position());
  // Steering in a high jump spins the car: hands off the wheel until it lands.
  const bool en_el_aire = escena_.efectos && escena_.efectos->GetSaltando();
  const float giro = en_el_aire ? 0.0f : GiroDeseado(velocidad);
  Direccion(giro);
  Pedales(velocidad, VelocidadObjetivo(velocidad));
  UsarNitro(velocidad);
  VigilarAtasco(velocidad, giro);
}

// How far ahead along the way the point steered for lies.
float Autopiloto::Mirada(float velocidad) const {
  float ancho = via_.firme[via_.tramo].ancho;
  for (size_t i = via_.tramo; i + 1 < via_.puntos.size() && via_.recorrido[i] < via_.s_coche + kMiradaMinima * 2; ++i) {
    ancho = std::min(ancho, via_.firme[i].ancho);
  }
  return std::clamp(kMiradaPorAncho * ancho + kMiradaPorVelocidad * velocidad, kMiradaMinima, kMiradaMaxima);
}

// Pure pursuit: the arc through the car's rear axle and the point ahead gives the steer
// angle, as a share of the car's full lock. With no way to follow, straight on.
float Autopiloto::GiroDeseado(float velocidad) const {
  if (via_.Vacia()) return 0;
  const platform::Transform& t = escena_.coche->transform();
  const Vector3 objetivo = t.InverseTransformPoint(via_.PuntoEn(via_.s_coche + Mirada(velocidad)));
  const Vector3 v = Plano(objetivo - Vector3(0, 0, -batalla_ / 2));
  const float distancia = std::max(platform::math::Magnitude(v), 1.0f);
  const float alfa = std::atan2(v.x, v.z);
  // Behind the car the arc is meaningless: full lock toward the point.
  if (std::fabs(alfa) > platform::math::kPi / 2) return Signo(alfa);
  const float angulo = std::atan(2 * batalla_ * std::sin(alfa) / distancia) * platform::math::kRadToDeg;
  const float tope = escena_.parametros ? static_cast<float>(escena_.parametros->GetAnguloGiro()) : 30.0f;
  return std::clamp(angulo / std::max(tope, 1.0f), -1.0f, 1.0f);
}

// How much the way turns at a point, measured over a short window so that a bend split over
// several points counts once, in degrees.
float Autopiloto::GiroEn(size_t punto) const {
  const float s = via_.recorrido[punto];
  const Vector3 antes = Plano(via_.puntos[punto] - via_.PuntoEn(std::max(s - kVentanaGiro, 0.0f)));
  const Vector3 despues = Plano(via_.PuntoEn(s + kVentanaGiro) - via_.puntos[punto]);
  if (platform::math::Magnitude(antes) < 0.5f || platform::math::Magnitude(despues) < 0.5f) return 0;
  return platform::math::Angle(antes, despues);
}

// The speed to be down to at point i of the way: the bend there, and the limit of the
// stretch that starts there.
float Autopiloto::VelocidadEn(size_t i, bool contar_curva) const {
  float velocidad = via_.firme[i].limite > 0 ? via_.firme[i].limite : std::numeric_limits<float>::max();
  if (!contar_curva || i == 0 || i + 1 >= via_.puntos.size()) return velocidad;
  const float giro = GiroEn(i);
  if (giro < kGiroRecto) return velocidad;
  const float corte = kCorte * via_.firme[i].ancho / 2;
  const float radio = corte / (1 / std::cos(giro * platform::math::kDegToRad / 2) - 1);
  const bool tierra = via_.firme[i].tierra || via_.firme[i - 1].tierra;
  const float agarre = kAceleracionLateral * (tierra ? kFactorTierra : 1.0f);
  return std::min(velocidad, std::sqrt(agarre * radio));
}

// The fastest speed from which everything ahead can still be braked for, from the bend the
// car may be in the middle of; off the road, a crawl.
float Autopiloto::VelocidadObjetivo(float velocidad) const {
  if (via_.Vacia()) return kVelocidadSinCarreteras;
  float objetivo = std::numeric_limits<float>::max();
  if (via_.desvio > via_.firme[via_.tramo].ancho / 2 + kFueraDeCarretera) objetivo = kVelocidadFueraDeCarretera;
  const float reaccion = velocidad * kReaccion;
  for (size_t i = via_.tramo; i + 1 < via_.puntos.size(); ++i) {
    const float distancia = via_.recorrido[i] - via_.s_coche;
    if (distancia > kHorizonte) break;
    const float v = VelocidadEn(i, distancia >= -kVentanaGiro);
    objetivo = std::min(objetivo, std::sqrt(v * v + 2 * kFrenada * std::max(distancia - reaccion, 0.0f)));
  }
  return objetivo;
}

// Nothing to brake for within a few seconds at this speed.
bool Autopiloto::RectaLarga(float velocidad) const {
  if (via_.Vacia()) return false;
  const float hasta = via_.s_coche + std::max(velocidad, 10.0f) * kRectaNitro;
  if (hasta > via_.Longitud()) return false;
  for (size_t i = via_.tramo + 1; i + 1 < via_.puntos.size() && via_.recorrido[i] < hasta; ++i) {
    if (GiroEn(i) >= kGiroRecto || via_.firme[i].tierra || via_.firme[i].limite > 0) return false;
  }
  return true;
}

// Holds a steering button while the steering had lags the steering wanted, lifts it while
// it runs ahead; the car's own slowness smooths the rhythm into the turn wanted.
void Autopiloto::Direccion(float giro_deseado) {
  const ControlCochePlayer& control = *escena_.control.get();
  const float limite = control.giro_maximo > 0 ? control.giro_maximo : 1.0f;
  const float deseado = std::clamp(giro_deseado, -limite, limite);
  if (std::fabs(deseado) < kGiroMuerto) {
    error_giro_ = 0;
    Soltar(Boton::izquierda);
    Soltar(Boton::derecha);
    return;
  }
  if (Signo(deseado) != lado_giro_) error_giro_ = 0;
  lado_giro_ = Signo(deseado);
  error_giro_ = std::clamp(error_giro_ + (deseado - control.input_giro) * dt_, -kErrorGiroMaximo, kErrorGiroMaximo);
  const bool a_fondo = std::fabs(deseado) >= limite * 0.98f;
  const bool sostener = a_fondo || error_giro_ * Signo(deseado) > 0;
  Sostener(Boton::derecha, sostener && deseado > 0);
  Sostener(Boton::izquierda, sostener && deseado < 0);
}

// Throttle below the target, brake well above it, coast in between. The brake only while
// rolling forward: held at a standstill it would reverse.
void Autopiloto::Pedales(float velocidad, float objetivo) {
  const platform::Transform& t = escena_.coche->transform();
  const float avance = glm::dot(escena_.cuerpo->Velocity(), t.Forward());
  const bool frenar = velocidad > objetivo + kMargenFreno && avance > 1;
  Sostener(Boton::freno, frenar);
  Sostener(Boton::acelerador, !frenar && velocidad < objetivo);
}

// A tap on the nitro control fires a whole boost; it is tapped again only once that boost is over.
void Autopiloto::UsarNitro(float velocidad) {
  const Nitro* nitro = escena_.nitro.get();
  const bool en_suelo = !escena_.efectos || escena_.efectos->GetSobreSuelo();
  const bool quiere = nitro && !nitro->GetNitroActivada() && nitro->GetNivelNitro() >= kCargaNitro && en_suelo &&
                      SalidaDada() && Abajo(Boton::acelerador) && RectaLarga(velocidad);
  Sostener(Boton::nitro, quiere && !Abajo(Boton::nitro));
}

void Autopiloto::VigilarAtasco(float velocidad, float giro_deseado) {
  const platform::Transform& t = escena_.coche->transform();
  tiempo_volcado_ = t.Up().y < kArribaMinimo && velocidad < kVolcadoRapido ? tiempo_volcado_ + dt_ : 0;
  if (tiempo_volcado_ > kTiempoVolcado) {
    Empezar(Maniobra::voltear);
    return;
  }
  const bool empujando = SalidaDada() && Abajo(Boton::acelerador);
  tiempo_lento_ = empujando && velocidad < kLento ? tiempo_lento_ + dt_ : 0;
  tiempo_en_marcha_ = velocidad > kLento * 4 ? tiempo_en_marcha_ + dt_ : 0;
  if (tiempo_en_marcha_ > kTiempoLibre) atascos_ = 0;
  if (tiempo_lento_ < kTiempoAtasco) return;
  ++atascos_;
  const bool en_suelo = !escena_.efectos || escena_.efectos->GetSobreSuelo();
  if (atascos_ > kAtascosAntesDeVoltear && !en_suelo) {
    Empezar(Maniobra::voltear);
    return;
  }
  // Backing out with the wheels turned away from the way swings the nose toward it; each
  // jam in a row tries the other side as well.
  const float lado = std::fabs(giro_deseado) > 0.1f ? -Signo(giro_deseado) : 1.0f;
  giro_marcha_atras_ = atascos_ % 2 == 0 ? -lado : lado;
  Empezar(Maniobra::marcha_atras);
}

void Autopiloto::Empezar(Maniobra maniobra) {
  maniobra_ = maniobra;
  tiempo_maniobra_ = 0;
  tiempo_lento_ = tiempo_volcado_ = 0;
  paso_volteo_ = 0;
  error_giro_ = 0;
  if (maniobra == Maniobra::conducir) via_ = Via();
}

void Autopiloto::MarchaAtras() {
  tiempo_maniobra_ += dt_;
  Soltar(Boton::acelerador);
  Soltar(Boton::nitro);
  Pulsar(Boton::freno);
  Sostener(Boton::derecha, giro_marcha_atras_ > 0);
  Sostener(Boton::izquierda, giro_marcha_atras_ < 0);
  if (tiempo_maniobra_ < std::min(kMarchaAtras * static_cast<float>(atascos_), kMarchaAtrasMaxima)) return;
  SoltarTodos();
  Empezar(Maniobra::conducir);
}

// The flip acts when the button is let go and no finger is left on the screen: every finger
// up, a tap on the button, then hands off until the car is back.
void Autopiloto::Voltear() {
  switch (paso_volteo_++) {
    case 0:
      SoltarTodos();
      Pulsar(Boton::voltear);
      break;
    case 1:
      Soltar(Boton::voltear);
      break;
    case 2:
    case 3:
      break;
    default:
      Empezar(Maniobra::conducir);
      break;
  }
}

// ---- Fingers --------------------------------------------------------------------------

const char* Autopiloto::Control(Boton boton) {
  static_assert(kControles.size() == kBotones);
  return kControles[static_cast<size_t>(boton)];
}

void Autopiloto::Pulsar(Boton boton) { dedos_.Hold(Control(boton)); }

void Autopiloto::Soltar(Boton boton) { dedos_.Release(Control(boton)); }

void Autopiloto::SoltarTodos() { dedos_.ReleaseAll(); }

bool Autopiloto::Abajo(Boton boton) const { return dedos_.FingerOn(Control(boton)).has_value(); }
