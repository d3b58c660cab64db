/*
 * Start reads the stored answer and takes one of two paths. If it was accepted, the window is
 * hidden and a timed sequence moves on by itself, with updates idle. Otherwise updates turn new
 * touches into flags and act on them in a frame without touches: accepting stores the answer and
 * moves on, while the link opens the browser and leaves the notice up.
 */
#include "menus/AvisoCookies.h"

#include <algorithm>

#include "menus/BotonesMenu.h"
#include "menus/EscenaPresentacion.h"
#include "menus/Escenas.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/Preferences.h"
#include "platform/window/WebAddress.h"
#include "state/ClavesPreferencias.h"
#include "text/TextoJuego.h"

using platform::TouchPhase;

void AvisoCookies::OnStart() {
  // No language has been applied yet in this run: on a first start the notice is Spanish.
  AjustarGUI();
  aviso_cookies_aceptado =
      platform::Preferences::Get().GetString(ClavesPreferencias::aviso_cookies_aceptado,
                                             ClavesPreferencias::aviso_cookies_aceptado_defecto) == kAceptado;
  if (!aviso_cookies_aceptado) return;
  if (ventana) ventana->SetActive(false);
  StartSequence(SalirTrasEspera());
}

void AvisoCookies::AjustarGUI() {
  if (guitext_mas_info) guitext_mas_info->text = TextoJuego::boton_mas_info;
  if (guitext_boton_aceptar) guitext_boton_aceptar->text = TextoJuego::boton_aceptar;
  if (guitext_mensaje_cookies) guitext_mensaje_cookies->text = TextoJuego::texto_aviso_cookies;
}

void AvisoCookies::OnUpdate() {
  if (aviso_cookies_aceptado) return;
  for (const platform::Touch& t : platform::Input::Touches()) {
    if (t.phase == TouchPhase::began) Pulsar(t.position);
  }
  // Acting waits until no touch is left, so the flags set by several fingers are all known before
  // one is chosen.
  if (platform::Input::TouchCount() > 0) return;
  if (boton_ok_pulsado) {
    Aceptar();
  } else if (guitext_mas_info_pulsado) {
    // Cleared first so that one press opens the page once; the notice can still be accepted
    // afterwards.
    guitext_mas_info_pulsado = false;
    platform::WebAddress::Open(direccion_politica_privacidad);
  }
}

void AvisoCookies::Pulsar(platform::Vector2 p) {
  if (BotonesMenu::Toca(boton_ok, p)) {
    boton_ok_pulsado = true;
  } else if (guitext_mas_info && guitext_mas_info->Shown() && ZonaMasInfo().Contains(p)) {
    guitext_mas_info_pulsado = true;
  }
}

platform::Rect AvisoCookies::ZonaMasInfo() const {
  if (!guitext_mas_info) return {};
  platform::Rect zona = guitext_mas_info->ScreenRect();
  const float dedo = platform::OverlayScale::MinTouchSide(platform::Screen::Width(), platform::Screen::Height());
  const float alto = std::max(zona.height, dedo);
  // Grows the zone equally up and down: text 20 high with dedo 48 moves y down 14 and makes it 48
  // high.
  zona.y -= (alto - zona.height) * 0.5f;
  zona.height = alto;
  return zona;
}

void AvisoCookies::Aceptar() {
  platform::Preferences::Get().SetString(ClavesPreferencias::aviso_cookies_aceptado, kAceptado);
  // Stops OnUpdate, where boton_ok_pulsado is still set and would accept again in the next frame.
  aviso_cookies_aceptado = true;
  if (ventana) ventana->SetActive(false);
  EscenaPresentacion::Continuar(Escenas::promocion);
}

platform::Sequence AvisoCookies::SalirTrasEspera() {
  co_await platform::WaitSeconds(kEsperaYaAceptado);
  EscenaPresentacion::Continuar(Escenas::promocion);
}
