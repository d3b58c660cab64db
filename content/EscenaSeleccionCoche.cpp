#include "content/EscenaSeleccionCoche.h"

#include <array>
#include <string>

#include "content/EscenaMenu.h"
#include "content/ExposicionCoche.h"
#include "content/PanelMejorasCoche.h"
#include "content/PanelModificacionesCoche.h"
#include "content/PinturaCoches.h"
#include "content/TexturasMenu.h"
#include "hud/BarrasEstadoCoche.h"
#include "hud/PosicionadorBarrasEstadoCoche.h"
#include "menus/EscenaSeleccionCoche.h"
#include "menus/LogicaModificacionesCoche.h"
#include "menus/LogicaPanelMejorasCoche.h"
#include "menus/ModificacionesEsteticasCoche.h"
#include "menus/Escenas.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "text/TextoEscenaSeleccionCoche.h"
#include "text/TextoJuego.h"

using maqueta::Borde;
using maqueta::Imagen;
using maqueta::Texto;
using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
using platform::ScreenText;
using platform::TextAnchor;
namespace em = escena_menu;

namespace {

constexpr int kP = em::kProfundidad;

// ---- Layout data (16:9) ------------------------------------------------------------------
// The status panel under the top bar's left end, a row per figure from the top: top speed,
// acceleration, grip, nitro; each a label, the bar (its background, the upgrade bar and the
// base bar over it) and the readout. The layout stacks the bar backgrounds up from the
// panel's foot, 0.8 of a background's height and then one every 1.6: 7.4 backgrounds tall.
constexpr float kAltoFondoBarra = 0.018f;
constexpr float kAltoBarra = 0.012f;
constexpr Imagen kPanelEstado{"PanelEstadoCoche", 0.01f, 0, 0.36f, 7.4f * kAltoFondoBarra, kP, Borde::izquierdo};
constexpr float kXEtiqueta = 0.022f;
constexpr float kXBarra = 0.15f;
constexpr float kAnchoFondoBarra = 0.115f;
constexpr float kXLectura = 0.36f;
constexpr float kFuenteEstado = 0.013f;
// The bar pictures are white: the base bar is tinted amber, the upgrades' part teal.
constexpr Color kTonoBarraBase{0.5f, 0.38f, 0.08f, 0.5f};
constexpr Color kTonoBarraMejora{0.12f, 0.42f, 0.46f, 0.5f};

struct FilaEstado {
  const char* etiqueta;
  const char* fondo;
  const char* base;
  const char* mejora;
  const char* lectura;
};
constexpr FilaEstado kFilas[BarrasEstadoCoche::kParametros] = {
    {"EtiquetaVelocidadMaxima", "FondoBarraVelocidadMaxima", "BarraVelocidadMaxima", "BarraVelocidadMaximaMejora",
     "LecturaVelocidadMaxima"},
    {"EtiquetaAceleracion", "FondoBarraAceleracion", "BarraAceleracion", "BarraAceleracionMejora",
     "LecturaAceleracion"},
    {"EtiquetaAgarre", "FondoBarraAgarre", "BarraAgarre", "BarraAgarreMejora", "LecturaAgarre"},
    {"EtiquetaNitro", "FondoBarraNitro", "BarraNitro", "BarraNitroMejora", "LecturaNitro"},
};

// The arrows either side of the car, level with its middle.
constexpr Imagen kFlechaDerecha{"BotonFlechaDerecha", 0.943f, 0, 0.045f, 0.0675f, kP, Borde::derecho};
constexpr Imagen kFlechaIzquierda{"BotonFlechaIzquierda", 0.012f, 0, 0.045f, 0.0675f, kP, Borde::izquierdo};

// The class badges in a column down the right edge, under the top bar.
constexpr float kLadoClase = 0.05f;
constexpr float kXClase = 0.94f;
constexpr float kHuecoClase = 0.12f;  // of a badge's side, between two and under the top bar
struct Clase {
  const char* nombre;
  const char* letra;  // the class's name, the same in both languages
  float fuente;
};
constexpr Clase kClases[4] = {
    {"BotonClase_1", "B", 0.026f},
    {"BotonClase_2", "A", 0.026f},
    {"BotonClase_3", "S", 0.026f},
    {"BotonClase_4", "OFFROAD", 0.0092f},
};

// Along the bottom: upgrade and paint on the left; on the right either the start button
// or the two prices, each its own buy button, under the buy caption.
constexpr float kYInferior = 0.03f;
constexpr float kFuenteInferior = 0.014f;
constexpr Imagen kBotonMejoras{"BotonUpgradeCar", 0.012f, kYInferior, 0.13f, 0.045f, kP, Borde::izquierdo};
constexpr Imagen kBotonModificaciones{
    "BotonModificacionesCoche", 0.152f, kYInferior, 0.13f, 0.045f, kP, Borde::izquierdo};
constexpr Imagen kBotonIniciar{"BotonIniciarCarrera", 0.808f, kYInferior, 0.18f, 0.05f, kP, Borde::derecho};
struct Precio {
  Imagen boton;
  Imagen icono;
  Texto cifra;
};
constexpr float kLadoIconoPrecio = 0.024f;
constexpr Precio kPrecioCreditos{
    {"BotonCosteCreditos", 0.763f, kYInferior, 0.11f, 0.045f, kP, Borde::derecho},
    {"IconoCosteCreditos", 0.769f, 0, kLadoIconoPrecio, kLadoIconoPrecio, kP + 1, Borde::derecho},
    {"TextoCosteCreditos", 0.867f, 0, 0.015f, TextAnchor::middle_right, kP + 1, Borde::derecho}};
constexpr Precio kPrecioFichas{
    {"BotonCosteFichas", 0.878f, kYInferior, 0.11f, 0.045f, kP, Borde::derecho},
    {"IconoCosteFichas", 0.884f, 0, kLadoIconoPrecio, kLadoIconoPrecio, kP + 1, Borde::derecho},
    {"TextoCosteFichas", 0.982f, 0, 0.015f, TextAnchor::middle_right, kP + 1, Borde::derecho}};
constexpr Texto kTextoComprar{"TextoComprar", 0.8755f, 0, 0.016f, TextAnchor::lower_center, kP, Borde::derecho};
constexpr float kHuecoComprar = 0.2f;  // of a price button's height, under the caption

// The upgrade and paint panels stand low on the right, clear of the car, which the paint
// panel's viewpoint moves to the left and which a screen held upright shows above them;
// their title at the top, the way back in the lower left corner.
struct Panel {
  Imagen fondo;
  Texto titulo;
};
constexpr Panel kPanelMejoras{
    {"PanelMejoras", 0.635f, 0, 0.355f, 0.3f, kP, Borde::derecho},
    {"TituloPanelMejoras", 0.8125f, 0, 0.024f, TextAnchor::upper_center, kP + 1, Borde::derecho}};
constexpr Panel kPanelModificaciones{
    {"PanelModificaciones", 0.635f, 0, 0.355f, 0.3f, kP, Borde::derecho},
    {"TituloPanelModificaciones", 0.8125f, 0, 0.024f, TextAnchor::upper_center, kP + 1, Borde::derecho}};
constexpr Imagen kBotonAtrasPanel{"BotonAtrasPanel", 0.647f, 0, 0.042f, 0.042f, kP + 1, Borde::derecho};
constexpr float kMargenPanel = 0.4f;  // of the back button's side, inside the panel's edges

// ---- Measures on the screen at hand ------------------------------------------------------

float Alto(const Imagen& d) { return maqueta::Escalada(d).alto * maqueta::Ancho(); }
float AltoBoton(const Imagen& d) { return maqueta::Pulsable(maqueta::Escalada(d)).alto * maqueta::Ancho(); }
float FraccionAlto(float pixeles) { return pixeles / maqueta::Alto(); }

// ---- Pieces ------------------------------------------------------------------------------

SceneObject* Grupo(Scene& scene, SceneObject* padre, const char* nombre) { return scene.CreateObject(nombre, padre); }

// The status panel, its layout (after the bar backgrounds it moves, before the bars that
// sit on them) and the script that grows the bars. The car panel's labels are the screen
// texts' (`textos`); the upgrade panel's copy, without them, is labelled once.
BarrasEstadoCoche* CrearPanelEstado(Scene& scene, SceneObject* padre, ScreenImage* barra_superior,
                                    TextoEscenaSeleccionCoche* textos) {
  const TexturasMenu& t = TexturasMenu::Get();
  ScreenImage* panel = maqueta::CrearImagen(scene, padre, kPanelEstado, t.panel);
  SceneObject* p = &panel->object();
  std::array<ScreenImage*, BarrasEstadoCoche::kParametros> fondos{};
  for (size_t i = 0; i < fondos.size(); ++i) {
    const Imagen fondo{kFilas[i].fondo, kXBarra, 0, kAnchoFondoBarra, kAltoFondoBarra, kP + 1, Borde::izquierdo};
    fondos[i] = maqueta::CrearImagen(scene, p, fondo, t.barra_fondo);
  }
  auto* layout = scene.CreateObject("PosicionadorBarrasEstadoCoche", p)->AddComponent<PosicionadorBarrasEstadoCoche>();
  layout->fondo = panel;
  layout->fondo_barra_superior = barra_superior;
  // The layout stacks from the foot: nitro lowest, top speed highest.
  for (size_t k = 0; k < fondos.size(); ++k) layout->fondo_barras[k] = fondos[fondos.size() - 1 - k];

  auto* barras = p->AddComponent<BarrasEstadoCoche>();
  barras->fondo_barra_velocidad_maxima_coche = fondos[0];
  std::array<ScreenImage**, 4> bases = {&barras->barra_velocidad_maxima_coche, &barras->barra_aceleracion_coche,
                                        &barras->barra_agarre_coche, &barras->barra_nitro_coche};
  std::array<ScreenImage**, 4> mejoras = {&barras->barra_velocidad_maxima_coche_mejora,
                                          &barras->barra_aceleracion_coche_mejora, &barras->barra_agarre_coche_mejora,
                                          &barras->barra_nitro_coche_mejora};
  std::array<ScreenText*, 4> propias{};
  std::array<ScreenText**, 4> etiquetas = {&propias[0], &propias[1], &propias[2], &propias[3]};
  if (textos) {
    etiquetas = {&textos->guitext_velocidad_maxima, &textos->guitext_aceleracion, &textos->guitext_agarre,
                 &textos->guitext_nitro};
  }
  const std::array<const std::string*, 4> nombres = {&TextoJuego::velocidad_maxima, &TextoJuego::aceleracion,
                                                     &TextoJuego::agarre, &TextoJuego::nitro};
  for (size_t i = 0; i < fondos.size(); ++i) {
    const FilaEstado& f = kFilas[i];
    const Imagen mejora{f.mejora, kXBarra, 0, kAnchoFondoBarra, kAltoBarra, kP + 2, Borde::izquierdo};
    const Imagen base{f.base, kXBarra, 0, kAnchoFondoBarra, kAltoBarra, kP + 3, Borde::izquierdo};
    *mejoras[i] = maqueta::SobreFondo(maqueta::CrearImagen(scene, p, mejora, t.barra_mejora), fondos[i]);
    (*mejoras[i])->color = kTonoBarraMejora;
    *bases[i] = maqueta::SobreFondo(maqueta::CrearImagen(scene, p, base, t.barra_base), fondos[i]);
    (*bases[i])->color = kTonoBarraBase;
    const Texto etiqueta{f.etiqueta, kXEtiqueta, 0, kFuenteEstado, TextAnchor::middle_left, kP + 1, Borde::izquierdo};
    *etiquetas[i] =
        maqueta::SobreFondo(em::CrearTexto(scene, p, etiqueta, textos ? "" : *nombres[i], em::kGris), fondos[i]);
    const Texto lectura{f.lectura, kXLectura, 0, kFuenteEstado, TextAnchor::middle_right, kP + 1, Borde::izquierdo};
    barras->array_guitex_hud_numerico_barras_estado[i] =
        maqueta::SobreFondo(em::CrearTexto(scene, p, lectura, "", em::kBlanco), fondos[i]);
  }
  return barras;
}

// A price: the currency's icon and the figure on a button that buys with it.
ScreenImage* CrearPrecio(Scene& scene, em::Menu& menu, SceneObject* padre, const Precio& d,
                         const platform::Texture& icono, ScreenText*& cifra) {
  ScreenImage* boton = em::CrearBoton(scene, menu, padre, d.boton, TexturasMenu::Get().boton_secundario).imagen;
  maqueta::SobreFondo(maqueta::CrearImagen(scene, &boton->object(), d.icono, icono), boton);
  cifra = maqueta::SobreFondo(em::CrearTexto(scene, &boton->object(), d.cifra, "", em::kBlanco), boton);
  return boton;
}

// A side panel; its title hangs from its top edge.
ScreenImage* CrearPanel(Scene& scene, SceneObject* padre, const Panel& d, const std::string& titulo) {
  Imagen fondo = d.fondo;
  const float alto = Alto(fondo);
  const float y = kYInferior * maqueta::Alto();
  fondo.y = kYInferior;
  ScreenImage* panel = maqueta::CrearImagen(scene, padre, fondo, TexturasMenu::Get().panel);
  Texto t = d.titulo;
  t.y = FraccionAlto(y + alto - kMargenPanel * Alto(kBotonAtrasPanel));
  em::CrearTexto(scene, &panel->object(), t, titulo, em::kAmbar);
  return panel;
}

float PieAtrasPanel() { return kYInferior * maqueta::Alto() + kMargenPanel * AltoBoton(kBotonAtrasPanel); }
float TopeAtrasPanel() { return PieAtrasPanel() + AltoBoton(kBotonAtrasPanel); }

ScreenImage* CrearAtrasPanel(Scene& scene, em::Menu& menu) {
  Imagen d = kBotonAtrasPanel;
  d.y = FraccionAlto(PieAtrasPanel());
  return em::CrearBoton(scene, menu, menu.raiz, d, TexturasMenu::Get().icono_atras).imagen;
}

ScreenImage* CrearFlecha(Scene& scene, em::Menu& menu, SceneObject* padre, const Imagen& datos,
                         const platform::Texture& textura) {
  Imagen d = datos;
  d.y = ExposicionCoche::AlturaCocheEnPantalla() - FraccionAlto(AltoBoton(d) * 0.5f);
  return em::CrearBoton(scene, menu, padre, d, textura).imagen;
}

void CrearPanelPrincipal(Scene& scene, em::Menu& menu, EscenaSeleccionCoche& e, TextoEscenaSeleccionCoche& textos,
                         ScreenImage* barra_superior) {
  const TexturasMenu& t = TexturasMenu::Get();
  e.gui_principal = Grupo(scene, menu.raiz, "PanelPrincipal");
  e.script_barras_estado_coche_principal = CrearPanelEstado(scene, e.gui_principal, barra_superior, &textos);
  e.HUD_jugar = Grupo(scene, e.gui_principal, "HUDJugar");
  const em::Boton iniciar =
      em::CrearBoton(scene, menu, e.HUD_jugar, kBotonIniciar, t.boton, TextoJuego::boton_continuar);
  e.boton_iniciar_carrera = iniciar.imagen;
  e.guitext_boton_iniciar_carrera = textos.guitext_boton_continuar = iniciar.texto;
  e.HUD_comprar = Grupo(scene, e.gui_principal, "HUDComprar");
  e.boton_coste_creditos =
      CrearPrecio(scene, menu, e.HUD_comprar, kPrecioCreditos, t.icono_creditos, e.texto_coste_creditos);
  e.boton_coste_fichas = CrearPrecio(scene, menu, e.HUD_comprar, kPrecioFichas, t.icono_fichas, e.texto_coste_fichas);
  Texto comprar = kTextoComprar;
  const float alto_precio = AltoBoton(kPrecioCreditos.boton);
  comprar.y = FraccionAlto(kYInferior * maqueta::Alto() + (1 + kHuecoComprar) * alto_precio);
  textos.guitext_boton_comprar = em::CrearTexto(scene, e.HUD_comprar, comprar, TextoJuego::boton_comprar);
  const em::Boton mejoras = em::CrearBoton(scene, menu, e.gui_principal, kBotonMejoras, t.boton_secundario,
                                           TextoJuego::boton_mejoras, kFuenteInferior, em::kBlanco);
  e.boton_upgrade_car = mejoras.imagen;
  textos.guitext_boton_mejoras = mejoras.texto;
  const em::Boton modificaciones =
      em::CrearBoton(scene, menu, e.gui_principal, kBotonModificaciones, t.boton_secundario,
                     TextoJuego::boton_modificaciones, kFuenteInferior, em::kBlanco);
  e.boton_modificaciones_coche = modificaciones.imagen;
  textos.guitext_boton_modificaciones = modificaciones.texto;
  e.boton_flecha_derecha = CrearFlecha(scene, menu, e.gui_principal, kFlechaDerecha, t.flecha_derecha);
  e.boton_flecha_izquierda = CrearFlecha(scene, menu, e.gui_principal, kFlechaIzquierda, t.flecha_izquierda);
  std::array<ScreenImage**, 4> clases = {&e.boton_clase_1, &e.boton_clase_2, &e.boton_clase_3, &e.boton_clase_4};
  const Imagen columna{"", kXClase, 0, kLadoClase, kLadoClase, kP, Borde::derecho};
  const float lado = AltoBoton(columna);
  float y = maqueta::Alto() - em::AltoBarraSuperior();
  for (size_t k = 0; k < clases.size(); ++k) {
    const Clase& c = kClases[k];
    y -= (1 + kHuecoClase) * lado;
    Imagen d = columna;
    d.nombre = c.nombre;
    d.y = FraccionAlto(y);
    *clases[k] = em::CrearBoton(scene, menu, e.gui_principal, d, t.clase[k], c.letra, c.fuente, em::kBlanco).imagen;
  }
}

// The upgrade panel: the car's status bars as on the car panel, and the workshop.
void CrearPanelMejoras(Scene& scene, em::Menu& menu, EscenaSeleccionCoche& e, TextoEscenaSeleccionCoche& textos,
                       ScreenImage* barra_superior) {
  ScreenImage* panel = CrearPanel(scene, menu.raiz, kPanelMejoras, TextoJuego::boton_mejoras);
  e.gui_mejoras = &panel->object();
  e.script_barras_estado_coche_panel_mejoras = CrearPanelEstado(scene, e.gui_mejoras, barra_superior, nullptr);
  const float abajo = kYInferior * maqueta::Alto();
  LogicaPanelMejorasCoche* l =
      PanelMejorasCoche::Crear(scene, menu, panel, abajo + Alto(kPanelMejoras.fondo), TopeAtrasPanel(), textos);
  l->script_logica_escena_seleccion_coche = &e;
  l->script_barras_estado_coche_principal = e.script_barras_estado_coche_principal;
  l->script_barras_estado_coche_panel_mejoras = e.script_barras_estado_coche_panel_mejoras;
  e.script_logica_panel_mejora = l;
}

// The paint panel and the painter, which keeps the palette.
void CrearPanelModificaciones(Scene& scene, em::Menu& menu, EscenaSeleccionCoche& e) {
  ScreenImage* panel = CrearPanel(scene, menu.raiz, kPanelModificaciones, TextoJuego::boton_modificaciones);
  e.gui_modificaciones = &panel->object();
  ModificacionesEsteticasCoche* pintor = PinturaCoches::Crear(scene, true);
  pintor->script_escena_seleccion_coche = &e;
  const float abajo = kYInferior * maqueta::Alto();
  LogicaModificacionesCoche* l = PanelModificacionesCoche::Crear(
      scene, menu, panel, abajo + Alto(kPanelModificaciones.fondo), abajo, *pintor);
  l->script_escena_seleccion_coche = &e;
  e.script_logica_modificaciones_coche = l;
}

void Construir(Scene& scene) {
  em::Menu menu = em::CrearBase(scene, false);
  const ExposicionCoche sala = ExposicionCoche::Crear(scene, *menu.camara);
  const em::BarraSuperior barra = em::CrearBarraSuperior(scene, menu, em::Botones::ambos, false);

  // The script's object comes after the menu's root, whose pieces are therefore all placed
  // before the script shows or hides any of them.
  SceneObject* objeto = scene.CreateObject("EscenaSeleccionCoche");
  auto* e = objeto->AddComponent<EscenaSeleccionCoche>();
  auto* textos = objeto->AddComponent<TextoEscenaSeleccionCoche>();
  e->boton_menu_principal = barra.boton_menu_principal;
  e->boton_atras = barra.boton_atras;
  e->script_barra_superior = barra.hud;
  e->boton_atras_panel = CrearAtrasPanel(scene, menu);
  CrearPanelPrincipal(scene, menu, *e, *textos, barra.fondo);
  CrearPanelMejoras(scene, menu, *e, *textos, barra.fondo);
  CrearPanelModificaciones(scene, menu, *e);
  e->array_modelos_coches_clase_1 = sala.modelos[0];
  e->array_modelos_coches_clase_2 = sala.modelos[1];
  e->array_modelos_coches_clase_3 = sala.modelos[2];
  e->array_modelos_coches_clase_4 = sala.modelos[3];
  e->sombra_turismos = sala.sombra_turismos;
  e->sombra_offroads = sala.sombra_offroads;
  e->script_modificador_angulo_camara = sala.modificador_angulo_camara;
}

}  // namespace

void RegistrarEscenaSeleccionCoche() { platform::Scenes::Register(Escenas::seleccion_coche, Construir); }
