/*
 * Builds the result screen with two alternative summaries, one for challenges and one for the free
 * mode, each a panel of rows under its own root object. Two constant tables drive the rows: every
 * entry names a caption field in the text script and a value field in the logic script, and
 * CrearFila creates both texts and stores them through those member pointers. Construir therefore
 * creates the two scripts before any row. Within a summary the order is fixed: panel, rows and
 * stars, then the layout that moves them, then the emblem and place that rest on the heading.
 */
#include "content/EscenaResultadoPartida.h"

#include <array>
#include <string>
#include <vector>

#include "content/EscenaMenu.h"
#include "content/TexturasMenu.h"
#include "content/sounds/Sounds.h"
#include "hud/HUDEfectoZoomGUITexture.h"
#include "hud/PosicionadorMenuResultadoPartida.h"
#include "hud/PosicionadorMenuResultadoPartidaModoFree.h"
#include "menus/EscenaResultadoEtapa.h"
#include "menus/Escenas.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "text/TextoEscenaResultadoPartida.h"
#include "text/TextoJuego.h"

using escena_menu::kProfundidad;
using maqueta::Imagen;
using maqueta::Texto;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
using platform::ScreenText;
using platform::TextAnchor;
using E = EscenaResultadoEtapa;
using T = TextoEscenaResultadoPartida;

