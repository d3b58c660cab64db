#include "content/world/ViaMundo.h"

#include <algorithm>
#include <cmath>

using platform::Vector2;

namespace {

void Tramos(const ViaMundo& v, std::vector<Calle>& calles) {
  const bool en_x = std::fabs(v.x1 - v.x0) >= std::fabs(v.z1 - v.z0);
  const float a = en_x ? v.x0 : v.z0, b = en_x ? v.x1 : v.z1;
  std::vector<float> paradas{a};
  for (float c : v.cortes) {
    if (c > std::min(a, b) && c < std::max(a, b)) paradas.push_back(c);
  }
  std::sort(paradas.begin() + 1, paradas.end(), [&](float p, float q) { return (p < q) == (a < b); });
  paradas.push_back(b);
  auto punto = [&](float t) {
    const float f = (t - a) / (b - a);
    return Vector2(v.x0 + (v.x1 - v.x0) * f, v.z0 + (v.z1 - v.z0) * f);
  };
  for (size_t i = 1; i < paradas.size(); ++i) {
    const Vector2 p = punto(paradas[i - 1]), q = punto(paradas[i]);
    calles.push_back({p.x, p.y, q.x, q.y, v.superficie, v.ancho});
  }
}

}  // namespace

std::vector<Calle> ViaMundo::Calles(std::span<const ViaMundo> vias) {
  std::vector<Calle> calles;
  for (const ViaMundo& v : vias) Tramos(v, calles);
  return calles;
}
