// Glides its object's image toward the place of another image (menu buttons sliding into
// place). After a short pause at start the slide begins and then holds the image on its
// goal for as long as the component runs: each frame it closes the fraction
// smooth x frame time of the remaining distance.
#pragma once

#include "platform/math/Math.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioSource.h"

class PosicionadorSmoothGUITexture : public platform::Component {
 public:
  platform::ScreenImage* objetivo_guitexture_smooth = nullptr;  // its place is the goal
  float smooth = 0;  // 1/s
  platform::Vector2 vector_objetivo{0};  // the position reached this frame
  bool posicionar_guitexture = false;    // the slide is running
  bool activar_sonido_movimiento_individual = false;  // play a sound when the slide starts
  platform::AudioSource* sonido_desplazamiento_botones = nullptr;
  bool aparecer_texto_despues_movimiento = false;
  platform::SceneObject* texto_boton = nullptr;  // caption, hidden until the slide has run a while
  platform::ScreenImage* este_guitexture = nullptr;
  // Offset, in pixels, that centres an element on a goal of another size; it is taken
  // from the widths and subtracted from both x and y, which suits square buttons.
  float diferencia = 0;
  bool diferencia_escala = false;  // compute diferencia at start

  void OnStart() override;
  void OnUpdate() override;

 private:
  platform::Sequence Iniciar();
};
