// The class selection: the four classes with the stars earned in each. The player's total
// of stars decides which classes are open, and every time the screen opens it records in
// the store the challenges the open classes give; a class chosen here is the one the
// challenge selection shows. The buttons' pressed flags are kept by the button protocol.
#pragma once

#include <array>
#include <cstdint>

#include "menus/ScriptMenu.h"
#include "state/Tipos.h"

namespace platform {
class SceneObject;
class ScreenImage;
class ScreenText;
}  // namespace platform

class LogicaEscenaGruposDesafios : public ScriptMenu {
 public:
  static constexpr int32_t kClases = 4;

  std::array<platform::ScreenImage*, kClases> array_botones_grupos{};  // index = TipoClase
  std::array<platform::ScreenText*, kClases> array_guitext_estrellas_clases{};
  platform::ScreenImage* boton_menu_principal = nullptr;
  platform::ScreenImage* boton_atras = nullptr;
  int32_t estrellas_totales_conseguidas = 0;
  bool clase_dos_desbloqueada = false;
  bool clase_tres_desbloqueada = false;
  bool clase_cuatro_desbloqueada = false;
  platform::SceneObject* hud_clase_dos_bloqueada = nullptr;
  platform::SceneObject* hud_clase_tres_bloqueada = nullptr;
  platform::SceneObject* hud_clase_cuatro_bloqueada = nullptr;
  platform::SceneObject* hud_clase_dos_desbloqueada = nullptr;
  platform::SceneObject* hud_clase_tres_desbloqueada = nullptr;
  platform::SceneObject* hud_clase_cuatro_desbloqueada = nullptr;

  void OnStart() override;

  void EstrellasTotalesConseguidas();
  void ComprobarClaseDesbloqueada();
  void DesbloquearDesafios();
  void EstablecerEstrellasTotalesClase();

  // The total of stars that opens a class (0 for class uno, always open).
  static int32_t EstrellasParaAbrir(TipoClase clase);
  // The stars stored for the class's challenges.
  static int32_t EstrellasClase(TipoClase clase);

 private:
  bool Abierta(int32_t i) const;
  void Elegir(int32_t i);
};
