// Gives a city module its street-furniture points: two for traffic lights, two for traffic
// signs and four for street lamps, taken from the module's points template when the module
// is created, so that the city generator can dress the module at once.
#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class GestionadorElementosModuloCiudad : public platform::Component {
 public:
  // The children every points template provides, in the order the points are numbered.
  static constexpr std::array<const char*, 2> kRutasSemaforos = {"Semaforos/Punto_0", "Semaforos/Punto_1"};
  static constexpr std::array<const char*, 2> kRutasSenales = {"Senales/Punto_0", "Senales/Punto_1"};
  static constexpr std::array<const char*, 4> kRutasFarolas = {"Farolas/Punto_0", "Farolas/Punto_1",
                                                               "Farolas/Punto_2", "Farolas/Punto_3"};

  platform::SceneObject* elementos = nullptr;      // the instantiated points object
  std::string prefab_puntos_instanciar_elementos;  // resource path of this module's points template
  std::array<platform::Transform*, 2> array_puntos_instanciar_semaforos{};
  std::array<platform::Transform*, 2> array_puntos_instanciar_senales{};
  std::array<platform::Transform*, 4> array_puntos_instanciar_farolas{};

  // The point of that index; null outside 0-1, 0-1 and 0-3, or when the template lacks it.
  platform::Transform* GetPuntoSemaforo(int indice) const;
  platform::Transform* GetPuntoSenal(int indice) const;
  platform::Transform* GetPuntoFarola(int indice) const;

  void OnCreate() override;
};
