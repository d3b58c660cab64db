/*
 * Instantiates the points template at the module's own position and rotation, hangs it under the
 * module and looks the points up once by child path, all in OnCreate. The getters only read the
 * stored arrays, so they give null until OnCreate has run.
 */
#include "world/GestionadorElementosModuloCiudad.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

using platform::Transform;

namespace {

template <size_t N>
Transform* Punto(const std::array<Transform*, N>& puntos, int indice) {
  // With N = 2, indices 0 and 1 read the array, while -1 and 2 give null instead of reaching
  // outside it.
  return indice >= 0 && indice < static_cast<int>(N) ? puntos[indice] : nullptr;
}

template <size_t N>
void Buscar(const Transform& raiz, const std::array<const char*, N>& rutas, std::array<Transform*, N>& puntos) {
  for (size_t i = 0; i < N; ++i) puntos[i] = raiz.Find(rutas[i]);
}

}  // namespace

void GestionadorElementosModuloCiudad::OnCreate() {
  Transform& modulo = transform();
  elementos = object().scene().Instantiate(prefab_puntos_instanciar_elementos, modulo.Position(), modulo.Rotation());
  // Without the object the arrays keep their initial nulls, and so do the getters' answers.
  if (!elementos) return;
  elementos->transform().SetParent(&modulo);
  Buscar(elementos->transform(), kRutasSemaforos, array_puntos_instanciar_semaforos);
  Buscar(elementos->transform(), kRutasSenales, array_puntos_instanciar_senales);
  Buscar(elementos->transform(), kRutasFarolas, array_puntos_instanciar_farolas);
}

Transform* GestionadorElementosModuloCiudad::GetPuntoSemaforo(int indice) const {
  return Punto(array_puntos_instanciar_semaforos, indice);
}

Transform* GestionadorElementosModuloCiudad::GetPuntoSenal(int indice) const {
  return Punto(array_puntos_instanciar_senales, indice);
}

Transform* GestionadorElementosModuloCiudad::GetPuntoFarola(int indice) const {
  return Punto(array_puntos_instanciar_farolas, indice);
}
