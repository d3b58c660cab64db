// The captions of the language selection screen: the two language names, always in
// their English spelling, and the save button in the current language. Written before the
// screen's first frame and again whenever the language changes there.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ScreenText;
}

class TextoEscenaIdiomas : public platform::Component {
 public:
  static constexpr const char* kSpanish = "Spanish";
  static constexpr const char* kEnglish = "English";

  platform::ScreenText* guitext_boton_spanish = nullptr;
  platform::ScreenText* guitext_boton_english = nullptr;
  platform::ScreenText* guitext_boton_guardar = nullptr;

  void OnStart() override { EstablecerTexto(); }
  void EstablecerTexto();
};
