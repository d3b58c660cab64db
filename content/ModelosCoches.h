// The player cars' looks, made in code: body, cabin and glass, bumpers, spoilers, roof
// racks, lamps, rims and tyres. One style row per car in ModelosCoches.cpp, one builder
// shared by all; the car's physics and colliders stay with its template.
#pragma once

#include <array>
#include <memory>

#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"

namespace platform {
class Material;
class Scene;
class SceneObject;
}  // namespace platform

// The measures of a car that its looks must fit, metres; the origin is on the ground
// midway between the axles, +z forward.
struct MedidasCoche {
  int clase, coche;
  float largo, ancho, alto, altura_libre;
  float batalla, via, radio_rueda;
  bool todoterreno;
};

// The paintable surfaces of one car model, shared by every copy of it (the showroom's and
// the race's) and registered under "MaterialesCoches/Clase_<n>/Coche_<c>/Carroceria",
// ".../Llantas" and ".../Neumaticos": repainting one repaints the car wherever it stands.
struct MaterialesCoche {
  std::shared_ptr<platform::Material> carroceria, llantas, neumaticos;
};

class ModelosCoches {
 public:
  static constexpr int kDibujosNeumatico = 2;  // tread pictures per kind of tyre

  // Body, cabin, glass, bumpers, spoiler or roof rack and the always-on lamps, as
  // children of the car's root; the body wears the model's shared paint.
  static void Carroceria(platform::Scene& scene, platform::SceneObject* coche, const MedidasCoche& m);
  // Tyre (road or off-road tread) and rim under the object the wheel model spins; with
  // `pintura_del_modelo` false (a car that only borrows the model's shape) the wheel has
  // materials of its own instead of the model's shared ones.
  static void Rueda(platform::Scene& scene, platform::SceneObject* giro, const MedidasCoche& m,
                    bool pintura_del_modelo = true);
  // The shared materials of a model, made with its factory look the first time they are asked for.
  static MaterialesCoche Materiales(int clase, int coche);
  // The tread pictures of road tyres or of off-road tyres; 0 is every car's own.
  static const std::array<platform::Texture, kDibujosNeumatico>& TexturasNeumaticos(bool todoterreno);
  // The glowing brake and reverse lamps on their switchable objects, which this moves
  // onto the car's tail.
  static void LucesFrenos(platform::SceneObject* luces, const MedidasCoche& m);
  static void LucesMarchaAtras(platform::SceneObject* luces, const MedidasCoche& m);
  // The car's factory paint.
  static platform::Color Pintura(int clase, int coche);
};
