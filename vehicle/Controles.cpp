#include "vehicle/Controles.h"

#include <algorithm>
#include <utility>

#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayScale.h"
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

// Thumb-sized square buttons: a seventh of the HUD's base (the width on a 16:9 screen), or
// a sixth for each wheel half, whose height is 1.2 times its width so the thumb can slide
// up and down it. Sized by the width alone, a 21:9 screen's accelerator would come down
// over the brake and a portrait screen's pedals would shrink to half their size.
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

int BaseHUD(int w, int h) { return static_cast<int>(platform::OverlayScale::Base(w, h)); }

bool Solapan(const Rect& a, const Rect& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

void Colocar(ScreenImage* control, const Rect& sitio) {
  if (Rect* r = Colocable(control)) *r = sitio;
}

}  // namespace

// The pedals sit in the lower right corner in both schemes, the nitro beside the
// accelerator; where that would land on a steering control (a narrow screen), the nitro
// goes on top of the accelerator instead, with the same gap.
Controles::Disposicion Controles::Calcular(int esquema, int w, int h) {
  const int base = BaseHUD(w, h);
  const float lado = static_cast<float>(base / kDivisorBoton);
  const float fw = static_cast<float>(w);
  const float altura_acelerador = static_cast<float>(h) / kDivisorAlturaPedal;
  const float suelo = static_cast<float>(h / kDivisorMargen);
  Disposicion d;
  d.frenar = {fw - lado, suelo, lado, lado};
  d.acelerador = {fw - lado, altura_acelerador, lado, lado};
  if (esquema == kEsquemaBotones) {
    d.derecha = {kSeparacionDerecha * lado, suelo, lado, lado};
    d.izquierda = {static_cast<float>(w / kDivisorMargen), suelo, lado, lado};
  } else {
    const float mitad = static_cast<float>(base / kDivisorMitadVolante);
    const float margen = static_cast<float>(base / kDivisorMargen);
    d.mitad_izquierda = {margen, margen, mitad, kAltoMitadVolante * mitad};
    d.mitad_derecha = {margen + mitad, margen, mitad, kAltoMitadVolante * mitad};
    const float volante = static_cast<float>(base / kDivisorVolante);
    d.volante = {margen, margen, volante, volante};
  }
  const float nitro = kAnchoNitro * lado;
  d.nitro = {d.acelerador.x - kSeparacionNitro * nitro, altura_acelerador, nitro, nitro};
  if (Solapan(d.nitro, d.derecha) || Solapan(d.nitro, d.volante) || Solapan(d.nitro, d.mitad_derecha)) {
    d.nitro.x = d.acelerador.Center().x - nitro * 0.5f;
    d.nitro.y = d.acelerador.YMax() + (kSeparacionNitro - 1) * nitro;
  }
  return d;
}

float Controles::TechoMandos(int w, int h) {
  float techo = 0;
  for (int esquema : {kEsquemaBotones, kEsquemaVolante}) {
    const Disposicion d = Calcular(esquema, w, h);
    for (const Rect& r : {d.frenar, d.acelerador, d.nitro, d.izquierda, d.derecha, d.volante}) {
      techo = std::max(techo, r.YMax());
    }
  }
  return techo;
}

namespace {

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
      Situar(Calcular(kEsquemaBotones, w, h));
      break;
    case kEsquemaVolante:
      Mostrar(boton_mitad_izquierda_volante, true);
      Mostrar(boton_mitad_derecha_volante, true);
      Mostrar(boton_izquierda, false);
      Mostrar(boton_derecha, false);
      Situar(Calcular(kEsquemaVolante, w, h));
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

// A scheme leaves the controls it hides where they were.
void Controles::Situar(const Disposicion& d) {
  const std::pair<ScreenImage*, Rect> sitios[] = {
      {boton_mitad_izquierda_volante, d.mitad_izquierda}, {boton_mitad_derecha_volante, d.mitad_derecha},
      {boton_frenar, d.frenar}, {boton_acelerador, d.acelerador}, {boton_nitro, d.nitro},
      {boton_derecha, d.derecha}, {boton_izquierda, d.izquierda}};
  for (const auto& [control, sitio] : sitios) {
    if (sitio.width > 0) Colocar(control, sitio);
  }
}

// Overlay drawing runs from the top-left corner, so the bottom margin is measured up from H.
void Controles::CalcularPosicionesVolante() {
  const int w = platform::Screen::Width();
  const int h = platform::Screen::Height();
  const Rect volante = Calcular(kEsquemaVolante, w, h).volante;
  ancho_hud_volante = alto_hud_volante = volante.width;
  posicion_x_hud_volante = volante.x;
  posicion_y_hud_volante = static_cast<float>(h) - volante.y - alto_hud_volante;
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
