#include "vehicle/Controles.h"

#include <algorithm>

#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobales.h"

using platform::Rect;
using platform::ScreenImage;

namespace {

constexpr int kEsquemaBotones = 0;
constexpr int kEsquemaVolante = 1;

// The pedals and steering buttons are faint so the road shows through; the nitro a
// little less so, since it is the one control the player looks for.
constexpr float kAlfaControles = 0.25f;
constexpr float kAlfaNitro = 0.3f;

// Thumb-sized square buttons: a seventh of the width, or a sixth for each wheel half,
// whose height is 1.2 times its width so the thumb can slide up and down it.
constexpr int kDivisorBoton = 7;
constexpr int kDivisorMitadVolante = 6;
constexpr float kAltoMitadVolante = 1.2f;
constexpr int kDivisorMargen = 50;        // W/50 and H/50 keep the controls off the edges
constexpr float kDivisorAlturaPedal = 3.5f;  // the accelerator sits above the brake, at H/3.5
constexpr float kAnchoNitro = 0.7f;       // × the accelerator's width
constexpr float kSeparacionNitro = 1.1f;  // × its own width, to the left of the accelerator
constexpr float kSeparacionDerecha = 1.3f;  // × its width: the right button's x

constexpr int kDivisorVolante = 3;        // the wheel picture is W/3 square
constexpr float kGiroVolantePorGrado = 5;  // picture degrees per degree of wheel steer
constexpr float kSuavizadoVolante = 0.5f;
constexpr float kGiroVolanteMaximo = 75;

void Mostrar(ScreenImage* control, bool visible) {
  if (control) control->SetEnabled(visible);
}

// Only the pixel inset places a control once its anchor, depth and scale are zero.
Rect* Colocable(ScreenImage* control) {
  if (!control) return nullptr;
  control->anchor = platform::Vector2(0);
  control->depth = 0;
  control->scale = platform::Vector2(0);
  return &control->pixel_inset;
}

void Alfa(ScreenImage* control, float a) {
  if (control) control->color.a = a;
}

// The pedals and the nitro sit in the lower right corner in both schemes. Each value is
// taken from the inset as the previous assignment left it.
void SituarPedales(ScreenImage* freno, ScreenImage* acelerador, ScreenImage* nitro, int w, int h) {
  const float altura_acelerador = static_cast<float>(h) / kDivisorAlturaPedal;
  if (Rect* r = Colocable(freno)) {
    r->width = static_cast<float>(w / kDivisorBoton);
    r->height = r->width;
    r->x = static_cast<float>(w) - r->width;
    r->y = static_cast<float>(h / kDivisorMargen);
  }
  if (Rect* r = Colocable(acelerador)) {
    r->width = static_cast<float>(w / kDivisorBoton);
    r->height = r->width;
    r->x = static_cast<float>(w) - r->width;
    r->y = altura_acelerador;
  }
  const Rect pedal = acelerador ? acelerador->pixel_inset : Rect{};
  if (Rect* r = Colocable(nitro)) {
    r->width = kAnchoNitro * pedal.width;
    r->height = r->width;
    r->x = pedal.x - kSeparacionNitro * r->width;
    r->y = altura_acelerador;
  }
}

}  // namespace

void Controles::OnCreate() {
  VariablesGlobales::control_seleccionado = VariablesGlobales::GetControlSeleccionadoGuardado();
}

void Controles::OnStart() {
  if (platform::SceneObject* rueda = platform::Objects::Find("FrontRightWheelColliderPlayer")) {
    collider_rueda_direccion_player = rueda->GetComponent<platform::WheelCollider>();
  }
  SituarControles();
}

void Controles::ActualizarControles(int i) {
  VariablesGlobales::SetControlSeleccionadoGuardado(i);
  SituarControles();
}

