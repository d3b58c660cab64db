#include "camera/MirarPlayer.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void MirarPlayer::OnStart() {
  platform::SceneObject* objeto = platform::Objects::FindWithTag("Player");
  player = objeto ? &objeto->transform() : nullptr;
}

// Dropping the x and z parts of the look rotation leaves its heading alone: for a heading
// ψ and pitch θ the rotation is (x, y, z, w) = (cos ψ/2 sin θ/2, sin ψ/2 cos θ/2,
// −sin ψ/2 sin θ/2, cos ψ/2 cos θ/2), and (0, y, 0, w) normalised is the turn by ψ.
void MirarPlayer::OnUpdate() {
  if (!player) return;
  transform().LookAt(player->Position());
  platform::Quaternion q = transform().LocalRotation();
  q.x = 0;
  q.z = 0;
  transform().SetLocalRotation(q);  // normalised by the transform
}
