#include "content/EscenaAvisoCookies.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/DireccionesWeb.h"
#include "content/EscenaMenu.h"
#include "content/Publicidad.h"
#include "content/TexturasMenu.h"
#include "menus/AvisoCookies.h"
#include "menus/Escenas.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "text/TextoJuego.h"

using maqueta::Borde;
using maqueta::Imagen;
using maqueta::Texto;
using platform::TextAnchor;
using platform::Vector2;

namespace {

// ---- Layout data (16:9) ------------------------------------------------------------------
// The window is sized round its text: the notice on top, the accept button under it and
// the link at the bottom, all centred. Gaps are shares of the button's height.
constexpr Imagen kBotonAceptar{"BotonAceptarAviso", 0.41f, 0, 0.18f, 0.05f, escena_menu::kProfundidad + 2};
constexpr Texto kMensaje{"MensajeAvisoCookies",        0.5f, 0, escena_menu::kFuenteTexto, TextAnchor::middle_center,
                         escena_menu::kProfundidad + 1};
constexpr Texto kMasInfo{
    "TextoMasInfo", 0.5f, 0, escena_menu::kFuenteTexto, TextAnchor::middle_center, escena_menu::kProfundidad + 1};
constexpr float kMargen = 0.6f;
constexpr float kHueco = 0.5f;
constexpr float kAnchoMaximo = 0.92f;  // of the screen, for the whole window

// Where the pieces go on the screen at hand, in pixels (y of centres for the texts).
struct Disposicion {
  platform::Rect ventana;
  platform::Rect boton;
  float fuente_mensaje = 0;
  float y_mensaje = 0;
  float y_mas_info = 0;
};

// The notice's size in either language: the window keeps one size whichever is shown.
Vector2 MedidaMensaje(int fuente) {
  Vector2 m{0};
  for (const std::string& texto : TextoJuego::array_texto_aviso_cookies) {
    const Vector2 t = platform::Overlay::MeasureText(texto, fuente);
    m = {std::max(m.x, t.x), std::max(m.y, t.y)};
  }
  return m;
}

Disposicion Disponer() {
  const float w = maqueta::Ancho();
  const float h = maqueta::Alto();
  const Imagen b = maqueta::Pulsable(maqueta::Escalada(kBotonAceptar));
  const float alto_boton = b.alto * w;
  const float margen = kMargen * alto_boton;
  const float hueco = kHueco * alto_boton;
  // On a screen held upright the lines would run off its sides: the notice's type is made
  // smaller until they fit.
  float fuente = std::floor(maqueta::Escalado(kMensaje).fuente * w);
  Vector2 mensaje = MedidaMensaje(static_cast<int>(fuente));
  const float ancho_libre = kAnchoMaximo * w - 2 * margen;
  if (mensaje.x > ancho_libre) {
    fuente = std::floor(fuente * ancho_libre / mensaje.x);
    mensaje = MedidaMensaje(static_cast<int>(fuente));
  }
  const float dedo = platform::OverlayScale::MinTouchSide(platform::Screen::Width(), platform::Screen::Height());
  const float fuente_info = std::floor(maqueta::Escalado(kMasInfo).fuente * w);
  const float alto_info =
      std::max(platform::Overlay::MeasureText(TextoJuego::boton_mas_info, static_cast<int>(fuente_info)).y, dedo);

  Disposicion d;
  d.fuente_mensaje = fuente;
  d.ventana.width = std::max(mensaje.x, b.ancho * w) + 2 * margen;
  d.ventana.height = margen + alto_info + hueco * 0.5f + alto_boton + hueco + mensaje.y + margen;
  d.ventana.x = (w - d.ventana.width) * 0.5f;
  d.ventana.y = (h - d.ventana.height) * 0.5f;
  d.y_mas_info = d.ventana.y + margen + alto_info * 0.5f;
  d.boton = {b.x * w, d.y_mas_info + alto_info * 0.5f + hueco * 0.5f, b.ancho * w, alto_boton};
  d.y_mensaje = d.boton.YMax() + hueco + mensaje.y * 0.5f;
  return d;
}

// Layout data for a piece already placed for this screen.
Imagen Ajustada(const char* nombre, const platform::Rect& r, int profundidad) {
  const float w = maqueta::Ancho();
  return {nombre, r.x / w, r.y / maqueta::Alto(), r.width / w, r.height / w, profundidad, Borde::ajustado};
}

// A centred text at height y (px), whose font the data give as a share of the overlay's
// base: `fuente` px becomes that share.
Texto EnAltura(Texto d, float y, float fuente) {
  d.y = y / maqueta::Alto();
  if (fuente > 0) d.fuente = (fuente + 0.5f) / maqueta::Base();
  return d;
}

void Construir(platform::Scene& scene) {
  const TexturasMenu& t = TexturasMenu::Get();
  publicidad::CrearGestionador(scene);
  escena_menu::Menu menu = escena_menu::CrearBase(scene);
  const Disposicion d = Disponer();
  platform::ScreenImage* panel = maqueta::CrearImagen(
      scene, menu.raiz, Ajustada("VentanaAvisoCookies", d.ventana, escena_menu::kProfundidad), t.panel);
  platform::SceneObject* ventana = &panel->object();
  auto* aviso = scene.CreateObject("AvisoCookies")->AddComponent<AvisoCookies>();
  aviso->ventana = ventana;
  aviso->direccion_politica_privacidad = kDireccionPoliticaPrivacidad;
  aviso->guitext_mensaje_cookies =
      escena_menu::CrearTexto(scene, ventana, EnAltura(kMensaje, d.y_mensaje, d.fuente_mensaje),
                              TextoJuego::texto_aviso_cookies, escena_menu::kBlanco);
  const escena_menu::Boton aceptar =
      escena_menu::CrearBoton(scene, menu, ventana, Ajustada(kBotonAceptar.nombre, d.boton, kBotonAceptar.profundidad),
                              t.boton, TextoJuego::boton_aceptar);
  aviso->boton_ok = aceptar.imagen;
  aviso->guitext_boton_aceptar = aceptar.texto;
  aviso->guitext_mas_info = escena_menu::CrearTexto(scene, ventana, EnAltura(kMasInfo, d.y_mas_info, 0),
                                                    TextoJuego::boton_mas_info, escena_menu::kAmbar);
  escena_menu::Navegable(menu, aviso->guitext_mas_info);
}

}  // namespace

void RegistrarEscenaAvisoCookies() { platform::Scenes::Register(Escenas::aviso_cookies, Construir); }
