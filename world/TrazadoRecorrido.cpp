#include "world/TrazadoRecorrido.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>

#include "state/CatalogoDesafios.h"
#include "state/VariablesGlobales.h"

using platform::Vector3;

namespace {

// Degrees between the way in and the way out of a node.
constexpr float kGiroMaximo = 100;     // sharper than this is a U-turn, never taken
constexpr float kGiroRecto = 20;       // up to this is going straight on
constexpr float kGiroColineal = 5;     // one road carrying on across a node
constexpr float kGiroCheckpoint = 30;  // a bend this sharp (or bends adding up to it) gets a gate

// Metres.
constexpr float kTramoSalidaMinimo = 60;   // a start needs this much straight road between junctions
constexpr float kLineaSalida = 44;         // the race's start line, from the junction behind it
constexpr float kFrenteParrilla = 3;       // the front car behind the line
constexpr float kAnchoEstrecho = 14;       // narrower roads than this are slow
constexpr float kLentoSuficiente = 15;     // this close to the slow target is close enough
constexpr float kPenalizacionRecto = 30;   // on the way to slow road, going straight over a junction
constexpr float kDesvioLento = 100;        // how far past the slow part the way to slow road may run
constexpr float kExtensionRecorrido = 80;  // walked past the target length, room to choose the finish
constexpr float kHolguraFinal = 60;        // how far the finish may move to stand well
constexpr float kDistanciaCruce = 12;      // gates and the finish keep off junctions by this
constexpr float kFinalTrasGiro = 30;       // the finish stands this far past the last turn
constexpr float kPasoCheckpoints = 170;    // gap between gates on a long straight, room left for nudges
constexpr float kHuecoSinRelleno = 190;    // longer gaps get gates in between
constexpr float kHuecoMinimoVista = 30;    // gates closer than this see each other anyway
constexpr float kMuestraVista = 2;         // sampling step along a line of sight
constexpr float kRectoMinimo = 400;        // fast driving runs straight this long ...
constexpr float kRectoMaximo = 900;        // ... to this long before it looks for a turn
constexpr float kRectoLibre = 400;         // free mode starts on a straight at least this long
constexpr float kVistaRecto = 1000;        // how far ahead a straight is measured
constexpr float kMargenZona = 35;          // starts keep this far inside their zone, so neighbours stay apart

constexpr int kIntentos = 6;         // different walks tried
constexpr float kPesoLongitud = 10;  // a metre of length missed weighs like this many of slow road

// A small linear congruential generator: the layout must not depend on the engine's random
// source, so that a challenge always gets the same course.
class Aleatorio {
 public:
  explicit Aleatorio(uint32_t semilla) : estado_(semilla) {}
  uint32_t Siguiente() {
    estado_ = estado_ * 1664525u + 1013904223u;
    return estado_ >> 8;
  }
  float Entre(float a, float b) { return a + (b - a) * static_cast<float>(Siguiente() % 10001) / 10000.0f; }
  int Indice(int n) { return n > 0 ? static_cast<int>(Siguiente() % static_cast<uint32_t>(n)) : 0; }

