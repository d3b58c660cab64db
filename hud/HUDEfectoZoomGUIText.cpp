#include "hud/HUDEfectoZoomGUIText.h"

#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioSource.h"

void HUDEfectoZoomGUIText::OnCreate() {
  if (!guitext) guitext = object().GetComponent<platform::ScreenText>();
  if (platform::SceneObject* cajero = platform::Objects::Find("SonidoCajero")) {
    sonido_cajero = cajero->GetComponent<platform::AudioSource>();
  }
}

void HUDEfectoZoomGUIText::OnStart() { TomarSizeDefinitivo(); }

// A counter may change (and start the zoom) before this component's first frame; the
// resting size is the one from before that zoom, or the text would rest at three times
// its size, or at nothing.
void HUDEfectoZoomGUIText::TomarSizeDefinitivo() {
  if (size_tomado_ || !guitext) return;
  size_fuente_definitiva = static_cast<float>(guitext->font_size);
  size_tomado_ = true;
}

void HUDEfectoZoomGUIText::IniciarParametrosProgresion() {
  TomarSizeDefinitivo();
  if (!guitext) return;
  guitext->font_size = static_cast<int>(size_fuente_definitiva * 3);
  aux = static_cast<float>(guitext->font_size);
  iniciar_progresion = true;
}

void HUDEfectoZoomGUIText::OnUpdate() {
  if (!iniciar_progresion || !guitext) return;
  aux -= smooth * platform::Time::DeltaTime();
  guitext->font_size = static_cast<int>(aux);
  if (static_cast<float>(guitext->font_size) > size_fuente_definitiva) return;
  guitext->font_size = static_cast<int>(size_fuente_definitiva);
  iniciar_progresion = false;
  aux = 0;
  if (platform::AudioSource* sonido = sonido_cajero.get()) {
    if (sonido->Clip()) sonido->PlayOneShot(sonido->Clip(), 1.0f);
  }
}
