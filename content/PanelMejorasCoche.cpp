/*
 * Builds the upgrade panel's widgets and hands them to the logic component that Crear adds to the
 * panel's own object. CrearSelectores stacks one selector per upgrade, working down from the
 * panel's top; CrearPanelCentral then fills the space to their left. Both do their vertical sums
 * in pixels counted up the screen and convert to screen shares just before making a widget.
 * Whatever belongs to upgrade m goes into slot m of the component's arrays, so the index ties a
 * selector, pointer, icon, buy button and price together.
 */
#include "content/PanelMejorasCoche.h"

#include <array>
#include <string>

#include "content/TexturasMenu.h"
#include "menus/LogicaPanelMejorasCoche.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "text/TextoEscenaSeleccionCoche.h"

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

constexpr int kP = em::kProfundidad + 1;
constexpr int kMejoras = LogicaPanelMejorasCoche::kMejoras;

// ---- Layout data (16:9; x and sizes of the width, gaps of the width too) ----------------
constexpr float kHuecoTitulo = 0.05f;  // from the panel's top edge to the first selector
// The selectors down the right side, the central panel on the left over the way back.
constexpr float kXSelector = 0.812f, kAnchoSelector = 0.168f, kAltoSelector = 0.038f, kHuecoSelector = 0.007f;
// The selector spans 0.812 to 0.98, so the name starts and the level ends 0.008 inside its edges.
// Both are absolute positions: moving the selector means moving these too.
constexpr float kXNombre = 0.82f, kXNivel = 0.972f, kFuenteSelector = 0.0115f;
constexpr float kXFlecha = 0.79f, kLadoFlecha = 0.018f;
// Ends at 0.785, leaving 0.005 before the pointers, which run from 0.79 to 0.808, just short of
// the selectors.
constexpr float kXCentral = 0.647f, kAnchoCentral = 0.138f, kHuecoCentral = 0.008f;
constexpr float kLadoIcono = 0.056f, kHuecoIcono = 0.012f;
constexpr float kFuenteNivelCentral = 0.028f, kHuecoNivelCentral = 0.022f;
// Centred by hand in the central panel: 0.647 + (0.138 - 0.12) / 2 = 0.656.
constexpr float kXComprar = 0.656f, kAnchoComprar = 0.12f, kAltoComprar = 0.04f, kHuecoComprar = 0.01f;
constexpr float kXMoneda = 0.662f, kLadoMoneda = 0.022f;
constexpr float kXPrecio = 0.769f, kFuentePrecio = 0.015f;
// The chosen selector lit amber, the others as drawn; the pointer amber.
constexpr Color kSelectorActivado{0.62f, 0.5f, 0.24f, 0.5f};
constexpr Color kTonoFlecha{0.5f, 0.38f, 0.08f, 0.5f};

// ---- Measures on the screen at hand ------------------------------------------------------

// A length given as a share of a 16:9 screen's width, in pixels on this one.
float Px(float fraccion) { return fraccion * maqueta::Ancho() * maqueta::Factor(); }
// Back from pixels to a share of the 16:9 width.
float Fraccion(float pixeles) { return pixeles / (maqueta::Ancho() * maqueta::Factor()); }
// A y is a share of the screen's height, whereas widths and heights are both shares of its width,
// hence the separate conversion.
float FraccionAlto(float pixeles) { return pixeles / maqueta::Alto(); }
// Measures the button after Pulsable's adjustment, so stacking follows that size and not the bare
// layout constant.
float AltoBoton(const Imagen& d) { return maqueta::Pulsable(maqueta::Escalada(d)).alto * maqueta::Ancho(); }
float Alto(const Imagen& d) { return maqueta::Escalada(d).alto * maqueta::Ancho(); }

// The layout structs keep only a char pointer, so the loops hold this string in a local that
// outlives the widget's creation.
std::string Nombre(const char* raiz, int m) { return raiz + std::to_string(m); }

ScreenText* Rotulo(Scene& scene, SceneObject* padre, const std::string& nombre, float x, float fuente, TextAnchor ancla,
                   Color color, ScreenImage* fondo) {
  // The y stays 0 because the vertical place is left to SobreFondo, which ties the text to
  // `fondo`.
  const Texto d{nombre.c_str(), x, 0, fuente, ancla, kP + 2, Borde::derecho};
  return maqueta::SobreFondo(em::CrearTexto(scene, padre, d, "", color), fondo);
}