 private:
  uint32_t estado_;
};

// One stretch driven one way.
struct Paso {
  int tramo = -1;
  int desde = -1;
  int hasta = -1;
};

// A straight between two junctions: its stretches in order, driven one way.
struct Tramada {
  std::vector<Paso> pasos;
  float longitud = 0;
};

Vector3 Plano(Vector3 v) { return {v.x, 0, v.z}; }

float Rumbo(Vector3 direccion) {
  const float grados = std::atan2(direccion.x, direccion.z) * platform::math::kRadToDeg;
  return grados < 0 ? grados + 360 : grados;
}

float Giro(Vector3 entrada, Vector3 salida) { return platform::math::Angle(Plano(entrada), Plano(salida)); }

bool ADerecha(Vector3 entrada, Vector3 salida) { return entrada.z * salida.x - entrada.x * salida.z > 0; }

float DistanciaASegmento(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float l2 = glm::dot(ab, ab);
  const float t = l2 > 0 ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// The network as the walk sees it.
class Red {
 public:
  explicit Red(const RedViaria& red) : red_(red) {}

  const RedViaria& viaria() const { return red_; }
  const RedViaria::Tramo& Tramo(int t) const { return red_.Tramos()[t]; }
  Vector3 Posicion(int nodo) const { return red_.Nodos()[nodo].posicion; }
  int Grado(int nodo) const { return static_cast<int>(red_.Nodos()[nodo].tramos.size()); }
  float Longitud(const Paso& p) const { return Tramo(p.tramo).longitud; }
  bool Lento(const Paso& p) const { return TrazadoRecorrido::Lento(Tramo(p.tramo)); }
  Paso Desde(int tramo, int nodo) const { return {tramo, nodo, red_.Otro(tramo, nodo)}; }
  Vector3 Direccion(const Paso& p) const { return platform::math::Normalized(Posicion(p.hasta) - Posicion(p.desde)); }
  float Giro(const Paso& a, const Paso& b) const { return ::Giro(Direccion(a), Direccion(b)); }

  // The stretch that carries the same road on across the far end of `p`, if any.
  std::optional<Paso> Continuacion(const Paso& p) const {
    for (int t : red_.Nodos()[p.hasta].tramos) {
      if (t == p.tramo) continue;
      const Paso siguiente = Desde(t, p.hasta);
      if (Giro(p, siguiente) <= kGiroColineal) return siguiente;
    }
    return std::nullopt;
  }

  // A node where the road only carries on: a module edge, not a junction or a corner.
  bool DePaso(const Paso& llegada) const { return Grado(llegada.hasta) == 2 && Continuacion(llegada).has_value(); }

  // Every straight between junctions, both ways, made only of fast road.
  std::vector<Tramada> Tramadas() const {
    std::vector<Tramada> tramadas;
    for (int n = 0; n < static_cast<int>(red_.Nodos().size()); ++n) {
      for (int t : red_.Nodos()[n].tramos) {
        Paso primero = Desde(t, n);
        if (Grado(n) == 2 && Continuacion({t, primero.hasta, n})) continue;  // not the start of a straight
        Tramada tramada = Seguir(primero);
        if (!tramada.pasos.empty()) tramadas.push_back(std::move(tramada));
      }
    }
    return tramadas;
  }

 private:
  Tramada Seguir(Paso paso) const {
    Tramada tramada;
    while (tramada.pasos.size() < red_.Tramos().size()) {
      if (Lento(paso)) return {};
      tramada.pasos.push_back(paso);
      tramada.longitud += Longitud(paso);
      if (!DePaso(paso)) return tramada;
      paso = *Continuacion(paso);
    }
    return tramada;
  }

  const RedViaria& red_;
};

// The course as a line on the road: the start, the nodes, the finish, with the distance of
// each point from the start.
struct Trazo {
  std::vector<Vector3> puntos;
  std::vector<float> arcos;
  std::vector<int> nodos;     // node of each point; -1 for the start and the finish
  std::vector<float> anchos;  // road width from each point to the next

  float Total() const { return arcos.empty() ? 0 : arcos.back(); }

  size_t Segmento(float arco) const {
    size_t i = 0;
    while (i + 2 < puntos.size() && arcos[i + 1] <= arco) ++i;
    return i;
  }
  Vector3 Punto(float arco) const {
    const size_t i = Segmento(arco);
    const float l = arcos[i + 1] - arcos[i];
    return l > 0 ? platform::math::Lerp(puntos[i], puntos[i + 1], (arco - arcos[i]) / l) : puntos[i];
  }
  Vector3 Direccion(float arco) const {
    const size_t i = Segmento(arco);
    return platform::math::Normalized(puntos[i + 1] - puntos[i]);
  }
  float GiroEn(size_t i) const { return ::Giro(puntos[i] - puntos[i - 1], puntos[i + 1] - puntos[i]); }
};

// One walk over the network from one start.
class Caminata {
 public:
  Caminata(const Red& red, float objetivo, float objetivo_lento, uint32_t semilla)
      : red_(red),
        objetivo_(objetivo),
        objetivo_lento_(objetivo_lento),
        aleatorio_(semilla),
        usados_(red.viaria().Tramos().size(), false) {}

  Aleatorio& aleatorio() { return aleatorio_; }

  // Starts `desplazamiento` metres into `tramada`; the whole straight counts as driven, so
  // the course never comes back through its own start.
  void Empezar(const Tramada& tramada, float desplazamiento) {
    for (const Paso& p : tramada.pasos) usados_[p.tramo] = true;
    size_t i = 0;
    while (i + 1 < tramada.pasos.size() && desplazamiento >= red_.Longitud(tramada.pasos[i]) - 1e-3f) {
      desplazamiento -= red_.Longitud(tramada.pasos[i++]);
    }
    desplazamiento_ = std::max(0.0f, desplazamiento);
    for (; i < tramada.pasos.size(); ++i) {
      pasos_.push_back(tramada.pasos[i]);
      sinuosos_.push_back(false);
    }
    longitud_ = -desplazamiento_;
    for (const Paso& p : pasos_) longitud_ += red_.Longitud(p);
    objetivo_recto_ = aleatorio_.Entre(kRectoMinimo, kRectoMaximo);
  }

  // Walks until the course is long enough or runs into a corner. While the slow part is
  // short, slow road within reach is sought at every junction; where there is none, the
  // walk drives fast while the fast part lasts (slow road may come within reach later),
  // and winds once it is spent.
  void Recorrer() {
    while (longitud_ < objetivo_ + kExtensionRecorrido) {
      const bool parte_lenta = lento_ + sinuoso_ + kLentoSuficiente < objetivo_lento_;
      if (parte_lenta && IrALento()) continue;
      const bool quedan_rapidos = longitud_ - lento_ - sinuoso_ < objetivo_ - objetivo_lento_;
      if (!Avanzar(parte_lenta && !quedan_rapidos)) return;
    }
  }

  Trazo Linea() const {
    Trazo trazo;
    const Paso& primero = pasos_.front();
    const Vector3 inicio = red_.Posicion(primero.desde) + red_.Direccion(primero) * desplazamiento_;
    Anadir(trazo, inicio, -1, red_.Tramo(primero.tramo).ancho);
    for (size_t i = 0; i < pasos_.size(); ++i) {
      const float ancho =
          i + 1 < pasos_.size() ? red_.Tramo(pasos_[i + 1].tramo).ancho : red_.Tramo(pasos_[i].tramo).ancho;
      Anadir(trazo, red_.Posicion(pasos_[i].hasta), pasos_[i].hasta, ancho);
    }
    return trazo;
  }

  const std::vector<Paso>& pasos() const { return pasos_; }
  bool Sinuoso(size_t i) const { return sinuosos_[i]; }
  float desplazamiento() const { return desplazamiento_; }

 private:
  static void Anadir(Trazo& trazo, Vector3 p, int nodo, float ancho) {
    const float arco = trazo.puntos.empty() ? 0 : trazo.arcos.back() + glm::length(p - trazo.puntos.back());
    if (!trazo.puntos.empty() && arco - trazo.arcos.back() < 1e-3f) {
      trazo.nodos.back() = nodo;
      return;
    }
    trazo.puntos.push_back(p);
    trazo.arcos.push_back(arco);
    trazo.nodos.push_back(nodo);
    trazo.anchos.push_back(ancho);
  }

  void Anadir(const Paso& p, bool sinuoso) {
    usados_[p.tramo] = true;
    const float l = red_.Longitud(p);
    if (red_.Giro(pasos_.back(), p) > kGiroRecto) {
      recto_ = 0;
      objetivo_recto_ = aleatorio_.Entre(kRectoMinimo, kRectoMaximo);
      if (sinuoso) siguiente_a_derecha_ = !ADerecha(red_.Direccion(pasos_.back()), red_.Direccion(p));
    }
    recto_ += l;
    longitud_ += l;
    const bool cuenta_sinuoso = sinuoso && !red_.Lento(p);
    if (red_.Lento(p)) lento_ += l;
    if (cuenta_sinuoso) sinuoso_ += l;
    pasos_.push_back(p);
    sinuosos_.push_back(cuenta_sinuoso);
  }

  bool Permitido(const Paso& llegada, const Paso& siguiente) const {
    return siguiente.tramo != llegada.tramo && !usados_[siguiente.tramo] &&
           red_.Giro(llegada, siguiente) <= kGiroMaximo;
  }

  // Ways on from the end of `llegada` that do not lead into a corner at once.
  std::vector<Paso> Opciones(const Paso& llegada) const {
    std::vector<Paso> opciones;
    for (int t : red_.viaria().Nodos()[llegada.hasta].tramos) {
      const Paso p = red_.Desde(t, llegada.hasta);
      if (!Permitido(llegada, p)) continue;
      bool salida = false;
      for (int u : red_.viaria().Nodos()[p.hasta].tramos) salida = salida || Permitido(p, red_.Desde(u, p.hasta));
      if (salida) opciones.push_back(p);
    }
    return opciones;
  }

  // Straight road still free ahead, this stretch included.
  float RectoDelante(Paso p) const {
    float metros = red_.Longitud(p);
    for (auto s = red_.Continuacion(p); s && !usados_[s->tramo] && metros < kVistaRecto; s = red_.Continuacion(*s)) {
      metros += red_.Longitud(*s);
    }
    return metros;
  }

  // Lower is better. Fast driving holds a straight for a while, then turns into the longest
  // free straight; winding driving turns at every junction, right and left by turns, which
  // walks a staircase that never crosses itself.
  float Puntuacion(const Paso& p, bool sinuoso) {
    const float giro = red_.Giro(pasos_.back(), p);
    const bool recto = giro <= kGiroRecto;
    float puntos = aleatorio_.Entre(0, 1);
    if (red_.Lento(p) && lento_ + kLentoSuficiente >= objetivo_lento_) puntos += 500;
    if (sinuoso) {
      if (!recto)
        puntos -= ADerecha(red_.Direccion(pasos_.back()), red_.Direccion(p)) == siguiente_a_derecha_ ? 200 : 150;
      return puntos;
    }
    if (recto == (recto_ < objetivo_recto_)) puntos -= 300;
    return puntos - std::min(RectoDelante(p), kVistaRecto) / 10;
  }

  bool Avanzar(bool sinuoso) {
    const std::vector<Paso> opciones = Opciones(pasos_.back());
    if (opciones.empty()) return false;
    const Paso* mejor = nullptr;
    float mejor_puntos = std::numeric_limits<float>::max();
    for (const Paso& p : opciones) {
      const float puntos = Puntuacion(p, sinuoso);
      if (puntos < mejor_puntos) {
        mejor_puntos = puntos;
        mejor = &p;
      }
    }
    Anadir(*mejor, sinuoso);
    return true;
  }

  // The nearest slow stretch not yet driven, along free roads without U-turns, if it is near
  // enough to leave the slow part about its length. The way there belongs to the slow part,
  // so going straight over a junction costs extra and the way winds. States are stretches
  // driven one way (2 * tramo + 1 when driven from a to b).
  bool IrALento() {
    const int n = static_cast<int>(usados_.size()) * 2;
    auto estado = [this](const Paso& p) { return 2 * p.tramo + (red_.Tramo(p.tramo).b == p.hasta ? 1 : 0); };
    auto paso = [this](int e) {
      const RedViaria::Tramo& t = red_.Tramo(e / 2);
      return e % 2 ? Paso{e / 2, t.a, t.b} : Paso{e / 2, t.b, t.a};
    };
    std::vector<float> coste(n, std::numeric_limits<float>::infinity());
    std::vector<int> previo(n, -1);
    using Entrada = std::pair<float, int>;
    std::priority_queue<Entrada, std::vector<Entrada>, std::greater<>> abiertos;
    const int inicio = estado(pasos_.back());
    const float limite = std::min(objetivo_ - longitud_, objetivo_lento_ - lento_ - sinuoso_ + kDesvioLento);
    coste[inicio] = 0;
    abiertos.push({0.0f, inicio});
    while (!abiertos.empty()) {
      const auto [c, e] = abiertos.top();
      abiertos.pop();
      if (c > coste[e]) continue;
      if (e != inicio && red_.Lento(paso(e))) return Seguir(previo, e, inicio, paso);
      if (c > limite) return false;
      const Paso llegada = paso(e);
      for (int t : red_.viaria().Nodos()[llegada.hasta].tramos) {
        const Paso p = red_.Desde(t, llegada.hasta);
        if (!Permitido(llegada, p)) continue;
        const bool recto = red_.Grado(llegada.hasta) > 2 && red_.Giro(llegada, p) <= kGiroRecto;
        const float nuevo = c + red_.Longitud(p) + (recto ? kPenalizacionRecto : 0);
        const int s = estado(p);
        if (nuevo < coste[s]) {
          coste[s] = nuevo;
          previo[s] = e;
          abiertos.push({nuevo, s});
        }
      }
    }
    return false;
  }

  // Drives the way found, unless it would use a stretch twice (both ways round a block).
  template <class PasoDeEstado>
  bool Seguir(const std::vector<int>& previo, int destino, int inicio, PasoDeEstado paso) {
    std::vector<Paso> camino;
    for (int e = destino; e != inicio; e = previo[e]) camino.push_back(paso(e));
    std::reverse(camino.begin(), camino.end());
    std::vector<int> tramos;
    for (const Paso& p : camino) tramos.push_back(p.tramo);
    std::sort(tramos.begin(), tramos.end());
    if (std::adjacent_find(tramos.begin(), tramos.end()) != tramos.end()) return false;
    for (const Paso& p : camino) Anadir(p, true);
    return true;
  }

  const Red& red_;
  float objetivo_;
  float objetivo_lento_;
  Aleatorio aleatorio_;
  std::vector<bool> usados_;
  std::vector<Paso> pasos_;
  std::vector<bool> sinuosos_;  // of each step: driven as winding streets in place of slow road
  float desplazamiento_ = 0;
  float longitud_ = 0;
  float lento_ = 0;
  float sinuoso_ = 0;
  float recto_ = 0;
  float objetivo_recto_ = kRectoMinimo;
  bool siguiente_a_derecha_ = true;
};

// The ground the network covers.
struct Caja {
  Vector3 minimo{std::numeric_limits<float>::max()};
  Vector3 maximo{-std::numeric_limits<float>::max()};
};

Caja Limites(const Red& red) {
  Caja caja;
  for (const RedViaria::Nodo& n : red.viaria().Nodos()) {
    caja.minimo = glm::min(caja.minimo, n.posicion);
    caja.maximo = glm::max(caja.maximo, n.posicion);
  }
  return caja;
}

PuntoRecorrido Punto(Vector3 posicion, Vector3 direccion) { return {posicion, Rumbo(direccion)}; }

// Points on the line that need room: junctions and turns.
bool Cruce(const Red& red, const Trazo& trazo, size_t i) {
  return i > 0 && i + 1 < trazo.puntos.size() && (red.Grado(trazo.nodos[i]) > 2 || trazo.GiroEn(i) > kGiroRecto);
}

// Where the course ends: as near the target length as allows a finish on open road, off
// junctions and clear of the last turn.
float Final(const Red& red, const Trazo& trazo, float objetivo) {
  auto admisible = [&](float arco) {
    if (arco <= 0 || arco > trazo.Total()) return false;
    for (size_t i = 1; i + 1 < trazo.puntos.size(); ++i) {
      if (!Cruce(red, trazo, i)) continue;
      const float d = arco - trazo.arcos[i];
      if (std::fabs(d) < kDistanciaCruce) return false;
      if (d > 0 && d < kFinalTrasGiro && trazo.GiroEn(i) > kGiroRecto) return false;
    }
    return true;
  };
  for (float d = 0; d <= kHolguraFinal; d += 1) {
    if (admisible(objetivo + d)) return objetivo + d;
    if (admisible(objetivo - d)) return objetivo - d;
  }
  return std::min(objetivo, trazo.Total());
}

// The line cut at `final`.
Trazo Cortar(const Trazo& trazo, float final) {
  Trazo corto;
  for (size_t i = 0; i < trazo.puntos.size() && trazo.arcos[i] < final; ++i) {
    corto.puntos.push_back(trazo.puntos[i]);
    corto.arcos.push_back(trazo.arcos[i]);
    corto.nodos.push_back(trazo.nodos[i]);
    corto.anchos.push_back(trazo.anchos[i]);
  }
  corto.puntos.push_back(trazo.Punto(final));
  corto.arcos.push_back(final);
  corto.nodos.push_back(-1);
  corto.anchos.push_back(corto.anchos.back());
  return corto;
}

// Moves a gate off a junction, within its neighbours.
float LejosDeCruces(const Red& red, const Trazo& trazo, float arco, float minimo, float maximo) {
  for (size_t i = 1; i + 1 < trazo.puntos.size(); ++i) {
    if (!Cruce(red, trazo, i) || std::fabs(arco - trazo.arcos[i]) >= kDistanciaCruce) continue;
    const float antes = trazo.arcos[i] - kDistanciaCruce, despues = trazo.arcos[i] + kDistanciaCruce;
    const float nuevo = arco - antes < despues - arco ? antes : despues;
    if (nuevo > minimo && nuevo < maximo) return nuevo;
  }
  return arco;
}

// The line of sight from one gate to the next stays over the road driven between them.
bool AVista(const Trazo& trazo, float a, float b) {
  const Vector3 pa = trazo.Punto(a), pb = trazo.Punto(b);
  const int muestras = std::max(1, static_cast<int>(glm::length(pb - pa) / kMuestraVista));
  const size_t primero = trazo.Segmento(a), ultimo = trazo.Segmento(b);
  for (int k = 0; k <= muestras; ++k) {
    const Vector3 p = platform::math::Lerp(pa, pb, static_cast<float>(k) / static_cast<float>(muestras));
    bool sobre_la_calzada = false;
    for (size_t i = primero; i <= ultimo && !sobre_la_calzada; ++i) {
      sobre_la_calzada = DistanciaASegmento(p, trazo.puntos[i], trazo.puntos[i + 1]) <= trazo.anchos[i] / 2;
    }
    if (!sobre_la_calzada) return false;
  }
  return true;
}

// Gates, as distances along the course: just past every turn (where the new road is in
// view from the last gate), between them on long straights, in between again wherever the
// next gate would be out of sight, and the finish.
std::vector<float> Puertas(const Red& red, const Trazo& trazo) {
  std::vector<float> giros;
  float acumulado = 0;
  for (size_t i = 1; i + 1 < trazo.puntos.size(); ++i) {
    acumulado += trazo.GiroEn(i);
    if (acumulado < kGiroCheckpoint) continue;
    acumulado = 0;
    const float tras = std::min(trazo.anchos[i] / 2, (trazo.arcos[i + 1] - trazo.arcos[i]) / 2);
    if (trazo.arcos[i] + tras < trazo.Total() - 1) giros.push_back(trazo.arcos[i] + tras);
  }
  giros.push_back(trazo.Total());
  std::vector<float> puertas;
  float anterior = 0;
  for (float g : giros) {
    const float hueco = g - anterior;
    if (hueco > kHuecoSinRelleno) {
      const int partes = static_cast<int>(std::ceil(hueco / kPasoCheckpoints));
      for (int k = 1; k < partes; ++k) {
        const float arco = anterior + hueco * static_cast<float>(k) / static_cast<float>(partes);
        puertas.push_back(LejosDeCruces(red, trazo, arco, anterior, g));
      }
    }
    puertas.push_back(g);
    anterior = g;
  }
  for (size_t k = 0; k < puertas.size(); ++k) {
    const float desde = k == 0 ? 0 : puertas[k - 1];
    if (puertas[k] - desde > kHuecoMinimoVista && !AVista(trazo, desde, puertas[k])) {
      puertas.insert(puertas.begin() + static_cast<std::ptrdiff_t>(k), (desde + puertas[k]) / 2);
      --k;
    }
  }
  return puertas;
}

// The metres of the cut course on slow and on fast road.
void Metros(const Red& red, const Caminata& caminata, float final, Recorrido& recorrido) {
  float inicio = -caminata.desplazamiento();
  for (size_t i = 0; i < caminata.pasos().size(); ++i) {
    const Paso& p = caminata.pasos()[i];
    const float fin = inicio + red.Longitud(p);
    const float metros = std::max(0.0f, std::min(fin, final) - std::max(inicio, 0.0f));
    (red.Lento(p) ? recorrido.metros_lentos : recorrido.metros_rapidos) += metros;
    if (caminata.Sinuoso(i)) recorrido.metros_sinuosos += metros;
    inicio = fin;
  }
}

// The nodes passed up to the end of the stretch the finish stands on.
std::vector<int> Nodos(const Red& red, const Caminata& caminata, float final) {
  std::vector<int> nodos{caminata.pasos().front().desde};
  float inicio = -caminata.desplazamiento();
  for (const Paso& p : caminata.pasos()) {
    if (inicio >= final) break;
    nodos.push_back(p.hasta);
    inicio += red.Longitud(p);
  }
  return nodos;
}

Recorrido Terminar(const Red& red, const Caminata& caminata, float objetivo) {
  const Trazo trazo = caminata.Linea();
  const Trazo corto = Cortar(trazo, Final(red, trazo, objetivo));
  Recorrido recorrido;
  recorrido.salida = Punto(corto.puntos.front(), corto.Direccion(0));
  recorrido.nodos = Nodos(red, caminata, corto.Total());
  for (float arco : Puertas(red, corto)) {
    recorrido.checkpoints.push_back(Punto(corto.Punto(arco), corto.Direccion(arco)));
  }
  recorrido.longitud = corto.Total();
  Metros(red, caminata, corto.Total(), recorrido);
  return recorrido;
}

// The race's start grid along the start straight: five cars one behind the other, right and
// left lane by turns, the player last.
void Parrilla(const Tramada& tramada, const Red& red, Recorrido& recorrido) {
  const Vector3 origen = red.Posicion(tramada.pasos.front().desde);
  const Vector3 u = red.Direccion(tramada.pasos.front());
  const Vector3 derecha{u.z, 0, -u.x};
  std::vector<PuntoRecorrido> huecos;
  for (int k = 0; k <= 4; ++k) {
    const float atras = kLineaSalida - kFrenteParrilla - TrazadoRecorrido::kHuecoParrilla * static_cast<float>(k);
    const float lado = k % 2 == 0 ? TrazadoRecorrido::kCarril : -TrazadoRecorrido::kCarril;
    huecos.push_back(Punto(origen + u * atras + derecha * lado, u));
  }
  recorrido.salida = huecos.back();
  recorrido.parrilla_ia.assign(huecos.begin(), huecos.end() - 1);
}

float AtrasParrilla() { return kLineaSalida - kFrenteParrilla - TrazadoRecorrido::kHuecoParrilla * 4; }

// The start of a course along its first straight.
float Arranque(const Tramada& t, bool carrera) { return carrera ? AtrasParrilla() : t.longitud / 2; }

// The best of a few walks from different starts: the nearest to the target length, then to
// the slow target, on slow road and in all. A walk that ran into a corner early still gives
// a course, so a challenge never goes without checkpoints, but any complete walk beats it.
Recorrido MejorRecorrido(const Red& red, const std::vector<Tramada>& tramadas, float objetivo, float lento,
                         bool carrera, uint32_t semilla) {
  Recorrido mejor;
  float mejor_error = std::numeric_limits<float>::max();
  for (int intento = 0; intento < kIntentos; ++intento) {
    Caminata caminata(red, objetivo, lento, semilla + static_cast<uint32_t>(intento) * 0x9E3779B9u);
    const Tramada& tramada = tramadas[caminata.aleatorio().Indice(static_cast<int>(tramadas.size()))];
    caminata.Empezar(tramada, Arranque(tramada, carrera));
    caminata.Recorrer();
    Recorrido recorrido = Terminar(red, caminata, objetivo);
    if (carrera) Parrilla(tramada, red, recorrido);
    const float parte_lenta = recorrido.metros_lentos + recorrido.metros_sinuosos;
    const float error = kPesoLongitud * std::fabs(recorrido.longitud - objetivo) +
                        std::fabs(recorrido.metros_lentos - lento) + std::fabs(parte_lenta - lento);
    if (error < mejor_error) {
      mejor_error = error;
      mejor = std::move(recorrido);
    }
  }
  return mejor;
}

// Free mode: the middle of the straight nearest the middle of the map among the long ones.
Recorrido Libre(const Red& red, const std::vector<Tramada>& tramadas) {
  const Caja caja = Limites(red);
  const Vector3 centro = (caja.minimo + caja.maximo) / 2.0f;
  const Tramada* mejor = nullptr;
  float mejor_distancia = std::numeric_limits<float>::max();
  for (const Tramada& t : tramadas) {
    const Paso ultimo = t.pasos.back();
    float delante = t.longitud;
    for (auto s = red.Continuacion(ultimo); s && delante < kRectoLibre; s = red.Continuacion(*s)) {
      delante += red.Longitud(*s);
    }
    if (delante < kRectoLibre) continue;
    const Vector3 medio = red.Posicion(t.pasos.front().desde) + red.Direccion(t.pasos.front()) * (t.longitud / 2);
    const float d = glm::length(Plano(medio - centro));
    if (d < mejor_distancia) {
      mejor_distancia = d;
      mejor = &t;
    }
  }
  if (!mejor) mejor = &tramadas.front();
  Recorrido recorrido;
  const Paso& primero = mejor->pasos.front();
  recorrido.salida =
      Punto(red.Posicion(primero.desde) + red.Direccion(primero) * (mejor->longitud / 2), red.Direccion(primero));
  recorrido.nodos = {primero.desde, mejor->pasos.back().hasta};
  return recorrido;
}

// The straights whose start lies inside the zone's cell of the map, cut into a square
// grid of cells; all of them if the cell has none.
std::vector<Tramada> EnZona(const Red& red, const std::vector<Tramada>& tramadas, ZonaRecorrido zona, bool carrera) {
  const auto [minimo, maximo] = Limites(red);
  const int lado = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(zona.total)))));
  const float ancho = (maximo.x - minimo.x) / static_cast<float>(lado),
              alto = (maximo.z - minimo.z) / static_cast<float>(lado);
  const float x0 = minimo.x + ancho * static_cast<float>(zona.orden % lado);
  const float z0 = minimo.z + alto * static_cast<float>(zona.orden / lado);
  std::vector<Tramada> dentro;
  for (const Tramada& t : tramadas) {
    const Vector3 p = red.Posicion(t.pasos.front().desde) + red.Direccion(t.pasos.front()) * Arranque(t, carrera);
    if (p.x > x0 + kMargenZona && p.x < x0 + ancho - kMargenZona && p.z > z0 + kMargenZona &&
        p.z < z0 + alto - kMargenZona) {
      dentro.push_back(t);
    }
  }
  return dentro.empty() ? tramadas : dentro;
}

}  // namespace

