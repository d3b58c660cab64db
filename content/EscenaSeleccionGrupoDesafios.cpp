#include "content/EscenaSeleccionGrupoDesafios.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "content/EscenaMenu.h"
#include "content/TexturasMenu.h"
#include "hud/PosicionadorMenuGruposDesafios.h"
#include "hud/PosicionadorPanelGruposDesafios.h"
#include "menus/Escenas.h"
#include "menus/LogicaEscenaGruposDesafios.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "state/CatalogoDesafios.h"

using escena_menu::kProfundidad;
using maqueta::Imagen;
using maqueta::Texto;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
using platform::ScreenText;
using platform::TextAnchor;

namespace {

// ---- Layout data (16:9) ------------------------------------------------------------------
// Two columns of class buttons inside a central panel, narrow enough to fit a screen held
// upright; the layout stacks the rows. On each button the badge and the letter, and along
// its foot a strip with the stars earned; a closed class has a lock in its top-left corner
// and the stars that open it on the strip.
constexpr float kAnchoBoton = 0.265f;
constexpr float kAltoBoton = 0.16f;
constexpr float kMargenFilas = 0.05f;  // of a button's height, as the layout leaves it
constexpr float kAltoCentral = 2 * kAltoBoton + 3 * kMargenFilas * kAltoBoton;
constexpr float kXCentral = 0.225f;
constexpr float kAnchoCentral = 0.55f;
constexpr std::array<float, LogicaEscenaGruposDesafios::kClases> kXBotones = {0.23f, 0.505f, 0.23f, 0.505f};
constexpr const char* kLetras[LogicaEscenaGruposDesafios::kClases] = {"B", "A", "S", "OFFROAD"};

constexpr float kAltoFranja = 0.038f;
constexpr float kXInsignia = 0.025f;  // from the button's left edge, as the rest of the row
constexpr float kLadoInsignia = 0.075f;
constexpr float kXLetra = 0.11f;
constexpr float kFuenteLetra = 0.026f;
constexpr float kLadoEstrella = 0.022f;
constexpr float kXTextoEstrellas = kXLetra + kLadoEstrella + 0.006f;
constexpr float kLadoCandado = 0.038f;
// The count shown on a class that no total of stars the game can award opens.
constexpr const char* kSinPista = "\u2014";

std::string Nombre(const char* base, int i) { return base + std::to_string(i); }
float X(int i) { return kXBotones[static_cast<size_t>(i)]; }

// A star icon and a count beside it on the strip of class i's button.
ScreenText* Cuenta(Scene& scene, SceneObject* padre, ScreenImage* franja, int i, const char* icono, const char* cuenta,
                   platform::Color color) {
  const std::string n_icono = Nombre(icono, i);
  const std::string n_cuenta = Nombre(cuenta, i);
  const Imagen d_icono{n_icono.c_str(), X(i) + kXLetra, 0, kLadoEstrella, kLadoEstrella, kProfundidad + 3};
  maqueta::SobreFondo(maqueta::CrearImagen(scene, padre, d_icono, TexturasMenu::Get().icono_estrella_barra), franja);
  const Texto d_cuenta{n_cuenta.c_str(),          X(i) + kXTextoEstrellas, 0,
                       escena_menu::kFuenteTexto, TextAnchor::middle_left, kProfundidad + 3};
  return maqueta::SobreFondo(escena_menu::CrearTexto(scene, padre, d_cuenta, "", color), franja);
}

std::string Pista(TipoClase clase) {
  const int32_t necesarias = LogicaEscenaGruposDesafios::EstrellasParaAbrir(clase);
  const int32_t posibles = 3 * CatalogoDesafios::desafios_por_clase * LogicaEscenaGruposDesafios::kClases;
  return necesarias <= posibles ? std::to_string(necesarias) : kSinPista;
}

struct BotonClase {
  ScreenImage* boton = nullptr;
  ScreenImage* franja = nullptr;
};

// The lock in the corner of a closed class and the stars that open it.
SceneObject* CrearBloqueada(Scene& scene, SceneObject* grupo, int i, const BotonClase& b) {
  SceneObject* bloqueada = scene.CreateObject(Nombre("ClaseBloqueada_", i), grupo);
  const std::string n_candado = Nombre("CandadoClase_", i);
  ScreenImage* candado =
      maqueta::CrearImagen(scene, bloqueada, {n_candado.c_str(), X(i), 0, kLadoCandado, kLadoCandado, kProfundidad + 4},
                           TexturasMenu::Get().candado);
  auto* esquina = candado->object().AddComponent<PosicionadorPanelGruposDesafios>();
  esquina->fondo_panel = b.boton;
  esquina->fondo_candado = candado;
  Cuenta(scene, bloqueada, b.franja, i, "IconoPistaClase_", "PistaClase_", escena_menu::kGris)->text =
      Pista(static_cast<TipoClase>(i));
  return bloqueada;
}

// The badge, the letter and the counts of class i, placed on its button once the layout
// has moved it. Returns the objects shown while the class is open and while it is closed
// (none for class uno, always open).
std::pair<SceneObject*, SceneObject*> CrearContenido(Scene& scene, SceneObject* raiz, int i, const BotonClase& b,
                                                     LogicaEscenaGruposDesafios& logica) {
  SceneObject* grupo = scene.CreateObject(Nombre("Clase_", i), raiz);
  const std::string n_insignia = Nombre("InsigniaClase_", i);
  const std::string n_letra = Nombre("LetraClase_", i);
  const Imagen insignia{n_insignia.c_str(), X(i) + kXInsignia, 0, kLadoInsignia, kLadoInsignia, kProfundidad + 2};
  maqueta::SobreFondo(maqueta::CrearImagen(scene, grupo, insignia, TexturasMenu::Get().clase[static_cast<size_t>(i)]),
                      b.boton);
  const Texto letra{n_letra.c_str(), X(i) + kXLetra, 0, kFuenteLetra, TextAnchor::middle_left, kProfundidad + 3};
  maqueta::SobreFondo(escena_menu::CrearTexto(scene, grupo, letra, kLetras[i], escena_menu::kBlanco), b.boton);
  SceneObject* abierta = i == 0 ? grupo : scene.CreateObject(Nombre("ClaseDesbloqueada_", i), grupo);
  logica.array_guitext_estrellas_clases[static_cast<size_t>(i)] =
      Cuenta(scene, abierta, b.franja, i, "IconoEstrellasClase_", "EstrellasClase_", escena_menu::kBlanco);
  if (i == 0) return {nullptr, nullptr};
  return {abierta, CrearBloqueada(scene, grupo, i, b)};
}

void Construir(Scene& scene) {
  escena_menu::Menu menu = escena_menu::CrearBase(scene);
  const escena_menu::BarraSuperior barra =
      escena_menu::CrearBarraSuperior(scene, menu, escena_menu::Botones::ambos, false);
  auto* logica = scene.CreateObject("LogicaEscenaGruposDesafios")->AddComponent<LogicaEscenaGruposDesafios>();
  logica->boton_menu_principal = barra.boton_menu_principal;
  logica->boton_atras = barra.boton_atras;
  // Centred in the room the top bar leaves.
  const float alto_central = maqueta::Escalada({"", 0, 0, 0, kAltoCentral, 0}).alto * maqueta::Ancho();
  const float y_central = (maqueta::Alto() - escena_menu::AltoBarraSuperior() - alto_central) * 0.5f / maqueta::Alto();
  ScreenImage* central = maqueta::CrearImagen(
      scene, menu.raiz, {"FondoCentral", kXCentral, y_central, kAnchoCentral, kAltoCentral, kProfundidad},
      TexturasMenu::Get().panel);
  std::array<BotonClase, LogicaEscenaGruposDesafios::kClases> botones;
  for (int i = 0; i < LogicaEscenaGruposDesafios::kClases; ++i) {
    const std::string n_boton = Nombre("BotonClase_", i);
    const std::string n_franja = Nombre("FranjaClase_", i);
    BotonClase& b = botones[static_cast<size_t>(i)];
    b.boton = escena_menu::CrearBoton(scene, menu, menu.raiz,
                                      {n_boton.c_str(), X(i), 0, kAnchoBoton, kAltoBoton, kProfundidad + 1},
                                      TexturasMenu::Get().panel_claro)
                  .imagen;
    b.franja = maqueta::CrearImagen(scene, &b.boton->object(),
                                    {n_franja.c_str(), X(i), 0, kAnchoBoton, kAltoFranja, kProfundidad + 2},
                                    TexturasMenu::Get().barra_fondo);
    logica->array_botones_grupos[static_cast<size_t>(i)] = b.boton;
  }
  // The layout acts after the buttons' own placement and before what sits on them.
  auto* posicionador =
      scene.CreateObject("PosicionadorMenuGruposDesafios", menu.raiz)->AddComponent<PosicionadorMenuGruposDesafios>();
  posicionador->fondo_central = central;
  for (const BotonClase& b : botones) {
    posicionador->array_botones.push_back(b.boton);
    posicionador->array_fondos_texto.push_back(b.franja);
  }
  std::array<std::pair<SceneObject*, SceneObject*>, LogicaEscenaGruposDesafios::kClases> estados;
  for (int i = 0; i < LogicaEscenaGruposDesafios::kClases; ++i) {
    estados[static_cast<size_t>(i)] = CrearContenido(scene, menu.raiz, i, botones[static_cast<size_t>(i)], *logica);
  }
  std::tie(logica->hud_clase_dos_desbloqueada, logica->hud_clase_dos_bloqueada) = estados[1];
  std::tie(logica->hud_clase_tres_desbloqueada, logica->hud_clase_tres_bloqueada) = estados[2];
  std::tie(logica->hud_clase_cuatro_desbloqueada, logica->hud_clase_cuatro_bloqueada) = estados[3];
}

}  // namespace

void RegistrarEscenaSeleccionGrupoDesafios() {
  platform::Scenes::Register(Escenas::seleccion_grupo_desafios, Construir);
}
