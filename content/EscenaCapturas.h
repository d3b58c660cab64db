// The showcase "ESCENA_CAPTURAS", opened directly (--scene): a photo studio, a cove where
// the floor curves up into the backdrop, with a turntable under the selected car, one
// light from above and ahead, and a camera that frames the car from its front three
// quarters. LogicaEscenaCapturas places the car; F9 saves the picture, as on every scene.
#pragma once

void RegistrarEscenaCapturas();
