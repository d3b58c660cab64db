/*
 * Registers a scene made of two objects, one carrying the ad stop's component and one a camera
 * that clears to opaque black.
 */
#include "content/EscenaIntermediaIntersticial.h"

#include "ads/EscenaIntermediaIntersticial.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

void RegistrarEscenaIntermediaIntersticial() {
  platform::Scenes::Register(kNombreEscenaIntermediaIntersticial, [](platform::Scene& scene) {
    // The component class comes from the ads header of the same name; no fields are set on it
    // here.
    scene.CreateObject("EscenaIntermediaIntersticial")->AddComponent<EscenaIntermediaIntersticial>();
    // Where no ad shows, the stop is a plain black screen.
    platform::SceneObject* camara = scene.CreateObject("Camara");
    camara->SetTag("MainCamera");
    auto* c = camara->AddComponent<platform::Camera>();
    c->clear_flags = platform::CameraClearFlags::solid_color;
    c->background_color = platform::Color{0, 0, 0, 1};
  });
}
