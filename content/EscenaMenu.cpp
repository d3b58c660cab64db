/*
 * Supplies the parts that menu scenes are assembled from. CrearBase comes first: it makes the
 * camera, sounds, music, root object and navigation, and returns them in a Menu that the other
 * builders take. Buttons made through CrearBoton join the navigation list in the order they are
 * created, so the order of the calls sets the keyboard order. The bars are built as a backdrop
 * with its pieces as children laid over it, and pointers to those pieces are then wired into the
 * scripts that run them.
 */
#include "content/EscenaMenu.h"

#include "audio/MusicaFondo.h"
#include "camera/GiroCamaraMenu.h"
#include "camera/MantenerRotacionPosicionEntreEscenas.h"
#include "content/TexturasMenu.h"
#include "content/sounds/Sounds.h"
#include "hud/HUDEfectoZoomGUIText.h"
#include "hud/ParametrosGUIText.h"
#include "hud/PosicionadorBarraSuperiorMenus.h"
#include "menus/BarraMenu.h"
#include "menus/HUDBarraSuperior.h"
#include "menus/HUDCreditos.h"
#include "menus/HUDFichas.h"
#include "menus/LogicaComunEscenasMenus.h"
#include "menus/NavegacionMenu.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/render/Camera.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "state/ClavesPreferencias.h"

using maqueta::Borde;
using maqueta::Imagen;
using maqueta::Texto;
using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
using platform::ScreenText;
using platform::TextAnchor;

