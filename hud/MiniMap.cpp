#include "hud/MiniMap.h"

#include "hud/SeguimientoMiniMap.h"
#include "platform/input/Screen.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/render/Camera.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

namespace {

// The map is a square a little under a fifth of the HUD's base (the width on a 16:9
// screen), half a percent of the base off the top and left edges; the frame is 2 % larger,
// centred on it. Sized by the width alone it would reach down over the banner on a 21:9
// screen and shrink to a stamp on a screen held upright.
constexpr float kLadoMapa = 0.18f;
constexpr float kMargen = 0.005f;
constexpr float kEscalaMarco = 1.02f;
// 600 m from edge to edge, drawn from far enough above any city.
constexpr float kMediaAltura = 300;
constexpr float kLejano = 1200;
constexpr float kCercano = 0.2f;

}  // namespace

void MiniMap::OnStart() {
  if (!camara) camara = object().GetComponent<platform::Camera>();
  if (!camara) return;
  const float w = platform::OverlayScale::Base(platform::Screen::Width(), platform::Screen::Height());
  const float h = static_cast<float>(platform::Screen::Height());
  rect_camera.width = w * kLadoMapa;
  rect_camera.height = w * kLadoMapa;
  rect_camera.x = w * kMargen;
  rect_camera.y = h - rect_camera.width - w * kMargen;
  camara->SetPixelRect(rect_camera);
  camara->orthographic = true;
  camara->orthographic_size = kMediaAltura;
  camara->far_clip_plane = kLejano;
  camara->near_clip_plane = kCercano;
  inclinacion_ = SeguimientoMiniMap::Inclinacion(camara->transform());
  SeguirObjetivo = true;
  Target = platform::Objects::FindWithTag(TagObjetivo);
  Seguir();
  if (anadir_marco && marco) {
    platform::Rect& m = marco->pixel_inset;
    m.width = rect_camera.width * kEscalaMarco;
    m.height = m.width;
    const float margen = (m.width - rect_camera.width) * 0.5f;
    m.x = rect_camera.x - margen;
    m.y = rect_camera.y - margen;
    marco->SetEnabled(true);
  }
}

void MiniMap::OnUpdate() {
  if (SeguirObjetivo) Seguir();
}

void MiniMap::Seguir() {
  if (camara && Target) SeguimientoMiniMap::Seguir(camara->transform(), Target->transform(), inclinacion_);
}
