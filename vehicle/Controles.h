// The race HUD's on-screen driving controls: places the seven controls for the active
// scheme (buttons or steering wheel), switches schemes for the pause menu, and in the
// wheel scheme draws the steering-wheel picture turned with the front wheels.
#pragma once

#include "platform/math/Math.h"
#include "platform/overlay/Rect.h"
#include "platform/overlay/Texture.h"
#include "platform/scene/Component.h"

namespace platform {
class ScreenImage;
class WheelCollider;
}  // namespace platform

class Controles : public platform::Component {
 public:
  // Set on the HUD scene object.
  platform::ScreenImage* boton_acelerador = nullptr;
  platform::ScreenImage* boton_frenar = nullptr;
  platform::ScreenImage* boton_izquierda = nullptr;
  platform::ScreenImage* boton_derecha = nullptr;
  platform::ScreenImage* boton_mitad_izquierda_volante = nullptr;
  platform::ScreenImage* boton_mitad_derecha_volante = nullptr;
  platform::ScreenImage* boton_nitro = nullptr;
  // The player's front-right wheel, found by the name "FrontRightWheelColliderPlayer".
  platform::WheelCollider* collider_rueda_direccion_player = nullptr;
  platform::Texture textura_volante;
  // Where the wheel picture is drawn, px from the top-left corner.
  float posicion_x_hud_volante = 0;
  float posicion_y_hud_volante = 0;
  float ancho_hud_volante = 0;
  float alto_hud_volante = 0;
  platform::Rect encuadre;
  platform::Vector2 centro{0};
  float giro_volante_gui = 0;  // degrees

  // Where a scheme's controls and the wheel picture go on a screen, px from the lower-left
  // corner; the controls a scheme does not show are left empty.
  struct Disposicion {
    platform::Rect frenar, acelerador, nitro, izquierda, derecha, mitad_izquierda, mitad_derecha, volante;
  };
  static Disposicion Calcular(int esquema, int w, int h);
  // The highest top edge of any control or wheel picture of either scheme: what a
  // full-width message must stay above.
  static float TechoMandos(int w, int h);

  void ActualizarControles(int i);
  void SituarControles();
  void CalcularPosicionesVolante();

  void OnCreate() override;
  void OnStart() override;
  void OnOverlay() override;

 private:
  void Situar(const Disposicion& d);
  void AjustarTransparencias();
};
