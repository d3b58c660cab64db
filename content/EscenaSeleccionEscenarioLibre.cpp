#include "content/EscenaSeleccionEscenarioLibre.h"

#include <string>

#include "content/EscenaMenu.h"
#include "content/TexturasMenu.h"
#include "hud/PosicionadorGUITextureCentrado.h"
#include "hud/PosicionadorMenuEscenariosLibres.h"
#include "menus/Escenas.h"
#include "menus/LogicaEscenaEscenariosLibres.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "state/CatalogoDesafios.h"
#include "text/TextoJuego.h"

using maqueta::Borde;
using maqueta::Imagen;
using maqueta::Texto;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
using platform::TextAnchor;
namespace em = escena_menu;

namespace {

constexpr int kP = em::kProfundidad;

// ---- Layout data (16:9) ------------------------------------------------------------------
// Three pictures a row on a panel centred on the screen; the layout hangs the first row
// from the panel's top and stands the second on its bottom, each picture with its name on
// a strip along its foot.
constexpr int kPorFila = 3;
constexpr float kAnchoBoton = 0.17f;
constexpr float kAltoBoton = kAnchoBoton * 9 / 16;  // the pictures' shape
constexpr float kHuecoBotones = 0.012f;
constexpr float kAnchoPanel = kPorFila * kAnchoBoton + (kPorFila + 1) * kHuecoBotones;
constexpr float kXPanel = 0.5f - kAnchoPanel / 2;
constexpr Imagen kPanel{"PanelEscenarios", kXPanel, 0, kAnchoPanel, 2.2f * kAltoBoton, kP};
constexpr float kAltoFranja = 0.024f;
constexpr float kFuenteNombre = 0.0115f;
constexpr Texto kTitulo{"TituloEscenarios", 0.5f, 0, em::kFuenteTitulo, TextAnchor::lower_center, kP};
constexpr float kHuecoTitulo = 0.5f;  // of the title's font size, over the panel

void CrearTitulo(Scene& scene, em::Menu& menu) {
  const float alto_panel = maqueta::Escalada(kPanel).alto * maqueta::Ancho();
  const float fuente = maqueta::Escalado(kTitulo).fuente * maqueta::Ancho();
  Texto d = kTitulo;
  d.y = ((maqueta::Alto() + alto_panel) * 0.5f + kHuecoTitulo * fuente) / maqueta::Alto();
  em::CrearTexto(scene, menu.raiz, d, TextoJuego::boton_modo_libre, em::kAmbar);
}

struct Escenario {
  ScreenImage* boton;
  ScreenImage* franja;  // under its name
};

// Button i: the picture of the scenario it chooses, its name on a strip along its foot.
Escenario CrearEscenario(Scene& scene, em::Menu& menu, int i) {
  const TexturasMenu& t = TexturasMenu::Get();
  const TipoEscenarioDesafio escenario = CatalogoDesafios::EscenarioModoLibre(i).value_or(TipoEscenarioDesafio::ciudad);
  const float x = kXPanel + kHuecoBotones + static_cast<float>(i % kPorFila) * (kAnchoBoton + kHuecoBotones);
  const std::string n = std::to_string(i);
  const std::string nombre = "BotonEscenario_" + n, franja = "FondoTextoEscenario_" + n, texto = "TextoEscenario_" + n;
  const Imagen d{nombre.c_str(), x, 0, kAnchoBoton, kAltoBoton, kP + 1};
  Escenario e;
  e.boton = em::CrearBoton(scene, menu, menu.raiz, d, t.escenarios[static_cast<size_t>(escenario)][0]).imagen;
  SceneObject* padre = &e.boton->object();
  e.franja =
      maqueta::CrearImagen(scene, padre, {franja.c_str(), x, 0, kAnchoBoton, kAltoFranja, kP + 2}, t.panel_claro);
  const Texto nombre_escenario{texto.c_str(), x + kAnchoBoton / 2, 0, kFuenteNombre, TextAnchor::middle_center, kP + 3};
  maqueta::SobreFondo(em::CrearTexto(scene, padre, nombre_escenario, TextoJuego::NombreEscenario(escenario)), e.franja);
  return e;
}

void Construir(Scene& scene) {
  const TexturasMenu& t = TexturasMenu::Get();
  em::Menu menu = em::CrearBase(scene);
  const em::BarraSuperior barra = em::CrearBarraSuperior(scene, menu, em::Botones::ambos, false);
  ScreenImage* panel = maqueta::CrearImagen(scene, menu.raiz, kPanel, t.panel);
  panel->object().AddComponent<PosicionadorGUITextureCentrado>()->este_guitexture = panel;
  CrearTitulo(scene, menu);
  auto* logica = scene.CreateObject("LogicaEscenaEscenariosLibres")->AddComponent<LogicaEscenaEscenariosLibres>();
  logica->boton_menu_principal = barra.boton_menu_principal;
  logica->boton_atras = barra.boton_atras;
  // Its object wakes after the menu's root, by when the panel and the pictures are placed.
  auto* layout =
      scene.CreateObject("PosicionadorMenuEscenariosLibres")->AddComponent<PosicionadorMenuEscenariosLibres>();
  layout->fondo_central = panel;
  for (int i = 0; i < CatalogoDesafios::escenarios_modo_libre; ++i) {
    const Escenario e = CrearEscenario(scene, menu, i);
    logica->array_botones_escenarios.push_back(e.boton);
    layout->array_botones.push_back(e.boton);
    layout->array_fondos_texto.push_back(e.franja);
  }
}

}  // namespace

void RegistrarEscenaSeleccionEscenarioLibre() {
  platform::Scenes::Register(Escenas::seleccion_escenario_libre, Construir);
}