namespace {

// ---- Layout data (16:9) ------------------------------------------------------------------
// A panel in the middle, its rows across it: the first one, the heading, taller. The
// layout stacks the rows from the panel's top and the stars under the last row.
constexpr Imagen kPanel{"PanelResultado", 0.25f, 0, 0.5f, 0.43f, kProfundidad};
// Its five rows take 0.04 + 4 * 0.028 = 0.152, leaving 0.078 of the 0.23 for gaps. The challenge
// panel holds nine rows and the stars, 0.04 + 8 * 0.028 + 0.05 = 0.314 of its 0.43. A new row eats
// into that slack, so check these heights with it.
constexpr Imagen kPanelModoLibre{"PanelResultadoModoLibre", 0.25f, 0, 0.5f, 0.23f, kProfundidad};
// The rows run from 0.27 to 0.73, 0.02 inside the panel's edges at 0.25 and 0.75.
constexpr float kXFila = 0.27f;
constexpr float kAnchoFila = 0.46f;
constexpr float kAltoCabecera = 0.04f;
constexpr float kAltoFila = 0.028f;
constexpr float kMargenTexto = 0.012f;  // from a row's ends to its texts
constexpr float kFuenteCabecera = 0.022f;
constexpr float kFuenteFila = 0.017f;
// The heading's right end holds the race's place or the time-trial emblem.
constexpr float kLadoEmblema = 0.032f;
// 0.27 + 0.46 - 0.006 - 0.032 = 0.692, so the emblem ends at 0.724, just short of the band's end
// at 0.73. kPosicion is centred on the same square, at 0.708: the two share one spot.
constexpr float kXEmblema = kXFila + kAnchoFila - kMargenTexto * 0.5f - kLadoEmblema;
constexpr Imagen kEmblema{"EmblemaCrono", kXEmblema, 0, kLadoEmblema, kLadoEmblema, kProfundidad + 2};
constexpr Texto kPosicion{"TextoPosicion", kXEmblema + kLadoEmblema * 0.5f, 0, 0.026f, TextAnchor::middle_center,
                          kProfundidad + 2};
constexpr float kLadoEstrella = 0.05f;
constexpr float kHuecoEstrellas = 0.012f;
constexpr float kXEstrellas = 0.5f - 1.5f * kLadoEstrella - kHuecoEstrellas;
// The stars land in about a quarter of a second from three times their size.
constexpr float kMultiplicadorEstrella = 3;
// Measured in star sides: shrinking from three sides to one covers two, and 2 / 8 gives the
// quarter second on any screen size.
constexpr float kLadosPorSegundo = 8;
constexpr float kAlfaFila = 0.3f;  // the rows are faint bands on the panel
// Under either summary, near the foot of the screen.
constexpr Texto kCreditosDobles{"TextoCreditosDobles", 0.5f, 0.04f, 0.018f, TextAnchor::middle_center, kProfundidad + 2};

// One row of a summary: its caption (written by the screen's texts) and its value.
struct Fila {
  const char* nombre;
  // Members of the two script classes, not of an object: CrearFila applies them to the scripts in
  // Piezas, so a row needs no code of its own, only a table entry and the two fields.
  ScreenText* T::*etiqueta;
  ScreenText* E::*valor;
};
// Table order is the order handed to the layout, and the first entry becomes the heading.
constexpr Fila kFilas[] = {
    {"FilaDesafio", &T::guitext_desafio, &E::guitext_valor_numero_desafio},
    {"FilaClase", &T::guitext_clase, &E::guitext_valor_clase_desafio},
    {"FilaTiempo", &T::guitext_tiempo_empleado, &E::guitext_valor_tiempo_empleado_desafio},
    {"FilaDosEstrellas", &T::guitext_tiempo_conseguir_2_estrellas, &E::guitext_valor_tiempo_para_conseguir_dos_estrellas},
    {"FilaTresEstrellas", &T::guitext_tiempo_conseguir_3_estrellas, &E::guitext_valor_tiempo_para_conseguir_tres_estrellas},
    {"FilaCreditos", &T::guitext_creditos_conseguidos, &E::guitext_valor_creditos_ganados},
    {"FilaCreditosTotales", &T::guitext_creditos_totales, &E::guitext_valor_creditos_totales},
    {"FilaFichas", &T::guitext_fichas_conseguidas, &E::guitext_valor_fichas_ganadas},
    {"FilaFichasTotales", &T::guitext_fichas_totales, &E::guitext_valor_fichas_totales},
};
constexpr Fila kFilasModoLibre[] = {
    {"FilaClaseModoLibre", &T::guitext_clase_modo_libre, &E::guitext_valor_clase_desafio_modo_libre},
    {"FilaCreditosModoLibre", &T::guitext_creditos_conseguidos_modo_libre, &E::guitext_valor_creditos_ganados_modo_libre},
    {"FilaCreditosTotalesModoLibre", &T::guitext_creditos_totales_modo_libre,
     &E::guitext_valor_creditos_totales_modo_libre},
    {"FilaFichasModoLibre", &T::guitext_fichas_conseguidas_modo_libre, &E::guitext_valor_fichas_ganadas_modo_libre},
    {"FilaFichasTotalesModoLibre", &T::guitext_fichas_totales_modo_libre, &E::guitext_valor_fichas_totales_modo_libre},
};

// What the helpers share, held by reference, so the fields they fill are those of the scene's own
// scripts. `t` fills itself in, which is why Construir passes only three values.
struct Piezas {
  Scene& scene;
  E& script;
  T& textos;
  const TexturasMenu& t = TexturasMenu::Get();
};

// A row's band and its texts, which sit on the band once the layout has moved it. The
// heading leaves its right end to the place or the emblem when `hueco_derecho`.
ScreenImage* CrearFila(Piezas& p, SceneObject* padre, const Fila& f, bool cabecera, bool hueco_derecho) {
  const float alto = cabecera ? kAltoCabecera : kAltoFila;
  ScreenImage* banda = maqueta::CrearImagen(p.scene, padre, {f.nombre, kXFila, 0, kAnchoFila, alto, kProfundidad + 1},
                                            p.t.panel_claro);
  banda->color.a = kAlfaFila;
  const float fuente = cabecera ? kFuenteCabecera : kFuenteFila;
  const std::string etiqueta = std::string(f.nombre) + "Etiqueta";
  const std::string valor = std::string(f.nombre) + "Valor";
  // The value is right-aligned, so this is where it ends: 0.692 - 0.012 = 0.68 beside the emblem,
  // or 0.73 - 0.012 = 0.718 in a full-width row.
  const float derecha = (hueco_derecho ? kXEmblema : kXFila + kAnchoFila) - kMargenTexto;
  const Texto de{etiqueta.c_str(), kXFila + kMargenTexto, 0, fuente, TextAnchor::middle_left, kProfundidad + 2};
  const Texto dv{valor.c_str(), derecha, 0, fuente, TextAnchor::middle_right, kProfundidad + 2};
  // Both texts start empty with y at 0; SobreFondo gives them their place on the band and returns
  // the text, which goes into the field the table names.
  p.textos.*f.etiqueta = maqueta::SobreFondo(escena_menu::CrearTexto(p.scene, padre, de, "", escena_menu::kGris), banda);
  p.script.*f.valor = maqueta::SobreFondo(escena_menu::CrearTexto(p.scene, padre, dv, ""), banda);
  return banda;
}

template <size_t N>
std::vector<ScreenImage*> CrearFilas(Piezas& p, SceneObject* padre, const Fila (&filas)[N], bool hueco_derecho) {
  std::vector<ScreenImage*> bandas;
  // Only the first row can be the heading, and only the heading can leave room on the right,
  // whatever `hueco_derecho` says for the others.
  for (size_t i = 0; i < N; ++i) bandas.push_back(CrearFila(p, padre, filas[i], i == 0, hueco_derecho && i == 0));
  return bandas;
}

// A star over its hollow: hidden until the script lets it land.
void CrearEstrella(Piezas& p, SceneObject* padre, size_t j, platform::AudioSource* impacto,
                   std::array<ScreenImage*, 3>& huecos) {
  // `huecos` has three places, so j must stay below 3.
  const float x = kXEstrellas + static_cast<float>(j) * (kLadoEstrella + kHuecoEstrellas);
  const std::string hueco = "HuecoEstrella" + std::to_string(j);
  const std::string estrella = "Estrella" + std::to_string(j);
  huecos[j] = maqueta::CrearImagen(p.scene, padre, {hueco.c_str(), x, 0, kLadoEstrella, kLadoEstrella, kProfundidad + 1},
                                   p.t.hueco_estrella);
  ScreenImage* imagen = maqueta::CrearImagen(
      p.scene, padre, {estrella.c_str(), x, 0, kLadoEstrella, kLadoEstrella, kProfundidad + 2}, p.t.estrella);
  // Disables the picture alone; the object stays active, and the zoom effect is attached to it
  // next.
  imagen->SetEnabled(false);
  auto* zoom = imagen->object().AddComponent<HUDEfectoZoomGUITexture>();
  zoom->guitexture = imagen;
  zoom->multiplicador_inicial = kMultiplicadorEstrella;
  // Speed in pixels per second, from the star's width as scaled for this screen. At 64 px wide it
  // is 512, and the fall from 192 to 64 px is 128 px, a quarter of a second.
  zoom->smooth = kLadosPorSegundo * maqueta::Escalada({"", 0, 0, kLadoEstrella, kLadoEstrella, 0}).ancho * maqueta::Ancho();
  zoom->sonido_efecto_impacto = impacto;
  p.script.estrellas[j] = imagen;
}

// The layouts run after the pieces they move have been placed, and what sits on a moved
// piece is placed after them.
void CrearResumen(Piezas& p, SceneObject* padre, ScreenImage* barra) {
  SceneObject* resumen = p.scene.CreateObject("ResumenPartida", padre);
  // Everything in this summary hangs from `resumen`, the sound and the layout included, so the
  // script can reach the whole group through this one pointer.
  p.script.hud_resumen_partida = resumen;
  ScreenImage* panel = maqueta::CrearImagen(p.scene, resumen, kPanel, p.t.panel);
  std::vector<ScreenImage*> filas = CrearFilas(p, resumen, kFilas, true);
  // One source serves the three stars; each zoom effect gets a pointer to it.
  auto* impacto = p.scene.CreateObject("SonidoEstrella", resumen)->AddComponent<platform::AudioSource>();
  impacto->SetClip(platform::Resources::Get<platform::AudioClip>(sonidos::kEfectoHUD));
  std::array<ScreenImage*, 3> huecos{};
  for (size_t j = 0; j < p.script.estrellas.size(); ++j) CrearEstrella(p, resumen, j, impacto, huecos);
  auto* layout = p.scene.CreateObject("PosicionadorMenuResultadoPartida", resumen)
                     ->AddComponent<PosicionadorMenuResultadoPartida>();
  layout->fondo_panel = panel;
  layout->fondo_barra_superior = barra;
  layout->array_fondos_listado = filas;
  // Filled by the loop above, so this assignment has to follow it.
  layout->estrellas = p.script.estrellas;
  layout->huecos_estrellas = huecos;
  // The heading is `filas[0]`; the emblem and the place are both created on it, and which one
  // shows is not decided here.
  p.script.guitexture_prueba_crono =
      maqueta::SobreFondo(maqueta::CrearImagen(p.scene, resumen, kEmblema, p.t.emblema_crono), filas[0]);
  p.script.guitext_posicion_conseguida =
      maqueta::SobreFondo(escena_menu::CrearTexto(p.scene, resumen, kPosicion, "", escena_menu::kAmbar), filas[0]);
}

// Same steps as CrearResumen without stars, emblem or place, so its heading passes false and keeps
// its full width for the value.
void CrearResumenModoLibre(Piezas& p, SceneObject* padre, ScreenImage* barra) {
  SceneObject* resumen = p.scene.CreateObject("ResumenPartidaModoLibre", padre);
  p.script.hud_resumen_partida_modo_libre = resumen;
  ScreenImage* panel = maqueta::CrearImagen(p.scene, resumen, kPanelModoLibre, p.t.panel);
  std::vector<ScreenImage*> filas = CrearFilas(p, resumen, kFilasModoLibre, false);
  auto* layout = p.scene.CreateObject("PosicionadorMenuResultadoPartidaModoFree", resumen)
                     ->AddComponent<PosicionadorMenuResultadoPartidaModoFree>();
  layout->fondo_panel = panel;
  layout->fondo_barra_superior = barra;
  layout->array_fondos_listado = filas;
}

// Both summaries are built whatever mode was played; the script receives the root of each.
void Construir(Scene& scene) {
  escena_menu::Menu menu = escena_menu::CrearBase(scene);
  // The main-menu button leads straight to the main menu: the way here passed the
  // interstitial stop already.
  const escena_menu::BarraSuperior barra =
      escena_menu::CrearBarraSuperior(scene, menu, escena_menu::Botones::menu_principal);
  auto* script = scene.CreateObject("EscenaResultadoEtapa")->AddComponent<E>();
  script->script_hud_barra_superior = barra.hud;
  auto* textos = scene.CreateObject("TextoEscenaResultadoPartida")->AddComponent<T>();
  // The scripts must exist by now, since the helpers write straight into their fields.
  Piezas p{scene, *script, *textos};
  CrearResumen(p, menu.raiz, barra.fondo);
  CrearResumenModoLibre(p, menu.raiz, barra.fondo);
  // Hung from the menu's root rather than from a summary, so it does not depend on which of the
  // two is active.
  script->guitext_creditos_dobles =
      escena_menu::CrearTexto(scene, menu.raiz, kCreditosDobles, TextoJuego::creditos_dobles, escena_menu::kAmbar);
}

}  // namespace

// Registers the builder only; screen sizes and captions are read when Construir runs.
void RegistrarEscenaResultadoPartida() { platform::Scenes::Register(Escenas::resultado_partida, Construir); }
