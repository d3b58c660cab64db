/*
 * Turns road tables into the stretches the module builder takes, and puts ready-made props into a
 * scene. Calles cuts each road in table order and appends its stretches to one list. Decorar,
 * independent of it, hangs the meshes and wall boxes under one raised object.
 */
#include "content/world/PiezasMundo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "world/GestionadorCiudades.h"
#include "world/MoverTexturaMaterial.h"

using platform::Vector2;

namespace piezas_mundo {

namespace {

void Tramos(const Via& v, std::vector<Calle>& calles) {
  const bool en_x = std::fabs(v.x1 - v.x0) >= std::fabs(v.z1 - v.z0);
  const float a = en_x ? v.x0 : v.z0, b = en_x ? v.x1 : v.z1;
  std::vector<float> paradas{a};
  for (float c : v.cortes) {
    // Cuts at or beyond either end are dropped: a road from x -300 to 300 with cuts 0 and 400
    // gives two stretches, -300 to 0 and 0 to 300.
    if (c > std::min(a, b) && c < std::max(a, b)) paradas.push_back(c);
  }
  std::sort(paradas.begin() + 1, paradas.end(), [&](float p, float q) { return (p < q) == (a < b); });
  paradas.push_back(b);
  auto punto = [&](float t) {
    // Both coordinates are interpolated, so a cut on a slanted road stays on its line.
    const float f = (t - a) / (b - a);
    return Vector2(v.x0 + (v.x1 - v.x0) * f, v.z0 + (v.z1 - v.z0) * f);
  };
  for (size_t i = 1; i < paradas.size(); ++i) {
    const Vector2 p = punto(paradas[i - 1]), q = punto(paradas[i]);
    calles.push_back({p.x, p.y, q.x, q.y, v.superficie});
  }
}

}  // namespace

std::vector<Calle> Calles(std::span<const Via> vias) {
  std::vector<Calle> calles;
  for (const Via& v : vias) Tramos(v, calles);
  return calles;
}

void Decorar(platform::Scene& scene, platform::SceneObject* raiz, const Decorado& d) {
  platform::SceneObject* decorado = scene.CreateObject("Decorado", raiz);
  decorado->transform().SetLocalPosition({0, GestionadorCiudades::kAlturaModulos, 0});
  for (const auto& [material, malla] : d.mallas) {
    const auto& m = MaterialesCiudad::Get(material);
    platform::SceneObject* objeto = scene.CreateObject("Malla_" + m->name, decorado);
    objeto->AddComponent<platform::MeshRenderer>(malla, m, true);
    // The scroller gets the same material its mesh is drawn with.
    if (material == MaterialCiudad::agua) objeto->AddComponent<MoverTexturaMaterial>()->mat = m;
  }
  platform::SceneObject* muros = scene.CreateObject("Muros", decorado);
  muros->SetTag("Muro");
  // All boxes share one object, so its single tag covers every wall.
  for (const Caja& c : d.muros) muros->AddComponent<platform::BoxCollider>(c.tamano, c.centro);
}

}  // namespace piezas_mundo
