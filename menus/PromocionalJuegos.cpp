/*
 * Remembers a touch that begins on the button and opens link_android once no touches remain,
 * wherever the finger was lifted.
 */
#include "menus/PromocionalJuegos.h"

#include "menus/BotonesMenu.h"
#include "platform/input/Input.h"
#include "platform/window/WebAddress.h"

void PromocionalJuegos::OnUpdate() {
  for (const platform::Touch& t : platform::Input::Touches()) {
    if (t.phase != platform::TouchPhase::began) continue;
    input_position = t.position;
    if (BotonesMenu::Toca(boton_promocional, t.position)) boton_promocional_pulsado = true;
  }
  if (platform::Input::TouchCount() > 0 || !boton_promocional_pulsado) return;
  // Cleared first, so one press opens the page once.
  boton_promocional_pulsado = false;
  platform::WebAddress::Open(link_android);
}
