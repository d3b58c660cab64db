// The result screen's row captions in the current language, written once before its
// first frame, on both summaries: the challenge's (class, challenge, times, credits and
// tokens won and owned) and the free drive's (class, credits and tokens).
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenText;
}

class TextoEscenaResultadoPartida : public platform::Component {
 public:
  platform::ScreenText* guitext_clase = nullptr;
  platform::ScreenText* guitext_desafio = nullptr;
  platform::ScreenText* guitext_creditos_conseguidos = nullptr;
  platform::ScreenText* guitext_fichas_conseguidas = nullptr;
  platform::ScreenText* guitext_creditos_totales = nullptr;
  platform::ScreenText* guitext_fichas_totales = nullptr;
  platform::ScreenText* guitext_tiempo_empleado = nullptr;
  platform::ScreenText* guitext_tiempo_conseguir_2_estrellas = nullptr;
  platform::ScreenText* guitext_tiempo_conseguir_3_estrellas = nullptr;
  platform::ScreenText* guitext_clase_modo_libre = nullptr;
  platform::ScreenText* guitext_creditos_conseguidos_modo_libre = nullptr;
  platform::ScreenText* guitext_fichas_conseguidas_modo_libre = nullptr;
  platform::ScreenText* guitext_creditos_totales_modo_libre = nullptr;
  platform::ScreenText* guitext_fichas_totales_modo_libre = nullptr;

  void OnStart() override;
};
