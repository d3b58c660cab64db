// Places one challenge panel of the carousel: in its row of the swipe area, its lock in
// its top-left corner, and, each frame, slides every piece of it toward its place on the
// page shown (pages lie one screen width apart); a panel wholly off the screen is not drawn.
//
// The panel's pieces, in this order: the panel (its picture), the strip behind the stars,
// the three star slots, the mode's word, the challenge's number, the lock and the
// car-needed text.
#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {
class OverlayElement;
class ScreenImage;
class ScreenText;
}  // namespace platform

class PosicionadorPanelCarrouselDesafios : public platform::Component {
 public:
  static constexpr size_t kElementos = 9;
  static constexpr size_t kPaginas = 3;

  platform::ScreenImage* fondo_zona_touch_carrousel = nullptr;
  platform::ScreenImage* fondo_panel = nullptr;
  platform::ScreenImage* fondo_panel_estrellas = nullptr;
  platform::ScreenImage* fondo_estrella_0 = nullptr;
  platform::ScreenImage* fondo_estrella_1 = nullptr;
  platform::ScreenImage* fondo_estrella_2 = nullptr;
  platform::ScreenText* texto_modo_desafio = nullptr;
  platform::ScreenText* texto_numero_desafio = nullptr;
  platform::ScreenImage* fondo_candado = nullptr;
  platform::ScreenText* texto_coche_necesario = nullptr;
  int32_t contador = 0;
  float smooth = 2;
  // Target x of each piece for each page, filled at creation.
  std::array<std::array<float, kPaginas>, kElementos> matriz_posiciones_finales_x{};
  int32_t grupo_panel = 0;  // the page the panel belongs to
  bool arriba = false;      // upper row, else lower row

  void OnCreate() override;
  void OnStart() override { PosicionInicial_X_Grupo_2_y_3(); }
  void OnUpdate() override;

  void SetContador(int32_t c) { contador = c; }
  void PosicionarElementosEjeY();
  void PosicionarElementosEjeX();
  void PosicionInicial_X_Grupo_2_y_3();
  void MejorarRendimiento();
  void CorreccionEsquinaCandados_X();
  void CorreccionEsquinaCandados_Y();

 private:
  platform::OverlayElement* Elemento(size_t e) const;
  // The x the game reads and writes for a piece: an image's rectangle, a text's offset.
  float* X(size_t e) const;
};