bool TrazadoRecorrido::Lento(const RedViaria::Tramo& tramo) {
  return tramo.superficie == TipoSuperficie::tierra || tramo.rampa || tramo.ancho < kAnchoEstrecho;
}

uint32_t TrazadoRecorrido::Semilla(TipoClase clase, int indice) {
  uint32_t x = static_cast<uint32_t>(static_cast<int32_t>(clase) + 1) * 0x9E3779B1u;
  x ^= static_cast<uint32_t>(indice + 2) * 0x85EBCA77u;
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  return x;
}

Recorrido TrazadoRecorrido::Trazar(const RedViaria& viaria, int d0, int d1, TipoModoDesafio modo, uint32_t semilla,
                                   ZonaRecorrido zona) {
  const Red red(viaria);
  std::vector<Tramada> tramadas;
  for (Tramada& t : red.Tramadas()) {
    if (t.longitud >= kTramoSalidaMinimo) tramadas.push_back(std::move(t));
  }
  if (tramadas.empty()) return {};
  if (modo == TipoModoDesafio::libre) return Libre(red, tramadas);
  const bool carrera = modo == TipoModoDesafio::versus;
  const std::vector<Tramada> salidas = EnZona(red, tramadas, zona, carrera);
  if (carrera) return MejorRecorrido(red, salidas, kLongitudCarrera, 0, true, semilla);
  const float objetivo = d0 + d1 > 0 ? static_cast<float>(d0 + d1) : kLongitudSinDistancias;
  return MejorRecorrido(red, salidas, objetivo, static_cast<float>(d1), false, semilla);
}

