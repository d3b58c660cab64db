#include "menus/EscenaIntroducirNombre.h"

#include <initializer_list>

#include "menus/BarraMenu.h"
#include "menus/NavegacionMenu.h"
#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/SceneObject.h"
#include "state/ClavesPreferencias.h"

using platform::Input;

namespace {

constexpr const char* kCursor = "_";

size_t Caracteres(const std::string& texto) {
  size_t n = 0;
  for (const char c : texto) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

bool AlgunaPulsada(std::initializer_list<const char*> teclas) {
  for (const char* t : teclas) {
    if (Input::GetKeyDown(t)) return true;
  }
  return false;
}

}  // namespace

void EscenaIntroducirNombre::OnEnable() { Input::StartTextInput(); }

void EscenaIntroducirNombre::OnDisable() { Input::StopTextInput(); }

// After the bar has shown the stored name: a player who never named the pilot starts
// from nothing rather than from the placeholder.
void EscenaIntroducirNombre::OnStart() {
  const std::string guardado = BarraMenu::NombreGuardado();
  Mostrar(guardado == ClavesPreferencias::nombre_piloto_defecto ? "" : guardado);
  for (const Tecla& t : teclas) {
    switch (t.tipo) {
      case TipoTecla::caracter:
        botones_.Anadir({t.imagen, [this, c = t.caracter] {
                           ActivarSonidoBoton();
                           Escribir(c);
                         }});
        break;
      case TipoTecla::borrar:
        botones_.Anadir({t.imagen, [this] {
                           ActivarSonidoBoton();
                           Borrar();
                         }});
        break;
      case TipoTecla::ok:
        botones_.Anadir({t.imagen, [this] { Aceptar(); }});
        break;
    }
  }
}

void EscenaIntroducirNombre::OnUpdate() {
  if (!tecla_pulsada_.empty()) {
    dedos_.Release(tecla_pulsada_);
    tecla_pulsada_.clear();
  }
  // Once the bar's own main-menu button has stored the name, nothing may change it.
  if (script_barra_menu && script_barra_menu->cargando_escena) cargando_escena = true;
  ScriptMenu::OnUpdate();
  if (!cargando_escena) LeerTeclado();
}

std::string EscenaIntroducirNombre::Nombre() const {
  return script_barra_menu ? script_barra_menu->NombrePiloto() : "";
}

void EscenaIntroducirNombre::Escribir(const std::string& texto) { Mostrar(Nombre() + texto); }

// The last whole character goes, however many bytes it takes.
void EscenaIntroducirNombre::Borrar() {
  std::string nombre = Nombre();
  while (!nombre.empty() && (static_cast<unsigned char>(nombre.back()) & 0xC0) == 0x80) nombre.pop_back();
  if (!nombre.empty()) nombre.pop_back();
  Mostrar(nombre);
}

void EscenaIntroducirNombre::Aceptar() {
  if (!script_barra_menu) return;
  script_barra_menu->AccionesBotonMenuPrincipal();
  cargando_escena = script_barra_menu->cargando_escena;
}

// The bar keeps the name, cleaned and cut to its length; the large copy follows it.
void EscenaIntroducirNombre::Mostrar(const std::string& nombre) {
  if (script_barra_menu) script_barra_menu->SetNombrePiloto(nombre);
  if (!guitext_nombre) return;
  const std::string actual = Nombre();
  guitext_nombre->text = Caracteres(actual) < BarraMenu::kLargoMaximo ? actual + kCursor : actual;
}

// While text input is on the window holds no key down, so the keys that move the menu
// highlight elsewhere are read here.
void EscenaIntroducirNombre::LeerTeclado() {
  if (!Input::TypedText().empty()) Escribir(Input::TypedText());
  if (AlgunaPulsada({"backspace", "delete"})) Borrar();
  NavegacionMenu* nav = NavegacionMenu::DeLaEscena();
  if (nav && AlgunaPulsada({"tab", "right", "down"})) nav->Mover(1);
  if (nav && AlgunaPulsada({"left", "up"})) nav->Mover(-1);
  if (!AlgunaPulsada({"return", "keypad enter"})) return;
  if (nav && nav->resaltado && nav->resaltado->Enabled()) {
    PulsarResaltada();
  } else {
    Aceptar();
  }
}

// A tap on the highlighted key, through the same touch protocol as a finger.
void EscenaIntroducirNombre::PulsarResaltada() {
  NavegacionMenu* nav = NavegacionMenu::DeLaEscena();
  platform::OverlayElement* tecla = nav ? nav->Resaltado() : nullptr;
  if (!tecla) return;
  const std::string nombre = tecla->object().Name();
  if (dedos_.Hold(nombre)) tecla_pulsada_ = nombre;
}
