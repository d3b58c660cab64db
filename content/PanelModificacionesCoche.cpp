#include "content/PanelModificacionesCoche.h"

#include <string>

#include "content/ModelosCoches.h"
#include "content/PinturaCoches.h"
#include "content/TexturasMenu.h"
#include "menus/LogicaModificacionesCoche.h"
#include "menus/ModificacionesEsteticasCoche.h"
#include "platform/overlay/Rect.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

using maqueta::Borde;
using maqueta::Imagen;
using platform::Rect;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
namespace em = escena_menu;

namespace {

constexpr int kP = em::kProfundidad + 1;

// ---- Layout data (16:9; x and sizes of the width, gaps of the width too) ----------------
constexpr float kHuecoTitulo = 0.05f;  // from the panel's top edge to the part buttons
constexpr float kAnchoParte = 0.075f, kAltoParte = 0.055f, kLadoIconoParte = 0.042f;
constexpr float kXCarroceria = 0.655f, kXLlantas = 0.745f;
constexpr float kMarcoParte = 0.006f;  // a frame stands out this far round what it rings
constexpr int kMuestrasPorFila = 7;
constexpr float kXMuestras = 0.662f, kLadoMuestra = 0.034f, kPasoMuestra = 0.046f, kHuecoMuestras = 0.024f;
constexpr float kMarcoMuestra = 0.005f;
constexpr float kXNeumaticos[2] = {0.8f, 0.893f};
constexpr float kAnchoNeumatico = 0.085f, kAltoNeumatico = 0.042f, kPieNeumaticos = 0.012f;
constexpr float kAnchoBanda = 0.066f, kAltoBanda = 0.026f;
// The treads are nearly black: shown twice as bright, so their pattern reads on the button.
constexpr platform::Color kTonoBanda{1, 1, 1, 0.5f};

// ---- Measures on the screen at hand ------------------------------------------------------

float Px(float fraccion) { return fraccion * maqueta::Ancho() * maqueta::Factor(); }
float FraccionAlto(float pixeles) { return pixeles / maqueta::Alto(); }

// Where a picture (a button, when `pulsable`) of the data lands, in pixels.
Rect Sitio(const Imagen& d, bool pulsable) {
  const Imagen e = pulsable ? maqueta::Pulsable(maqueta::Escalada(d)) : maqueta::Escalada(d);
  return {e.x * maqueta::Ancho(), e.y * maqueta::Alto(), e.ancho * maqueta::Ancho(), e.alto * maqueta::Ancho()};
}

// A frame round a rectangle in pixels, hidden until the panel shows it.
ScreenImage* Marco(Scene& scene, SceneObject* padre, const std::string& nombre, const Rect& r, float margen) {
  const float m = Px(margen), w = maqueta::Ancho();
  const Imagen d{nombre.c_str(), (r.x - m) / w, FraccionAlto(r.y - m), (r.width + 2 * m) / w, (r.height + 2 * m) / w,
                 kP + 2, Borde::ajustado};
  ScreenImage* marco = maqueta::CrearImagen(scene, padre, d, TexturasMenu::Get().borde_seleccion);
  marco->SetEnabled(false);
  return marco;
}

// A body or rim button under `arriba`, its icon on it and its frame round it.
ScreenImage* CrearParte(Scene& scene, em::Menu& menu, SceneObject* padre, const char* nombre, const char* marco,
                        float x, float arriba, const platform::Texture& icono, ScreenImage*& borde) {
  Imagen d{nombre, x, 0, kAnchoParte, kAltoParte, kP, Borde::derecho};
  d.y = FraccionAlto(arriba - Sitio(d, true).height);
  ScreenImage* boton = em::CrearBoton(scene, menu, padre, d, TexturasMenu::Get().boton_secundario).imagen;
  const Imagen i{"", x + (kAnchoParte - kLadoIconoParte) * 0.5f, 0, kLadoIconoParte, kLadoIconoParte, kP + 1,
                 Borde::derecho};
  maqueta::SobreFondo(maqueta::CrearImagen(scene, &boton->object(), i, icono), boton);
  borde = Marco(scene, padre, marco, Sitio(d, true), kMarcoParte);
  return boton;
}

// The swatches in rows under `arriba`, each under its frame, which is its touch area; the
// keyboard's highlight steps over the swatches, since the frames mostly hide.
void CrearPaleta(Scene& scene, em::Menu& menu, SceneObject* padre, LogicaModificacionesCoche& l,
                 ModificacionesEsteticasCoche& pintor, float arriba) {
  const size_t colores = PinturaCoches::Paleta().size();
  for (size_t i = 0; i < colores; ++i) {
    const float fila = static_cast<float>(i / kMuestrasPorFila), columna = static_cast<float>(i % kMuestrasPorFila);
    const std::string nombre = "MuestraColor_" + std::to_string(i);
    Imagen d{nombre.c_str(), kXMuestras + columna * kPasoMuestra, 0, kLadoMuestra, kLadoMuestra, kP, Borde::derecho};
    d.y = FraccionAlto(arriba - Sitio(d, false).height - fila * Px(kPasoMuestra));
    ScreenImage* muestra = maqueta::CrearImagen(scene, padre, d, TexturasMenu::Get().muestra_color);
    em::Navegable(menu, muestra);
    pintor.array_guitextures_seleccion_colores.push_back(muestra);
    l.array_bordes_seleccion_colores.push_back(
        Marco(scene, padre, "BordeSeleccionColor_" + std::to_string(i), Sitio(d, false), kMarcoMuestra));
  }
}

// A tread button, showing its tread, standing at `pie` pixels.
ScreenImage* CrearNeumatico(Scene& scene, em::Menu& menu, SceneObject* padre, int indice, float pie) {
  const float x = kXNeumaticos[indice];
  const std::string nombre = "BotonCambiarTexturaNeumatico_" + std::to_string(indice);
  const Imagen d{nombre.c_str(), x, FraccionAlto(pie), kAnchoNeumatico, kAltoNeumatico, kP, Borde::derecho};
  ScreenImage* boton = em::CrearBoton(scene, menu, padre, d, TexturasMenu::Get().boton_secundario).imagen;
  const Imagen banda{"", x + (kAnchoNeumatico - kAnchoBanda) * 0.5f, 0, kAnchoBanda, kAltoBanda, kP + 1,
                     Borde::derecho};
  const platform::Texture& dibujo = ModelosCoches::TexturasNeumaticos(false)[static_cast<size_t>(indice)];
  maqueta::SobreFondo(maqueta::CrearImagen(scene, &boton->object(), banda, dibujo), boton)->color = kTonoBanda;
  return boton;
}

}  // namespace