// Mode as the rest of the race scene reads it, so that an address outside the catalogue
// (class cuatro) still gets a short time trial rather than a course without checkpoints,
// which would end the race at once. The distances come from the catalogue row itself: the
// shared distance buffer belongs to the race rules.
Recorrido TrazadoRecorrido::TrazarDesafio(const RedViaria& red, TipoClase clase, int indice) {
  const FilaDesafio* fila = CatalogoDesafios::Buscar(clase, indice);
  return Trazar(red, fila ? fila->distancia_0 : 0, fila ? fila->distancia_1 : 0,
                VariablesGlobales::GetModoDesafio(clase, indice), Semilla(clase, indice), Zona(clase, indice));
}

ZonaRecorrido TrazadoRecorrido::Zona(TipoClase clase, int indice) {
  const FilaDesafio* propia = CatalogoDesafios::Buscar(clase, indice);
  if (!propia) return {};
  ZonaRecorrido zona{0, 0};
  for (TipoClase c : {TipoClase::uno, TipoClase::dos, TipoClase::tres}) {
    for (int i = 0; i < CatalogoDesafios::desafios_por_clase; ++i) {
      const FilaDesafio* fila = CatalogoDesafios::Buscar(c, i);
      if (!fila || fila->escenario != propia->escenario) continue;
      if (c == clase && i == indice) zona.orden = zona.total;
      ++zona.total;
    }
  }
  return zona;
}
