/*
 * Start runs a timed sequence that can work out a centring offset, hides the caption and, after
 * 0.3 s, sets posicionar_guitexture. Updates do nothing until that flag is set. From then on each
 * update reads the goal's rectangle afresh, so a goal that moves is followed.
 */
#include "hud/PosicionadorSmoothGUITexture.h"

#include "platform/scene/Time.h"

using platform::Vector2;

void PosicionadorSmoothGUITexture::OnStart() { StartSequence(Iniciar()); }

platform::Sequence PosicionadorSmoothGUITexture::Iniciar() {
  if (!este_guitexture) este_guitexture = object().GetComponent<platform::ScreenImage>();
  if (diferencia_escala && este_guitexture && objetivo_guitexture_smooth) {
    const float own_width = este_guitexture->pixel_inset.width;
    const float goal_width = objetivo_guitexture_smooth->pixel_inset.width;
    // An image 100 wide on a goal 140 wide gives -20; subtracting that moves the target 20 px in,
    // leaving 20 on each side.
    diferencia = own_width == goal_width ? 0.0f : (own_width - goal_width) * 0.5f;
  }
  if (texto_boton) texto_boton->SetActive(false);
  co_await platform::WaitSeconds(0.3);
  if (activar_sonido_movimiento_individual && sonido_desplazamiento_botones) {
    sonido_desplazamiento_botones->PlayOneShot(sonido_desplazamiento_botones->Clip(), 1.0f);
  }
  posicionar_guitexture = true;
  if (!aparecer_texto_despues_movimiento) co_return;
  co_await platform::WaitSeconds(1.2);
  if (texto_boton) texto_boton->SetActive(true);
}

void PosicionadorSmoothGUITexture::OnUpdate() {
  if (!posicionar_guitexture || !este_guitexture || !objetivo_guitexture_smooth) return;
  if (!este_guitexture->object().ActiveInHierarchy()) return;
  platform::Rect& own = este_guitexture->pixel_inset;
  const platform::Rect& goal_rect = objetivo_guitexture_smooth->pixel_inset;
  const Vector2 current(own.x, own.y);
  const Vector2 goal(goal_rect.x - diferencia, goal_rect.y - diferencia);
  // Capped at 1, so a long frame lands on the goal instead of overshooting.
  const float f = platform::math::Clamp01(smooth * platform::Time::DeltaTime());
  vector_objetivo = current + (goal - current) * f;
  own.x = vector_objetivo.x;
  own.y = vector_objetivo.y;
}
