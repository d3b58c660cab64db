#include "content/HUDCarrera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "camera/CambioCamara.h"
#include "content/Maqueta.h"
#include "content/TexturasHUD.h"
#include "content/sounds/Sounds.h"
#include "hud/CuentaAtrasSalida.h"
#include "hud/GUICarrera.h"
#include "hud/HUDEfectoPuntuacionesInGame.h"
#include "hud/IndicadorNitro.h"
#include "hud/MarcadorCheckpointMiniMapa.h"
#include "hud/IndicadorPosicionCarrera.h"
#include "hud/IndicadoresCheckpoints.h"
#include "hud/MiniMap.h"
#include "hud/ObjetoMiniMap.h"
#include "hud/ParametrosGUIText.h"
#include "hud/ParametrosGUITexture.h"
#include "hud/PosicionadorGUITextRelativoFondo.h"
#include "hud/PosicionadorGUITextureCentrado.h"
#include "hud/PosicionadorGUITextureRelativoFondo.h"
#include "hud/PosicionadorHUDCheckpoints.h"
#include "hud/PosicionadorHUDEscenaJuego.h"
#include "hud/PosicionadorMenuPausa.h"
#include "menus/MenuAjustes_Y_Pausa.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioSource.h"
#include "race/ClasificacionCarrera.h"
#include "race/GameLogic.h"
#include "vehicle/Controles.h"
#include "vehicle/SistemaVoltearCoche.h"

using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
using platform::ScreenText;
using platform::TextAnchor;
using platform::Texture;
using platform::Vector3;
using namespace maqueta;

