#include "menus/FaroCocheMenu.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {

// How far the mesh tips for the camera's swing, in quaternion components.
constexpr float kInclinacionPorGiroCamara = 8.0f;

}  // namespace

// The camera's swing is read off its container's local rotation as a quaternion's y,
// sin(ψ/2), and laid into the mesh's x, which tips the mesh about its own x axis one way
// or the other as the camera swings off straight on.
void FaroCocheMenu::OnUpdate() {
  if (reflejo && objetivo) reflejo->LookAt(objetivo->Position());
  if (!mesh_reflejo || !contenedor_camara) return;
  platform::Quaternion q = mesh_reflejo->LocalRotation();
  q.x = kInclinacionPorGiroCamara * contenedor_camara->transform().LocalRotation().y;
  // A mesh turned half round its x axis, seen straight on, would be left no rotation at all.
  if (glm::dot(q, q) == 0) return;
  mesh_reflejo->SetLocalRotation(q);  // normalised by the transform
}
