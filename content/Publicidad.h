// The game's advertising as content: the two ad holder templates ("Publicidad/AdManager",
// "Publicidad/AdVideo"), the house ads' cards for the ad network (pictures of the menus,
// a side view of each car in its factory paint, the game's texts) and the object that
// makes the holders, which the scenes a run can start on carry first.
#pragma once

namespace platform {
class Scene;
}

namespace publicidad {

void Registrar();
// "GestionadorPublicidadVersiones": best the first object of its scene, so that the
// holders exist before anything else of the scene looks for them.
void CrearGestionador(platform::Scene& scene);

}  // namespace publicidad
