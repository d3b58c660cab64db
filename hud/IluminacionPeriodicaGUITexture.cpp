/*
 * Picks this object's screen image for the base class, which asks at start.
 */
#include "hud/IluminacionPeriodicaGUITexture.h"

#include "platform/overlay/ScreenImage.h"
#include "platform/scene/SceneObject.h"

platform::OverlayElement* IluminacionPeriodicaGUITexture::Elemento() const {
  return object().GetComponent<platform::ScreenImage>();
}
