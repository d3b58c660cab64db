/*
 * Registers the city templates and sets up the generated map's objects in a scene. Crear makes
 * sure the templates are registered, then makes three scenario roots with their perimeters and a
 * container for street furniture. Last comes the generator, which receives template paths as
 * strings and the roots as transforms, so those objects have to exist before it is wired. The same
 * path functions name the modules of each scenario by number.
 */
#include "content/world/MundoGenerado.h"

#include "content/world/ElementosCiudad.h"
#include "content/world/MaterialesCiudad.h"
#include "content/world/ModulosCiudad.h"
#include "content/world/ModulosCiudadEsqueleto.h"
#include "content/world/ModulosDepositoContenedores.h"
#include "content/world/PerimetrosCiudad.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "world/EstablecerLayer.h"
#include "world/GestionadorCiudades.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

// The number is not checked against kModulosCiudad; 3 gives "ModulosCiudad/Modulo_Ciudad_3".
std::string MundoGenerado::RutaModuloCiudad(int n) { return "ModulosCiudad/Modulo_Ciudad_" + std::to_string(n); }

std::string MundoGenerado::RutaModuloCiudadEsqueleto(int n) {
  return "ModulosCiudadEsqueleto/Modulo_Ciudad_Esqueleto_" + std::to_string(n);
}

std::string MundoGenerado::RutaModuloDepositoContenedores(int n) {
  return "ModulosDepositoContenedores/Modulo_Deposito_Contenedores_" + std::to_string(n);
}

// Once per process: the templates keep the meshes they build on their first copy, and
// registering again would throw those away.
void MundoGenerado::Registrar() {
  static bool registrado = false;
  if (registrado) return;
  // Set before the calls below, so a nested call to Registrar returns at once.
  registrado = true;
  MaterialesCiudad::Registrar();
  ElementosCiudad::Registrar();
  ModulosCiudad::Registrar();
  ModulosCiudadEsqueleto::Registrar();
  ModulosDepositoContenedores::Registrar();
  PerimetrosCiudad::Registrar();
}

namespace {

// Makes one scenario root at the anchor and hangs its perimeter under it; a null perimeter leaves
// a bare root, which is still returned.
SceneObject* Escenario(Scene& scene, const char* nombre, const char* perimetro, Vector3 ancla) {
  SceneObject* raiz = scene.CreateObject(nombre);
  raiz->transform().SetPosition(ancla);
  // The modules stand at a fixed height whatever the anchor's; the perimeter with them.
  const Vector3 suelo(ancla.x, GestionadorCiudades::kAlturaModulos, ancla.z);
  if (SceneObject* borde = scene.Instantiate(perimetro, suelo, platform::math::Identity())) {
    borde->transform().SetParent(&raiz->transform());
  }
  return raiz;
}

}  // namespace

MundoGenerado MundoGenerado::Crear(Scene& scene, Vector3 ancla) {
  // Has to come first, since Escenario instantiates the perimeters by path straight away.
  Registrar();
  MundoGenerado mundo;
  mundo.escenario_ciudad = Escenario(scene, "EscenarioCiudad", kPerimetroCiudad, ancla);
  mundo.escenario_ciudad_esqueleto = Escenario(scene, "EscenarioCiudadEsqueleto", kPerimetroCiudadEsqueleto, ancla);
  mundo.escenario_deposito_contenedores =
      Escenario(scene, "EscenarioDepositoContenedores", kPerimetroDepositoContenedores, ancla);
  mundo.elementos_ciudad = scene.CreateObject("ElementosCiudad");
  mundo.elementos_ciudad->AddComponent<EstablecerLayer>();

  // The generator's fields are filled after it is attached, so all of them must be set before the
  // scene wakes and it builds.
  GestionadorCiudades* g = scene.CreateObject("GestionadorCiudades")->AddComponent<GestionadorCiudades>();
  // Numbers start at 0, so the 11 city paths end in 0 to 10.
  for (int n = 0; n < kModulosCiudad; ++n) g->array_prefabs_modulos_ciudad.push_back(RutaModuloCiudad(n));
  for (int n = 0; n < kModulosCiudadEsqueleto; ++n) {
    g->array_prefabs_modulos_ciudad_esqueleto.push_back(RutaModuloCiudadEsqueleto(n));
  }
  for (int n = 0; n < kModulosDepositoContenedores; ++n) {
    g->array_prefabs_modulos_deposito_contenedores.push_back(RutaModuloDepositoContenedores(n));
  }
  g->prefab_semaforo = kSemaforo;
  g->prefab_senal_trafico = kSenalTrafico;
  g->prefab_farola = kFarola;
  g->contenedor_elementos_ciudad = &mundo.elementos_ciudad->transform();
  g->numero_elementos_ciudad = GestionadorCiudades::kLadoMapa;
  g->ciudad = &mundo.escenario_ciudad->transform();
  g->ciudad_esqueleto = &mundo.escenario_ciudad_esqueleto->transform();
  g->deposito_contenedores = &mundo.escenario_deposito_contenedores->transform();
  mundo.gestionador = g;
  return mundo;
}
