// The pilot-name bar: shows the stored pilot name, leads to the name entry, and has a
// main-menu button of its own that stores the name typed there before leaving. It acts
// once the screen is let go, wherever the finger lifts.
#pragma once

#include <string>

#include "menus/ScriptMenu.h"

namespace platform {
class ScreenImage;
class ScreenText;
}  // namespace platform

class BarraMenu : public ScriptMenu {
 public:
  platform::ScreenImage* boton_establecer_nombre = nullptr;
  platform::ScreenImage* boton_menu_principal = nullptr;
  bool boton_establecer_nombre_pulsado = false;
  bool boton_menu_principal_pulsado = false;
  platform::ScreenText* nombre_piloto = nullptr;

  // The click is the bar's own sound source, not "SonidoPulsacion".
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void SetNombrePiloto(const std::string& n);
  const std::string& NombrePiloto() const { return nombre_; }
  void AccionesBotonMenuPrincipal();

  // The stored name, cleaned: a name from the store is shown only as far as it is a
  // name (printable, at most kLargoMaximo characters).
  static constexpr size_t kLargoMaximo = 16;
  static std::string NombreGuardado();
  static std::string Limpiar(const std::string& nombre);

 private:
  std::string nombre_;
};
