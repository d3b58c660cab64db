// The challenge selection: the 18 challenges of the chosen class, each panel with its
// scenario's picture, its mode and number, and its stars or, while it is locked, its lock.
// Choosing an unlocked challenge fixes it and its mode and goes on to the car selection.
//
// The number after the mode's word shows in white: the screen's texts take one colour
// each, so it is a text of its own (array_guitext_numero_desafio, white on the scene)
// beside the word.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "menus/ScriptMenu.h"
#include "platform/overlay/Texture.h"
#include "state/Tipos.h"

namespace platform {
class SceneObject;
class ScreenImage;
class ScreenText;
}  // namespace platform
class PanelDesafio;

class LogicaEscenaMenusDesafios : public ScriptMenu {
 public:
  using TexturasClases = std::array<platform::Texture, 4>;  // index = TipoClase
  // The mode's words, in English in both languages.
  static constexpr const char* kPalabraCrono = "CHALLENGE ";
  static constexpr const char* kPalabraVersus = "RACE ";

  // One of each per challenge, index = challenge index.
  std::vector<platform::ScreenImage*> array_botones_desafios;
  std::vector<bool> array_desafios_desbloqueados;  // built before the first frame
  std::vector<PanelDesafio*> array_scripts_paneles_desafios;
  std::vector<platform::ScreenText*> array_guitext_modo_desafio;
  std::vector<platform::ScreenText*> array_guitext_numero_desafio;
  std::vector<platform::SceneObject*> array_huds_activados;
  std::vector<platform::SceneObject*> array_huds_desactivados;
  platform::Color color_modo_crono{1, 1, 1, 1};
  platform::Color color_modo_versus{1, 1, 1, 1};
  // One picture per scenario and class.
  TexturasClases array_texturas_desafios_ciudad;
  TexturasClases array_texturas_desafios_puerto;
  TexturasClases array_texturas_desafios_industrial;
  TexturasClases array_texturas_desafios_ciudad_esqueleto;
  TexturasClases array_texturas_desafios_deposito_contenedores;
  TexturasClases array_texturas_desafios_aeropuerto;
  platform::Texture textura_estrellas_desbloqueada;
  platform::Texture textura_hueco_estrella;
  platform::ScreenImage* boton_menu_principal = nullptr;
  platform::ScreenImage* boton_atras = nullptr;

  void OnStart() override;
  void OnUpdate() override;

  void ActivarPanelesSegunTipoClase();
  void ComprobarDesafioDisponible();
  void ComprobarEstrellasDesbloqueadas();
  void EstablecerTextosModoDesafio();

 private:
  const TexturasClases* TexturasEscenario(TipoEscenarioDesafio escenario) const;
  void Elegir(int32_t i);

  TipoClase clase_ = TipoClase::uno;
  // Where each finger on the screen came down, and whether the one lifted this frame
  // swept across the carousel rather than tapped.
  std::map<int, platform::Vector2> inicios_;
  bool deslizado_ = false;
};
