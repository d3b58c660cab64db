/*
 * Picks this object's screen text for the base class, which asks at start.
 */
#include "hud/IluminacionPeriodicaGUIText.h"

#include "platform/overlay/ScreenText.h"
#include "platform/scene/SceneObject.h"

platform::OverlayElement* IluminacionPeriodicaGUIText::Elemento() const {
  return object().GetComponent<platform::ScreenText>();
}
