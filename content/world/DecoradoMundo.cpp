/*
 * Assembles a world in the scene: a root carrying the road network component, the playing area
 * instantiated from a template, and the scenery's meshes and wall boxes. Montar creates the root
 * and then calls Poner, which hangs the scenery under it.
 */
#include "content/world/DecoradoMundo.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "world/GestionadorCiudades.h"
#include "world/RedMundo.h"

void DecoradoMundo::Poner(platform::Scene& scene, platform::SceneObject* raiz) const {
  platform::SceneObject* decorado = scene.CreateObject("Decorado", raiz);
  // The same height Montar gives the playing area, so the two stay level.
  decorado->transform().SetLocalPosition({0, GestionadorCiudades::kAlturaModulos, 0});
  for (const auto& [material, malla] : mallas) {
    const auto& m = MaterialesCiudad::Get(material);
    scene.CreateObject("Malla_" + m->name, decorado)->AddComponent<platform::MeshRenderer>(malla, m, true);
  }
  platform::SceneObject* cajas = scene.CreateObject("Muros", decorado);
  cajas->SetTag("Muro");
  for (const Caja& c : muros) cajas->AddComponent<platform::BoxCollider>(c.tamano, c.centro);
}

platform::SceneObject* DecoradoMundo::Montar(platform::Scene& scene, const char* nombre, TipoEscenarioDesafio escenario,
                                             const char* plantilla) const {
  platform::SceneObject* raiz = scene.CreateObject(nombre);
  raiz->AddComponent<RedMundo>()->escenario = escenario;
  const platform::Vector3 suelo(0, GestionadorCiudades::kAlturaModulos, 0);
  // If the template yields no object, the world is still mounted, with its scenery alone.
  if (platform::SceneObject* zona = scene.Instantiate(plantilla, suelo, platform::math::Identity())) {
    zona->transform().SetParent(&raiz->transform());
  }
  Poner(scene, raiz);
  return raiz;
}
