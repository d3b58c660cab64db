#include "camera/MantenerRotacionPosicionEntreEscenas.h"

#include "platform/scene/Transform.h"
#include "state/VariablesGlobales.h"

void MantenerRotacionPosicionEntreEscenas::OnStart() {
  transform().SetRotation(VariablesGlobales::rotacion_camara_menus);
}

// After the frame's turning, so a load at the end of this frame hands on where it got to.
void MantenerRotacionPosicionEntreEscenas::OnLateUpdate() {
  VariablesGlobales::rotacion_camara_menus = transform().Rotation();
}
