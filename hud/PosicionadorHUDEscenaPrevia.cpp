/*
 * Measures the texts and stars up from the picture's top edge; the picture itself is read and not
 * moved.
 */
#include "hud/PosicionadorHUDEscenaPrevia.h"

#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"

namespace {

constexpr float kPaso = 0.2f;  // of the base strip's height
// Steps above the picture's top, each from the element before it.
constexpr float kPasosEstrellas = 2;
constexpr float kPasosDescripcion = 4;
constexpr float kPasosTipo = 5;  // above the description

}  // namespace

void PosicionadorHUDEscenaPrevia::CorregirSituacionElementos() {
  if (!fondo_base_imagen_desafio || !imagen_desafio) return;
  // A strip 50 px tall gives u = 10; with the picture's top at 300 the stars go to 320, the
  // description to 340 and the kind to 390.
  const float u = kPaso * fondo_base_imagen_desafio->pixel_inset.height;
  const platform::Rect& imagen = imagen_desafio->pixel_inset;
  const float arriba = imagen.y + imagen.height;
  if (guitext_descripcion_desafio) {
    guitext_descripcion_desafio->pixel_offset.y = arriba + kPasosDescripcion * u;
    // The kind is placed only when there is a description, as it builds on the offset just
    // written.
    if (guitext_tipo_desafio) {
      guitext_tipo_desafio->pixel_offset.y = guitext_descripcion_desafio->pixel_offset.y + kPasosTipo * u;
    }
  }
  fondo_base_imagen_desafio->pixel_inset.y = imagen.y;
  // An empty first slot leaves the other stars unmoved too.
  if (!array_estrellas_conseguidas[0]) return;
  const float y_estrellas = arriba + kPasosEstrellas * u;
  for (platform::ScreenImage* estrella : array_estrellas_conseguidas) {
    if (estrella) estrella->pixel_inset.y = y_estrellas;
  }
}
