#include "content/EscenaIdioma.h"

#include <array>

#include "content/EscenaMenu.h"
#include "content/TexturasMenu.h"
#include "menus/Escenas.h"
#include "menus/LogicaEscenaIdioma.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "text/TextoEscenaIdiomas.h"
#include "text/TextoJuego.h"

using maqueta::Borde;
using maqueta::Imagen;
using maqueta::Texto;
using platform::TextAnchor;

namespace {

constexpr const char* kTituloJuego = "Zorvek";

// ---- Layout data (16:9) ------------------------------------------------------------------
// Title, language buttons and save button stack down the middle of the screen, with gaps
// that are shares of a language button's height; the data's y are only starting values.
struct Idioma {
  Imagen boton;
  const char* borde;
  const char* nombre;
};
// Index 0 Spanish, 1 English, as the stored language numbers them.
constexpr std::array<Idioma, 2> kIdiomas = {{
    {{"BotonIdiomaSpanish", 0.28f, 0, 0.2f, 0.09f, escena_menu::kProfundidad + 1},
     "BordeSeleccionSpanish",
     TextoEscenaIdiomas::kSpanish},
    {{"BotonIdiomaEnglish", 0.52f, 0, 0.2f, 0.09f, escena_menu::kProfundidad + 1},
     "BordeSeleccionEnglish",
     TextoEscenaIdiomas::kEnglish},
}};
constexpr float kMarcoBorde = 0.1f;  // the border's reach round its button
constexpr float kHueco = 0.6f;  // between the pieces, of a language button's height
constexpr Imagen kBotonGuardar{"BotonGuardarIdioma", 0.41f, 0, 0.18f, 0.06f, escena_menu::kProfundidad + 1};
constexpr Texto kTitulo{"TituloIdioma", 0.5f, 0, 0.06f, TextAnchor::middle_center, escena_menu::kProfundidad + 1};

// The stack's heights on the screen at hand (y of lower edges, the title's of its centre),
// as fractions of the screen height.
struct Disposicion {
  float titulo, idiomas, guardar;
};

Disposicion Disponer() {
  const float w = maqueta::Ancho();
  const float h = maqueta::Alto();
  const float idioma = maqueta::Pulsable(maqueta::Escalada(kIdiomas[0].boton)).alto * w;
  const float marco = kMarcoBorde * idioma;
  const float guardar = maqueta::Pulsable(maqueta::Escalada(kBotonGuardar)).alto * w;
  const int fuente = static_cast<int>(maqueta::Escalado(kTitulo).fuente * w);
  const float titulo = platform::Overlay::MeasureText(kTituloJuego, fuente).y;
  const float hueco = kHueco * idioma;
  const float base = (h - (guardar + hueco + idioma + 2 * marco + hueco + titulo)) * 0.5f;
  const float idiomas = base + guardar + hueco + marco;
  return {(idiomas + idioma + marco + hueco + titulo * 0.5f) / h, idiomas / h, base / h};
}

template <class Datos>
Datos EnAltura(Datos d, float y) {
  d.y = y;
  return d;
}

// The border lies under its button and reaches past its edges, so it frames it whatever
// the button's picture covers.
platform::ScreenImage* CrearBorde(platform::Scene& scene, platform::ScreenImage* boton, const Imagen& datos,
                                  const char* nombre) {
  const Imagen b = maqueta::Pulsable(maqueta::Escalada(datos));
  const float marco = kMarcoBorde * b.alto;  // of the width, as sizes are
  const float marco_y = marco * maqueta::Ancho() / maqueta::Alto();
  const Imagen borde{
      nombre,         b.x - marco, b.y - marco_y, b.ancho + 2 * marco, b.alto + 2 * marco, escena_menu::kProfundidad,
      Borde::ajustado};
  return maqueta::CrearImagen(scene, &boton->object(), borde, TexturasMenu::Get().borde_seleccion);
}

void Construir(platform::Scene& scene) {
  const TexturasMenu& t = TexturasMenu::Get();
  const Disposicion d = Disponer();
  escena_menu::Menu menu = escena_menu::CrearBase(scene);
  escena_menu::CrearTexto(scene, menu.raiz, EnAltura(kTitulo, d.titulo), kTituloJuego, escena_menu::kAmbar);
  auto* textos = scene.CreateObject("TextoEscenaIdiomas")->AddComponent<TextoEscenaIdiomas>();
  auto* logica = scene.CreateObject("LogicaEscenaIdioma")->AddComponent<LogicaEscenaIdioma>();
  logica->script_texto_escena_idiomas = textos;
  const std::array<platform::ScreenText**, 2> captions = {&textos->guitext_boton_spanish,
                                                          &textos->guitext_boton_english};
  for (size_t i = 0; i < kIdiomas.size(); ++i) {
    const Imagen datos = EnAltura(kIdiomas[i].boton, d.idiomas);
    const escena_menu::Boton b = escena_menu::CrearBoton(scene, menu, menu.raiz, datos, t.boton, kIdiomas[i].nombre);
    *captions[i] = b.texto;
    logica->array_botones_idiomas.push_back(b.imagen);
    logica->array_bordes_seleccion_idiomas.push_back(CrearBorde(scene, b.imagen, datos, kIdiomas[i].borde));
  }
  const escena_menu::Boton guardar = escena_menu::CrearBoton(scene, menu, menu.raiz, EnAltura(kBotonGuardar, d.guardar),
                                                             t.boton, TextoJuego::boton_guardar);
  logica->boton_guardar = guardar.imagen;
  textos->guitext_boton_guardar = guardar.texto;
}

}  // namespace

void RegistrarEscenaIdioma() { platform::Scenes::Register(Escenas::idioma, Construir); }
