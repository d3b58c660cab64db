// The pre-race screen's vertical layout: over the challenge's picture, the earned stars,
// then the description, then the challenge's kind, each a step of a fifth of the base
// strip's height above the picture's top; the base strip sits on the picture's lower
// edge. Acts once at creation, after the elements' own placement.
#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
class ScreenText;
}  // namespace platform

class PosicionadorHUDEscenaPrevia : public platform::Component {
 public:
  platform::ScreenImage* fondo_base_imagen_desafio = nullptr;
  platform::ScreenImage* imagen_desafio = nullptr;
  platform::ScreenText* guitext_tipo_desafio = nullptr;
  platform::ScreenText* guitext_descripcion_desafio = nullptr;
  std::array<platform::ScreenImage*, 3> array_estrellas_conseguidas{};

  void OnCreate() override { CorregirSituacionElementos(); }
  void CorregirSituacionElementos();
};
