/*
 * Opens and closes a pop-up's bar by changing its width frame by frame. Aparecer and Desaparecer
 * raise flags, and OnUpdate acts on them until the bar reaches its full width or zero, where the
 * flag is dropped. OnStart has to run first, since it records the full width that both directions
 * rely on.
 */
#include "hud/HUDEfectoPuntuacionesInGame.h"

#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioSource.h"

namespace {

void Mostrar(platform::OverlayElement* elemento, bool visible) {
  if (elemento) elemento->SetEnabled(visible);
}

}  // namespace

void HUDEfectoPuntuacionesInGame::OnStart() {
  if (fondo) {
    // Read before the width is zeroed, or the bar would have no size to grow back to.
    ancho_original = fondo->pixel_inset.width;
    fondo->pixel_inset.width = 0;
  }
  Mostrar(guitext, false);
  Mostrar(fondo, false);
}

void HUDEfectoPuntuacionesInGame::Desaparecer() {
  if (fondo) {
    fondo->pixel_inset.width = ancho_original;
    fondo->color = color_fondo_desaparecer;
  }
  Mostrar(guitext, false);
  desaparecer = true;
}

// Growing wins over shrinking: a close that comes while the bar is still opening lets it
// open fully (text back on) before it shrinks away.
void HUDEfectoPuntuacionesInGame::OnUpdate() {
  if (aparecer) {
    Crecer();
  } else if (desaparecer) {
    Encoger();
  }
}

void HUDEfectoPuntuacionesInGame::Crecer() {
  // True on the first growing frame, and again if Desaparecer hid the text midway, so the normal
  // colour comes back too.
  if (guitext && !guitext->Enabled()) {
    Mostrar(guitext, true);
    Mostrar(fondo, true);
    if (fondo) fondo->color = color_fondo_normal;
  }
  aux += smooth * platform::Time::DeltaTime();
  if (!fondo) return;
  fondo->pixel_inset.width = aux;
  if (fondo->pixel_inset.width < ancho_original) return;
  // The last step can overshoot, so the width is set exactly; aux restarts from 0 for the next
  // opening.
  fondo->pixel_inset.width = ancho_original;
  aparecer = false;
  aux = 0;
  if (efecto_sonido && efecto_sonido->Clip()) efecto_sonido->PlayOneShot(efecto_sonido->Clip(), 1.0f);
}

void HUDEfectoPuntuacionesInGame::Encoger() {
  if (!fondo) return;
  fondo->pixel_inset.width -= smooth * platform::Time::DeltaTime();
  if (fondo->pixel_inset.width > 0) return;
  fondo->pixel_inset.width = 0;
  desaparecer = false;
  Mostrar(guitext, false);
  Mostrar(fondo, false);
}
