/*
 * Updates note which of two buttons a touch began on and act once no touches are left; the name
 * button wins when both are flagged. nombre_ is written only by SetNombrePiloto, which cleans the
 * text first and copies it to the label. The main-menu button writes nombre_ back to the store,
 * but only from the name entry scene.
 */
#include "menus/BarraMenu.h"

#include "menus/Escenas.h"
#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/AudioSource.h"
#include "platform/store/Preferences.h"
#include "state/ClavesPreferencias.h"

using platform::TouchPhase;

void BarraMenu::OnCreate() {
  if (!sonido_boton) sonido_boton = object().GetComponent<platform::AudioSource>();
}

void BarraMenu::OnStart() { SetNombrePiloto(NombreGuardado()); }

void BarraMenu::OnUpdate() {
  for (const platform::Touch& t : platform::Input::Touches()) {
    if (t.phase != TouchPhase::began) continue;
    input_position = t.position;
    if (BotonesMenu::Toca(boton_establecer_nombre, t.position)) {
      boton_establecer_nombre_pulsado = true;
    } else if (boton_menu_principal && boton_menu_principal->object().ActiveSelf() &&
               BotonesMenu::Toca(boton_menu_principal, t.position)) {
      boton_menu_principal_pulsado = true;
    }
  }
  if (platform::Input::TouchCount() > 0) return;
  // The flags stay set: the scene change under way makes the calls of later frames idle.
  if (boton_establecer_nombre_pulsado) {
    CargarEscena(Escenas::introducir_nombre_sesion);
  } else if (boton_menu_principal_pulsado) {
    AccionesBotonMenuPrincipal();
  }
}

void BarraMenu::SetNombrePiloto(const std::string& n) {
  nombre_ = Limpiar(n);
  if (nombre_piloto) nombre_piloto->text = nombre_;
}

void BarraMenu::AccionesBotonMenuPrincipal() {
  // The pressed flag stays set, so later frames call this again; the guard keeps them from storing
  // the name again during the load.
  if (cargando_escena) return;
  if (platform::Scenes::Active() == Escenas::introducir_nombre_sesion) {
    platform::Preferences::Get().SetString(ClavesPreferencias::nombre_piloto, nombre_);
  }
  CargarEscena(Escenas::intermedia_intersticial);
}

std::string BarraMenu::NombreGuardado() {
  const std::string guardado =
      Limpiar(platform::Preferences::Get().GetString(ClavesPreferencias::nombre_piloto,
                                                     ClavesPreferencias::nombre_piloto_defecto));
  // Tested after cleaning, so a stored name made only of control characters also gives the
  // default.
  return guardado.empty() ? ClavesPreferencias::nombre_piloto_defecto : guardado;
}

// Control characters go; the rest is kept whole characters at a time (UTF-8), up to the
// longest name the bar has room for. A byte that starts no character is dropped.
std::string BarraMenu::Limpiar(const std::string& nombre) {
  std::string limpio;
  size_t caracteres = 0;
  for (size_t i = 0; i < nombre.size() && caracteres < kLargoMaximo;) {
    const auto c = static_cast<unsigned char>(nombre[i]);
    // The lead byte's top bits give the length: 0x41 gives 1, 0xC3 gives 2 (0xC3 >> 5 is 6), and a
    // continuation byte such as 0xA9 gives 0.
    const size_t largo = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The second test keeps the loop below inside the string when a character is cut off at the
    // end.
    if (largo == 0 || i + largo > nombre.size()) {
      ++i;
      continue;
    }
    bool entero = true;
    for (size_t k = 1; k < largo; ++k) entero = entero && (static_cast<unsigned char>(nombre[i + k]) >> 6) == 0x2;
    if (entero && !(largo == 1 && (c < 0x20 || c == 0x7F))) {
      limpio.append(nombre, i, largo);
      ++caracteres;
    }
    // A broken sequence loses just its first byte: in 0xC3 0x41 the 0xC3 goes and the next pass
    // keeps the A.
    i += entero ? largo : 1;
  }
  return limpio;
}
