/*
 * Shrinks an enlarged square image back to its resting size. IniciarParametrosProgresion sets the
 * start size and raises the flag that lets OnUpdate run. OnCreate must come first, as it takes the
 * resting width.
 */
#include "hud/HUDEfectoZoomGUITexture.h"

#include "platform/overlay/ScreenImage.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioSource.h"

void HUDEfectoZoomGUITexture::OnCreate() {
  if (!guitexture) guitexture = object().GetComponent<platform::ScreenImage>();
  if (guitexture) size_guitexture_definitiva = guitexture->pixel_inset.width;
}

void HUDEfectoZoomGUITexture::IniciarParametrosProgresion() {
  if (!guitexture) return;
  // Measured from the resting width, so a restart in mid-zoom does not compound: 64 pixels times 3
  // starts at 192, and at smooth 256 settles in half a second.
  SetLado(size_guitexture_definitiva * multiplicador_inicial);
  aux = guitexture->pixel_inset.width;
  iniciar_progresion = true;
}

void HUDEfectoZoomGUITexture::OnUpdate() {
  if (!iniciar_progresion || !guitexture) return;
  aux -= smooth * platform::Time::DeltaTime();
  SetLado(aux);
  if (guitexture->pixel_inset.width > size_guitexture_definitiva) return;
  // The last step can land below the resting width.
  SetLado(size_guitexture_definitiva);
  iniciar_progresion = false;
  aux = 0;
  if (sonido_efecto_impacto && sonido_efecto_impacto->Clip()) {
    sonido_efecto_impacto->PlayOneShot(sonido_efecto_impacto->Clip(), 1.0f);
  }
}

// Only the size changes: the lower-left corner stays put.
void HUDEfectoZoomGUITexture::SetLado(float lado) {
  guitexture->pixel_inset.width = lado;
  guitexture->pixel_inset.height = lado;
}
