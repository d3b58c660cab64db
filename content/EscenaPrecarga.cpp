#include "content/EscenaPrecarga.h"

#include <algorithm>
#include <array>
#include <string>

#include "ads/AdVideo.h"
#include "ads/GestionadorRecompensaVideo.h"
#include "content/EscenaMenu.h"
#include "content/Publicidad.h"
#include "content/TexturasMenu.h"
#include "hud/GUILoading.h"
#include "hud/PosicionadorHUDEscenaPrevia.h"
#include "menus/Escenas.h"
#include "menus/EscenaPrecarga.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "text/TextoEscenaPreviaPartida.h"
#include "text/TextoJuego.h"

using escena_menu::kProfundidad;
using maqueta::Borde;
using maqueta::Imagen;
using maqueta::Texto;
using platform::Scene;
using platform::ScreenImage;
using platform::ScreenText;
using platform::TextAnchor;

namespace {

// ---- Layout data (16:9) ------------------------------------------------------------------
// One centred column, bottom to top: the button, the picture, then what the layout stacks
// over the picture in steps of a fifth of the strip's height (the stars two steps up, the
// description four, the kind five more), so the strip's height sets those gaps.
constexpr Imagen kBotonContinuar{"BotonContinuar", 0.4f, 0, 0.2f, 0.05f, kProfundidad};
constexpr float kHuecoBoton = 0.02f;  // between the button and the picture, of the width
constexpr Imagen kImagenDesafio{"ImagenDesafio", 0.3f, 0, 0.4f, 0.225f, kProfundidad};
constexpr Imagen kFondoBase{"FondoBaseImagenDesafio", 0.3f, 0, 0.4f, 0.08f, kProfundidad + 1};
constexpr Texto kClase{"TextoClaseActual", 0.5f, 0, 0.024f, TextAnchor::middle_center, kProfundidad + 2};
constexpr float kLadoEstrella = 0.024f;
constexpr std::array<Imagen, 3> kEstrellas = {{
    {"EstrellaConseguida0", 0.454f, 0, kLadoEstrella, kLadoEstrella, kProfundidad},
    {"EstrellaConseguida1", 0.488f, 0, kLadoEstrella, kLadoEstrella, kProfundidad},
    {"EstrellaConseguida2", 0.522f, 0, kLadoEstrella, kLadoEstrella, kProfundidad},
}};
constexpr Texto kDescripcion{"TextoDescripcionDesafio", 0.5f, 0, 0.017f, TextAnchor::lower_center, kProfundidad};
constexpr Texto kTipo{"TextoTipoDesafio", 0.5f, 0, 0.026f, TextAnchor::lower_center, kProfundidad};
// What the layout stacks over the picture: the kind's foot nine steps up, then its line.
constexpr float kSobreLaImagen = 9 * 0.2f * kFondoBase.alto + kTipo.fuente * 1.3f;
constexpr Texto kCargando{"TextoCargando", 0.5f, 0, 0.022f, TextAnchor::middle_center, kProfundidad};
// The strip shows the picture through it.
constexpr float kAlfaFondoBase = 0.35f;
// The video offer: the button, and over it what the offer is or, once a video has paid
// out, that the reward is on. Right of the column where the screen leaves room there,
// else centred under the continue button with the texts beneath it.
constexpr Imagen kBotonVerVideo{"BotonVerVideo", 0.765f, 0.3f, 0.18f, 0.05f, kProfundidad, Borde::derecho};
constexpr Texto kInformacionVideo{"TextoInformacionRecompensa", 0.855f, 0.43f, 0.0125f, TextAnchor::lower_center,
                                  kProfundidad, Borde::derecho};
constexpr Texto kRecompensaEfectuada{"TextoRecompensaEfectuada", 0.855f, 0.43f, 0.016f, TextAnchor::lower_center,
                                     kProfundidad, Borde::derecho};
constexpr float kHuecoOferta = 0.01f;  // of the width: from the picture, and under the button

float Px(const Imagen& d) { return maqueta::Escalada(d).alto * maqueta::Ancho(); }
// A button's height as CrearBoton makes it: fitted, then tall enough for a fingertip.
float PxBoton(const Imagen& d) { return maqueta::Pulsable(maqueta::Escalada(d)).alto * maqueta::Ancho(); }

// The picture of the scenario the race will be played in, for the chosen class.
const platform::Texture& ImagenEscenario() {
  const bool libre = VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::libre;
  const TipoClase clase = VariablesGlobalesCoches::tipo_clase_seleccionada;
  const TipoEscenarioDesafio escenario = libre ? VariablesGlobales::tipo_escenario_modo_libre
                                               : VariablesGlobales::GetEscenarioDesafio(clase, VariablesGlobales::desafio_activo);
  const auto& escenarios = TexturasMenu::Get().escenarios;
  const auto e = static_cast<size_t>(escenario) % escenarios.size();
  return escenarios[e][static_cast<size_t>(clase) % escenarios[e].size()];
}

// The column centred on the screen: the button's and the picture's y, fractions of H.
struct Columna {
  float boton, imagen;
};
Columna Centrar() {
  const float boton = PxBoton(kBotonContinuar);
  const float hueco = kHuecoBoton * maqueta::Factor() * maqueta::Ancho();
  const float imagen = Px(kImagenDesafio);
  const float encima = kSobreLaImagen * maqueta::Factor() * maqueta::Ancho();
  const float pie = (maqueta::Alto() - boton - hueco - imagen - encima) * 0.5f;
  return {pie / maqueta::Alto(), (pie + boton + hueco) / maqueta::Alto()};
}

struct Oferta {
  Imagen boton = kBotonVerVideo;
  Texto informacion = kInformacionVideo;
  Texto efectuada = kRecompensaEfectuada;
};

float AnchoTexto(const Texto& d, const std::string& texto) {
  const int fuente = static_cast<int>(maqueta::Escalado(d).fuente * maqueta::Ancho() + 0.5f);
  return platform::Overlay::MeasureText(texto, fuente).x / maqueta::Ancho();
}

Oferta DisponerOferta(const Columna& columna) {
  Oferta o;
  const Imagen imagen = maqueta::Escalada(kImagenDesafio);
  const Imagen boton = maqueta::Escalada(kBotonVerVideo);
  const Texto informacion = maqueta::Escalado(kInformacionVideo);
  const float izquierda = std::min(boton.x, informacion.x - AnchoTexto(kInformacionVideo, TextoJuego::info_ver_video) / 2);
  if (izquierda >= imagen.x + imagen.ancho + kHuecoOferta * maqueta::Factor()) return o;
  const float hueco = kHuecoOferta * maqueta::Factor() * maqueta::Ancho() / maqueta::Alto();
  o.boton.x = 0.5f - o.boton.ancho / 2;
  o.boton.borde = Borde::centro;
  o.boton.y = columna.boton - hueco - PxBoton(kBotonVerVideo) / maqueta::Alto();
  for (Texto* t : {&o.informacion, &o.efectuada}) {
    t->x = 0.5f;
    t->y = o.boton.y - hueco;
    t->ancla = TextAnchor::upper_center;
    t->borde = Borde::centro;
  }
  return o;
}

// This screen grants the double reward.
void CrearOfertaVideo(Scene& scene, escena_menu::Menu& menu, const Columna& columna) {
  const TexturasMenu& t = TexturasMenu::Get();
  const Oferta o = DisponerOferta(columna);
  auto* gestor = scene.CreateObject(AdVideo::kGestionadorRecompensaVideo)->AddComponent<GestionadorRecompensaVideo>();
  gestor->recompensa_mas_experiencia = true;
  gestor->textura_activado = t.boton;
  gestor->textura_desactivado = t.boton_secundario;
  gestor->boton_ver_video =
      escena_menu::CrearBoton(scene, menu, menu.raiz, o.boton, t.boton, TextoJuego::boton_ver_video).imagen;
  gestor->HUD_informacion_recompensa =
      &escena_menu::CrearTexto(scene, menu.raiz, o.informacion, TextoJuego::info_ver_video, escena_menu::kGris)
           ->object();
  gestor->HUD_recompensa_efectuada =
      &escena_menu::CrearTexto(scene, menu.raiz, o.efectuada, TextoJuego::experiencia_x2, escena_menu::kAmbar)
           ->object();
  gestor->HUD_recompensa_efectuada->SetActive(false);
}

void Construir(Scene& scene) {
  const TexturasMenu& t = TexturasMenu::Get();
  publicidad::CrearGestionador(scene);
  escena_menu::Menu menu = escena_menu::CrearBase(scene);
  const Columna columna = Centrar();
  Imagen imagen_datos = kImagenDesafio;
  imagen_datos.y = columna.imagen;
  ScreenImage* imagen = maqueta::CrearImagen(scene, menu.raiz, imagen_datos, ImagenEscenario());
  ScreenImage* base = maqueta::CrearImagen(scene, menu.raiz, kFondoBase, t.panel);
  base->color.a = kAlfaFondoBase;
  auto* script = scene.CreateObject("EscenaPrecarga")->AddComponent<EscenaPrecarga>();
  script->estrella_normal = t.estrella;
  for (size_t k = 0; k < kEstrellas.size(); ++k) {
    script->array_estrellas_conseguidas[k] = maqueta::CrearImagen(scene, menu.raiz, kEstrellas[k], t.hueco_estrella);
  }
  auto* textos = scene.CreateObject("TextoEscenaPreviaPartida")->AddComponent<TextoEscenaPreviaPartida>();
  textos->guitext_descripcion_desafio = escena_menu::CrearTexto(scene, menu.raiz, kDescripcion, "", escena_menu::kGris);
  textos->guitext_tipo_desafio = escena_menu::CrearTexto(scene, menu.raiz, kTipo, "", escena_menu::kAmbar);
  auto* layout = scene.CreateObject("PosicionadorHUDEscenaPrevia")->AddComponent<PosicionadorHUDEscenaPrevia>();
  layout->fondo_base_imagen_desafio = base;
  layout->imagen_desafio = imagen;
  layout->guitext_tipo_desafio = textos->guitext_tipo_desafio;
  layout->guitext_descripcion_desafio = textos->guitext_descripcion_desafio;
  layout->array_estrellas_conseguidas = script->array_estrellas_conseguidas;
  // Laid on the strip once the layout has moved it.
  textos->guitext_clase_actual = maqueta::SobreFondo(escena_menu::CrearTexto(scene, menu.raiz, kClase, ""), base);
  Imagen boton_datos = kBotonContinuar;
  boton_datos.y = columna.boton;
  const escena_menu::Boton continuar = escena_menu::CrearBoton(scene, menu, menu.raiz, boton_datos, t.boton,
                                                                  TextoJuego::boton_continuar);
  script->boton_continuar = continuar.imagen;
  textos->guitext_boton_continuar = continuar.texto;
  ScreenText* cargando = maqueta::SobreFondo(escena_menu::CrearTexto(scene, menu.raiz, kCargando, ""), continuar.imagen);
  cargando->object().AddComponent<GUILoading>();
  script->gui_cargando_escena = &cargando->object();
  CrearOfertaVideo(scene, menu, columna);
}

}  // namespace

void RegistrarEscenaPrecarga() { platform::Scenes::Register(Escenas::precarga, Construir); }
