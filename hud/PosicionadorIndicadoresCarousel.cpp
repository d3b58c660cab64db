/*
 * Gives each indicator that is set the same y, 30 px on a screen 1000 px high, and skips null
 * entries.
 */
#include "hud/PosicionadorIndicadoresCarousel.h"

#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"

void PosicionadorIndicadoresCarousel::OnCreate() {
  const float y = kAltura * static_cast<float>(platform::Screen::Height());
  for (platform::ScreenImage* indicador : array_indicadores) {
    if (indicador) indicador->pixel_inset.y = y;
  }
}