LogicaModificacionesCoche* PanelModificacionesCoche::Crear(Scene& scene, em::Menu& menu, ScreenImage* panel,
                                                          float arriba, float abajo,
                                                          ModificacionesEsteticasCoche& pintor) {
  SceneObject* p = &panel->object();
  const TexturasMenu& t = TexturasMenu::Get();
  auto* l = p->AddComponent<LogicaModificacionesCoche>();
  l->script_modificaciones_esteticas_coche = &pintor;
  const float partes = arriba - Px(kHuecoTitulo);
  l->boton_modificar_carroceria =
      CrearParte(scene, menu, p, "BotonModificarCarroceria", "BordeSeleccionCarroceria", kXCarroceria, partes,
                 t.icono_carroceria, l->array_bordes_seleccion_partes_coche[0]);
  l->boton_modificar_llantas = CrearParte(scene, menu, p, "BotonModificarLlantas", "BordeSeleccionLlantas", kXLlantas,
                                          partes, t.icono_llanta, l->array_bordes_seleccion_partes_coche[1]);
  const float pie_partes = partes - Sitio({"", kXCarroceria, 0, kAnchoParte, kAltoParte, kP, Borde::derecho}, true).height;
  CrearPaleta(scene, menu, p, *l, pintor, pie_partes - Px(kHuecoMuestras));
  const float pie_neumaticos = abajo + Px(kPieNeumaticos);
  l->boton_cambiar_textura_neumatico_0 = CrearNeumatico(scene, menu, p, 0, pie_neumaticos);
  l->boton_cambiar_textura_neumatico_1 = CrearNeumatico(scene, menu, p, 1, pie_neumaticos);
  return l;
}
