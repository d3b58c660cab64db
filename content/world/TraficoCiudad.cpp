#include "content/world/TraficoCiudad.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ai/BloqueIA.h"
#include "ai/GestionIA.h"
#include "ai/Waypoint.h"
#include "content/CochesTrafico.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "state/Tipos.h"
#include "world/GestionadorCiudades.h"
#include "world/RedMundo.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kRecto = 1;           // degrees: a node where the road runs on straight is no corner
constexpr float kLadoIntermedio = 20;  // metres: a side this long gets a middle waypoint
constexpr int kPasosMaximos = 64;

Vector2 Plano(Vector3 p) { return {p.x, p.z}; }
float Rumbo(Vector2 d) { return std::atan2(d.x, d.y) * platform::math::kRadToDeg; }
float Cruz(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Derecha(Vector2 d) { return {d.y, -d.x}; }

// A half-stretch: stretch `tramo` driven away from node `desde`.
struct Sentido {
  int tramo, desde;
  int Indice(const RedViaria& red) const { return 2 * tramo + (red.Tramos()[tramo].a == desde ? 0 : 1); }
};

// Positive to the right.
float Giro(const RedViaria& red, int de, int por, int a) {
  const auto& n = red.Nodos();
  const Vector2 entra = Plano(n[por].posicion) - Plano(n[de].posicion), sale = Plano(n[a].posicion) - Plano(n[por].posicion);
  return platform::math::DeltaAngle(Rumbo(entra), Rumbo(sale));
}

// At the end of `s`, the way on that turns furthest right; back the same way only at a dead end.
Sentido Siguiente(const RedViaria& red, Sentido s) {
  const int llega = red.Otro(s.tramo, s.desde);
  std::optional<Sentido> mejor;
  float mejor_giro = -1000;
  for (int t : red.Nodos()[llega].tramos) {
    if (t == s.tramo) continue;
    const float giro = Giro(red, s.desde, llega, red.Otro(t, llega));
    if (giro > mejor_giro) {
      mejor_giro = giro;
      mejor = Sentido{t, llega};
    }
  }
  return mejor.value_or(Sentido{s.tramo, llega});
}

// A face of the street plan: the ring of half-stretches that keeps it on its right.
struct Cara {
  std::vector<Sentido> lados;
  bool cerrada = false;
};

Cara RecorrerCara(const RedViaria& red, Sentido inicio, std::vector<bool>& visto) {
  Cara cara;
  Sentido s = inicio;
  for (int paso = 0; paso < kPasosMaximos; ++paso) {
    visto[s.Indice(red)] = true;
    cara.lados.push_back(s);
    s = Siguiente(red, s);
    if (s.tramo == inicio.tramo && s.desde == inicio.desde) {
      cara.cerrada = true;
      return cara;
    }
  }
  return cara;
}

// The corners of a face as (node, narrowest width of the side that leaves it), with the
// nodes where the road runs straight on folded into their side. Empty if traffic should
// not circle it.
struct Esquina {
  Vector3 nodo;
  float ancho;
};

std::vector<Esquina> Esquinas(const RedViaria& red, const Cara& cara) {
  const size_t n = cara.lados.size();
  std::vector<Esquina> esquinas;
  float perimetro = 0, area = 0;
  for (size_t i = 0; i < n; ++i) {
    const Sentido& s = cara.lados[i];
    const RedViaria::Tramo& t = red.Tramos()[s.tramo];
    if (t.superficie != TipoSuperficie::asfalto || t.rampa) return {};
    perimetro += t.longitud;
    const Vector2 a = Plano(red.Nodos()[s.desde].posicion), b = Plano(red.Nodos()[red.Otro(s.tramo, s.desde)].posicion);
    area += Cruz(a, b);
    const Sentido& previo = cara.lados[(i + n - 1) % n];
    const float giro = Giro(red, previo.desde, s.desde, red.Otro(s.tramo, s.desde));
    if (giro < -kRecto || giro > TraficoCiudad::kGiroMaximo) return {};
    if (giro > kRecto || esquinas.empty()) {
      esquinas.push_back({red.Nodos()[s.desde].posicion, t.ancho});
    } else {
      esquinas.back().ancho = std::min(esquinas.back().ancho, t.ancho);
    }
  }
  // Clockwise (negative area) faces are street blocks; the one round the whole map is not.
  if (area >= 0 || perimetro < TraficoCiudad::kVueltaMinima || perimetro > TraficoCiudad::kVueltaMaxima) return {};
  if (esquinas.size() < 3 || esquinas.size() > static_cast<size_t>(TraficoCiudad::kEsquinasMaximas)) return {};
  return esquinas;
}

// The lane runs a quarter of the road's width right of its centre line: the middle of the
// right-hand half. Each corner of the loop is where the lanes of its two sides meet.
TraficoCiudad::Vuelta Carril(const std::vector<Esquina>& esquinas) {
  const size_t n = esquinas.size();
  std::vector<Vector3> carril(n);
  for (size_t i = 0; i < n; ++i) {
    const Esquina& antes = esquinas[(i + n - 1) % n];
    const Esquina& aqui = esquinas[i];
    const Esquina& despues = esquinas[(i + 1) % n];
    const Vector2 d0 = glm::normalize(Plano(aqui.nodo) - Plano(antes.nodo));
    const Vector2 d1 = glm::normalize(Plano(despues.nodo) - Plano(aqui.nodo));
    const Vector2 a = Plano(aqui.nodo) + Derecha(d0) * (antes.ancho / 4);
    const Vector2 b = Plano(aqui.nodo) + Derecha(d1) * (aqui.ancho / 4);
    const float cruce = Cruz(d0, d1);
    const Vector2 p = std::fabs(cruce) < 1e-4f ? b : a + d0 * (Cruz(b - a, d1) / cruce);
    carril[i] = Vector3(p.x, aqui.nodo.y, p.y);
  }
  TraficoCiudad::Vuelta vuelta;
  for (size_t i = 0; i < n; ++i) {
    const Vector3 desde = carril[i], hasta = carril[(i + 1) % n];
    vuelta.puntos.push_back(desde);
    vuelta.salida.push_back(false);
    if (glm::length(hasta - desde) < kLadoIntermedio) continue;
    vuelta.puntos.push_back((desde + hasta) * 0.5f);
    vuelta.salida.push_back(true);
  }
  return vuelta;
}

Vector3 Centro(const TraficoCiudad::Vuelta& v) {
  Vector3 suma(0);
  for (const Vector3& p : v.puntos) suma += p;
  return suma / static_cast<float>(v.puntos.size());
}

// The route's waypoints, each pointing at the next and the last back at the first.
std::vector<Waypoint*> Ruta(Scene& scene, SceneObject* bloque, const TraficoCiudad::Vuelta& v, int numero) {
  SceneObject* ruta = scene.CreateObject("Ruta_" + std::to_string(numero), bloque);
  std::vector<Waypoint*> puntos;
  for (size_t i = 0; i < v.puntos.size(); ++i) {
    SceneObject* o = scene.CreateObject("Waypoint_" + std::to_string(i), ruta);
    o->transform().SetPosition(v.puntos[i]);
    puntos.push_back(o->AddComponent<Waypoint>());
  }
  for (size_t i = 0; i < puntos.size(); ++i) puntos[i]->next = puntos[(i + 1) % puntos.size()];
  return puntos;
}

// The first route gets two cars half a lap apart, the second one.
void Salidas(BloqueIA& bloque, const TraficoCiudad::Vuelta& v, const std::vector<Waypoint*>& puntos, int coches) {
  std::vector<size_t> sitios;
  for (size_t i = 0; i < v.salida.size(); ++i) {
    if (v.salida[i]) sitios.push_back(i);
  }
  for (int c = 0; c < coches && c < static_cast<int>(sitios.size()); ++c) {
    const size_t sitio = sitios[c * sitios.size() / static_cast<size_t>(coches)];
    bloque.array_puntos_instanciar_coches_ia.push_back(&puntos[sitio]->transform());
  }
}

void Bloque(Scene& scene, SceneObject* trafico, const std::string& nombre, Vector3 centro,
            const std::vector<const TraficoCiudad::Vuelta*>& vueltas) {
  SceneObject* interruptor = scene.CreateObject("Trafico_" + nombre, trafico);
  interruptor->transform().SetPosition(centro);
  SceneObject* bloque = scene.CreateObject("BloqueIA_" + nombre, interruptor);
  auto* script = bloque->AddComponent<BloqueIA>();
  script->array_prefab_coches_ia.assign(CochesTrafico::kPlantillas.begin(), CochesTrafico::kPlantillas.end());
  script->contenedor_coches_ia = &scene.CreateObject("CochesIA", bloque)->transform();
  for (size_t r = 0; r < vueltas.size(); ++r) {
    Salidas(*script, *vueltas[r], Ruta(scene, bloque, *vueltas[r], static_cast<int>(r)), r == 0 ? 2 : 1);
  }
  // After the block, so the block has filled its spawn points before its first check.
  auto* gestion = interruptor->AddComponent<GestionIA>();
  gestion->bloque_ia_ciudad = bloque;
  gestion->script_bloque_ia_ciudad = script;
}

// Lays the traffic out when the group first wakes, on the generated map being played.
class DisposicionTrafico : public platform::Component {
 public:
  void OnCreate() override {
    const TipoEscenarioDesafio escenario = RedMundo::EscenarioActual();
    if (escenario != TipoEscenarioDesafio::ciudad && escenario != TipoEscenarioDesafio::ciudad_esqueleto) return;
    if (RedMundo::Buscar(escenario)) return;
    const auto* ciudades = object().scene().FindComponent<GestionadorCiudades>();
    if (!ciudades || !ciudades->RaizEscenario()) return;
    TraficoCiudad::Construir(object(), ciudades->GetRedViaria(), ciudades->ciudad->Position());
  }
};

}  // namespace

