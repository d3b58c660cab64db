#include "world/RutaIA.h"

#include <algorithm>
#include <cmath>
#include <limits>

using platform::Vector3;

namespace {

constexpr float kGiroVertice = 1;  // degrees: less is the same road carrying on, needing no point of its own
constexpr float kGiroCurva = 30;   // degrees within kVentanaCurva: a bend, laid at the close spacing
constexpr float kZonaCurva = 24;   // metres either side of a bend laid at the close spacing
constexpr float kCercania = 1;     // metres: points nearer than this are one
constexpr float kHolgura = 1e-3f;  // metres: a turn this near a window's edge is inside it

// The braking for a bend, by how far it turns within kVentanaCurva; a row holds from its angle up.
struct FilaFrenada {
  float grados;
  TipoFrenada tipo;
};
constexpr FilaFrenada kFrenadas[] = {
    {85, TipoFrenada::intensa},
    {55, TipoFrenada::media},
    {30, TipoFrenada::leve},
};

Vector3 Plano(Vector3 v) { return {v.x, 0, v.z}; }

float Rumbo(Vector3 direccion) {
  const float grados = std::atan2(direccion.x, direccion.z) * platform::math::kRadToDeg;
  return grados < 0 ? grados + 360 : grados;
}

Vector3 PuntoEnSegmento(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float l2 = glm::dot(ab, ab);
  const float t = l2 > 0 ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

bool Unidos(const RedViaria& red, int a, int b) {
  const std::vector<int> vecinos = red.Vecinos(a);
  return std::find(vecinos.begin(), vecinos.end(), b) != vecinos.end();
}

// The course's centre line (the start, the nodes passed, the finish) with the distance of
// each point from the start and the turn the course makes there.
class Linea {
 public:
  // Empty when the course's nodes are not one road.
  static Linea Del(const RedViaria& red, const Recorrido& recorrido) {
    Linea linea;
    const std::vector<int>& nodos = recorrido.nodos;
    const int n = static_cast<int>(red.Nodos().size());
    if (nodos.size() < 2 || recorrido.checkpoints.empty()) return linea;
    for (size_t i = 0; i < nodos.size(); ++i) {
      if (nodos[i] < 0 || nodos[i] >= n || (i > 0 && !Unidos(red, nodos[i - 1], nodos[i]))) return linea;
    }
    auto posicion = [&](size_t i) { return red.Nodos()[nodos[i]].posicion; };
    linea.Anadir(PuntoEnSegmento(recorrido.salida.posicion, posicion(0), posicion(1)));
    for (size_t i = 1; i + 1 < nodos.size(); ++i) linea.Anadir(posicion(i));
    linea.Anadir(recorrido.checkpoints.back().posicion);
    linea.giros_.assign(linea.puntos_.size(), 0);
    for (size_t i = 1; i + 1 < linea.puntos_.size(); ++i) {
      linea.giros_[i] = platform::math::Angle(Plano(linea.puntos_[i] - linea.puntos_[i - 1]),
                                              Plano(linea.puntos_[i + 1] - linea.puntos_[i]));
    }
    return linea;
  }

  bool Vacia() const { return puntos_.size() < 2; }
  float Total() const { return arcos_.back(); }
  size_t Puntos() const { return puntos_.size(); }
  float ArcoDe(size_t i) const { return arcos_[i]; }
  float GiroDe(size_t i) const { return giros_[i]; }

  Vector3 Punto(float arco) const {
    size_t i = 0;
    while (i + 2 < puntos_.size() && arcos_[i + 1] <= arco) ++i;
    const float l = arcos_[i + 1] - arcos_[i];
    return platform::math::Lerp(puntos_[i], puntos_[i + 1], std::clamp((arco - arcos_[i]) / l, 0.0f, 1.0f));
  }

  // Of the point of the line nearest `p`.
  float Arco(Vector3 p) const {
    float mejor = 0, mejor_distancia = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < puntos_.size(); ++i) {
      const Vector3 q = PuntoEnSegmento(p, puntos_[i], puntos_[i + 1]);
      const float d = glm::length(p - q);
      if (d < mejor_distancia) {
        mejor_distancia = d;
        mejor = arcos_[i] + glm::length(q - puntos_[i]);
      }
    }
    return mejor;
  }

  // Degrees turned at the points from `desde` to `hasta` metres, both ways counting alike.
  float Giro(float desde, float hasta) const {
    float grados = 0;
    for (size_t i = 1; i + 1 < puntos_.size(); ++i) {
      if (arcos_[i] >= desde - kHolgura && arcos_[i] <= hasta + kHolgura) grados += giros_[i];
    }
    return grados;
  }

 private:
  void Anadir(Vector3 p) {
    if (!puntos_.empty() && glm::length(p - puntos_.back()) < kHolgura) return;
    arcos_.push_back(puntos_.empty() ? 0 : arcos_.back() + glm::length(p - puntos_.back()));
    puntos_.push_back(p);
  }

  std::vector<Vector3> puntos_;
  std::vector<float> arcos_;
  std::vector<float> giros_;
};

// Where the route begins: ahead of every car of the grid, so none of them starts with its
// target behind it.
float Inicio(const Linea& linea, const Recorrido& recorrido) {
  if (recorrido.parrilla_ia.empty()) return 0;
  float frente = 0;
  for (const PuntoRecorrido& coche : recorrido.parrilla_ia) frente = std::max(frente, linea.Arco(coche.posicion));
  return std::min(frente + RutaIA::kDelanteParrilla, linea.Total() - kCercania);
}

// The distances along the line that get a point: the start, every turn, the finish, and
// between them evenly, closer together near bends.
std::vector<float> Arcos(const Linea& linea, float inicio) {
  std::vector<float> claves{inicio, linea.Total()};
  std::vector<std::pair<float, float>> curvas;
  for (size_t i = 1; i + 1 < linea.Puntos(); ++i) {
    const float arco = linea.ArcoDe(i);
    if (linea.GiroDe(i) >= kGiroVertice && arco > inicio) claves.push_back(arco);
    if (linea.Giro(arco - RutaIA::kVentanaCurva / 2, arco + RutaIA::kVentanaCurva / 2) >= kGiroCurva) {
      curvas.emplace_back(arco - kZonaCurva, arco + kZonaCurva);
    }
  }
  for (const auto& [desde, hasta] : curvas) {
    for (float l : {desde, hasta}) {
      if (l > inicio && l < linea.Total()) claves.push_back(l);
    }
  }
  std::sort(claves.begin(), claves.end());
  // The finish stays; a point too near the one before it goes.
  std::vector<float> unicas;
  for (float c : claves) {
    if (!unicas.empty() && c - unicas.back() < kCercania) {
      if (c < linea.Total()) continue;
      unicas.pop_back();
    }
    unicas.push_back(c);
  }
  auto en_curva = [&](float arco) {
    return std::any_of(curvas.begin(), curvas.end(), [&](auto c) { return arco > c.first && arco < c.second; });
  };
  std::vector<float> arcos;
  for (size_t k = 0; k + 1 < unicas.size(); ++k) {
    const float a = unicas[k], b = unicas[k + 1];
    const float paso = en_curva((a + b) / 2) ? RutaIA::kPasoCurva : RutaIA::kPaso;
    const int partes = std::max(1, static_cast<int>(std::ceil((b - a) / paso - kHolgura)));
    for (int j = 0; j < partes; ++j) arcos.push_back(a + (b - a) * static_cast<float>(j) / static_cast<float>(partes));
  }
  arcos.push_back(unicas.back());
  return arcos;
}

// The sharpest bend the course makes from kSalidaCurva behind `arco` to kAproximacion ahead
// of it, each bend measured over kVentanaCurva from where it starts turning.
float CurvaDelante(const Linea& linea, float arco) {
  float grados = linea.Giro(arco, arco + RutaIA::kVentanaCurva);
  for (size_t i = 1; i + 1 < linea.Puntos(); ++i) {
    const float a = linea.ArcoDe(i);
    if (a > arco - RutaIA::kSalidaCurva && a <= arco + RutaIA::kAproximacion) {
      grados = std::max(grados, linea.Giro(a, a + RutaIA::kVentanaCurva));
    }
  }
  return grados;
}

}  // namespace

std::optional<TipoFrenada> RutaIA::Frenada(float grados) {
  for (const FilaFrenada& fila : kFrenadas) {
    if (grados >= fila.grados) return fila.tipo;
  }
  return std::nullopt;
}

std::vector<PuntoRutaIA> RutaIA::Trazar(const RedViaria& red, const Recorrido& recorrido) {
  const Linea linea = Linea::Del(red, recorrido);
  if (linea.Vacia()) return {};
  const std::vector<float> arcos = Arcos(linea, Inicio(linea, recorrido));
  std::vector<PuntoRutaIA> ruta;
  for (size_t k = 0; k < arcos.size(); ++k) {
    PuntoRutaIA p;
    p.punto.posicion = linea.Punto(arcos[k]);
    const bool final = k + 1 == arcos.size();
    p.punto.rumbo = final ? recorrido.checkpoints.back().rumbo : Rumbo(linea.Punto(arcos[k + 1]) - p.punto.posicion);
    const std::optional<TipoFrenada> frenada = final ? std::nullopt : Frenada(CurvaDelante(linea, arcos[k]));
    p.punto_frenada = frenada.has_value();
    p.tipo_frenada = frenada.value_or(TipoFrenada::leve);
    ruta.push_back(p);
  }
  return ruta;
}