void Controles::SituarControles() {
  const int w = platform::Screen::Width();
  const int h = platform::Screen::Height();
  AjustarTransparencias();
  switch (VariablesGlobales::control_seleccionado) {
    case kEsquemaBotones:
      Mostrar(boton_izquierda, true);
      Mostrar(boton_derecha, true);
      Mostrar(boton_mitad_izquierda_volante, false);
      Mostrar(boton_mitad_derecha_volante, false);
      SituarEsquemaBotones(w, h);
      break;
    case kEsquemaVolante:
      Mostrar(boton_mitad_izquierda_volante, true);
      Mostrar(boton_mitad_derecha_volante, true);
      Mostrar(boton_izquierda, false);
      Mostrar(boton_derecha, false);
      SituarEsquemaVolante(w, h);
      CalcularPosicionesVolante();
      break;
    default:
      break;
  }
}

void Controles::AjustarTransparencias() {
  for (ScreenImage* control : {boton_acelerador, boton_frenar, boton_izquierda, boton_derecha}) {
    Alfa(control, kAlfaControles);
  }
  Alfa(boton_nitro, kAlfaNitro);
}

void Controles::SituarEsquemaBotones(int w, int h) {
  SituarPedales(boton_frenar, boton_acelerador, boton_nitro, w, h);
  if (Rect* r = Colocable(boton_derecha)) {
    r->width = static_cast<float>(w / kDivisorBoton);
    r->height = r->width;
    r->x = kSeparacionDerecha * r->width;
    r->y = static_cast<float>(h / kDivisorMargen);
  }
  if (Rect* r = Colocable(boton_izquierda)) {
    r->width = static_cast<float>(w / kDivisorBoton);
    r->height = r->width;
    r->x = static_cast<float>(w / kDivisorMargen);
    r->y = static_cast<float>(h / kDivisorMargen);
  }
}

// The wheel halves keep a margin of W/50 from the bottom as well as from the left, so
// the wheel stays square to the corner on any screen.
void Controles::SituarEsquemaVolante(int w, int h) {
  if (Rect* r = Colocable(boton_mitad_izquierda_volante)) {
    r->width = static_cast<float>(w / kDivisorMitadVolante);
    r->height = kAltoMitadVolante * r->width;
    r->x = static_cast<float>(w / kDivisorMargen);
    r->y = static_cast<float>(w / kDivisorMargen);
  }
  const Rect izquierda = boton_mitad_izquierda_volante ? boton_mitad_izquierda_volante->pixel_inset : Rect{};
  if (Rect* r = Colocable(boton_mitad_derecha_volante)) {
    r->width = static_cast<float>(w / kDivisorMitadVolante);
    r->height = kAltoMitadVolante * r->width;
    r->x = izquierda.x + r->width;
    r->y = static_cast<float>(w / kDivisorMargen);
  }
  SituarPedales(boton_frenar, boton_acelerador, boton_nitro, w, h);
}

// Overlay drawing runs from the top-left corner, so the bottom margin is measured up from H.
void Controles::CalcularPosicionesVolante() {
  const int w = platform::Screen::Width();
  const int h = platform::Screen::Height();
  ancho_hud_volante = alto_hud_volante = static_cast<float>(w / kDivisorVolante);
  posicion_x_hud_volante = static_cast<float>(w / kDivisorMargen);
  posicion_y_hud_volante = static_cast<float>(h - w / kDivisorMargen) - alto_hud_volante;
  encuadre = {posicion_x_hud_volante, posicion_y_hud_volante, ancho_hud_volante, alto_hud_volante};
  centro = encuadre.Center();
}

void Controles::OnOverlay() {
  if (VariablesGlobales::control_seleccionado != kEsquemaVolante) return;
  const float giro_rueda = collider_rueda_direccion_player ? collider_rueda_direccion_player->steer_angle : 0.0f;
  giro_volante_gui = platform::math::Lerp(giro_volante_gui, kGiroVolantePorGrado * giro_rueda, kSuavizadoVolante);
  giro_volante_gui = std::clamp(giro_volante_gui, -kGiroVolanteMaximo, kGiroVolanteMaximo);
  platform::Overlay::DrawTextureRotated(encuadre, textura_volante, giro_volante_gui, centro);
}
