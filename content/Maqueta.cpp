/*
 * Fits layout data written for a 16:9 screen to the screen at hand and builds overlay objects from
 * it. CrearImagen and CrearTexto take the unscaled placement, pass it through Situar or Escalado
 * and store the result in the new object's placement component. The helpers read the screen size
 * afresh on each call, but numbers already stored are not refitted here if the screen changes
 * later.
 */
#include "content/Maqueta.h"

#include <algorithm>

#include "hud/ParametrosGUIText.h"
#include "hud/ParametrosGUITexture.h"
#include "hud/PosicionadorGUITextRelativoFondo.h"
#include "hud/PosicionadorGUITextureRelativoFondo.h"
#include "platform/input/Screen.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenImage;
using platform::ScreenText;
using platform::Texture;

namespace maqueta {

float Ancho() { return static_cast<float>(platform::Screen::Width()); }
float Alto() { return static_cast<float>(platform::Screen::Height()); }
float Factor() { return platform::OverlayScale::WidthFactor(platform::Screen::Width(), platform::Screen::Height()); }
float Base() { return platform::OverlayScale::Base(platform::Screen::Width(), platform::Screen::Height()); }

// With k = 0.75 a right-hand x of 0.9 becomes 1 - 0.1 * 0.75 = 0.925, a left-hand 0.1 becomes
// 0.075 and a centred 0.3 becomes 0.35.
float XEscalada(float x, Borde borde, float k) {
  switch (borde) {
    case Borde::izquierdo:
      return x * k;
    case Borde::derecho:
      return 1 - (1 - x) * k;
    case Borde::centro:
    case Borde::ajustado:
      break;
  }
  return 0.5f + (x - 0.5f) * k;
}

// Sizes become shares of the HUD's base; on a 16:9 screen nothing changes.
Imagen Escalada(Imagen d) {
  const float k = Factor();
  // An ajustado piece must leave before any scaling, or it would be fitted twice. Below, y stays
  // as it is because it is a share of the height.
  if (k == 1 || d.borde == Borde::ajustado) return d;
  d.x = XEscalada(d.x, d.borde, k);
  d.ancho *= k;
  d.alto *= k;
  return d;
}

Texto Escalado(Texto d) {
  const float k = Factor();
  if (k != 1) {
    d.x = XEscalada(d.x, d.borde, k);
    d.fuente *= k;
  }
  const int minima = platform::OverlayScale::MinFontSize(platform::Screen::Width(), platform::Screen::Height());
  // The extra half pixel keeps the size from falling under the minimum when it is multiplied back
  // and truncated: 12 on a width of 800 gives 12.5 / 800 = 0.015625.
  if (d.fuente * Ancho() < static_cast<float>(minima)) d.fuente = (static_cast<float>(minima) + 0.5f) / Ancho();
  return d;
}

// A menu button is wide already; on a screen whose base is short it gets taller.
Imagen Pulsable(Imagen d) {
  const float minimo = platform::OverlayScale::MinTouchSide(platform::Screen::Width(), platform::Screen::Height());
  // Heights are shares of the width too, so the pixel minimum is divided by Ancho.
  d.alto = std::max(d.alto, minimo / Ancho());
  // Escalada now returns the piece untouched, so the minimum height survives Situar.
  d.borde = Borde::ajustado;
  return d;
}

void Situar(ParametrosGUITexture& p, const Imagen& datos) {
  const Imagen d = Escalada(datos);
  p.posicion_x = d.x;
  p.posicion_y = d.y;
  p.posicion_z = d.profundidad;
  p.escala_x = d.ancho;
  p.escala_y = d.alto;
}

ScreenImage* CrearImagen(Scene& scene, SceneObject* padre, const Imagen& datos, const Texture& textura) {
  SceneObject* objeto = scene.CreateObject(datos.nombre, padre);
  auto* imagen = objeto->AddComponent<ScreenImage>();
  imagen->texture = textura;
  auto* p = objeto->AddComponent<ParametrosGUITexture>();
  Situar(*p, datos);
  p->este_guitexture = imagen;
  return imagen;
}

ScreenText* CrearTexto(Scene& scene, SceneObject* padre, const Texto& datos, Color color) {
  const Texto d = Escalado(datos);
  SceneObject* objeto = scene.CreateObject(d.nombre, padre);
  auto* texto = objeto->AddComponent<ScreenText>();
  texto->anchor = platform::Vector2(0);
  texto->depth = d.profundidad;
  texto->text_anchor = d.ancla;
  texto->alignment = platform::TextAlignment::center;
  texto->color = color;
  auto* p = objeto->AddComponent<ParametrosGUIText>();
  p->posicion_x = d.x;
  p->posicion_y = d.y;
  p->size_fuente = d.fuente;
  p->este_guitext = texto;
  return texto;
}

// Centres an element vertically on a background whose final place is known by then.
ScreenImage* SobreFondo(ScreenImage* imagen, ScreenImage* fondo) {
  auto* p = imagen->object().AddComponent<PosicionadorGUITextureRelativoFondo>();
  p->fondo_guitexture = fondo;
  p->este_guitexture = imagen;
  return imagen;
}

ScreenText* SobreFondo(ScreenText* texto, ScreenImage* fondo) {
  texto->object().AddComponent<PosicionadorGUITextRelativoFondo>()->fondo_guitexture = fondo;
  return texto;
}

}  // namespace maqueta
