#include "hud/HUDCheckpoint.h"

#include <cmath>

#include "hud/IndicadoresCheckpoints.h"
#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/render/Camera.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

using platform::ScreenImage;
using platform::Vector3;

namespace {

constexpr float kAlturaLinea = 3.0f;  // m above the checkpoint where the line starts
constexpr float kRefrescoDistancia = 0.5f;

void Activar(platform::OverlayElement* elemento, bool activo) {
  if (elemento) elemento->object().SetActive(activo);
}

void Dibujar(platform::OverlayElement* elemento, bool dibujado) {
  if (elemento) elemento->SetEnabled(dibujado);
}

}  // namespace

void HUDCheckpoint::OnCreate() {
  BuscarIndicadores();
  camara = platform::Camera::Main();
}

void HUDCheckpoint::BuscarIndicadores() {
  if (platform::SceneObject* indicadores = platform::Objects::Find("IndicadoresCheckpoints")) {
    script_indicadores_checkpoints = indicadores->GetComponent<IndicadoresCheckpoints>();
  }
}

void HUDCheckpoint::OnStart() {
  player = platform::Objects::FindWithTag("Player");
  // The first checkpoint is made while the scene is still being created, possibly before
  // the HUD and the camera are; by now they are there.
  if (!script_indicadores_checkpoints) BuscarIndicadores();
  if (!camara) camara = platform::Camera::Main();
  if (!script_indicadores_checkpoints) return;
  const IndicadoresCheckpoints& e = *script_indicadores_checkpoints.get();
  ScreenImage* fondo = e.GetFondoGUITextIndicadorDistancia();
  if (!fondo) return;
  if (ScreenImage* marca = e.GetObjetivoSuperiorLinea()) {
    marca->pixel_inset.y = fondo->pixel_inset.y - marca->pixel_inset.height;
  }
  if (ScreenImage* marca = e.GetObjetivoSuperiorLineaArriba()) {
    marca->pixel_inset.y = fondo->pixel_inset.y + fondo->pixel_inset.height;
  }
}

void HUDCheckpoint::OnUpdate() {
  if (!player || !camara || !script_indicadores_checkpoints) return;
  const Vector3 posicion = transform().Position();
  posicion_relativa_al_player = player->transform().InverseTransformPoint(posicion);
  distancia = platform::math::Magnitude(posicion - player->transform().Position());
  if (posicion_relativa_al_player.z < 0 || distancia < distancia_desactivar) {
    MostrarEtiqueta(false);
  } else {
    SituarEtiqueta();
    EscribirTexto();
  }
  const platform::ScreenText* etiqueta = script_indicadores_checkpoints->GetGUITextIndicadorDistancia();
  Flechas(etiqueta && etiqueta->object().ActiveSelf());
  PosicionarLineaVertical();
}

// The marker above the label goes with the others: left on, it would float where the
// checkpoint was last seen.
void HUDCheckpoint::MostrarEtiqueta(bool visible) {
  const IndicadoresCheckpoints& e = *script_indicadores_checkpoints.get();
  Activar(e.GetFondoGUITextIndicadorDistancia(), visible);
  Activar(e.GetGUITextIndicadorDistancia(), visible);
  Activar(e.GetLineaGUITexture(), visible);
  Activar(e.GetObjetivoSuperiorLinea(), visible);
  Activar(e.GetObjetivoSuperiorLineaArriba(), visible);
}

// The label slides along its row to stay over the checkpoint; past either screen edge it
// goes and the arrows take over.
void HUDCheckpoint::SituarEtiqueta() {
  platform::ScreenText* etiqueta = script_indicadores_checkpoints->GetGUITextIndicadorDistancia();
  if (!etiqueta) return;
  etiqueta->pixel_offset.x = camara->WorldToScreenPoint(transform().Position()).x;
  if (ScreenImage* fondo = script_indicadores_checkpoints->GetFondoGUITextIndicadorDistancia()) {
    fondo->pixel_inset.x = etiqueta->pixel_offset.x - fondo->pixel_inset.width * 0.5f;
  }
  const float x = etiqueta->pixel_offset.x;
  MostrarEtiqueta(x >= 0 && x <= static_cast<float>(platform::Screen::Width()));
}

// The distance is rewritten at most twice a second so its digits stay readable.
void HUDCheckpoint::EscribirTexto() {
  platform::ScreenText* etiqueta = script_indicadores_checkpoints->GetGUITextIndicadorDistancia();
  if (!etiqueta) return;
  if (!mostrar_distancia) {
    etiqueta->text = texto_a_mostrar;
  } else if (tiempo_actualizacion_distancia > kRefrescoDistancia) {
    etiqueta->text = texto_a_mostrar + "\n" + std::to_string(static_cast<int>(std::floor(distancia)));
    tiempo_actualizacion_distancia = 0;
  }
  tiempo_actualizacion_distancia += platform::Time::DeltaTime();
}

void HUDCheckpoint::Flechas(bool etiqueta_visible) {
  ScreenImage* derecha = script_indicadores_checkpoints->GetIndicadorCHPDerecha();
  ScreenImage* izquierda = script_indicadores_checkpoints->GetIndicadorCHPIzquierda();
  const float x = posicion_relativa_al_player.x;
  const bool lejos = distancia > distancia_desactivar;
  Activar(izquierda, lejos && !etiqueta_visible && x < 0);
  Activar(derecha, lejos && !etiqueta_visible && x > 0);
}

void HUDCheckpoint::PosicionarLineaVertical() {
  if (!camara || !script_indicadores_checkpoints) return;
  const IndicadoresCheckpoints& e = *script_indicadores_checkpoints.get();
  ScreenImage* linea = e.GetLineaGUITexture();
  ScreenImage* marca = e.GetObjetivoSuperiorLinea();
  if (!linea || !marca) return;
  const Vector3 posicion = transform().Position();
  platform::Rect& l = linea->pixel_inset;
  platform::Rect& m = marca->pixel_inset;
  l.x = camara->WorldToScreenPoint(posicion).x - l.width * 0.5f;
  l.y = camara->WorldToScreenPoint(posicion + Vector3(0, kAlturaLinea, 0)).y;
  l.height = m.y - l.y;
  m.x = l.x - (m.width - l.width) * 0.5f;
  ScreenImage* arriba = e.GetObjetivoSuperiorLineaArriba();
  if (arriba) arriba->pixel_inset.x = m.x;
  // A checkpoint higher on screen than the label gets the marker above the label instead.
  const bool debajo = l.y <= m.y + m.height;
  Dibujar(linea, debajo);
  Dibujar(marca, debajo);
  Dibujar(arriba, !debajo);
}
