// What the menu scenes are made of: the camera and the backdrop, the click
// ("SonidoPulsacion") and the cash register ("SonidoCajero"), the menu music that runs on
// from scene to scene ("ObjetoMusicaFondo"), the keyboard highlight, and the pieces several
// screens share: buttons with captions, the top bar with the counters ("BarraSuperior"),
// the shared main-menu and back buttons, and the pilot-name bar. Every element is laid out
// by the 16:9 data of content/Maqueta (pictures that are not buttons: maqueta::CrearImagen),
// so it keeps its shape on any screen.
#pragma once

#include <string>

#include "content/Maqueta.h"
#include "platform/math/Math.h"
#include "platform/overlay/Texture.h"

namespace platform {
class OverlayElement;
class Scene;
class SceneObject;
class ScreenImage;
class ScreenText;
}  // namespace platform

class BarraMenu;
class HUDBarraSuperior;
class LogicaComunEscenasMenus;
class NavegacionMenu;

namespace escena_menu {

inline constexpr platform::Color kBlanco{1, 1, 1, 1};
inline constexpr platform::Color kAmbar{1, 0.76f, 0.16f, 1};
inline constexpr platform::Color kGris{0.72f, 0.76f, 0.82f, 1};
inline constexpr platform::Color kTextoOscuro{0.06f, 0.05f, 0.04f, 1};
// Caption sizes, shares of the overlay base.
inline constexpr float kFuenteTitulo = 0.034f;
inline constexpr float kFuenteBoton = 0.022f;
inline constexpr float kFuenteTexto = 0.018f;
inline constexpr float kFuentePequena = 0.014f;
// The depth of the screen's own elements; the backdrop lies under them, the top bar and
// the highlight over them.
inline constexpr int kProfundidad = 10;

struct Menu {
  platform::SceneObject* raiz = nullptr;  // "Menu": the screen's elements hang from it
  platform::SceneObject* camara = nullptr;  // the turning menu camera
  NavegacionMenu* navegacion = nullptr;
};

// The camera, the backdrop (when `fondo`), the sounds, the music and the navigation.
Menu CrearBase(platform::Scene& scene, bool fondo = true);

// A button picture with, when `texto` is not empty, its caption centred on it; the button
// joins the keyboard order after the ones added before.
struct Boton {
  platform::ScreenImage* imagen = nullptr;
  platform::ScreenText* texto = nullptr;
};
Boton CrearBoton(platform::Scene& scene, Menu& menu, platform::SceneObject* padre, const maqueta::Imagen& datos,
                 const platform::Texture& textura, const std::string& texto = "", float fuente = kFuenteBoton,
                 platform::Color color = kTextoOscuro);
// A caption hanging from a point, centred on it unless the data say otherwise.
platform::ScreenText* CrearTexto(platform::Scene& scene, platform::SceneObject* padre, const maqueta::Texto& datos,
                                 const std::string& texto, platform::Color color = kBlanco);
void Navegable(Menu& menu, platform::OverlayElement* boton);

// The top bar flush with the top edge: the game's title in its middle, credits, tokens
// and stars on its right. The shared main-menu and back buttons sit on its left end;
// their script is returned so the screen can set `mostrar_intersticial`. Either button
// is left out when the screen has none.
struct BarraSuperior {
  HUDBarraSuperior* hud = nullptr;
  LogicaComunEscenasMenus* logica = nullptr;  // null when the screen handles both buttons itself
  platform::ScreenImage* fondo = nullptr;
  platform::ScreenImage* boton_menu_principal = nullptr;
  platform::ScreenImage* boton_atras = nullptr;
};
enum class Botones { ninguno, menu_principal, atras, ambos };
// `logica_comun`: the buttons run through LogicaComunEscenasMenus; otherwise the screen's own
// script takes them from the returned pointers.
BarraSuperior CrearBarraSuperior(platform::Scene& scene, Menu& menu, Botones botones, bool logica_comun = true);
// The height of the top bar in pixels on the screen at hand.
float AltoBarraSuperior();

// The pilot-name bar under the top bar's left end: the pilot's helmet, the name and the
// edit button, with a main-menu button of its own when `con_menu_principal`.
BarraMenu* CrearBarraPiloto(platform::Scene& scene, Menu& menu, bool con_menu_principal);

}  // namespace escena_menu