std::vector<TraficoCiudad::Vuelta> TraficoCiudad::Vueltas(const RedViaria& red) {
  std::vector<Vuelta> vueltas;
  std::vector<bool> visto(2 * red.Tramos().size(), false);
  for (size_t t = 0; t < red.Tramos().size(); ++t) {
    for (int extremo : {red.Tramos()[t].a, red.Tramos()[t].b}) {
      const Sentido s{static_cast<int>(t), extremo};
      if (visto[s.Indice(red)]) continue;
      const Cara cara = RecorrerCara(red, s, visto);
      if (!cara.cerrada) continue;
      const std::vector<Esquina> esquinas = Esquinas(red, cara);
      if (!esquinas.empty()) vueltas.push_back(Carril(esquinas));
    }
  }
  return vueltas;
}

void TraficoCiudad::Poner(SceneObject& grupo) { grupo.AddComponent<DisposicionTrafico>(); }

// Built under a switched-off holder and switched on at the end: every waypoint knows its
// successor before it wakes and turns to face it.
void TraficoCiudad::Construir(SceneObject& grupo, const RedViaria& red, Vector3 centro) {
  constexpr float kLado = kModulosPorBloque * GestionadorCiudades::kTamanoModulo;
  constexpr int kBloques = GestionadorCiudades::kLadoMapa / kModulosPorBloque;
  const Vector2 esquina = Plano(centro) - Vector2(kLado * kBloques / 2);
  const std::vector<Vuelta> vueltas = Vueltas(red);
  std::vector<std::vector<const Vuelta*>> regiones(kBloques * kBloques);
  for (const Vuelta& v : vueltas) {
    const Vector2 en = (Plano(Centro(v)) - esquina) / kLado;
    const int i = std::clamp(static_cast<int>(std::floor(en.x)), 0, kBloques - 1);
    const int j = std::clamp(static_cast<int>(std::floor(en.y)), 0, kBloques - 1);
    regiones[j * kBloques + i].push_back(&v);
  }
  Scene& scene = grupo.scene();
  SceneObject* trafico = scene.CreateObject("Trafico", &grupo);
  trafico->SetActive(false);
  for (int j = 0; j < kBloques; ++j) {
    for (int i = 0; i < kBloques; ++i) {
      std::vector<const Vuelta*>& region = regiones[j * kBloques + i];
      if (region.empty()) continue;
      const Vector2 medio2 = esquina + (Vector2(i, j) + 0.5f) * kLado;
      const Vector3 medio(medio2.x, Centro(*region.front()).y, medio2.y);
      // The street blocks nearest the middle of the region.
      std::stable_sort(region.begin(), region.end(), [&](const Vuelta* a, const Vuelta* b) {
        return glm::length(Centro(*a) - medio) < glm::length(Centro(*b) - medio);
      });
      region.resize(std::min<size_t>(region.size(), kRutasPorBloque));
      Bloque(scene, trafico, std::to_string(i) + "_" + std::to_string(j), medio, region);
    }
  }
  trafico->SetActive(true);
}
