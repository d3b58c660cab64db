#include "content/EscenaIntroducirNombre.h"

#include <string>
#include <vector>

#include "content/EscenaMenu.h"
#include "content/Maqueta.h"
#include "content/TexturasMenu.h"
#include "menus/BarraMenu.h"
#include "menus/EscenaIntroducirNombre.h"
#include "menus/Escenas.h"
#include "menus/NavegacionMenu.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "text/TextoJuego.h"

using maqueta::Imagen;
using platform::Scene;
using platform::ScreenImage;
using platform::TextAnchor;
using Tecla = EscenaIntroducirNombre::Tecla;
using TipoTecla = EscenaIntroducirNombre::TipoTecla;

namespace {

using escena_menu::kProfundidad;

// ---- Layout data (shares of the overlay base) -----------------------------------------
// The keyboard: rows of square keys, each row centred; the wide keys span several key
// widths. Rows top to bottom, keys left to right: that is also the keyboard order.
constexpr float kLadoTecla = 0.045f;
constexpr float kHuecoTecla = 0.006f;
constexpr float kPasoTecla = kLadoTecla + kHuecoTecla;

struct DatosTecla {
  std::string nombre;
  std::string caracter;  // what it types
  TipoTecla tipo;
  int anchura;  // in keys
  std::string rotulo;
};
using Fila = std::vector<DatosTecla>;

// Read when the screen is built, so the wide keys' captions are in the current language.
std::vector<Fila> Filas() {
  std::vector<Fila> filas;
  for (const char* caracteres : {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}) {
    Fila fila;
    for (const char* c = caracteres; *c; ++c) {
      const std::string caracter(1, *c);
      fila.push_back({"Tecla_" + caracter, caracter, TipoTecla::caracter, 1, caracter});
    }
    filas.push_back(fila);
  }
  filas.back().push_back({"TeclaBorrar", "", TipoTecla::borrar, 2, TextoJuego::tecla_borrar});
  filas.push_back({{"TeclaEspacio", " ", TipoTecla::caracter, 6, TextoJuego::tecla_espacio},
                   {"TeclaOK", "", TipoTecla::ok, 3, "OK"}});
  return filas;
}

// Over the keyboard: the title, then the name in a field as wide as the keyboard.
constexpr float kAnchoCampo = 10 * kPasoTecla - kHuecoTecla;
constexpr float kAltoCampo = 0.06f;
constexpr float kAltoTitulo = 0.04f;
constexpr float kHuecoCampo = 0.02f;
// Sixteen of the widest letters still fit the field.
constexpr float kFuenteCampo = 0.026f;
// What the pilot-name bar takes under the top bar, with room to spare.
constexpr float kBarraPiloto = 0.06f;
constexpr float kMargenInferior = 0.02f;  // of the screen height

// ---- Pieces ---------------------------------------------------------------------------

// Heights in pixels down from the top of the block, which sits in the middle of what the
// bars leave free.
struct Columna {
  float techo;  // px from the bottom of the screen
  float Bajar(float alto) {
    techo -= alto;
    return techo;
  }
};

Columna Centrada(size_t filas) {
  const float base = maqueta::Base();
  const float alto = (kAltoTitulo + kAltoCampo + kHuecoCampo + static_cast<float>(filas) * kPasoTecla) * base;
  const float libre_arriba = maqueta::Alto() - escena_menu::AltoBarraSuperior() - kBarraPiloto * base;
  const float libre_abajo = kMargenInferior * maqueta::Alto();
  return {(libre_arriba + libre_abajo + alto) * 0.5f};
}

// x of a 16:9 layout (fraction of the width) from a share of the base, about the centre.
float XCentrada(float desde_centro) { return 0.5f + desde_centro; }

std::vector<Tecla> CrearTeclado(Scene& scene, escena_menu::Menu& menu, Columna& columna) {
  const TexturasMenu& t = TexturasMenu::Get();
  const float y_de_alto = 1 / maqueta::Alto();
  std::vector<Tecla> teclas;
  columna.Bajar(kHuecoCampo * maqueta::Base());
  for (const Fila& fila : Filas()) {
    const float y = columna.Bajar(kPasoTecla * maqueta::Base()) * y_de_alto;
    int ancho_fila = 0;
    for (const DatosTecla& d : fila) ancho_fila += d.anchura;
    float x = XCentrada(-(static_cast<float>(ancho_fila) * kPasoTecla - kHuecoTecla) * 0.5f);
    for (const DatosTecla& d : fila) {
      const float ancho = static_cast<float>(d.anchura) * kPasoTecla - kHuecoTecla;
      const Imagen datos{d.nombre.c_str(), x, y, ancho, kLadoTecla, kProfundidad + 1};
      const escena_menu::Boton boton = escena_menu::CrearBoton(scene, menu, menu.raiz, datos, t.tecla, d.rotulo,
                                                               escena_menu::kFuenteBoton, escena_menu::kBlanco);
      teclas.push_back({boton.imagen, d.tipo, d.caracter});
      x += static_cast<float>(d.anchura) * kPasoTecla;
    }
  }
  return teclas;
}

// The bar's name button leads to this very screen: here it does nothing.
void SinBotonNombre(escena_menu::Menu& menu, BarraMenu& barra) {
  std::erase_if(menu.navegacion->botones, [&](const auto& b) { return b.get() == barra.boton_establecer_nombre; });
  barra.boton_establecer_nombre = nullptr;
  menu.navegacion->boton_atras = barra.boton_menu_principal;
}

// The title and, under it, the field the name shows in large; the text is returned.
platform::ScreenText* CrearCampo(Scene& scene, escena_menu::Menu& menu, Columna& columna) {
  const float base = maqueta::Base();
  const float y_titulo = columna.Bajar(kAltoTitulo * base) + kAltoTitulo * base * 0.5f;
  escena_menu::CrearTexto(scene, menu.raiz,
                          {"TituloNombrePiloto", 0.5f, y_titulo / maqueta::Alto(), escena_menu::kFuenteTitulo * 0.7f,
                           TextAnchor::middle_center, kProfundidad + 1},
                          TextoJuego::nombre_piloto, escena_menu::kAmbar);
  const float y_campo = columna.Bajar(kAltoCampo * base) / maqueta::Alto();
  const Imagen campo{"CampoNombre", XCentrada(-kAnchoCampo * 0.5f), y_campo, kAnchoCampo, kAltoCampo, kProfundidad + 1};
  ScreenImage* fondo = maqueta::CrearImagen(scene, menu.raiz, campo, TexturasMenu::Get().panel_claro);
  return maqueta::SobreFondo(
      escena_menu::CrearTexto(scene, menu.raiz,
                              {"TextoCampoNombre", 0.5f, 0, kFuenteCampo, TextAnchor::middle_center, kProfundidad + 2},
                              ""),
      fondo);
}

void Construir(Scene& scene) {
  escena_menu::Menu menu = escena_menu::CrearBase(scene);
  escena_menu::CrearBarraSuperior(scene, menu, escena_menu::Botones::ninguno);
  BarraMenu* barra = escena_menu::CrearBarraPiloto(scene, menu, true);
  SinBotonNombre(menu, *barra);
  Columna columna = Centrada(Filas().size());
  platform::ScreenText* nombre = CrearCampo(scene, menu, columna);
  std::vector<Tecla> teclas = CrearTeclado(scene, menu, columna);
  // After the bar, so it has shown the stored name when this starts.
  auto* script = scene.CreateObject("EscenaIntroducirNombre")->AddComponent<EscenaIntroducirNombre>();
  script->teclas = std::move(teclas);
  script->script_barra_menu = barra;
  script->guitext_nombre = nombre;
}

}  // namespace

void RegistrarEscenaIntroducirNombre() { platform::Scenes::Register(Escenas::introducir_nombre_sesion, Construir); }
