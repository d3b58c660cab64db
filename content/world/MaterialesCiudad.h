// The shared materials of the generated worlds and the pictures made in code behind them.
// Every copy of every module draws with these few materials, so the renderer merges a whole
// city into a handful of batches. Registered as "MaterialesCiudad/<name>".
#pragma once

#include <memory>

namespace platform {
class Material;
}

enum class MaterialCiudad {
  asfalto,            // roads: dark noise, repeats every 8 m
  acera,              // pavements and paved plazas: slabs, every 2 m
  marcas,             // road markings and plain painted parts (vertex colour)
  cebra,              // a zebra crossing's bars, one per 1.1 m, see-through between them
  fachada_oficinas,   // curtain-wall window cell, 3.5 m
  fachada_viviendas,  // plaster with a window, 3.2 m
  hormigon,           // bare concrete, every 4 m
  chapa,              // corrugated metal: containers and sheds, ribs every 0.6 m
  cesped,             // grass, every 4 m
  tierra,             // dirt, every 6 m
  rampa,              // ramp chevrons, one per 4 m
  agua,               // water, scrolled by MoverTexturaMaterial
  metal,              // poles and frames (vertex colour)
  luces,              // unlit lamps and signals (vertex colour)
  follaje,            // tree canopies (vertex colour)
  item,               // pick-ups (vertex colour)
};

class MaterialesCiudad {
 public:
  static constexpr int kCantidad = static_cast<int>(MaterialCiudad::item) + 1;

  // Makes the pictures and materials once; later calls do nothing.
  static void Registrar();
  static const std::shared_ptr<platform::Material>& Get(MaterialCiudad m);
  // How many metres one repeat of the material's picture covers (along, up).
  static float Metros(MaterialCiudad m);
};