namespace {

// ---- Layout data ----------------------------------------------------------------------
// The speed, money and pick-up panels stack down the top-right corner; the pause and
// camera buttons sit left of the speed panel, the flip button under the pause button.
constexpr Imagen kFondoVelocidad{"FondoVelocidad", 0.83f, 0.9f, 0.16f, 0.06f, 1, Borde::derecho};
constexpr Imagen kFondoDinero{"FondoDinero", 0.83f, 0.8f, 0.16f, 0.035f, 1, Borde::derecho};
constexpr Imagen kFondoItems{"FondoItems", 0.83f, 0.7f, 0.16f, 0.035f, 1, Borde::derecho};
constexpr Imagen kBotonPausa{"BotonMenuAjustes", 0.71f, 0.9f, 0.05f, 0.05f, 2, Borde::derecho};
constexpr Imagen kBotonCamara{"BotonCambioCamara", 0.77f, 0.9f, 0.05f, 0.05f, 2, Borde::derecho};
constexpr Imagen kBotonVoltear{"BotonVoltearCoche", 0.71f, 0.8f, 0.05f, 0.05f, 2, Borde::derecho};
constexpr Imagen kIconoCreditos{"IconoCreditos", 0.838f, 0, 0.026f, 0.026f, 2, Borde::derecho};
constexpr Imagen kIconoFichas{"IconoFichas", 0.838f, 0, 0.026f, 0.026f, 2, Borde::derecho};
constexpr Texto kMarcha{"Marcha", 0.87f, 0, 0.032f, TextAnchor::middle_center, 2, Borde::derecho};
constexpr Texto kVelocimetro{"Velocimetro", 0.948f, 0, 0.032f, TextAnchor::middle_right, 2, Borde::derecho};
constexpr Texto kUnidadVelocidad{"UnidadVelocidad", 0.984f, 0, 0.011f, TextAnchor::middle_right, 2, Borde::derecho};
constexpr Texto kCreditos{"TextoCreditos", 0.982f, 0, 0.02f, TextAnchor::middle_right, 2, Borde::derecho};
constexpr Texto kFichas{"TextoFichas", 0.982f, 0, 0.02f, TextAnchor::middle_right, 2, Borde::derecho};

// The stunt pop-ups hang one under the other in the middle of the upper screen, between
// the checkpoint label's row above and the banner below, on the flattest screens too.
constexpr std::array<Imagen, 3> kFondosPuntuacion = {{
    {"FondoPuntuacionDrift", 0.37f, 0.66f, 0.26f, 0.025f, 3},
    {"FondoPuntuacionSalto", 0.37f, 0.66f, 0.26f, 0.025f, 3},
    {"FondoPuntuacionPirueta", 0.37f, 0.66f, 0.26f, 0.025f, 3},
}};
constexpr std::array<const char*, 3> kTextosPuntuacion = {"PuntuacionDrift", "PuntuacionSalto", "PuntuacionPirueta"};
constexpr float kFuentePuntuacion = 0.014f;
constexpr float kSegundosAbrirPuntuacion = 0.25f;  // a bar opens (and closes) in this long
constexpr Color kColorPuntuacion{0.5f, 0.36f, 0.04f, 0.5f};   // amber while it runs
constexpr Color kColorCierre{0.34f, 0.36f, 0.4f, 0.45f};      // grey as it goes
constexpr Color kTextoOscuro{0.06f, 0.05f, 0.04f, 1};

// Banner, final position and clock, centred.
constexpr Imagen kFondoMensaje{"FondoMensaje", 0, 0.42f, 1, 0.065f, 5};
constexpr Texto kMensaje{"MensajeCarrera", 0.5f, 0.42f, 0.026f, TextAnchor::middle_center, 6};
constexpr Texto kPosicionFinal{"PosicionFinal", 0.5f, 0.42f, 0.08f, TextAnchor::middle_center, 6};
constexpr Texto kCrono{"Crono", 0.5f, 0.985f, 0.04f, TextAnchor::upper_center, 4};
constexpr Texto kCronoSombra{"CronoSombra", 0.5015f, 0.98f, 0.04f, TextAnchor::upper_center, 3};
// The start's 3, 2, 1, big under the banner (its row set there), with a shadow to read on
// a bright road.
constexpr Texto kCuentaAtras{"CuentaAtrasSalida", 0.5f, 0, 0.09f, TextAnchor::upper_center, 10};
constexpr Texto kCuentaAtrasSombra{"CuentaAtrasSalidaSombra", 0.504f, 0, 0.09f, TextAnchor::upper_center, 9};
constexpr float kBajadaSombra = 0.006f;  // of the height
constexpr Color kAmbar{1, 0.76f, 0.16f, 1};
constexpr Color kSombra{0, 0, 0, 0.6f};

// The checkpoint pointer; its label slides along a row three label heights down.
constexpr Imagen kFondoEtiqueta{"FondoEtiquetaCheckpoint", 0.45f, 0.8f, 0.09f, 0.03f, 7};
constexpr Texto kEtiqueta{"EtiquetaCheckpoint", 0.5f, 0.8f, 0.011f, TextAnchor::middle_center, 8};
constexpr Imagen kLinea{"LineaCheckpoint", 0.5f, 0.5f, 0.002f, 0.1f, 6};
constexpr Imagen kMarca{"MarcaLinea", 0.5f, 0.5f, 0.012f, 0.012f, 7};
constexpr Imagen kMarcaArriba{"MarcaLineaArriba", 0.5f, 0.5f, 0.012f, 0.012f, 7};
constexpr Imagen kFlechaDerecha{"FlechaCheckpointDerecha", 0.945f, 0.45f, 0.035f, 0.0525f, 7, Borde::derecho};
constexpr Imagen kFlechaIzquierda{"FlechaCheckpointIzquierda", 0.02f, 0.45f, 0.035f, 0.0525f, 7, Borde::izquierdo};

// The minimap's square, as MiniMap lays it out (fractions of the width), and the nitro
// bar just under its frame.
constexpr float kLadoMapa = 0.18f;
constexpr float kMargenMapa = 0.005f;
constexpr float kEscalaMarco = 1.02f;
// The frame's lower edge, measured down from the top edge.
constexpr float kBajoMarco = kMargenMapa + kLadoMapa * (1 + kEscalaMarco) * 0.5f;
constexpr float kHuecoNitro = 0.006f;
// The nitro gauge: its label at the left of a tank that the bar fills, with a margin
// inside the tank's edge.
constexpr float kAltoNitro = 0.02f;
constexpr float kAnchoEtiquetaNitro = 0.05f;
constexpr float kMargenBarraNitro = 0.003f;
constexpr Texto kEtiquetaNitro{"EtiquetaNitro", 0, 0, 0.011f, TextAnchor::middle_center, 3, Borde::izquierdo};
constexpr Color kTanqueNitro{0.04f, 0.05f, 0.07f, 0.35f};
constexpr Color kAvisoNitro{0.5f, 0.05f, 0.04f, 0.5f};  // full red: the tank is empty
constexpr Color kNitroCargado{0.55f, 0.9f, 1, 1};
constexpr Color kNitroVacio{0.6f, 0.62f, 0.66f, 0.8f};

// The minimap camera, high above the car and looking straight down.
constexpr float kAlturaMiniMapa = 250;
constexpr Color kFondoMiniMapa{0.16f, 0.2f, 0.17f, 1};

// The pause menu: a centred panel with the two scheme tiles at its top, then the steering
// and brake rows with their captions; the resolution setting, resume and retire below it.
constexpr Imagen kPanelMenu{"PanelMenu", 0.3f, 0.5f, 0.4f, 0.27f, 20};
constexpr std::array<Imagen, 2> kBotonesControl = {{
    {"BotonControlBotones", 0.42f, 0.7f, 0.06f, 0.06f, 21},
    {"BotonControlVolante", 0.52f, 0.7f, 0.06f, 0.06f, 21},
}};
constexpr Imagen kTituloDireccion{"TituloDireccion", 0.38f, 0.6f, 0.24f, 0.03f, 21};
constexpr Imagen kFilaDireccion{"FilaDireccion", 0.4f, 0.5f, 0.2f, 0.05f, 21};
constexpr Imagen kTituloFrenos{"TituloFrenos", 0.38f, 0.4f, 0.24f, 0.03f, 21};
constexpr Imagen kFilaFrenos{"FilaFrenos", 0.4f, 0.3f, 0.2f, 0.05f, 21};
constexpr float kAnchoOpcion = 0.2f / 3;
constexpr float kAnchoMarca = 0.022f;
constexpr float kSeparacionMarca = 0.005f;
constexpr Imagen kBotonResolucion{"BotonResolucion", 0.38f, 0.155f, 0.24f, 0.0425f, 21};
constexpr Imagen kBotonAbandonar{"BotonAbandonar", 0.32f, 0.05f, 0.17f, 0.0425f, 21};
constexpr Imagen kBotonContinuar{"BotonContinuar", 0.51f, 0.05f, 0.17f, 0.0425f, 21};
constexpr float kFuenteBotonMenu = 0.016f;

// The banner keeps this share of its height clear above the controls; the clock as much
// of its own height beside the pieces of the top corners.
constexpr float kHuecoFranja = 0.1f;
// The right edge of the minimap's frame, a share of the HUD's base.
constexpr float kDerechaMarco = kMargenMapa + kLadoMapa * (1 + kEscalaMarco) * 0.5f;
// The lower edge of the top-left corner (minimap, then the nitro bar), down from the top.
constexpr float kBajoEsquina = kBajoMarco + kHuecoNitro + kAltoNitro;
constexpr float kSeparacionPaneles = 0.1f;  // of the speed panel's height, as the layout keeps it
constexpr const char* kMuestraCrono = "00:00";

// The banner's strip, px from the lower-left corner: above every driving control of
// either scheme, so the player sees the pedals while the start message shows. It runs
// from edge to edge where it passes under the top corners; lower, where it would cross
// the minimap, it stops as far from each side as the minimap's column.
platform::Rect FranjaMensaje() {
  const float base = Base();
  const float alto = kFondoMensaje.alto * base;
  const float hueco = kHuecoFranja * alto;
  const float y = Controles::TechoMandos(platform::Screen::Width(), platform::Screen::Height()) + hueco;
  if (y + alto + hueco <= Alto() - kBajoEsquina * base) return {0, y, Ancho(), alto};
  const float margen = kDerechaMarco * base + hueco;
  return {margen, y, Ancho() - 2 * margen, alto};
}

platform::Vector2 TamanoCrono() {
  const int fuente = static_cast<int>(Escalado(kCrono).fuente * Ancho());
  return platform::Overlay::MeasureText(kMuestraCrono, fuente);
}

// The clock's top edge, px: at the top between the minimap and the buttons where it fits
// there, else (a screen held upright) just under the top corners.
float TechoCrono() {
  const platform::Vector2 tamano = TamanoCrono();
  const float hueco = kHuecoFranja * tamano.y;
  const float izquierda = kDerechaMarco * Base();
  const float derecha = Escalada(kBotonPausa).x * Ancho();
  const float mitad = tamano.x * 0.5f + hueco;
  const float centro = Ancho() * 0.5f;
  if (centro - mitad >= izquierda && centro + mitad <= derecha) return kCrono.y * Alto();
  return Alto() - kBajoEsquina * Base() - hueco;
}


// The nitro bar comes with the driving controls; its gauge runs under the minimap, as wide
// as the map, which takes the top-left corner on every screen.
void CrearNitro(Scene& scene, SceneObject* hud, ScreenImage* barra) {
  if (!barra) return;
  if (barra->texture.Empty()) barra->texture = TexturasHUD::Get().barra_nitro;
  auto* p = barra->object().GetComponent<ParametrosGUITexture>();
  if (!p) return;
  const float k = Factor();
  const float bajo = 1 - kBajoEsquina * Base() / Alto();  // the gauge's lower edge, of the height
  const float margen = kMargenBarraNitro * Base() / Alto();
  p->posicion_x = (kMargenMapa + kAnchoEtiquetaNitro) * k;
  p->posicion_y = bajo + margen;
  p->posicion_z = 2;
  p->escala_x = (kLadoMapa - kAnchoEtiquetaNitro - kMargenBarraNitro) * k;
  p->escala_y = (kAltoNitro - 2 * kMargenBarraNitro) * k;
  const Imagen tanque{"TanqueNitro", kMargenMapa, bajo, kLadoMapa, kAltoNitro, 1, Borde::izquierdo};
  ScreenImage* fondo = CrearImagen(scene, hud, tanque, TexturasHUD::Get().barra_puntuacion);
  fondo->color = kTanqueNitro;
  Texto etiqueta = kEtiquetaNitro;
  etiqueta.x = kMargenMapa + kAnchoEtiquetaNitro * 0.5f;
  etiqueta.y = bajo + kAltoNitro * 0.5f * Base() / Alto();
  auto* indicador = fondo->object().AddComponent<IndicadorNitro>();
  indicador->fondo = fondo;
  indicador->etiqueta = CrearTexto(scene, hud, etiqueta, kNitroVacio);
  indicador->etiqueta->text = "NITRO";
  indicador->color_fondo = kTanqueNitro;
  indicador->color_etiqueta_cargada = kNitroCargado;
  indicador->color_etiqueta_vacia = kNitroVacio;
  indicador->color_aviso = kAvisoNitro;
}

// The flip button comes with the driving controls; here it only joins the button row.
void ColocarVoltear(ScreenImage* voltear) {
  if (!voltear) return;
  if (voltear->texture.Empty()) voltear->texture = TexturasHUD::Get().boton_voltear;
  if (auto* p = voltear->object().GetComponent<ParametrosGUITexture>()) Situar(*p, kBotonVoltear);
}

struct PanelesHUD {
  ScreenImage* velocidad;
  ScreenImage* dinero;
  ScreenImage* items;
  std::array<ScreenImage*, 3> puntuaciones;
};

// Everything the race HUD's layout moves, then the layout itself, which must come after.
PanelesHUD CrearPaneles(Scene& scene, SceneObject* hud, HUDCarrera& h, ScreenImage* voltear) {
  const TexturasHUD& t = TexturasHUD::Get();
  PanelesHUD p{};
  p.velocidad = CrearImagen(scene, hud, kFondoVelocidad, t.panel_velocidad);
  p.dinero = CrearImagen(scene, hud, kFondoDinero, t.panel_contador);
  p.items = CrearImagen(scene, hud, kFondoItems, t.panel_contador);
  h.boton_menu_ajustes = CrearImagen(scene, hud, kBotonPausa, t.boton_pausa);
  h.boton_cambio_camara = CrearImagen(scene, hud, kBotonCamara, t.boton_camara);
  // The pop-ups hang under the banner, clear of the controls on either side.
  const float separacion = kSeparacionPaneles * kFondoVelocidad.alto * Base();
  for (size_t i = 0; i < p.puntuaciones.size(); ++i) {
    Imagen d = kFondosPuntuacion[i];
    d.y = (FranjaMensaje().y - separacion - d.alto * Base()) / Alto();
    p.puntuaciones[i] = CrearImagen(scene, hud, d, t.barra_puntuacion);
  }
  ScreenText* marcha = CrearTexto(scene, hud, kMarcha, kAmbar);
  h.gui->hud_marchas = marcha;
  auto* layout = scene.CreateObject("PosicionadorHUDEscenaJuego", hud)->AddComponent<PosicionadorHUDEscenaJuego>();
  layout->fondo_velocidad = p.velocidad;
  layout->fondo_dinero = p.dinero;
  layout->fondo_items = p.items;
  layout->fondo_boton_pausa = h.boton_menu_ajustes;
  layout->fondo_boton_camara = h.boton_cambio_camara;
  layout->fondo_boton_voltear = voltear;
  layout->array_fondos_hud_puntuaciones = p.puntuaciones;
  layout->guitext_marcha = marcha;
  return p;
}

void CrearContadores(Scene& scene, SceneObject* hud, const PanelesHUD& p, GUICarrera& gui) {
  const TexturasHUD& t = TexturasHUD::Get();
  SobreFondo(CrearImagen(scene, hud, kIconoCreditos, t.icono_creditos), p.dinero);
  SobreFondo(CrearImagen(scene, hud, kIconoFichas, t.icono_fichas), p.items);
  gui.guitext_suma_creditos = SobreFondo(CrearTexto(scene, hud, kCreditos, Color{1, 1, 1, 1}), p.dinero);
  gui.guitext_suma_fichas = SobreFondo(CrearTexto(scene, hud, kFichas, Color{1, 1, 1, 1}), p.items);
  gui.hud_velocimetro = SobreFondo(CrearTexto(scene, hud, kVelocimetro, Color{1, 1, 1, 1}), p.velocidad);
  ScreenText* unidad = SobreFondo(CrearTexto(scene, hud, kUnidadVelocidad, Color{1, 1, 1, 0.7f}), p.velocidad);
  unidad->text = "km/h";
}

HUDEfectoPuntuacionesInGame* CrearPuntuacion(Scene& scene, SceneObject* hud, ScreenImage* fondo, const char* nombre,
                                             ScreenText*& texto) {
  const Imagen& barra = kFondosPuntuacion[0];
  texto = SobreFondo(CrearTexto(scene, hud, {nombre, barra.x + barra.ancho * 0.5f, 0, kFuentePuntuacion,
                                             TextAnchor::middle_center, barra.profundidad + 1},
                                kTextoOscuro),
                     fondo);
  auto* efecto = fondo->object().AddComponent<HUDEfectoPuntuacionesInGame>();
  efecto->guitext = texto;
  efecto->fondo = fondo;
  efecto->color_fondo_normal = kColorPuntuacion;
  efecto->color_fondo_desaparecer = kColorCierre;
  efecto->smooth = barra.ancho * Base() / kSegundosAbrirPuntuacion;
  auto* sonido = fondo->object().AddComponent<platform::AudioSource>();
  sonido->SetClip(platform::Resources::Get<platform::AudioClip>(sonidos::kEfectoHUD));
  efecto->efecto_sonido = sonido;
  return efecto;
}

void CrearPuntuaciones(Scene& scene, SceneObject* hud, const PanelesHUD& p, HUDCarrera& h) {
  GUICarrera& gui = *h.gui;
  h.efecto_drift =
      CrearPuntuacion(scene, hud, p.puntuaciones[0], kTextosPuntuacion[0], gui.guitext_puntuacion_drifting);
  h.efecto_salto = CrearPuntuacion(scene, hud, p.puntuaciones[1], kTextosPuntuacion[1], gui.guitext_puntuacion_salto);
  h.efecto_pirueta =
      CrearPuntuacion(scene, hud, p.puntuaciones[2], kTextosPuntuacion[2], gui.guitext_puntuacion_pirueta);
  gui.script_efecto_puntuacion_drift = h.efecto_drift;
  gui.script_efecto_puntuacion_salto = h.efecto_salto;
  gui.script_efecto_puntuacion_pirueta = h.efecto_pirueta;
}

// The banner and the final position start hidden; the clock's object stays off until the
// race rules start a time trial's countdown, and its shadow, a child, comes with it.
void CrearMensajes(Scene& scene, SceneObject* hud, GUICarrera& gui) {
  const platform::Rect franja = FranjaMensaje();
  const Imagen fondo{kFondoMensaje.nombre, franja.x / Ancho(), franja.y / Alto(), franja.width / Ancho(),
                     franja.height / Ancho(), kFondoMensaje.profundidad, Borde::ajustado};
  gui.fondo_mensaje = CrearImagen(scene, hud, fondo, TexturasHUD::Get().franja_mensaje);
  Texto mensaje = kMensaje;
  Texto posicion = kPosicionFinal;
  mensaje.y = posicion.y = franja.Center().y / Alto();
  gui.guitext_mensaje = CrearTexto(scene, hud, mensaje, Color{1, 1, 1, 0});
  gui.guitext_final_carrera_versus = CrearTexto(scene, hud, posicion, kAmbar);
  gui.fondo_mensaje->SetEnabled(false);
  gui.guitext_mensaje->SetEnabled(false);
  gui.guitext_final_carrera_versus->SetEnabled(false);
  Texto crono = kCrono;
  Texto sombra = kCronoSombra;
  crono.y = TechoCrono() / Alto();
  sombra.y = crono.y - (kCrono.y - kCronoSombra.y);
  gui.hud_crono = CrearTexto(scene, hud, crono, Color{1, 1, 1, 1});
  gui.hud_crono_sombra = CrearTexto(scene, &gui.hud_crono->object(), sombra, kSombra);
  gui.hud_crono->object().SetActive(false);
}

// The shadow is the digit's child and copies it, so the one component drives both.
// It hangs just under the banner's strip, so the message above stays readable.
void CrearCuentaAtras(Scene& scene, SceneObject* hud) {
  const platform::Rect franja = FranjaMensaje();
  Texto datos = kCuentaAtras;
  Texto sombra = kCuentaAtrasSombra;
  datos.y = (franja.y - kHuecoFranja * franja.height) / Alto();
  sombra.y = datos.y - kBajadaSombra;
  ScreenText* cifra = CrearTexto(scene, hud, datos, kAmbar);
  auto* cuenta = cifra->object().AddComponent<CuentaAtrasSalida>();
  cuenta->guitext_cuenta = cifra;
  cuenta->guitext_sombra = CrearTexto(scene, &cifra->object(), sombra, kSombra);
  cifra->SetEnabled(false);
  cuenta->guitext_sombra->SetEnabled(false);
}

// The side arrows sit on the banner's row, inside its ends, where the corners and the
// controls leave room on every screen.
Imagen Flecha(const Imagen& datos) {
  Imagen d = Escalada(datos);
  const platform::Rect franja = FranjaMensaje();
  const float ancho = d.ancho * Ancho();
  const float margen = franja.height * kHuecoFranja;
  const float x = d.borde == Borde::izquierdo ? franja.x + margen : franja.XMax() - margen - ancho;
  return {d.nombre, x / Ancho(), (franja.Center().y - d.alto * Ancho() * 0.5f) / Alto(), d.ancho, d.alto,
          d.profundidad, Borde::ajustado};
}

IndicadoresCheckpoints* CrearIndicadores(Scene& scene, SceneObject* hud) {
  const TexturasHUD& t = TexturasHUD::Get();
  SceneObject* grupo = scene.CreateObject("IndicadoresCheckpoints", hud);
  auto* e = grupo->AddComponent<IndicadoresCheckpoints>();
  e->fondo_guitext_indicador_distancia = CrearImagen(scene, grupo, kFondoEtiqueta, t.fondo_etiqueta);
  // On an object of its own after the background: a parent's hooks run before its children's.
  auto* fila = scene.CreateObject("PosicionadorHUDCheckpoints", grupo)->AddComponent<PosicionadorHUDCheckpoints>();
  fila->fondo_guitext_indicador_distancia = e->fondo_guitext_indicador_distancia;
  fila->techo = TechoCrono() - TamanoCrono().y;
  e->guitext_indicador_distancia =
      SobreFondo(CrearTexto(scene, grupo, kEtiqueta, Color{1, 1, 1, 1}), e->fondo_guitext_indicador_distancia);
  e->linea_guitexture = CrearImagen(scene, grupo, kLinea, t.linea);
  e->objetivo_superior_linea = CrearImagen(scene, grupo, kMarca, t.marca_linea);
  e->objetivo_superior_linea_arriba = CrearImagen(scene, grupo, kMarcaArriba, t.marca_linea_arriba);
  e->indicador_CHP_derecha = CrearImagen(scene, grupo, Flecha(kFlechaDerecha), t.flecha_derecha);
  e->indicador_CHP_izquierda = CrearImagen(scene, grupo, Flecha(kFlechaIzquierda), t.flecha_izquierda);
  e->indicador_CHP_derecha->object().SetActive(false);
  e->indicador_CHP_izquierda->object().SetActive(false);
  return e;
}

// The player's arrow on the minimap: a flat yellow arrowhead high over the car, following
// its place and heading, on a layer only the minimap camera draws.
constexpr float kAlturaMarcador = 150;  // m: over the tallest building
constexpr Color kColorMarcador{1.0f, 0.85f, 0.1f, 1};

std::shared_ptr<platform::Mesh> Flecha() {
  auto flecha = std::make_shared<platform::Mesh>("FlechaMiniMapa");
  flecha->positions = {Vector3(0, 0, 24), Vector3(16, 0, -18), Vector3(0, 0, -9), Vector3(-16, 0, -18)};
  flecha->normals.assign(4, Vector3(0, 1, 0));
  flecha->indices = {0, 1, 2, 0, 2, 3};
  flecha->Changed();
  return flecha;
}

void CrearMarcadorPlayer(Scene& scene, SceneObject* hud) {
  SceneObject* marcador = HUDCarrera::CrearMarcador(scene, hud, "MarcadorPlayerMiniMapa", Flecha(), kColorMarcador, kAlturaMarcador);
  marcador->AddComponent<ObjetoMiniMap>()->NombreObjetivo = "ObjetivoCamaraPlayer";
}

// The opponents on the minimap: a diamond in each one's paint, under the player's arrow.
std::shared_ptr<platform::Mesh> Rombo() {
  auto rombo = std::make_shared<platform::Mesh>("RomboMiniMapa");
  rombo->positions = {Vector3(0, 0, 14), Vector3(10, 0, 0), Vector3(0, 0, -14), Vector3(-10, 0, 0)};
  rombo->normals.assign(4, Vector3(0, 1, 0));
  rombo->indices = {0, 1, 2, 0, 2, 3};
  rombo->Changed();
  return rombo;
}

Color ColorRival(int i) {
  constexpr Color kReserva{0.85f, 0.85f, 0.9f, 1};
  const auto pintura = platform::Resources::Get<platform::Material>("MaterialesIA/Coche_IA_" + std::to_string(i));
  return pintura ? pintura->GetColor() : kReserva;
}

void CrearMarcadoresRivales(Scene& scene, SceneObject* grupo) {
  static const std::shared_ptr<platform::Mesh> rombo = Rombo();
  for (int i = 0; i < ClasificacionCarrera::kCoches - 1; ++i) {
    SceneObject* marcador = HUDCarrera::CrearMarcador(scene, grupo, "MarcadorIAMiniMapa_" + std::to_string(i), rombo,
                                                      ColorRival(i), kAlturaMarcador - 1);
    marcador->AddComponent<ObjetoMiniMap>()->NombreObjetivo = "PlayerIA_" + std::to_string(i);
  }
}

// The opponents' group, shown in a race against the AI only: the player's place where the
// time trial's clock would be, and the opponents on the minimap.
SceneObject* CrearIndicadorRivales(Scene& scene, SceneObject* hud) {
  SceneObject* grupo = scene.CreateObject("IndicadorPlayersIAVersus", hud);
  Texto posicion = kCrono, sombra = kCronoSombra;
  posicion.nombre = "PosicionCarrera";
  sombra.nombre = "PosicionCarreraSombra";
  posicion.y = TechoCrono() / Alto();
  sombra.y = posicion.y - (kCrono.y - kCronoSombra.y);
  auto* indicador = grupo->AddComponent<IndicadorPosicionCarrera>();
  indicador->texto = CrearTexto(scene, grupo, posicion, kAmbar);
  indicador->sombra = CrearTexto(scene, &indicador->texto->object(), sombra, kSombra);
  CrearMarcadoresRivales(scene, grupo);
  return grupo;
}

// The next checkpoint on the minimap: a cyan ring, bigger than the arrow, under it and the
// opponents so the car always reads on top.
constexpr Color kColorMarcadorCheckpoint{0.2f, 0.9f, 1.0f, 1};
constexpr float kRadioMarcadorCheckpoint = 22;  // m
constexpr float kGrosorMarcadorCheckpoint = 7;  // m
constexpr int kLadosMarcadorCheckpoint = 24;

std::shared_ptr<platform::Mesh> Anillo() {
  auto anillo = std::make_shared<platform::Mesh>("AnilloMiniMapa");
  const float dentro = kRadioMarcadorCheckpoint - kGrosorMarcadorCheckpoint;
  for (int i = 0; i < kLadosMarcadorCheckpoint; ++i) {
    const float a = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / kLadosMarcadorCheckpoint;
    const Vector3 radio(std::sin(a), 0, std::cos(a));
    anillo->positions.push_back(radio * kRadioMarcadorCheckpoint);
    anillo->positions.push_back(radio * dentro);
    const auto fuera_0 = static_cast<uint32_t>(2 * i), fuera_1 = static_cast<uint32_t>(2 * ((i + 1) % kLadosMarcadorCheckpoint));
    anillo->indices.insert(anillo->indices.end(), {fuera_0, fuera_1, fuera_0 + 1, fuera_0 + 1, fuera_1, fuera_1 + 1});
  }
  anillo->normals.assign(anillo->positions.size(), Vector3(0, 1, 0));
  anillo->Changed();
  return anillo;
}

void CrearMarcadorCheckpoint(Scene& scene, SceneObject* hud) {
  constexpr float kAltura = kAlturaMarcador - 2;
  SceneObject* marcador = HUDCarrera::CrearMarcador(scene, hud, "MarcadorCheckpointMiniMapa", Anillo(),
                                                    kColorMarcadorCheckpoint, kAltura);
  marcador->AddComponent<MarcadorCheckpointMiniMapa>()->altura = kAltura;
}

MiniMap* CrearMiniMapa(Scene& scene, SceneObject* hud) {
  CrearMarcadorPlayer(scene, hud);
  CrearMarcadorCheckpoint(scene, hud);
  SceneObject* objeto = scene.CreateObject("CamaraMiniMapa", hud);
  objeto->transform().SetPositionAndRotation(Vector3(0, kAlturaMiniMapa, 0), platform::math::Euler(90, 0, 0));
  auto* camara = objeto->AddComponent<platform::Camera>();
  camara->depth = 1;
  camara->clear_flags = platform::CameraClearFlags::solid_color;
  camara->background_color = kFondoMiniMapa;
  auto* marco = scene.CreateObject("MarcoMiniMapa", hud)->AddComponent<ScreenImage>();
  marco->texture = TexturasHUD::Get().marco_minimapa;
  marco->depth = 2;
  marco->SetEnabled(false);
  auto* mapa = objeto->AddComponent<MiniMap>();
  mapa->camara = camara;
  mapa->TagObjetivo = "Player";
  mapa->anadir_marco = true;
  mapa->marco = marco;
  return mapa;
}

// A settings row and, over each of its three slots, the option image drawn when chosen.
std::array<ScreenImage*, 3> CrearOpciones(Scene& scene, SceneObject* menu, ScreenImage* fila, const char* nombre,
                                          const Imagen& d) {
  std::array<ScreenImage*, 3> opciones{};
  for (size_t i = 0; i < opciones.size(); ++i) {
    const std::string n = std::string(nombre) + std::to_string(i);
    Imagen o{n.c_str(), d.x + kAnchoOpcion * static_cast<float>(i), d.y, kAnchoOpcion, d.alto, d.profundidad + 1};
    opciones[i] = SobreFondo(CrearImagen(scene, menu, o, TexturasHUD::Get().opcion_elegida), fila);
  }
  return opciones;
}

ScreenImage* CrearBotonMenu(Scene& scene, SceneObject* menu, const Imagen& d, const char* nombre_texto,
                            ScreenText*& texto) {
  ScreenImage* boton = CrearImagen(scene, menu, Pulsable(Escalada(d)), TexturasHUD::Get().boton_menu);
  texto = SobreFondo(CrearTexto(scene, menu, {nombre_texto, d.x + d.ancho * 0.5f, 0, kFuenteBotonMenu,
                                              TextAnchor::middle_center, d.profundidad + 1},
                                kTextoOscuro),
                     boton);
  return boton;
}

// The menu's own elements are placed the first time it opens, in this order: the panel,
// what its layout moves, the layout, then what sits on the moved elements.
void CrearMenuPausa(Scene& scene, SceneObject* menu, MenuAjustes_Y_Pausa& m) {
  const TexturasHUD& t = TexturasHUD::Get();
  ScreenImage* panel = CrearImagen(scene, menu, kPanelMenu, t.panel_menu);
  panel->object().AddComponent<PosicionadorGUITextureCentrado>()->este_guitexture = panel;
  const std::array<Texture, 2> esquemas = {t.esquema_botones, t.esquema_volante};
  for (size_t i = 0; i < kBotonesControl.size(); ++i) {
    m.array_botones_seleccion_control.push_back(CrearImagen(scene, menu, kBotonesControl[i], esquemas[i]));
  }
  ScreenImage* titulo_direccion = CrearImagen(scene, menu, kTituloDireccion, t.titulo_direccion);
  ScreenImage* fila_direccion = CrearImagen(scene, menu, kFilaDireccion, t.fila_opciones);
  ScreenImage* titulo_frenos = CrearImagen(scene, menu, kTituloFrenos, t.titulo_frenos);
  ScreenImage* fila_frenos = CrearImagen(scene, menu, kFilaFrenos, t.fila_opciones);
  auto* layout = scene.CreateObject("PosicionadorMenuPausa", menu)->AddComponent<PosicionadorMenuPausa>();
  layout->fondo_botones_control = {m.array_botones_seleccion_control[0], m.array_botones_seleccion_control[1]};
  layout->fondo_sensibilidad_control = fila_direccion;
  layout->fondo_sensibilidad_frenos = fila_frenos;
  layout->fondo_central_menu = panel;
  layout->fondo_posicionador_guitext_0 = titulo_direccion;
  layout->fondo_posicionador_guitext_1 = titulo_frenos;
  for (size_t i = 0; i < kBotonesControl.size(); ++i) {
    const Imagen& b = kBotonesControl[i];
    const std::string n = "MarcaControl" + std::to_string(i);
    const Imagen d{n.c_str(), b.x + b.ancho + kSeparacionMarca, 0, kAnchoMarca, kAnchoMarca, b.profundidad + 1};
    ScreenImage* marca = CrearImagen(scene, menu, d, t.marca_eleccion);
    m.array_marcas_seleccion_controles.push_back(SobreFondo(marca, m.array_botones_seleccion_control[i]));
  }
  m.array_botones_sensibilidad_control = CrearOpciones(scene, menu, fila_direccion, "OpcionDireccion", kFilaDireccion);
  m.array_botones_sensibilidad_frenos = CrearOpciones(scene, menu, fila_frenos, "OpcionFrenos", kFilaFrenos);
  m.boton_resolucion = CrearBotonMenu(scene, menu, kBotonResolucion, "TextoResolucion", m.guitext_boton_resolucion);
  m.boton_abandonar = CrearBotonMenu(scene, menu, kBotonAbandonar, "TextoAbandonar", m.guitext_boton_abandonar);
  m.boton_continuar = CrearBotonMenu(scene, menu, kBotonContinuar, "TextoContinuar", m.guitext_boton_continuar);
}

// The race rules, the camera change and the flip recovery take their HUD pieces from here
// when they are on the same object.
void Conectar(SceneObject* game_logic, const HUDCarrera& h, ScreenImage* voltear) {
  if (auto* reglas = game_logic->GetComponent<GameLogic>()) {
    reglas->script_efecto_puntuacion_drift = h.efecto_drift;
    reglas->script_efecto_puntuacion_salto = h.efecto_salto;
    reglas->script_efecto_puntuacion_pirueta = h.efecto_pirueta;
  }
  if (auto* cambio = game_logic->GetComponent<CambioCamara>()) cambio->boton_cambio_camara = h.boton_cambio_camara;
  if (auto* voltear_coche = game_logic->GetComponent<SistemaVoltearCoche>()) {
    if (!voltear_coche->boton_voltear_coche) voltear_coche->boton_voltear_coche = voltear;
  }
}

}  // namespace

