/*
 * Feeds the ad network with the game's own ads and registers the templates of the two ad holders.
 * Registrar installs Anuncio as the network's source; Anuncio picks an ad for the format asked,
 * Tarjeta turns it into a card and Imagen finds its picture. Badges and scenarios come from the
 * menu textures, while a car's side view is painted on first use and found again by its path.
 */
#include "content/Publicidad.h"

#include <optional>
#include <string>

#include "ads/AdManager.h"
#include "ads/AdVideo.h"
#include "ads/AnunciosPropios.h"
#include "ads/GestionadorPublicidadVersiones.h"
#include "content/EscenaMenu.h"
#include "content/Lienzo.h"
#include "content/ModelosCoches.h"
#include "content/TexturasMenu.h"
#include "menus/EscenaResultadoEtapa.h"
#include "platform/ads/AdNetwork.h"
#include "platform/render/TextureImage.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "text/TextoJuego.h"

using platform::Color;
using platform::Texture;
using platform::Vector2;
using platform::ads::AdCreative;
using platform::ads::AdFormat;

namespace {

// ---- The car's side view, pixels (x right, y down) ------------------------------------------
constexpr int kAnchoCoche = 512, kAltoCoche = 200;
// kSueloRueda is the row where the tyres touch the ground: wheel centres lie at 184 - 38 = 146,
// and 16 rows stay free below for the shadow.
constexpr float kRadioRueda = 38, kEjeDelantero = 392, kEjeTrasero = 118, kSueloRueda = 184;
constexpr Color kCristal{0.16f, 0.2f, 0.26f, 1};
constexpr Color kNeumatico{0.07f, 0.07f, 0.08f, 1};
constexpr Color kLlanta{0.72f, 0.74f, 0.78f, 1};
constexpr Color kFaro{1, 0.93f, 0.7f, 1};
constexpr Color kPiloto{0.85f, 0.08f, 0.06f, 1};
constexpr Color kSombra{0, 0, 0, 0.45f};
constexpr const char* kCerrar = "✕";

// Scales the colour but keeps its alpha; a factor above 1 could push a channel past full strength.
Color Oscurecida(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Painted from the largest disc to the smallest, since each covers the middle of the one before:
// tyre 38, rim about 22, hub about 7 pixels.
void PintarRueda(Lienzo& l, float x) {
  const float y = kSueloRueda - kRadioRueda;
  l.Pintar(Lienzo::Circulo(x, y, kRadioRueda), kNeumatico);
  l.Pintar(Lienzo::Circulo(x, y, kRadioRueda * 0.58f), kLlanta);
  l.Pintar(Lienzo::Circulo(x, y, kRadioRueda * 0.18f), Oscurecida(kLlanta, 0.6f));
}

// Body, cabin with its glass, lamps and wheels: a coupé in profile, nose to the right.
Texture ImagenCoche(int clase, int coche) {
  const std::string ruta = "Publicidad/Coche_" + std::to_string(clase) + "_" + std::to_string(coche);
  // This handle only carries the path and size the picture would have; the lookup tells whether it
  // was already painted, so each car is drawn once.
  const Texture hecha{ruta, kAnchoCoche, kAltoCoche};
  if (platform::TextureImage::Find(hecha)) return hecha;
  const Color pintura = ModelosCoches::Pintura(clase, coche);
  Lienzo l(kAnchoCoche, kAltoCoche);
  l.Pintar(Lienzo::Rectangulo(36, kSueloRueda - 6, 476, kSueloRueda + 8, 7), kSombra);
  l.Pintar(Lienzo::Poligono({{150, 92}, {205, 40}, {330, 40}, {385, 92}}), Oscurecida(pintura, 0.8f));
  l.Pintar(Lienzo::Poligono({{170, 88}, {212, 50}, {262, 50}, {262, 88}}), kCristal);
  l.Pintar(Lienzo::Poligono({{272, 88}, {272, 50}, {324, 50}, {362, 88}}), kCristal);
  // The body goes over the cabin and glass: its top at row 86 hides their lower edges, at 92 and
  // 88.
  l.Pintar(Lienzo::Rectangulo(16, 86, 500, 166, 26), pintura);
  l.Pintar(Lienzo::Rectangulo(24, 150, 492, 164, 6), Oscurecida(pintura, 0.55f));
  l.Pintar(Lienzo::Rectangulo(470, 100, 498, 116, 6), kFaro);
  l.Pintar(Lienzo::Rectangulo(16, 100, 36, 116, 5), kPiloto);
  // The dark arches are 8 pixels wider than the tyres and must come before them, leaving a ring of
  // shadow round each wheel.
  l.Pintar(Lienzo::Circulo(kEjeTrasero, kSueloRueda - kRadioRueda, kRadioRueda + 8), Oscurecida(pintura, 0.3f));
  l.Pintar(Lienzo::Circulo(kEjeDelantero, kSueloRueda - kRadioRueda, kRadioRueda + 8), Oscurecida(pintura, 0.3f));
  PintarRueda(l, kEjeTrasero);
  PintarRueda(l, kEjeDelantero);
  return l.Registrar(ruta);
}

// The modulo keeps badge and scenario indices inside the tables: with six scenarios, number 7
// shows number 1.
Texture Imagen(const AnuncioPropio& a) {
  const TexturasMenu& t = TexturasMenu::Get();
  const auto clase = static_cast<size_t>(a.clase);
  switch (a.tipo) {
    case AnuncioPropio::Tipo::clase: return t.clase[clase % t.clase.size()];
    case AnuncioPropio::Tipo::escenario: {
      const auto& escenario = t.escenarios[static_cast<size_t>(a.escenario) % t.escenarios.size()];
      return escenario[clase % escenario.size()];
    }
    case AnuncioPropio::Tipo::coche: break;
  }
  // The ad's class counts from 0 but the car models' from 1, so class 0 with car 2 gives
  // "Publicidad/Coche_1_2".
  return ImagenCoche(static_cast<int>(clase) + 1, a.coche);
}

// The first call to TexturasMenu::Get paints all the menu pictures, so a card asked for before any
// menu has used them bears that cost.
AdCreative Tarjeta(const AnuncioPropio& a) {
  const TexturasMenu& t = TexturasMenu::Get();
  AdCreative c;
  c.title = a.titulo;
  c.body = a.texto;
  c.picture = Imagen(a);
  // A class's badge carries its letter as a text, as on the menus.
  if (a.tipo == AnuncioPropio::Tipo::clase) c.picture_caption = EscenaResultadoEtapa::FormatearNombreClase(a.clase);
  c.backdrop = t.fondo;
  c.panel = t.panel;
  c.button = t.boton;
  c.button_text = escena_menu::kTextoOscuro;
  c.bar = t.barra_base;
  c.accent = escena_menu::kAmbar;
  c.close_caption = kCerrar;
  c.skip_caption = TextoJuego::anuncio_saltar;
  return c;
}

// Always returns a card, never an empty optional; any format other than interstitial gets a video
// ad.
std::optional<AdCreative> Anuncio(AdFormat formato) {
  return Tarjeta(formato == AdFormat::interstitial ? AnunciosPropios::Intersticial() : AnunciosPropios::Video());
}

template <class Soporte>
void RegistrarSoporte(const char* ruta) {
  // The lambda keeps the pointer, not the characters, so the path must outlive the registration.
  // It also becomes the object's name.
  platform::Resources::RegisterTemplate(ruta, [ruta](platform::Scene& scene) {
    platform::SceneObject* o = scene.CreateObject(ruta);
    o->AddComponent<Soporte>();
    return o;
  });
}

}  // namespace

namespace publicidad {

void Registrar() {
  RegistrarSoporte<AdManager>(GestionadorPublicidadVersiones::kPlantillaAdManager);
  RegistrarSoporte<AdVideo>(GestionadorPublicidadVersiones::kPlantillaAdVideo);
  platform::ads::AdNetwork::SetCreativeSource(Anuncio);
}

// Registrar must have run before this manager makes the holders, as their templates are registered
// there.
void CrearGestionador(platform::Scene& scene) {
  scene.CreateObject("GestionadorPublicidadVersiones")->AddComponent<GestionadorPublicidadVersiones>();
}

}  // namespace publicidad
