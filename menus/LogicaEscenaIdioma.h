// The language selection screen: a language button applies and stores its language at
// once, relabels the screen and moves the selection border to it; the save button marks
// the language as chosen and goes on to the main menu.
#pragma once

#include <vector>

#include "menus/ScriptMenu.h"

namespace platform {
class ScreenImage;
}

class TextoEscenaIdiomas;

class LogicaEscenaIdioma : public ScriptMenu {
 public:
  platform::ScreenImage* boton_guardar = nullptr;
  // Index 0 Spanish, 1 English: the button that picks each language and the border that
  // shows it is the one in use.
  std::vector<platform::ScreenImage*> array_botones_idiomas;
  std::vector<platform::ScreenImage*> array_bordes_seleccion_idiomas;
  TextoEscenaIdiomas* script_texto_escena_idiomas = nullptr;

  void OnStart() override;
  void ActivarBordeSeleccionIdioma(int indice);

 protected:
  // Only the save button waits for a scene change under way; the languages stay pickable.
  bool BloqueaAlCargar() const override { return false; }

 private:
  void MostrarBorde(int indice);
  void RefrescarTextos();
};
