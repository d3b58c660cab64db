#include "hud/EscalaHUD.h"

#include <algorithm>
#include <cmath>

namespace {

float Corto(int ancho, int alto) { return static_cast<float>(std::min(ancho, alto)); }

}  // namespace

float EscalaHUD::Base(int ancho, int alto) {
  const float largo = static_cast<float>(std::max(ancho, alto));
  // 16 × short / 9 rather than a rounded 16/9 times it, so 1280x720 gives 1280 exactly.
  return std::min(largo, 16.0f * Corto(ancho, alto) / 9.0f);
}

// Exactly 1 when the width is the base, so the 16:9 layout comes out bit for bit.
float EscalaHUD::Factor(int ancho, int alto) {
  const float w = static_cast<float>(ancho);
  const float base = Base(ancho, alto);
  return base == w ? 1.0f : base / w;
}

float EscalaHUD::LadoPulsableMinimo(int ancho, int alto) { return kPulsableMinimo * Corto(ancho, alto); }

int EscalaHUD::FuenteMinima(int ancho, int alto) {
  return static_cast<int>(std::ceil(kFuenteMinima * Corto(ancho, alto)));
}
