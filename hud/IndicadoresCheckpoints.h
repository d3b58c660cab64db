// The overlay elements that point at the next checkpoint, on the scene object
// "IndicadoresCheckpoints": the label and its background, the vertical line with its two
// end markers, and the two edge arrows. A plain holder; whichever checkpoint is active
// drives them through its HUDCheckpoint.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
class ScreenText;
}  // namespace platform

class IndicadoresCheckpoints : public platform::Component {
 public:
  platform::ScreenText* guitext_indicador_distancia = nullptr;
  platform::ScreenImage* fondo_guitext_indicador_distancia = nullptr;
  platform::ScreenImage* objetivo_superior_linea = nullptr;         // under the label
  platform::ScreenImage* objetivo_superior_linea_arriba = nullptr;  // above it
  platform::ScreenImage* linea_guitexture = nullptr;
  platform::ScreenImage* indicador_CHP_derecha = nullptr;
  platform::ScreenImage* indicador_CHP_izquierda = nullptr;

  platform::ScreenText* GetGUITextIndicadorDistancia() const { return guitext_indicador_distancia; }
  platform::ScreenImage* GetFondoGUITextIndicadorDistancia() const { return fondo_guitext_indicador_distancia; }
  platform::ScreenImage* GetObjetivoSuperiorLinea() const { return objetivo_superior_linea; }
  platform::ScreenImage* GetObjetivoSuperiorLineaArriba() const { return objetivo_superior_linea_arriba; }
  platform::ScreenImage* GetLineaGUITexture() const { return linea_guitexture; }
  platform::ScreenImage* GetIndicadorCHPDerecha() const { return indicador_CHP_derecha; }
  platform::ScreenImage* GetIndicadorCHPIzquierda() const { return indicador_CHP_izquierda; }
};
