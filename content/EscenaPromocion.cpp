/*
 * Registers a builder that lays out the promotion scene: the menu base first, then the title, the
 * subtitle and one button. Two scripts are created along the way and handed the pieces they work
 * on, the subtitle for one, the button and its link for the other. The subtitle starts empty, and
 * its height is worked out at build time from the measured title.
 */
#include "content/EscenaPromocion.h"

#include "content/DireccionesWeb.h"
#include "content/EscenaMenu.h"
#include "content/TexturasMenu.h"
#include "menus/EscenaPresentacion.h"
#include "menus/Escenas.h"
#include "menus/PromocionalJuegos.h"
#include "platform/overlay/Overlay.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

using maqueta::Imagen;
using maqueta::Texto;
using platform::TextAnchor;

namespace {

constexpr const char* kTituloJuego = "Zorvek";
// The button's caption: the page is the developer's, in English whatever the language.
constexpr const char* kTextoPromocion = "More games";

// ---- Layout data (16:9) ------------------------------------------------------------------
constexpr Texto kTitulo{"TituloJuego", 0.5f, 0.6f, 0.09f, TextAnchor::middle_center, escena_menu::kProfundidad + 1};
// The subtitle hangs just under the title's box, on any shape.
constexpr Texto kSubtitulo{"Subtitulo", 0.5f, 0, 0.026f, TextAnchor::upper_center, escena_menu::kProfundidad + 1};
// Centred by hand: 0.41 plus half of 0.18 is 0.5, so a new width needs a new x.
constexpr Imagen kBotonPromocional{"BotonPromocional", 0.41f, 0.1f, 0.18f, 0.05f, escena_menu::kProfundidad + 1};

// y (fraction of H) of the lower edge of the title's box.
float BajoElTitulo() {
  // Measured at the size drawn on this screen, in whole pixels: unscaled on a width of 1600, 0.09
  // gives 144.
  const int fuente = static_cast<int>(maqueta::Escalado(kTitulo).fuente * maqueta::Ancho());
  // The title is anchored at its middle, so half its box hangs below y: a box 90 pixels tall on a
  // height of 900 gives 0.6 - 0.05 = 0.55.
  return kTitulo.y - platform::Overlay::MeasureText(kTituloJuego, fuente).y * 0.5f / maqueta::Alto();
}

void Construir(platform::Scene& scene) {
  escena_menu::Menu menu = escena_menu::CrearBase(scene);
  escena_menu::CrearTexto(scene, menu.raiz, kTitulo, kTituloJuego, escena_menu::kAmbar);
  auto* presentacion = scene.CreateObject("EscenaPresentacion")->AddComponent<EscenaPresentacion>();
  // Same data as kSubtitulo except y, whose 0 is only a placeholder.
  presentacion->subtitulo = escena_menu::CrearTexto(
      scene, menu.raiz,
      {kSubtitulo.nombre, kSubtitulo.x, BajoElTitulo(), kSubtitulo.fuente, kSubtitulo.ancla, kSubtitulo.profundidad},
      "", escena_menu::kGris);
  auto* promocion = scene.CreateObject("PromocionalJuegos")->AddComponent<PromocionalJuegos>();
  promocion->boton_promocional =
      escena_menu::CrearBoton(scene, menu, menu.raiz, kBotonPromocional, TexturasMenu::Get().boton, kTextoPromocion)
          .imagen;
  promocion->link_android = kDireccionPromocion;
}

}  // namespace

void RegistrarEscenaPromocion() { platform::Scenes::Register(Escenas::promocion, Construir); }
