// What every menu screen's script shares: its buttons run the menu button protocol each
// frame, a button's click comes from the scene object "SonidoPulsacion", and a scene
// change (CargarEscena) plays the click, waits for it to finish and loads the next scene,
// once: a change under way is never started again, whatever asks for it.
#pragma once

#include <string>

#include "menus/BotonesMenu.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

class ScriptMenu : public platform::Component {
 public:
  static constexpr const char* kSonidoPulsacion = "SonidoPulsacion";

  platform::AudioSource* sonido_boton = nullptr;  // taken from "SonidoPulsacion" unless set
  platform::Vector2 input_position{0};
  bool cargando_escena = false;

  void OnCreate() override;
  void OnUpdate() override;

  void ActivarSonidoBoton();
  void CargarEscena(const std::string& escena);
  void ControlOnOverBotones();
  const BotonesMenu& Botones() const { return botones_; }

 protected:
  // Whether the press pass skips every touch while a scene change is under way.
  virtual bool BloqueaAlCargar() const { return true; }
  // Called when a scene change starts, before the wait (a loading object shows).
  virtual void AlEmpezarCarga() {}

  BotonesMenu botones_;

 private:
  platform::Sequence Cargar(std::string escena);
};
