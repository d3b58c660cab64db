/*
 * Builds the "HUDControles" object with a child for each on-screen element, and returns pointers
 * to the ones other code needs. The seven driving controls get only a picture here and are handed
 * to Controles, which places them. The nitro bar and the flip button also get a
 * ParametrosGUITexture carrying their share of the screen.
 */
#include "content/HUDControlesCoche.h"

#include "content/PinturasHUD.h"
#include "content/TexturasHUD.h"
#include "hud/ParametrosGUITexture.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "vehicle/Controles.h"

using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;

namespace {

// Controles places the seven controls itself; the bar and the flip button keep a fixed
// share of the screen: x, y, width and height as fractions (heights of the width).
struct Colocacion {
  float x, y, ancho, alto;
};

// At 1920 pixels wide the bar is 480 by 28.8. The flip button, with equal fractions of the width,
// stays square on any screen.
constexpr Colocacion kBarraNitro{0.02f, 0.92f, 0.25f, 0.015f};
constexpr Colocacion kBotonVoltear{0.92f, 0.78f, 0.06f, 0.06f};

// Sets no position or size, since Controles does. The name matters: the car finds its controls by
// it.
ScreenImage* Control(Scene& scene, SceneObject* hud, const char* nombre, platform::Texture pintura) {
  ScreenImage* imagen = scene.CreateObject(nombre, hud)->AddComponent<ScreenImage>();
  imagen->texture = pintura;
  return imagen;
}

// The layout component sits on the image's own object, but still needs este_guitexture to know
// which image it sizes.
ScreenImage* Colocado(Scene& scene, SceneObject* hud, const char* nombre, const Colocacion& c, platform::Texture pintura) {
  SceneObject* objeto = scene.CreateObject(nombre, hud);
  ScreenImage* imagen = objeto->AddComponent<ScreenImage>();
  imagen->texture = pintura;
  auto* parametros = objeto->AddComponent<ParametrosGUITexture>();
  parametros->posicion_x = c.x;
  parametros->posicion_y = c.y;
  parametros->escala_x = c.ancho;
  parametros->escala_y = c.alto;
  parametros->este_guitexture = imagen;
  return imagen;
}

}  // namespace

// Controles is added before its buttons exist, so its pointers are filled only after AddComponent
// returns.
HUDControlesCoche HUDControlesCoche::Crear(Scene& scene) {
  SceneObject* hud = scene.CreateObject("HUDControles");
  HUDControlesCoche creado;
  Controles* c = hud->AddComponent<Controles>();
  const PinturasHUD& p = PinturasHUD::Get();
  c->boton_acelerador = Control(scene, hud, "ControlACELERADOR", p.acelerador);
  c->boton_frenar = Control(scene, hud, "ControlFRENAR", p.freno);
  c->boton_nitro = Control(scene, hud, "ControlNITRO", p.nitro);
  c->boton_izquierda = Control(scene, hud, "ControlIZQUIERDA", p.izquierda);
  c->boton_derecha = Control(scene, hud, "ControlDERECHA", p.derecha);
  c->boton_mitad_izquierda_volante = Control(scene, hud, "ControlMITAD_IZQUIERDA_VOLANTE", p.mitad_izquierda_volante);
  c->boton_mitad_derecha_volante = Control(scene, hud, "ControlMITAD_DERECHA_VOLANTE", p.mitad_derecha_volante);
  // The wheel is handed over as a bare picture, with no object of its own.
  c->textura_volante = p.volante;
  creado.controles = c;
  creado.barra_nitro = Colocado(scene, hud, "BarraNitro", kBarraNitro, TexturasHUD::Get().barra_nitro);
  creado.boton_voltear_coche = Colocado(scene, hud, "BotonVoltearCoche", kBotonVoltear, TexturasHUD::Get().boton_voltear);
  return creado;
}
