// The challenge carousel's three pages: a swipe across its area of more than 50 px, or
// its arrows (which act once every finger is off the screen), turn the page; the page
// indicators light the page shown and every panel slides to its place on that page.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
}
class PosicionadorPanelCarrouselDesafios;

class GestionCarrouselDesafios : public platform::Component {
 public:
  static constexpr int32_t kUltimaPagina = 2;
  // A finger that moves this far across the area, or less, has not swiped (px).
  static constexpr float kDistanciaPagina = 50;
  static constexpr float kAlfaIndicador = 0.2f;
  static constexpr float kAlfaIndicadorActual = 0.5f;

  std::vector<PosicionadorPanelCarrouselDesafios*> array_scripts_posicionadores_panel_menu;
  std::vector<platform::ScreenImage*> array_indicadores_carrousel;  // one per page
  int32_t contador = 0;
  platform::Vector2 posicion_inicial_touch{0};
  platform::Vector2 posicion_final_touch{0};
  float distancia_touch = 0;
  platform::ScreenImage* zona_touch_carrousel = nullptr;
  platform::ScreenImage* boton_derecha = nullptr;
  platform::ScreenImage* boton_izquierda = nullptr;
  bool boton_derecha_pulsado = false;
  bool boton_izquierda_pulsado = false;
  platform::Vector2 input_position{0};

  void OnStart() override;
  void OnUpdate() override;

  void GestionTouchCarrousel();
  void GestionBotonesCarrousel(int32_t c);
  void EstablecerIndicadorCarrousel(int32_t c);

 private:
  void GestionFlechas();
  void EstablecerPagina(int32_t p);
};
