// Switches on, when the race scene is created, what the current challenge or free drive
// needs from the one race scene: its scenario world (the other five stay off), its course
// and AI route, the minimap picture, city traffic or police, and the ambient sound.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/overlay/Texture.h"
#include "platform/scene/Component.h"
#include "state/Tipos.h"

namespace platform {
class Camera;
class Material;
class SceneObject;
}  // namespace platform

class GestionadorDesafios : public platform::Component {
 public:
  // All set on the scene object but `camara`.
  platform::SceneObject* desafio_libre = nullptr;  // the free-drive object group
  // One object group per challenge of each class, indexed by challenge index.
  std::vector<platform::SceneObject*> array_desafios_clase_1;
  std::vector<platform::SceneObject*> array_desafios_clase_2;
  std::vector<platform::SceneObject*> array_desafios_clase_3;
  std::vector<platform::SceneObject*> array_desafios_clase_4;
  platform::SceneObject* escenario_ciudad = nullptr;
  platform::SceneObject* escenario_puerto = nullptr;
  platform::SceneObject* escenario_ciudad_esqueleto = nullptr;
  platform::SceneObject* escenario_industrial = nullptr;
  platform::SceneObject* escenario_deposito_contenedores = nullptr;
  platform::SceneObject* escenario_aeropuerto = nullptr;
  std::shared_ptr<platform::Material> base_minimap;
  platform::Texture textura_ciudad;
  platform::Texture textura_industrial;
  platform::Texture textura_aeropuerto;
  platform::Texture textura_puerto;
  platform::SceneObject* ia_ciudad = nullptr;   // city traffic
  platform::SceneObject* ia_policia = nullptr;  // police
  platform::SceneObject* elementos_minimap_policia = nullptr;
  platform::SceneObject* sonido_ambiental_0 = nullptr;
  platform::SceneObject* sonido_ambiental_1 = nullptr;  // industrial challenges only
  platform::Camera* camara = nullptr;                   // the main camera

  // The world of challenge `indice` of class `clase`.
  void EstablecerEntornoDesafio(TipoClase clase, int indice);

  void OnCreate() override;

 private:
  struct Escenario;
  static std::span<const Escenario> Escenarios();
  static const Escenario* BuscarEscenario(TipoEscenarioDesafio escenario);
  void ModoLibre();
  void Desafio();
  void MostrarEscenario(const Escenario& escenario);
  std::vector<platform::SceneObject*>* DesafiosClase(TipoClase clase);
};
