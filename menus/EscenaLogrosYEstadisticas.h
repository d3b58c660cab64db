// The statistics screen's figures, read from the progress store before the screen's
// first frame: races run, credits and tokens, the stars and cars won in each class, and
// the best stars of every challenge.
#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Component.h"
#include "state/CatalogoDesafios.h"
#include "state/Tipos.h"

namespace platform {
class ScreenText;
}

class EscenaLogrosYEstadisticas : public platform::Component {
 public:
  static constexpr size_t kClases = 4;
  static constexpr size_t kDesafios = CatalogoDesafios::desafios_por_clase;
  // The classes in the order the screen lists them.
  static constexpr std::array<TipoClase, kClases> kOrdenClases = {TipoClase::uno, TipoClase::dos, TipoClase::tres,
                                                                  TipoClase::cuatro};

  platform::ScreenText* guitext_carreras_disputadas = nullptr;
  platform::ScreenText* guitext_creditos = nullptr;
  platform::ScreenText* guitext_fichas = nullptr;
  std::array<platform::ScreenText*, kClases> array_guitext_estrellas_clase{};  // "won / most"
  std::array<platform::ScreenText*, kClases> array_guitext_coches_clase{};     // "owned / in the class"
  std::array<std::array<platform::ScreenText*, kDesafios>, kClases> array_guitext_estrellas_desafios{};

  void OnStart() override { EstablecerTexto(); }
  void EstablecerTexto();

  static int32_t EstrellasClase(TipoClase clase);
  static int32_t CochesConseguidos(TipoClase clase);
};
