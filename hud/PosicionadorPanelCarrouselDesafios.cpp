/*
 * Keeps nine overlay pieces, images and texts alike, moving as one panel. Creation records an x
 * target for each piece on each page and sets the y of panel, strip and lock; start then shifts
 * the pieces by the panel's own page. Each update eases x toward the target picked by contador,
 * then switches drawing on or off by where the panel has got to. Targets must be recorded before
 * the shift, which is added to them again later.
 */
#include "hud/PosicionadorPanelCarrouselDesafios.h"

#include <algorithm>

#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Time.h"

using P = PosicionadorPanelCarrouselDesafios;
using platform::ScreenImage;
using platform::ScreenText;

namespace {

constexpr float kMargenFila = 0.1f;          // of the panel's height, from the area's edge
constexpr float kCorreccionCandado = 0.02f;  // of the lock's width, right and up

// Each entry sets one member pointer and leaves the other null, as images and texts keep their x
// in different fields.
struct Pieza {
  ScreenImage* P::*imagen;
  ScreenText* P::*texto;
};
constexpr Pieza kPiezas[P::kElementos] = {
    {&P::fondo_panel, nullptr},          {&P::fondo_panel_estrellas, nullptr}, {&P::fondo_estrella_0, nullptr},
    {&P::fondo_estrella_1, nullptr},     {&P::fondo_estrella_2, nullptr},      {nullptr, &P::texto_modo_desafio},
    {nullptr, &P::texto_numero_desafio}, {&P::fondo_candado, nullptr},         {nullptr, &P::texto_coche_necesario},
};

float Ancho() { return static_cast<float>(platform::Screen::Width()); }

}  // namespace

platform::OverlayElement* P::Elemento(size_t e) const {
  if (kPiezas[e].imagen) return this->*kPiezas[e].imagen;
  return this->*kPiezas[e].texto;
}

float* P::X(size_t e) const {
  if (kPiezas[e].imagen) {
    ScreenImage* imagen = this->*kPiezas[e].imagen;
    return imagen ? &imagen->pixel_inset.x : nullptr;
  }
  ScreenText* texto = this->*kPiezas[e].texto;
  return texto ? &texto->pixel_offset.x : nullptr;
}

void P::OnCreate() {
  // The sideways nudge comes before the recording so that the lock's targets include it; the
  // upward one waits until the lock's y has been assigned, which would wipe it out.
  CorreccionEsquinaCandados_X();
  for (size_t e = 0; e < kElementos; ++e) {
    const float* x = X(e);
    for (size_t p = 0; p < kPaginas; ++p) {
      // With a screen 1000 wide and x 100 the targets are 100, -900 and -1900; for grupo_panel 1,
      // desplazamiento makes them 1100, 100 and -900, so page 1 shows the panel.
      matriz_posiciones_finales_x[e][p] = x ? *x - static_cast<float>(p) * Ancho() : 0;
    }
  }
  PosicionarElementosEjeY();
  CorreccionEsquinaCandados_Y();
}

void P::OnUpdate() {
  PosicionarElementosEjeX();
  MejorarRendimiento();
}

void P::PosicionarElementosEjeY() {
  if (!fondo_panel || !fondo_zona_touch_carrousel) return;
  const platform::Rect& zona = fondo_zona_touch_carrousel->pixel_inset;
  platform::Rect& panel = fondo_panel->pixel_inset;
  const float margen = kMargenFila * panel.height;
  panel.y = arriba ? zona.y + zona.height - panel.height - margen : zona.y + margen;
  if (fondo_panel_estrellas) fondo_panel_estrellas->pixel_inset.y = panel.y;
  if (fondo_candado) fondo_candado->pixel_inset.y = panel.y + panel.height - fondo_candado->pixel_inset.height;
}

// The panels of pages 1 and 2 start one and two screen widths to the right.
void P::PosicionInicial_X_Grupo_2_y_3() {
  for (size_t e = 0; e < kElementos; ++e) {
    if (float* x = X(e)) *x += static_cast<float>(grupo_panel) * Ancho();
  }
}

void P::PosicionarElementosEjeX() {
  if (contador < 0 || contador >= static_cast<int32_t>(kPaginas)) return;
  // Clamped so that a long frame lands on the target instead of passing it; smooth 2 over 0.02 s
  // closes 4% of the distance.
  const float t = std::clamp(smooth * platform::Time::DeltaTime(), 0.0f, 1.0f);
  const float desplazamiento = static_cast<float>(grupo_panel) * Ancho();
  for (size_t e = 0; e < kElementos; ++e) {
    float* x = X(e);
    if (!x) continue;
    const float objetivo = matriz_posiciones_finales_x[e][static_cast<size_t>(contador)] + desplazamiento;
    *x += (objetivo - *x) * t;
  }
}

void P::MejorarRendimiento() {
  if (!fondo_panel) return;
  const platform::Rect& panel = fondo_panel->pixel_inset;
  const bool fuera = panel.x > Ancho() || panel.x < -panel.width;
  // The panel's own enabled state stands for all nine pieces, so a visible panel already switched
  // on skips the loop.
  if (!fuera && fondo_panel->Enabled()) return;
  for (size_t e = 0; e < kElementos; ++e) {
    if (platform::OverlayElement* elemento = Elemento(e)) elemento->SetEnabled(!fuera);
  }
}

void P::CorreccionEsquinaCandados_X() {
  if (fondo_candado) fondo_candado->pixel_inset.x += kCorreccionCandado * fondo_candado->pixel_inset.width;
}

void P::CorreccionEsquinaCandados_Y() {
  if (fondo_candado) fondo_candado->pixel_inset.y += kCorreccionCandado * fondo_candado->pixel_inset.width;
}
