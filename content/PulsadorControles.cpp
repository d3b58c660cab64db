/*
 * Turns control names into touches: Pulsar finds the named object, puts a new finger down at the
 * centre of its picture and records it in dedos_, and Soltar lifts that finger at the same point.
 * Finger ids count up from 1 and are not reused.
 */
#include "content/PulsadorControles.h"

#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

bool PulsadorControles::Pulsar(const std::string& control) {
  if (Pulsado(control)) return true;
  platform::SceneObject* objeto = platform::Objects::Find(control);
  auto* imagen = objeto ? objeto->GetComponent<platform::ScreenImage>() : nullptr;
  if (!imagen || !imagen->Shown()) return false;
  const platform::Vector2 centro = imagen->ScreenRect().Center();
  Dedo dedo{siguiente_dedo_++, centro.x, centro.y};
  platform::Input::FingerDown(dedo.id, centro);
  dedos_.emplace(control, dedo);
  return true;
}

void PulsadorControles::Soltar(const std::string& control) {
  auto it = dedos_.find(control);
  if (it == dedos_.end()) return;
  platform::Input::FingerUp(it->second.id, {it->second.x, it->second.y});
  // When called from SoltarTodos, control refers to this entry's own key, so it must not be read
  // after the erase.
  dedos_.erase(it);
}

void PulsadorControles::SoltarTodos() {
  while (!dedos_.empty()) Soltar(dedos_.begin()->first);
}
