/*
 * Builds the main menu by placing pictures and texts from constant 16:9 data and wiring them to
 * scripts. Construir sets up the shared base and bars first, then the panel with its two tiles,
 * the corner buttons, the hidden loading caption and, last, the logic and text scripts, which take
 * pointers to pieces that must exist by then. Sizes and x are shares of the layout's width, while
 * y is a share of the screen height. Creation order matters twice: it sets the keyboard order, and
 * a piece that rests on another has to come after the layout that moves it.
 */
#include "content/EscenaMenuPrincipal.h"

#include <array>
#include <string>

#include "content/EscenaMenu.h"
#include "content/Publicidad.h"
#include "content/Maqueta.h"
#include "content/TexturasMenu.h"
#include "hud/GUILoading.h"
#include "hud/PosicionadorGUITextureCentrado.h"
#include "hud/PosicionadorMenuPrincipal.h"
#include "menus/EscenaMenuInicio.h"
#include "menus/Escenas.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "text/TextoEscenaMenuPrincipal.h"

using maqueta::Borde;
using maqueta::Imagen;
using maqueta::Texto;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
using platform::ScreenText;
using platform::TextAnchor;

namespace {

using escena_menu::kProfundidad;

// ---- Layout data (16:9) ------------------------------------------------------------------
// The panel is centred on the screen; the tiles and their caption strips are centred
// together on it by PosicionadorMenuPrincipal, so their y here is only a start.
constexpr Imagen kPanel{"PanelMenuPrincipal", 0.24f, 0, 0.52f, 0.3f, kProfundidad};
constexpr float kLadoBaldosa = 0.2f;
constexpr float kAltoFranja = 0.045f;
constexpr float kLadoIconoBaldosa = 0.1f;

// Four separate elements, because the layout script is given only the button and the strip;
// afterwards the icon is laid on the button and the text on the strip.
struct Baldosa {
  Imagen boton;
  Imagen franja;  // the caption strip under it
  Imagen icono;
  Texto texto;
};
constexpr Baldosa Tile(const char* boton, const char* franja, const char* icono, const char* texto, float x) {
  return {{boton, x, 0, kLadoBaldosa, kLadoBaldosa, kProfundidad + 1},
          {franja, x, 0, kLadoBaldosa, kAltoFranja, kProfundidad + 1},
          {icono, x + (kLadoBaldosa - kLadoIconoBaldosa) * 0.5f, 0, kLadoIconoBaldosa, kLadoIconoBaldosa,
           kProfundidad + 2},
          {texto, x + kLadoBaldosa * 0.5f, 0, escena_menu::kFuenteBoton, TextAnchor::middle_center, kProfundidad + 2}};
}
// The tiles mirror each other about the centre, 0.27 to 0.47 and 0.53 to 0.73, each 0.03 inside
// the panel's edges at 0.24 and 0.76.
constexpr Baldosa kModoLibre = Tile("BotonModoLibre", "FondoTextoModoLibre", "IconoModoLibre", "TextoModoLibre", 0.27f);
constexpr Baldosa kModoDesafios =
    Tile("BotonModoDesafios", "FondoTextoModoDesafios", "IconoModoDesafios", "TextoModoDesafios", 0.53f);

// The small buttons keep to the lower corners: quitting apart on the left, the language
// and the statistics on the right.
constexpr float kLadoBotonPequeno = 0.05f;
constexpr float kLadoIconoPequeno = 0.034f;
constexpr float kAlturaBotonesPequenos = 0.03f;  // of the screen height
constexpr Imagen kBotonSalir{"BotonSalir", 0.015f, kAlturaBotonesPequenos, kLadoBotonPequeno, kLadoBotonPequeno,
                             kProfundidad + 1, Borde::izquierdo};
constexpr Imagen kBotonIdioma{"BotonSeleccionIdioma", 0.875f, kAlturaBotonesPequenos, kLadoBotonPequeno,
                              kLadoBotonPequeno, kProfundidad + 1, Borde::derecho};
// Ends at 0.935 + 0.05 = 0.985, the same 0.015 margin the quit button keeps on the left, and
// starts 0.01 after the language button's end at 0.925.
constexpr Imagen kBotonLogros{"BotonLogros", 0.935f, kAlturaBotonesPequenos, kLadoBotonPequeno, kLadoBotonPequeno,
                              kProfundidad + 1, Borde::derecho};

// Depth 15 puts it over the tiles' icons and captions, which are at 12.
constexpr Texto kCargando{"GUILoading", 0.5f, 0.08f, escena_menu::kFuenteTexto, TextAnchor::middle_center,
                          kProfundidad + 5};

// ---- Pieces ---------------------------------------------------------------------------

// An icon centred on a button that no layout moves.
ScreenImage* ConIcono(Scene& scene, ScreenImage* boton, const Imagen& d, const platform::Texture& icono) {
  const std::string nombre = std::string(d.nombre) + "Icono";
  // The icon copies the button's edge as well as its x, so both stay together when the screen is
  // not 16:9; the inset is (0.05 - 0.034) * 0.5 = 0.008. Its y can stay 0 because SobreFondo lays
  // it on the button.
  const Imagen i{nombre.c_str(), d.x + (d.ancho - kLadoIconoPequeno) * 0.5f, 0, kLadoIconoPequeno, kLadoIconoPequeno,
                 d.profundidad + 1, d.borde};
  maqueta::SobreFondo(maqueta::CrearImagen(scene, &boton->object(), i, icono), boton);
  return boton;
}

// In both arrays index 0 is the free mode and 1 the challenges, the order of `datos` and `iconos`
// in CrearBaldosas; Construir relies on it when filling the scripts.
struct Baldosas {
  std::array<ScreenImage*, 2> botones{};
  std::array<ScreenText*, 2> textos{};
};

// In this order: the panel, what its layout moves, the layout, then what sits on the
// moved pieces (placed from where the layout left them).
Baldosas CrearBaldosas(Scene& scene, escena_menu::Menu& menu) {
  const TexturasMenu& t = TexturasMenu::Get();
  ScreenImage* panel = maqueta::CrearImagen(scene, menu.raiz, kPanel, t.panel);
  panel->object().AddComponent<PosicionadorGUITextureCentrado>()->este_guitexture = panel;
  const std::array<const Baldosa*, 2> datos = {&kModoLibre, &kModoDesafios};
  const std::array<const platform::Texture*, 2> iconos = {&t.icono_modo_libre, &t.icono_desafios};
  Baldosas b;
  std::array<ScreenImage*, 2> franjas{};
  for (size_t i = 0; i < datos.size(); ++i) {
    // Only the tile itself goes through CrearBoton and joins the keyboard order; the strip is a
    // plain picture.
    b.botones[i] = escena_menu::CrearBoton(scene, menu, menu.raiz, datos[i]->boton, t.boton_baldosa).imagen;
    franjas[i] = maqueta::CrearImagen(scene, menu.raiz, datos[i]->franja, t.panel_claro);
  }
  auto* layout = scene.CreateObject("PosicionadorMenuPrincipal", menu.raiz)->AddComponent<PosicionadorMenuPrincipal>();
  layout->fondo = panel;
  layout->fondo_boton_0 = b.botones[0];
  layout->fondo_boton_1 = b.botones[1];
  layout->fondo_texto_boton_0 = franjas[0];
  layout->fondo_texto_boton_1 = franjas[1];
  for (size_t i = 0; i < datos.size(); ++i) {
    maqueta::SobreFondo(maqueta::CrearImagen(scene, menu.raiz, datos[i]->icono, *iconos[i]), b.botones[i]);
    // Created empty: the words are left to TextoEscenaMenuPrincipal, which Construir hands these
    // pointers.
    b.textos[i] = maqueta::SobreFondo(escena_menu::CrearTexto(scene, menu.raiz, datos[i]->texto, ""), franjas[i]);
  }
  return b;
}

ScreenImage* BotonPequeno(Scene& scene, escena_menu::Menu& menu, const Imagen& d, const platform::Texture& icono) {
  return ConIcono(scene, escena_menu::CrearBoton(scene, menu, menu.raiz, d, TexturasMenu::Get().boton_baldosa).imagen,
                  d, icono);
}

void Construir(Scene& scene) {
  const TexturasMenu& t = TexturasMenu::Get();
  publicidad::CrearGestionador(scene);
  escena_menu::Menu menu = escena_menu::CrearBase(scene);
  escena_menu::CrearBarraSuperior(scene, menu, escena_menu::Botones::ninguno);
  escena_menu::CrearBarraPiloto(scene, menu, false);
  // The buttons join the keyboard order in the screen's press order.
  const Baldosas baldosas = CrearBaldosas(scene, menu);
  ScreenImage* salir = BotonPequeno(scene, menu, kBotonSalir, t.icono_salir);
  ScreenImage* idioma = BotonPequeno(scene, menu, kBotonIdioma, t.icono_idioma);
  ScreenImage* logros = BotonPequeno(scene, menu, kBotonLogros, t.icono_logros);
  ScreenText* cargando = escena_menu::CrearTexto(scene, menu.raiz, kCargando, "");
  cargando->object().AddComponent<GUILoading>();
  // The whole object is switched off, not just its text, so the script is given the object rather
  // than the ScreenText.
  cargando->object().SetActive(false);

  SceneObject* logica = scene.CreateObject("EscenaMenuInicio");
  auto* script = logica->AddComponent<EscenaMenuInicio>();
  script->boton_modo_libre = baldosas.botones[0];
  script->boton_modo_desafios = baldosas.botones[1];
  script->boton_salir = salir;
  script->boton_seleccion_idioma = idioma;
  script->boton_logros = logros;
  script->gui_loading = &cargando->object();
  auto* textos = logica->AddComponent<TextoEscenaMenuPrincipal>();
  textos->guitext_boton_modo_libre = baldosas.textos[0];
  textos->guitext_boton_modo_desafios = baldosas.textos[1];
}

}  // namespace

// Hands over the builder under the scene's name; the pieces are created when Construir runs, not
// here.
void RegistrarEscenaMenuPrincipal() { platform::Scenes::Register(Escenas::menu_principal, Construir); }
