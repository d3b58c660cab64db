#include "content/EscenaSeleccionDesafios.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/EscenaMenu.h"
#include "content/TexturasMenu.h"
#include "hud/PosicionadorGUITextureRelativoGUIText.h"
#include "hud/PosicionadorIndicadoresCarousel.h"
#include "hud/PosicionadorPanelCarrouselDesafios.h"
#include "menus/Escenas.h"
#include "menus/GestionCarrouselDesafios.h"
#include "menus/LogicaEscenaMenusDesafios.h"
#include "menus/PanelDesafio.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "state/CatalogoDesafios.h"
#include "state/VariablesGlobalesCoches.h"
#include "text/TextoJuego.h"

using escena_menu::kProfundidad;
using maqueta::Borde;
using maqueta::Imagen;
using maqueta::Texto;
using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
using platform::ScreenText;
using platform::TextAnchor;

namespace {

// ---- Layout data (16:9) ------------------------------------------------------------------
// Each page shows three panels over three across the screen's width; the arrows sit in
// the margins, the page indicators under the swipe area. A panel: the scenario's picture,
// a strip along its foot with the mode's word and number on the left and the stars (or,
// locked, the car-needed text) on the right, the lock in its top-left corner.
constexpr int kPorPagina = 6;
constexpr int kPorFila = 3;
constexpr std::array<float, kPorFila> kXColumnas = {0.08f, 0.37f, 0.66f};
constexpr float kAnchoPanel = 0.26f;
constexpr float kAltoPanel = 0.17f;
constexpr float kAltoZona = 2 * kAltoPanel + 3 * 0.1f * kAltoPanel;  // two rows, as the panels' layout leaves them
constexpr float kAltoFranja = 0.036f;
constexpr float kMargen = 0.01f;  // inside the panel, left and right
// The word's room on the left is wider: where the overlay only estimates a text's width,
// capitals come out wider than it says.
constexpr float kMargenPalabra = 0.02f;
constexpr float kFuenteModo = 0.016f;
constexpr float kLadoEstrella = 0.026f;
constexpr float kPasoEstrellas = 0.03f;
constexpr float kXEstrellas = kAnchoPanel - kMargen - kLadoEstrella - 2 * kPasoEstrellas;
constexpr float kLadoCandado = 0.045f;
constexpr float kLadoFlecha = 0.045f;   // centred in the margin beside the panels
constexpr float kHuecoFlecha = 0.005f;  // at least, between an arrow and the screen's edge or a panel
constexpr float kLadoIndicador = 0.014f;
constexpr float kPasoIndicadores = 0.03f;
constexpr float kHueco = 0.01f;  // between the swipe area and what lies over and under it

constexpr Color kColorCrono{0.45f, 0.8f, 1, 1};
constexpr Color kColorVersus{1, 0.5f, 0.35f, 1};
constexpr Color kColorZona{0.5f, 0.5f, 0.5f, 0.12f};
constexpr const char* kLetras[] = {"B", "A", "S", "OFFROAD"};

// ---- Fitting ------------------------------------------------------------------------------
// An arrow's side on this screen: never smaller than a fingertip.
float LadoFlecha(float k) {
  const float minimo = platform::OverlayScale::MinTouchSide(platform::Screen::Width(), platform::Screen::Height());
  return std::max(kLadoFlecha * k, minimo / maqueta::Ancho());
}

// The carousel takes the overlay's usual size unless its row with the arrows beside it, or
// its two rows with the indicators under them, would not fit the screen (a screen held
// upright, a very flat one).
float Encaje() {
  const float margen = LadoFlecha(maqueta::Factor()) + 2 * kHuecoFlecha;
  const float horizontal = (0.5f - margen) / (0.5f - kXColumnas[0]);
  const float alto_libre =
      maqueta::Alto() * (1 - PosicionadorIndicadoresCarousel::kAltura) - escena_menu::AltoBarraSuperior();
  const float vertical = alto_libre / ((kAltoZona + kLadoIndicador + 2 * kHueco) * maqueta::Ancho());
  return std::min({maqueta::Factor(), horizontal, vertical});
}

Imagen Encajada(Imagen d, float k) {
  d.x = maqueta::XEscalada(d.x, d.borde, k);
  d.ancho *= k;
  d.alto *= k;
  d.borde = Borde::ajustado;
  return d;
}

// Texts are fitted once more when they are made (maqueta::Escalado); this hands over the
// data that comes out as the carousel's fit.
Texto Encajado(Texto d, float k) {
  const float f = maqueta::Factor();
  d.x = 0.5f + (maqueta::XEscalada(d.x, d.borde, k) - 0.5f) / f;
  d.fuente *= k / f;
  d.borde = Borde::centro;
  return d;
}

float AnchoTexto(const Texto& d, const std::string& texto) {
  const int px = static_cast<int>(maqueta::Escalado(d).fuente * maqueta::Ancho());
  return platform::Overlay::MeasureText(texto, px).x;
}

// ---- Pieces -------------------------------------------------------------------------------

struct Carrusel {
  float k = 1;
  ScreenImage* zona = nullptr;
  SceneObject* raiz = nullptr;
};

std::string Nombre(const char* base, int i) { return base + std::to_string(i); }

ScreenText* TextoEnFranja(Scene& scene, SceneObject* padre, ScreenImage* franja, const Texto& d, float k,
                          const std::string& texto, Color color) {
  return maqueta::SobreFondo(escena_menu::CrearTexto(scene, padre, Encajado(d, k), texto, color), franja);
}

// The pieces of challenge i's panel, in its column x.
struct Panel {
  int i = 0;
  float x = 0;
  SceneObject* objeto = nullptr;
  PanelDesafio* script = nullptr;
  ScreenImage* fondo = nullptr;
  ScreenImage* franja = nullptr;
  ScreenText* palabra = nullptr;
  ScreenText* cifra = nullptr;
  SceneObject* activado = nullptr;
  SceneObject* desactivado = nullptr;
  ScreenImage* candado = nullptr;
  ScreenText* necesario = nullptr;
};

// The words end, and the numbers begin, where the longer word (the time trial's) would
// end: every panel's number stands in the same place.
void CrearModo(Scene& scene, const Carrusel& c, Panel& p) {
  const std::string n_modo = Nombre("ModoDesafio_", p.i);
  const std::string n_numero = Nombre("NumeroDesafio_", p.i);
  Texto modo{n_modo.c_str(), p.x + kMargenPalabra, 0, kFuenteModo, TextAnchor::middle_right, kProfundidad + 3};
  modo.x += AnchoTexto(Encajado(modo, c.k), LogicaEscenaMenusDesafios::kPalabraCrono) / (maqueta::Ancho() * c.k);
  p.palabra = TextoEnFranja(scene, p.objeto, p.franja, modo, c.k, "", kColorCrono);
  const Texto numero{n_numero.c_str(), modo.x, 0, kFuenteModo, TextAnchor::middle_left, kProfundidad + 3};
  p.cifra = TextoEnFranja(scene, p.objeto, p.franja, numero, c.k, "", escena_menu::kBlanco);
}

// The star slots, shown while the challenge is unlocked, on the word's line.
void CrearEstrellas(Scene& scene, const Carrusel& c, Panel& p) {
  p.activado = scene.CreateObject(Nombre("DesafioDesbloqueado_", p.i), p.objeto);
  for (size_t s = 0; s < p.script->estrellas.size(); ++s) {
    const std::string n = Nombre("EstrellaDesafio_", p.i) + "_" + std::to_string(s);
    const float x = p.x + kXEstrellas + kPasoEstrellas * static_cast<float>(s);
    ScreenImage* e = maqueta::CrearImagen(
        scene, p.activado, Encajada({n.c_str(), x, 0, kLadoEstrella, kLadoEstrella, kProfundidad + 3}, c.k),
        TexturasMenu::Get().hueco_estrella);
    e->object().AddComponent<PosicionadorGUITextureRelativoGUIText>()->guitext = p.palabra;
    p.script->estrellas[s] = e;
  }
}

// The lock and the car-needed text (the class's cars), shown while the challenge is locked.
void CrearBloqueo(Scene& scene, const Carrusel& c, Panel& p) {
  p.desactivado = scene.CreateObject(Nombre("DesafioBloqueado_", p.i), p.objeto);
  const std::string n_candado = Nombre("CandadoDesafio_", p.i);
  const std::string n_coche = Nombre("CocheNecesario_", p.i);
  p.candado = maqueta::CrearImagen(
      scene, p.desactivado, Encajada({n_candado.c_str(), p.x, 0, kLadoCandado, kLadoCandado, kProfundidad + 4}, c.k),
      TexturasMenu::Get().candado);
  const auto clase = static_cast<size_t>(VariablesGlobalesCoches::tipo_clase_seleccionada);
  const std::string coche = TextoJuego::clase + " " + (clase < std::size(kLetras) ? kLetras[clase] : "");
  const Texto d{n_coche.c_str(), p.x + kAnchoPanel - kMargen, 0, escena_menu::kFuentePequena, TextAnchor::middle_right,
                kProfundidad + 3};
  p.necesario = TextoEnFranja(scene, p.desactivado, p.franja, d, c.k, coche, escena_menu::kGris);
}

// Made after the pieces, so that it acts after their own placement.
PosicionadorPanelCarrouselDesafios* CrearPosicionador(Scene& scene, const Carrusel& c, const Panel& p) {
  auto* pos = scene.CreateObject(Nombre("PosicionadorPanel_", p.i), p.objeto)
                  ->AddComponent<PosicionadorPanelCarrouselDesafios>();
  pos->fondo_zona_touch_carrousel = c.zona;
  pos->fondo_panel = p.fondo;
  pos->fondo_panel_estrellas = p.franja;
  pos->fondo_estrella_0 = p.script->estrellas[0];
  pos->fondo_estrella_1 = p.script->estrellas[1];
  pos->fondo_estrella_2 = p.script->estrellas[2];
  pos->texto_modo_desafio = p.palabra;
  pos->texto_numero_desafio = p.cifra;
  pos->fondo_candado = p.candado;
  pos->texto_coche_necesario = p.necesario;
  pos->grupo_panel = p.i / kPorPagina;
  pos->arriba = p.i % kPorPagina < kPorFila;
  return pos;
}

// Challenge i's panel: page i / 6, the upper row for the first three of a page.
void CrearPanel(Scene& scene, escena_menu::Menu& menu, const Carrusel& c, int i, LogicaEscenaMenusDesafios& logica,
                GestionCarrouselDesafios& carrusel) {
  const TexturasMenu& t = TexturasMenu::Get();
  Panel p;
  p.i = i;
  p.x = kXColumnas[static_cast<size_t>(i % kPorFila)];
  p.objeto = scene.CreateObject(Nombre("PanelDesafio_", i), c.raiz);
  p.script = p.objeto->AddComponent<PanelDesafio>();
  const std::string n_boton = Nombre("BotonDesafio_", i);
  const std::string n_franja = Nombre("FranjaDesafio_", i);
  const Imagen boton = Encajada({n_boton.c_str(), p.x, 0, kAnchoPanel, kAltoPanel, kProfundidad + 1}, c.k);
  p.fondo = escena_menu::CrearBoton(scene, menu, p.objeto, boton, t.panel).imagen;
  p.franja = maqueta::CrearImagen(scene, p.objeto,
                                  Encajada({n_franja.c_str(), p.x, 0, kAnchoPanel, kAltoFranja, kProfundidad + 2}, c.k),
                                  t.barra_fondo);
  CrearModo(scene, c, p);
  CrearEstrellas(scene, c, p);
  CrearBloqueo(scene, c, p);
  carrusel.array_scripts_posicionadores_panel_menu.push_back(CrearPosicionador(scene, c, p));
  logica.array_botones_desafios.push_back(p.fondo);
  logica.array_scripts_paneles_desafios.push_back(p.script);
  logica.array_guitext_modo_desafio.push_back(p.palabra);
  logica.array_guitext_numero_desafio.push_back(p.cifra);
  logica.array_huds_activados.push_back(p.activado);
  logica.array_huds_desactivados.push_back(p.desactivado);
}

// An arrow centred in the margin beside the panels, on the left or on the right.
ScreenImage* CrearFlecha(Scene& scene, escena_menu::Menu& menu, const Carrusel& c, const char* nombre, bool derecha,
                         const platform::Texture& textura) {
  const float lado = LadoFlecha(c.k);
  const float margen = maqueta::XEscalada(kXColumnas[0], Borde::centro, c.k);
  const float x = derecha ? 1 - (margen + lado) * 0.5f : (margen - lado) * 0.5f;
  const Imagen d{nombre, x, 0, lado, lado, kProfundidad + 1, Borde::ajustado};
  return maqueta::SobreFondo(escena_menu::CrearBoton(scene, menu, menu.raiz, d, textura).imagen, c.zona);
}

std::vector<ScreenImage*> CrearIndicadores(Scene& scene, SceneObject* raiz, float k) {
  std::vector<ScreenImage*> indicadores;
  for (int p = 0; p <= GestionCarrouselDesafios::kUltimaPagina; ++p) {
    const float centro = 0.5f + kPasoIndicadores * static_cast<float>(p - 1);
    const std::string n = Nombre("IndicadorCarrusel_", p);
    indicadores.push_back(maqueta::CrearImagen(
        scene, raiz,
        Encajada({n.c_str(), centro - kLadoIndicador * 0.5f, 0, kLadoIndicador, kLadoIndicador, kProfundidad + 1}, k),
        TexturasMenu::Get().indicador_pagina));
  }
  scene.CreateObject("PosicionadorIndicadoresCarousel", raiz)
      ->AddComponent<PosicionadorIndicadoresCarousel>()
      ->array_indicadores = indicadores;
  return indicadores;
}

// The swipe area across the screen, centred in the room between the indicators and the
// top bar.
ScreenImage* CrearZona(Scene& scene, SceneObject* raiz, float k) {
  const float w = maqueta::Ancho();
  const float alto = kAltoZona * k * w;
  const float suelo = PosicionadorIndicadoresCarousel::kAltura * maqueta::Alto() + (kLadoIndicador + kHueco) * k * w;
  const float y = suelo + (maqueta::Alto() - escena_menu::AltoBarraSuperior() - suelo - alto) * 0.5f;
  ScreenImage* zona = maqueta::CrearImagen(
      scene, raiz, {"ZonaCarrusel", 0, y / maqueta::Alto(), 1, kAltoZona * k, kProfundidad, Borde::ajustado},
      TexturasMenu::Get().panel);
  zona->color = kColorZona;
  return zona;
}

void Construir(Scene& scene) {
  const TexturasMenu& t = TexturasMenu::Get();
  escena_menu::Menu menu = escena_menu::CrearBase(scene);
  const escena_menu::BarraSuperior barra =
      escena_menu::CrearBarraSuperior(scene, menu, escena_menu::Botones::ambos, false);
  Carrusel c;
  c.k = Encaje();
  c.zona = CrearZona(scene, menu.raiz, c.k);
  auto* logica = scene.CreateObject("LogicaEscenaMenusDesafios")->AddComponent<LogicaEscenaMenusDesafios>();
  logica->boton_menu_principal = barra.boton_menu_principal;
  logica->boton_atras = barra.boton_atras;
  logica->color_modo_crono = kColorCrono;
  logica->color_modo_versus = kColorVersus;
  logica->array_texturas_desafios_ciudad = t.escenarios[static_cast<size_t>(TipoEscenarioDesafio::ciudad)];
  logica->array_texturas_desafios_puerto = t.escenarios[static_cast<size_t>(TipoEscenarioDesafio::puerto)];
  logica->array_texturas_desafios_industrial = t.escenarios[static_cast<size_t>(TipoEscenarioDesafio::industrial)];
  logica->array_texturas_desafios_ciudad_esqueleto =
      t.escenarios[static_cast<size_t>(TipoEscenarioDesafio::ciudad_esqueleto)];
  logica->array_texturas_desafios_deposito_contenedores =
      t.escenarios[static_cast<size_t>(TipoEscenarioDesafio::deposito_contenedores)];
  logica->array_texturas_desafios_aeropuerto = t.escenarios[static_cast<size_t>(TipoEscenarioDesafio::aeropuerto)];
  logica->textura_estrellas_desbloqueada = t.estrella;
  logica->textura_hueco_estrella = t.hueco_estrella;

  auto* carrusel = scene.CreateObject("GestionCarrouselDesafios")->AddComponent<GestionCarrouselDesafios>();
  carrusel->zona_touch_carrousel = c.zona;
  carrusel->boton_izquierda = CrearFlecha(scene, menu, c, "FlechaCarruselIzquierda", false, t.flecha_izquierda);
  c.raiz = scene.CreateObject("Carrusel", menu.raiz);
  for (int i = 0; i < CatalogoDesafios::desafios_por_clase; ++i) {
    CrearPanel(scene, menu, c, i, *logica, *carrusel);
  }
  carrusel->boton_derecha = CrearFlecha(scene, menu, c, "FlechaCarruselDerecha", true, t.flecha_derecha);
  carrusel->array_indicadores_carrousel = CrearIndicadores(scene, menu.raiz, c.k);
}

}  // namespace

void RegistrarEscenaSeleccionDesafios() { platform::Scenes::Register(Escenas::seleccion_desafios, Construir); }
