// The pilot-name entry: the name is typed on the keyboard or on the screen's own keys
// (letters, digits, space, delete and OK), at most BarraMenu::kLargoMaximo characters, and
// shows in the pilot-name bar as it grows. OK leaves like the bar's main-menu button,
// which stores the name shown. While the screen is up the keyboard types: Backspace
// deletes, Enter confirms, and Tab or the arrows step through the on-screen keys, Enter
// then pressing the highlighted one.
#pragma once

#include <string>
#include <vector>

#include "menus/ScriptMenu.h"
#include "platform/input/ControlFingers.h"

namespace platform {
class ScreenImage;
class ScreenText;
}  // namespace platform
class BarraMenu;

class EscenaIntroducirNombre : public ScriptMenu {
 public:
  enum class TipoTecla { caracter, borrar, ok };
  struct Tecla {
    platform::ScreenImage* imagen = nullptr;
    TipoTecla tipo = TipoTecla::caracter;
    std::string caracter;  // what a character key types
  };

  std::vector<Tecla> teclas;  // in the keyboard's order
  BarraMenu* script_barra_menu = nullptr;
  platform::ScreenText* guitext_nombre = nullptr;  // the name large over the keys, with its cursor

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

  // The name as it stands: the one the bar shows.
  std::string Nombre() const;

 private:
  void Escribir(const std::string& texto);
  void Borrar();
  void Aceptar();
  void Mostrar(const std::string& nombre);
  void LeerTeclado();
  void PulsarResaltada();

  platform::ControlFingers dedos_;
  std::string tecla_pulsada_;  // the key Enter put a finger on, lifted the next frame
};
