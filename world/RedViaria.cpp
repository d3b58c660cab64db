/*
 * Joins separate road lines into a graph and answers distance and route questions on it. Desde
 * feeds each module's stretches to AnadirTramo, which merges their ends through AnadirNodo and
 * links nodes and stretches by index. Those indices stay valid because nodes and stretches are
 * only ever appended. The queries change nothing, so they can run in any order once the network is
 * built.
 */
#include "world/RedViaria.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "world/RedViariaModulo.h"

using platform::Vector3;

namespace {

float Distancia(Vector3 a, Vector3 b) { return glm::length(a - b); }

Vector3 PuntoEnSegmento(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float l2 = glm::dot(ab, ab);
  // The clamp keeps the point on the segment: with a at 0, b at 10 and p at 14 along it, 140 / 100
  // gives 1.4, cut to 1, which is b. A zero-length segment gives a instead of dividing by zero.
  const float t = l2 > 0 ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

}  // namespace

RedViaria RedViaria::Desde(const platform::Transform& raiz) {
  RedViaria red;
  for (const RedViariaModulo* modulo : raiz.object().GetComponentsInChildren<RedViariaModulo>(true)) {
    const platform::Transform& t = modulo->transform();
    for (const RedViariaModulo::Tramo& tramo : modulo->tramos) {
      red.AnadirTramo(t.TransformPoint(tramo.desde), t.TransformPoint(tramo.hasta), tramo.ancho, tramo.superficie,
                      tramo.rampa);
    }
  }
  return red;
}

// A linear search: a whole map has about two thousand nodes and is joined once per scene.
int RedViaria::AnadirNodo(Vector3 posicion) {
  for (size_t i = 0; i < nodos_.size(); ++i) {
    // Takes the first node in range, not the nearest, and leaves its position as it was, so the
    // order of insertion decides where a joint sits.
    if (Distancia(nodos_[i].posicion, posicion) <= kTolerancia) return static_cast<int>(i);
  }
  nodos_.push_back({posicion, {}});
  return static_cast<int>(nodos_.size() - 1);
}

void RedViaria::AnadirTramo(Vector3 desde, Vector3 hasta, float ancho, TipoSuperficie superficie, bool rampa) {
  const int a = AnadirNodo(desde);
  const int b = AnadirNodo(hasta);
  // Both ends can merge into one node, as with a stretch 0.2 m long; the node stays but gets no
  // stretch to itself.
  if (a == b) return;
  // Direction doesn't matter here: b to a repeats a to b, and the first one added keeps its width,
  // surface and ramp.
  for (int t : nodos_[a].tramos) {
    if (Otro(t, a) == b) return;
  }
  const int indice = static_cast<int>(tramos_.size());
  // Measured between the merged nodes, not the ends passed in, so it agrees with LongitudCamino.
  tramos_.push_back({a, b, ancho, Distancia(nodos_[a].posicion, nodos_[b].posicion), superficie, rampa});
  nodos_[a].tramos.push_back(indice);
  nodos_[b].tramos.push_back(indice);
}

int RedViaria::Otro(int tramo, int nodo) const {
  const Tramo& t = tramos_[tramo];
  return t.a == nodo ? t.b : t.a;
}

std::vector<int> RedViaria::Vecinos(int nodo) const {
  std::vector<int> vecinos;
  if (nodo < 0 || nodo >= static_cast<int>(nodos_.size())) return vecinos;
  for (int t : nodos_[nodo].tramos) vecinos.push_back(Otro(t, nodo));
  return vecinos;
}

int RedViaria::NodoMasCercano(Vector3 p) const {
  int mejor = -1;
  float mejor_distancia = std::numeric_limits<float>::max();
  for (size_t i = 0; i < nodos_.size(); ++i) {
    const float d = Distancia(nodos_[i].posicion, p);
    if (d < mejor_distancia) {
      mejor_distancia = d;
      mejor = static_cast<int>(i);
    }
  }
  return mejor;
}

Vector3 RedViaria::PuntoMasCercano(Vector3 p, int* tramo) const {
  // With no stretches, p itself comes back and the stretch index is -1.
  Vector3 mejor = p;
  float mejor_distancia = std::numeric_limits<float>::max();
  int mejor_tramo = -1;
  for (size_t i = 0; i < tramos_.size(); ++i) {
    const Vector3 q = PuntoEnSegmento(p, nodos_[tramos_[i].a].posicion, nodos_[tramos_[i].b].posicion);
    const float d = Distancia(p, q);
    if (d < mejor_distancia) {
      mejor_distancia = d;
      mejor = q;
      mejor_tramo = static_cast<int>(i);
    }
  }
  if (tramo) *tramo = mejor_tramo;
  return mejor;
}

// Dijkstra over stretch lengths; ties go to the lower node number, so paths are repeatable.
std::vector<int> RedViaria::Camino(int desde, int hasta) const {
  const int n = static_cast<int>(nodos_.size());
  if (desde < 0 || hasta < 0 || desde >= n || hasta >= n) return {};
  std::vector<float> distancia(n, std::numeric_limits<float>::infinity());
  std::vector<int> previo(n, -1);
  using Entrada = std::pair<float, int>;
  // Ordered by distance, then node number, smallest on top.
  std::priority_queue<Entrada, std::vector<Entrada>, std::greater<>> abiertos;
  distancia[desde] = 0;
  abiertos.push({0.0f, desde});
  while (!abiertos.empty()) {
    const auto [d, nodo] = abiertos.top();
    abiertos.pop();
    // Improved nodes are pushed again, not updated in place: one queued at 50 and then at 30 is
    // handled at 30, and the entry at 50 is dropped here.
    if (d > distancia[nodo]) continue;
    // Lengths are never negative, so the first time hasta is taken out its distance is final.
    if (nodo == hasta) break;
    for (int t : nodos_[nodo].tramos) {
      const int otro = Otro(t, nodo);
      const float nueva = d + tramos_[t].longitud;
      if (nueva < distancia[otro]) {
        distancia[otro] = nueva;
        previo[otro] = nodo;
        abiertos.push({nueva, otro});
      }
    }
  }
  // The start has no predecessor either, so desde equal to hasta is let through and gives a path
  // of one node.
  if (desde != hasta && previo[hasta] < 0) return {};
  std::vector<int> camino;
  for (int nodo = hasta; nodo >= 0; nodo = previo[nodo]) camino.push_back(nodo);
  std::reverse(camino.begin(), camino.end());
  return camino;
}

// Indices are not checked, so they must belong to this network; paths of fewer than two nodes
// measure 0.
float RedViaria::LongitudCamino(const std::vector<int>& nodos) const {
  float longitud = 0;
  for (size_t i = 1; i < nodos.size(); ++i) {
    longitud += Distancia(nodos_[nodos[i - 1]].posicion, nodos_[nodos[i]].posicion);
  }
  return longitud;
}

float RedViaria::Longitud() const {
  float longitud = 0;
  for (const Tramo& t : tramos_) longitud += t.longitud;
  return longitud;
}

bool RedViaria::Conexa() const {
  if (nodos_.empty()) return true;
  std::vector<bool> visto(nodos_.size(), false);
  // Stretches run both ways, so reaching every node from node 0 is enough.
  std::vector<int> pendientes{0};
  visto[0] = true;
  size_t vistos = 1;
  while (!pendientes.empty()) {
    const int nodo = pendientes.back();
    pendientes.pop_back();
    for (int vecino : Vecinos(nodo)) {
      if (visto[vecino]) continue;
      visto[vecino] = true;
      ++vistos;
      pendientes.push_back(vecino);
    }
  }
  return vistos == nodos_.size();
}