HUDCarrera HUDCarrera::Crear(Scene& scene, SceneObject* game_logic, const HUDControlesCoche& controles) {
  HUDCarrera h;
  h.grupo_hud = scene.CreateObject("HUDCarrera");
  // The controls first: the flip button's own placement must run before the layout.
  if (controles.controles) controles.controles->object().transform().SetParent(&h.grupo_hud->transform());
  ColocarVoltear(controles.boton_voltear_coche);
  CrearNitro(scene, h.grupo_hud, controles.barra_nitro);
  h.gui = game_logic->AddComponent<GUICarrera>();
  const PanelesHUD paneles = CrearPaneles(scene, h.grupo_hud, h, controles.boton_voltear_coche);
  CrearContadores(scene, h.grupo_hud, paneles, *h.gui);
  CrearPuntuaciones(scene, h.grupo_hud, paneles, h);
  CrearMensajes(scene, h.grupo_hud, *h.gui);
  CrearCuentaAtras(scene, h.grupo_hud);
  h.indicadores = CrearIndicadores(scene, h.grupo_hud);
  h.minimapa = CrearMiniMapa(scene, h.grupo_hud);
  h.indicador_rivales = CrearIndicadorRivales(scene, h.grupo_hud);
  h.menu_pausa = scene.CreateObject("MenuPausa");
  h.menu = game_logic->AddComponent<MenuAjustes_Y_Pausa>();
  CrearMenuPausa(scene, h.menu_pausa, *h.menu);
  h.menu->boton_menu_ajustes = h.boton_menu_ajustes;
  h.menu->menu_pausa = h.menu_pausa;
  h.menu->grupo_hud = h.grupo_hud;
  h.menu_pausa->SetActive(false);
  Conectar(game_logic, h, controles.boton_voltear_coche);
  return h;
}

SceneObject* HUDCarrera::CrearMarcador(Scene& scene, SceneObject* padre, const std::string& nombre,
                                       std::shared_ptr<platform::Mesh> malla, Color color, float altura) {
  SceneObject* marcador = scene.CreateObject(nombre, padre);
  marcador->SetLayer(kCapaMiniMapa);
  marcador->transform().SetPosition(Vector3(0, altura, 0));
  auto material = std::make_shared<platform::Material>(nombre, color);
  material->shading = platform::Material::Shading::unlit;
  material->double_sided = true;
  marcador->AddComponent<platform::MeshRenderer>(std::move(malla), std::move(material));
  return marcador;
}

