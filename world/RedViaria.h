// The road network of a built map: the road centre lines in world coordinates as a graph,
// for the autopilot and for laying out checkpoint courses. Nodes sit at junctions, at the
// points where a road crosses a module edge and at the ends of every straight stretch;
// edges (tramos) are straight stretches of road between two nodes. Built from the
// RedViariaModulo components under a root, in hierarchy order, so the same map always
// gives the same node and edge numbers.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "state/Tipos.h"

namespace platform {
class Transform;
}

class RedViaria {
 public:
  struct Nodo {
    platform::Vector3 posicion;
    std::vector<int> tramos;  // indices into Tramos(), in the order they were added
  };
  struct Tramo {
    int a = 0;
    int b = 0;
    float ancho = 0;
    float longitud = 0;
    TipoSuperficie superficie = TipoSuperficie::asfalto;
    bool rampa = false;
  };

  // Ends closer than this are one node: the two halves of a road meeting at a module edge.
  static constexpr float kTolerancia = 0.25f;

  // Every RedViariaModulo under `raiz` (inactive ones too), in world coordinates.
  static RedViaria Desde(const platform::Transform& raiz);

  // The node at `posicion`, an existing one within kTolerancia if there is one.
  int AnadirNodo(platform::Vector3 posicion);
  // A stretch between two points; a repeated or zero-length stretch is ignored.
  void AnadirTramo(platform::Vector3 desde, platform::Vector3 hasta, float ancho, TipoSuperficie superficie,
                   bool rampa);

  const std::vector<Nodo>& Nodos() const { return nodos_; }
  const std::vector<Tramo>& Tramos() const { return tramos_; }
  bool Vacia() const { return nodos_.empty(); }

  // The far end of `tramo` seen from `nodo`.
  int Otro(int tramo, int nodo) const;
  // Nodes one stretch away, in the order of the node's stretches.
  std::vector<int> Vecinos(int nodo) const;
  // The nearest node; -1 on an empty network.
  int NodoMasCercano(platform::Vector3 p) const;
  // The nearest point on any centre line (height included), and which stretch it is on.
  platform::Vector3 PuntoMasCercano(platform::Vector3 p, int* tramo = nullptr) const;
  // Nodes from `desde` to `hasta` along the shortest way (both ends included); empty when
  // there is no way or an index is out of range.
  std::vector<int> Camino(int desde, int hasta) const;
  // Length of a path of nodes, metres.
  float LongitudCamino(const std::vector<int>& nodos) const;
  // Total length of every stretch.
  float Longitud() const;
  // Every node can reach every other.
  bool Conexa() const;

 private:
  std::vector<Nodo> nodos_;
  std::vector<Tramo> tramos_;
};