namespace escena_menu {

namespace {

constexpr const char* kTituloJuego = "Zorvek";
constexpr Color kFondoCamara{0.03f, 0.04f, 0.07f, 1};
// The bar's backdrop is at 40 and its pieces at 41, well above the screen's own elements, which
// start at 10. The highlight at 60 stays over both.
constexpr int kProfundidadBarra = 40;
constexpr int kProfundidadResaltado = 60;
constexpr float kGiroCamara = 6;  // degrees a second

// ---- Layout data (16:9) ------------------------------------------------------------------
// The top bar: the shared buttons at its left end, the title in the middle, the three
// counters (icon, then number) toward its right end.
constexpr float kAltoBarra = 0.055f;
constexpr float kLadoBoton = 0.042f;
// This button ends at 0.050 and the next starts at 0.056, so changing kLadoBoton also changes the
// gap between them.
constexpr Imagen kBotonAtras{"BotonAtras", 0.008f, 0, kLadoBoton, kLadoBoton, kProfundidadBarra + 1, Borde::izquierdo};
constexpr Imagen kBotonMenuPrincipal{"BotonMenuPrincipal", 0.056f, 0, kLadoBoton, kLadoBoton, kProfundidadBarra + 1,
                                     Borde::izquierdo};
constexpr Texto kTitulo{"TituloBarraSuperior", 0.5f, 0, 0.028f, TextAnchor::middle_center, kProfundidadBarra + 1};
constexpr float kLadoIcono = 0.026f;
constexpr float kFuenteContador = 0.019f;
struct Contador {
  Imagen icono;
  Texto texto;
};
// In the three counters the number starts 0.006 after the icon ends: here 0.62 + 0.026 = 0.646,
// and the text is at 0.652. A larger icon needs the text moved as well.
constexpr Contador kCreditos{{"IconoCreditos", 0.62f, 0, kLadoIcono, kLadoIcono, kProfundidadBarra + 1, Borde::derecho},
                             {"TextoCreditos", 0.652f, 0, kFuenteContador, TextAnchor::middle_left,
                              kProfundidadBarra + 1, Borde::derecho}};
constexpr Contador kFichas{{"IconoFichas", 0.76f, 0, kLadoIcono, kLadoIcono, kProfundidadBarra + 1, Borde::derecho},
                           {"TextoFichas", 0.792f, 0, kFuenteContador, TextAnchor::middle_left, kProfundidadBarra + 1,
                            Borde::derecho}};
constexpr Contador kEstrellas{{"IconoEstrellas", 0.885f, 0, kLadoIcono, kLadoIcono, kProfundidadBarra + 1, Borde::derecho},
                              {"TextoEstrellas", 0.917f, 0, kFuenteContador, TextAnchor::middle_left,
                               kProfundidadBarra + 1, Borde::derecho}};
// The zoom of a counter that changes: from three times its size, back in about half a second.
constexpr float kVelocidadZoom = 80;

// The pilot-name bar, just under the top bar's left end.
constexpr float kHuecoBarraPiloto = 0.25f;  // of its own height, under the top bar
// The backdrop runs from 0.008 to 0.328. The pieces below must stay inside that range, and the
// separate main-menu button begins just past it, at 0.336.
constexpr Imagen kFondoBarraPiloto{"BotonEstablecerNombre", 0.008f, 0, 0.32f, 0.04f, kProfundidad + 1,
                                   Borde::izquierdo};
constexpr Imagen kIconoPiloto{"IconoPiloto", 0.014f, 0, 0.03f, 0.03f, kProfundidad + 2, Borde::izquierdo};
constexpr Texto kNombrePiloto{"NombrePiloto", 0.05f, 0, 0.018f, TextAnchor::middle_left, kProfundidad + 2,
                              Borde::izquierdo};
constexpr Imagen kIconoEditar{"IconoEditar", 0.296f, 0, 0.026f, 0.026f, kProfundidad + 2, Borde::izquierdo};
constexpr Imagen kBotonMenuPrincipalBarra{"BotonMenuPrincipalBarra", 0.336f, 0, 0.04f, 0.04f, kProfundidad + 1,
                                          Borde::izquierdo};

// ---- Pieces ---------------------------------------------------------------------------

platform::AudioSource* Sonido(Scene& scene, const char* nombre, const char* clip) {
  // Prepares a source with its clip but does not play it. Scripts can tell the sounds apart by the
  // object name given here.
  auto* fuente = scene.CreateObject(nombre)->AddComponent<platform::AudioSource>();
  fuente->SetClip(platform::Resources::Get<platform::AudioClip>(clip));
  return fuente;
}

void CrearMusica(Scene& scene) {
  SceneObject* objeto = scene.CreateObject("MusicaFondo");
  objeto->SetTag("ObjetoMusicaFondo");
  auto* musica = objeto->AddComponent<MusicaFondo>();
  musica->sound_clip = platform::Resources::Get<platform::AudioClip>(sonidos::kMusicaFondo);
}

// y (fraction of H) that puts an element of height `alto` (fraction of W, fitted) with its
// top `hueco` px under the top bar.
float BajoLaBarra(float alto, float hueco) {
  // Element heights are shares of the width while y is a share of the height, so the sum is done
  // in pixels. With Ancho 1600, Alto 900 and data that need no fitting, the pilot bar is 64 px,
  // its gap 16 and the top bar 88, giving (900 - 88 - 16 - 64) / 900, about 0.813.
  const float h = maqueta::Escalada({"", 0, 0, 0, alto, 0}).alto * maqueta::Ancho();
  return (maqueta::Alto() - AltoBarraSuperior() - hueco - h) / maqueta::Alto();
}

// Goes through CrearBoton, so the button is also added to the keyboard order, and then lays it
// over the bar it is a child of.
ScreenImage* BotonBarra(Scene& scene, Menu& menu, ScreenImage* barra, const Imagen& d, const platform::Texture& t) {
  ScreenImage* boton = maqueta::SobreFondo(CrearBoton(scene, menu, &barra->object(), d, t).imagen, barra);
  return boton;
}

// Hands the number's text back through `texto`, still empty, so that the caller can connect it to
// the script that owns the figure.
void CrearContador(Scene& scene, ScreenImage* barra, const Contador& c, const platform::Texture& icono,
                   ScreenText*& texto) {
  maqueta::SobreFondo(maqueta::CrearImagen(scene, &barra->object(), c.icono, icono), barra);
  texto = maqueta::SobreFondo(CrearTexto(scene, &barra->object(), c.texto, "", kBlanco), barra);
}

// Puts the zoom effect and the counter script on the text's own object. T needs the members
// `guitext` and `script_efecto_zoom`; the zoom is made first so that the counter can be given its
// pointer.
template <class T>
T* ConZoom(ScreenText* texto) {
  auto* zoom = texto->object().AddComponent<HUDEfectoZoomGUIText>();
  zoom->guitext = texto;
  zoom->smooth = kVelocidadZoom;
  auto* contador = texto->object().AddComponent<T>();
  contador->guitext = texto;
  contador->script_efecto_zoom = zoom;
  return contador;
}

// The longest name the bar takes, in the widest letters, fits between the helmet and the
// pencil: the font is set before the text's placement applies it.
void AjustarAlHueco(ScreenText& texto, float hueco) {
  // The size is changed in the placement component, not in the text itself. Without that component
  // there is nothing to adjust and the font keeps its size.
  auto* colocacion = texto.object().GetComponent<ParametrosGUIText>();
  if (!colocacion) return;
  const std::string mas_ancho(BarraMenu::kLargoMaximo, 'W');
  // Shrinking stops at this floor even if the widest name still does not fit, so the text stays at
  // a readable size.
  const int minima = platform::OverlayScale::MinFontSize(platform::Screen::Width(), platform::Screen::Height());
  int fuente = static_cast<int>(colocacion->size_fuente * maqueta::Ancho());
  while (fuente > minima && platform::Overlay::MeasureText(mas_ancho, fuente).x > hueco) --fuente;
  // The half pixel protects the size when the share is turned back into a whole number. A font of
  // 23 is stored as 23.5 / width; multiplied by the width and truncated it gives 23 again, where a
  // bare 23 could round down to 22.
  colocacion->size_fuente = (static_cast<float>(fuente) + 0.5f) / maqueta::Ancho();
}

// The title only where the counters leave it room (not on a screen held upright).
void CrearTitulo(Scene& scene, ScreenImage* barra, float izquierda, float derecha) {
  // Fitted data are used for measuring, while the text itself is created from the unfitted
  // kTitulo.
  const Texto d = maqueta::Escalado(kTitulo);
  const float ancho = platform::Overlay::MeasureText(kTituloJuego, static_cast<int>(d.fuente * maqueta::Ancho())).x;
  const float centro = d.x * maqueta::Ancho();
  // Both ends are checked because the free space is not symmetrical about the title. With 1600 px
  // and unfitted data it runs from about 157 to 992 around a centre of 800, so the right side
  // decides and the title may be at most 384 px wide.
  if (centro - ancho * 0.5f < izquierda || centro + ancho * 0.5f > derecha) return;
  maqueta::SobreFondo(CrearTexto(scene, &barra->object(), kTitulo, kTituloJuego, kAmbar), barra);
}

}  // namespace

// The returned Menu holds plain pointers to objects created in `scene`. Call this before the other
// builders, which hang their pieces from `raiz` and add buttons to `navegacion`.
Menu CrearBase(Scene& scene, bool fondo) {
  Menu menu;
  SceneObject* camara = scene.CreateObject("Camara");
  camara->SetTag("MainCamera");
  auto* c = camara->AddComponent<platform::Camera>();
  c->clear_flags = platform::CameraClearFlags::solid_color;
  c->background_color = kFondoCamara;
  // The menu camera turns on from where the last menu screen left it.
  camara->AddComponent<MantenerRotacionPosicionEntreEscenas>();
  camara->AddComponent<GiroCamaraMenu>()->velocidad_giro = kGiroCamara;
  menu.camara = camara;
  Sonido(scene, ScriptMenu::kSonidoPulsacion, sonidos::kPulsacion);
  Sonido(scene, "SonidoCajero", sonidos::kCajero);
  CrearMusica(scene);
  menu.raiz = scene.CreateObject("Menu");
  if (fondo) {
    auto* f = scene.CreateObject("Fondo", menu.raiz)->AddComponent<ScreenImage>();
    f->texture = TexturasMenu::Get().fondo;
    // Covers the screen in pixels, using the size at the moment the scene is built.
    f->pixel_inset = {0, 0, maqueta::Ancho(), maqueta::Alto()};
  }
  // Created outside `raiz`, so the navigation and its highlight are not children of the screen's
  // elements.
  SceneObject* nav = scene.CreateObject(NavegacionMenu::kNombre);
  menu.navegacion = nav->AddComponent<NavegacionMenu>();
  auto* resaltado = scene.CreateObject("Resaltado", nav)->AddComponent<ScreenImage>();
  resaltado->texture = TexturasMenu::Get().resaltado;
  resaltado->depth = kProfundidadResaltado;
  menu.navegacion->resaltado = resaltado;
  return menu;
}

ScreenText* CrearTexto(Scene& scene, SceneObject* padre, const Texto& datos, const std::string& texto, Color color) {
  ScreenText* t = maqueta::CrearTexto(scene, padre, datos, color);
  t->text = texto;
  return t;
}

void Navegable(Menu& menu, platform::OverlayElement* boton) {
  // Null arguments are ignored. Buttons are appended without a check for repeats, so adding one
  // twice would give it two places in the order.
  if (menu.navegacion && boton) menu.navegacion->botones.emplace_back(boton);
}

Boton CrearBoton(Scene& scene, Menu& menu, SceneObject* padre, const Imagen& datos, const platform::Texture& textura,
                 const std::string& texto, float fuente, Color color) {
  Boton b;
  // The fitted size goes through Pulsable before the picture is made, so the picture may differ
  // from the plain layout data. The caption below takes its centre from `datos` instead.
  const Imagen d = maqueta::Pulsable(maqueta::Escalada(datos));
  b.imagen = maqueta::CrearImagen(scene, padre, d, textura);
  if (!texto.empty()) {
    // `t` keeps a bare pointer to these characters, so the string needs a name of its own to
    // outlive the statement that builds it.
    const std::string nombre = std::string(datos.nombre) + "Texto";
    const Texto t{nombre.c_str(), datos.x + datos.ancho * 0.5f, 0, fuente, TextAnchor::middle_center,
                  d.profundidad + 1, datos.borde};
    b.texto = maqueta::SobreFondo(CrearTexto(scene, &b.imagen->object(), t, texto, color), b.imagen);
  }
  Navegable(menu, b.imagen);
  return b;
}

// Computed from the layout data alone, so it gives the same answer before a bar exists. Other
// screens use it to find where their free space begins.
float AltoBarraSuperior() { return maqueta::Escalada({"", 0, 0, 1, kAltoBarra, 0}).alto * maqueta::Ancho(); }

BarraSuperior CrearBarraSuperior(Scene& scene, Menu& menu, Botones botones, bool logica_comun) {
  const TexturasMenu& t = TexturasMenu::Get();
  BarraSuperior barra;
  // Back to a share of the width, the unit Imagen uses for sizes. It is already fitted, and the
  // backdrop takes it with Borde::ajustado.
  const float alto = AltoBarraSuperior() / maqueta::Ancho();
  barra.fondo = maqueta::CrearImagen(
      scene, menu.raiz, {HUDBarraSuperior::kNombre, 0, 0.9f, 1, alto, kProfundidadBarra, Borde::ajustado},
      t.barra_superior);
  // The positioner gets the backdrop before the buttons, counters and title are laid over it.
  barra.fondo->object().AddComponent<PosicionadorBarraSuperiorMenus>()->fondo_barra = barra.fondo;
  if (botones == Botones::atras || botones == Botones::ambos) {
    barra.boton_atras = BotonBarra(scene, menu, barra.fondo, kBotonAtras, t.icono_atras);
  }
  if (botones == Botones::menu_principal || botones == Botones::ambos) {
    // Alone, the main-menu button takes the corner.
    Imagen d = kBotonMenuPrincipal;
    // The layout constant is copied so that x can change for this bar: with no back button it
    // moves from 0.056 to 0.008.
    if (!barra.boton_atras) d.x = kBotonAtras.x;
    barra.boton_menu_principal = BotonBarra(scene, menu, barra.fondo, d, t.icono_menu_principal);
  }
  // With no back button, the main-menu button takes the role of going back. With Botones::ninguno
  // both pointers are null, and so is this one.
  if (menu.navegacion) menu.navegacion->boton_atras = barra.boton_atras ? barra.boton_atras : barra.boton_menu_principal;
  ScreenText* creditos = nullptr;
  ScreenText* fichas = nullptr;
  ScreenText* estrellas = nullptr;
  CrearContador(scene, barra.fondo, kCreditos, t.icono_creditos, creditos);
  CrearContador(scene, barra.fondo, kFichas, t.icono_fichas, fichas);
  CrearContador(scene, barra.fondo, kEstrellas, t.icono_estrella_barra, estrellas);
  // The right edge of the main-menu button's usual place, 0.098 before fitting. It is used
  // whichever buttons the bar has, so the title's room does not depend on them.
  const float izquierda = maqueta::Escalada(kBotonMenuPrincipal).x * maqueta::Ancho() +
                          maqueta::Escalada(kBotonMenuPrincipal).ancho * maqueta::Ancho();
  CrearTitulo(scene, barra.fondo, izquierda, maqueta::Escalada(kCreditos.icono).x * maqueta::Ancho());
  barra.hud = barra.fondo->object().AddComponent<HUDBarraSuperior>();
  barra.hud->hud_creditos = ConZoom<HUDCreditos>(creditos);
  barra.hud->hud_fichas = ConZoom<HUDFichas>(fichas);
  // The stars are connected directly, without the zoom effect or a counter script of their own.
  barra.hud->guitext_estrellas = estrellas;
  // A bar without buttons gets no shared script even when `logica_comun` is true, so `logica` can
  // be null. When the script exists, one of its two buttons may still be null.
  if (logica_comun && botones != Botones::ninguno) {
    barra.logica = scene.CreateObject("LogicaComunEscenasMenus")->AddComponent<LogicaComunEscenasMenus>();
    barra.logica->boton_menu_principal = barra.boton_menu_principal;
    barra.logica->boton_atras = barra.boton_atras;
  }
  return barra;
}

BarraMenu* CrearBarraPiloto(Scene& scene, Menu& menu, bool con_menu_principal) {
  const TexturasMenu& t = TexturasMenu::Get();
  const float hueco = kHuecoBarraPiloto * maqueta::Escalada(kFondoBarraPiloto).alto * maqueta::Ancho();
  Imagen fondo = kFondoBarraPiloto;
  fondo.y = BajoLaBarra(fondo.alto, hueco);
  ScreenImage* boton_nombre = CrearBoton(scene, menu, menu.raiz, fondo, t.barra_piloto).imagen;
  SceneObject* padre = &boton_nombre->object();
  maqueta::SobreFondo(maqueta::CrearImagen(scene, padre, kIconoPiloto, t.icono_piloto), boton_nombre);
  ScreenText* nombre = maqueta::SobreFondo(CrearTexto(scene, padre, kNombrePiloto, "", kBlanco), boton_nombre);
  // The room is the distance from the start of the name to the pencil, 0.246 of the width before
  // fitting. The text must already exist, since its placement component is what gets changed.
  AjustarAlHueco(*nombre, (maqueta::Escalada(kIconoEditar).x - maqueta::Escalado(kNombrePiloto).x) * maqueta::Ancho());
  maqueta::SobreFondo(maqueta::CrearImagen(scene, padre, kIconoEditar, t.icono_editar), boton_nombre);
  Imagen menu_principal = kBotonMenuPrincipalBarra;
  // Both pictures have a height of 0.04, so sharing y lines up their top and bottom edges.
  menu_principal.y = fondo.y;
  ScreenImage* boton_menu = CrearBoton(scene, menu, menu.raiz, menu_principal, t.icono_menu_principal).imagen;
  // The button is always created and registered for navigation, then switched off when not wanted.
  // BarraMenu therefore receives a valid pointer in both cases.
  boton_menu->object().SetActive(con_menu_principal);
  SceneObject* objeto = scene.CreateObject("BarraMenu");
  // The bar has a click source on its own object, apart from the shared one made by CrearBase.
  objeto->AddComponent<platform::AudioSource>()->SetClip(platform::Resources::Get<platform::AudioClip>(sonidos::kPulsacion));
  auto* barra = objeto->AddComponent<BarraMenu>();
  barra->boton_establecer_nombre = boton_nombre;
  barra->boton_menu_principal = boton_menu;
  barra->nombre_piloto = nombre;
  return barra;
}

}  // namespace escena_menu
