// Placing overlay pieces from layout data written for a 16:9 screen: an image's place and
// size as fractions of the screen, a text's anchor point and font size, and the edge each
// piece keeps its distance from on other shapes. Every screen of the game (race HUD and
// menus) builds its elements through these.
#pragma once

#include "platform/math/Math.h"
#include "platform/overlay/TextAnchor.h"
#include "platform/overlay/Texture.h"

namespace platform {
class Scene;
class SceneObject;
class ScreenImage;
class ScreenText;
}  // namespace platform
class ParametrosGUITexture;

namespace maqueta {

// The edge or centre a piece belongs to: off 16:9 it keeps its distance from there. A
// piece worked out for the screen at hand is already in place.
enum class Borde { izquierdo, centro, derecho, ajustado };

// Placement of an image as on a 16:9 screen: x and both sizes as fractions of the width,
// y of the height. Elements whose y a layout sets carry a y here only as a starting value.
struct Imagen {
  const char* nombre;
  float x, y, ancho, alto;
  int profundidad;
  Borde borde = Borde::centro;
};

// Placement of a text: the point it hangs from (x of the width, y of the height), its
// font size (of the width) and which point of its box sits there.
struct Texto {
  const char* nombre;
  float x, y, fuente;
  platform::TextAnchor ancla;
  int profundidad;
  Borde borde = Borde::centro;
};

// The screen's size in pixels, the overlay base (platform::OverlayScale) and the base as a
// share of the width.
float Ancho();
float Alto();
float Factor();
float Base();

// The data fitted to the screen at hand; on a 16:9 screen nothing changes.
float XEscalada(float x, Borde borde, float k);
Imagen Escalada(Imagen d);
Texto Escalado(Texto d);
// A button made tall enough for a fingertip on a screen whose base is short.
Imagen Pulsable(Imagen d);

// Gives a placement component the data fitted to the screen.
void Situar(ParametrosGUITexture& p, const Imagen& datos);
// New objects with their element and its placement component, fitted to the screen.
platform::ScreenImage* CrearImagen(platform::Scene& scene, platform::SceneObject* padre, const Imagen& datos,
                                   const platform::Texture& textura);
platform::ScreenText* CrearTexto(platform::Scene& scene, platform::SceneObject* padre, const Texto& datos,
                                 platform::Color color);
// Centres an element vertically on a background whose final place is known by then.
platform::ScreenImage* SobreFondo(platform::ScreenImage* imagen, platform::ScreenImage* fondo);
platform::ScreenText* SobreFondo(platform::ScreenText* texto, platform::ScreenImage* fondo);

}  // namespace maqueta
