#include "camera/GiroCamaraMenu.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

// About the world's vertical, not the object's own: a container tipped to look down on the
// car keeps circling it level instead of wobbling.
void GiroCamaraMenu::OnUpdate() {
  transform().Rotate(platform::Vector3(0, velocidad_giro * platform::Time::DeltaTime(), 0), true);
}