// The selectors from the top.
void CrearSelectores(Scene& scene, em::Menu& menu, SceneObject* padre, LogicaPanelMejorasCoche& l, float arriba,
                      TextoEscenaSeleccionCoche& textos) {
  const TexturasMenu& t = TexturasMenu::Get();
  // One target per upgrade, in index order. If kMejoras grew past four, the extra entries would be
  // null and the loop would write through them.
  const std::array<ScreenText**, kMejoras> nombres = {&textos.guitext_boton_velocidad_maxima,
                                                       &textos.guitext_boton_aceleracion, &textos.guitext_boton_agarre,
                                                       &textos.guitext_boton_nitro};
  // With a width of 1920 and a factor of 1, this starts 96 pixels below the top; an unadjusted
  // selector is 72.96 high and the gap 13.44, so each row lies 86.4 below the last.
  float y = arriba - Px(kHuecoTitulo);
  for (int m = 0; m < kMejoras; ++m) {
    const size_t i = static_cast<size_t>(m);
    const std::string nombre = Nombre("BotonActivarPanelMejora_", m);
    Imagen d{nombre.c_str(), kXSelector, 0, kAnchoSelector, kAltoSelector, kP, Borde::derecho};
    const float alto = AltoBoton(d);
    y -= alto;
    // `y` is now the selector's foot, known only once its height has been subtracted.
    d.y = FraccionAlto(y);
    ScreenImage* selector = em::CrearBoton(scene, menu, padre, d, t.boton_secundario).imagen;
    l.array_botones_activar_panel_central[i] = selector;
    *nombres[i] = Rotulo(scene, &selector->object(), Nombre("TextoNombreMejora_", m), kXNombre, kFuenteSelector,
                         TextAnchor::middle_left, em::kBlanco, selector);
    l.array_textos_niveles_mejoras[i] = Rotulo(scene, &selector->object(), Nombre("TextoNivelMejora_", m), kXNivel,
                                               kFuenteSelector, TextAnchor::middle_right, em::kAmbar, selector);
    const std::string flecha = Nombre("FlechaPanelMejora_", m);
    Imagen f{flecha.c_str(), kXFlecha, 0, kLadoFlecha, kLadoFlecha, kP, Borde::derecho};
    // Centres the pointer on the selector: heights of 72.96 and 34.56 pixels raise it 19.2 above
    // the selector's foot.
    f.y = FraccionAlto(y + (alto - Alto(f)) * 0.5f);
    l.array_flechas_panel_activo[i] = maqueta::CrearImagen(scene, padre, f, t.flecha_panel);
    l.array_flechas_panel_activo[i]->color = kTonoFlecha;
    // Taken off last, since the pointer above still needs `y` at the selector's foot.
    y -= Px(kHuecoSelector);
  }
}

// The central panel from level with the selectors' top down to `abajo`: the icons, the level and the
// four buy buttons stacked in one place, one of each shown at a time.
void CrearPanelCentral(Scene& scene, em::Menu& menu, SceneObject* padre, LogicaPanelMejorasCoche& l, float arriba,
                       float abajo) {
  const TexturasMenu& t = TexturasMenu::Get();
  // The height comes from the two pixel limits, so `arriba` must be above `abajo`; Fraccion undoes
  // the width and factor that Px applies.
  const Imagen central{"PanelCentralMejoras", kXCentral, FraccionAlto(abajo), kAnchoCentral, Fraccion(arriba - abajo),
                       kP, Borde::derecho};
  l.panel_central = maqueta::CrearImagen(scene, padre, central, t.panel);
  const float x_icono = kXCentral + (kAnchoCentral - kLadoIcono) * 0.5f;
  Imagen icono{"", x_icono, 0, kLadoIcono, kLadoIcono, kP + 1, Borde::derecho};
  const float pie_icono = arriba - Px(kHuecoIcono) - Alto(icono);
  icono.y = FraccionAlto(pie_icono);
  // Anchored by its middle, so the gap runs from the icon's foot to the text's centre. One text
  // serves all the upgrades.
  const Texto nivel{"TextoNivelMejoraPanelCentral", kXCentral + kAnchoCentral * 0.5f,
                    FraccionAlto(pie_icono - Px(kHuecoNivelCentral)), kFuenteNivelCentral, TextAnchor::middle_center,
                    kP + 1, Borde::derecho};
  l.guitext_texto_nivel_mejora_panel_central = em::CrearTexto(scene, padre, nivel, "", em::kAmbar);
  for (int m = 0; m < kMejoras; ++m) {
    const size_t i = static_cast<size_t>(m);
    const std::string nombre_icono = Nombre("IconoMejora_", m);
    // The struct is reused on each pass, so its name must be pointed at this pass's string before
    // the icon is made.
    icono.nombre = nombre_icono.c_str();
    l.array_iconos_mejoras[i] = maqueta::CrearImagen(scene, padre, icono, t.iconos_mejoras[i]);
    const std::string nombre = Nombre("BotonComprarMejora_", m);
    const Imagen d{nombre.c_str(), kXComprar, FraccionAlto(abajo + Px(kHuecoComprar)), kAnchoComprar, kAltoComprar,
                   kP + 1, Borde::derecho};
    ScreenImage* comprar = em::CrearBoton(scene, menu, padre, d, t.boton).imagen;
    l.array_botones_comprar_mejora[i] = comprar;
    const Imagen moneda{"", kXMoneda, 0, kLadoMoneda, kLadoMoneda, kP + 2, Borde::derecho};
    maqueta::SobreFondo(maqueta::CrearImagen(scene, &comprar->object(), moneda, t.icono_creditos), comprar);
    // Parented to the panel, unlike the coin, which hangs from the button's object; the price is
    // therefore kept in an array of its own.
    l.array_textos_botones_mejora[i] = Rotulo(scene, padre, Nombre("TextoPrecioMejora_", m), kXPrecio, kFuentePrecio,
                                              TextAnchor::middle_right, em::kTextoOscuro, comprar);
  }
}

}  // namespace

LogicaPanelMejorasCoche* PanelMejorasCoche::Crear(Scene& scene, em::Menu& menu, ScreenImage* panel, float arriba,
                                                  float abajo, TextoEscenaSeleccionCoche& textos) {
  SceneObject* p = &panel->object();
  auto* l = p->AddComponent<LogicaPanelMejorasCoche>();
  l->color_boton_panel_activado = kSelectorActivado;
  CrearSelectores(scene, menu, p, *l, arriba, textos);
  // CrearSelectores subtracts the title gap itself, but CrearPanelCentral expects it already taken
  // off; this keeps both tops level.
  CrearPanelCentral(scene, menu, p, *l, arriba - Px(kHuecoTitulo), abajo + Px(kHuecoCentral));
  return l;
}
