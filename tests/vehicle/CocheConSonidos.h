// The player's car as its sounds see it, built from a template so its hooks run as in a
// race: a root tagged "Player" with RPM and ControlSonidosPlayer, and the five named sound
// objects under a "Sonidos" child.
#pragma once

#include <cstdlib>
#include <utility>

#include "content/sounds/Sounds.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioSource.h"
#include "vehicle/ControlSonidosPlayer.h"
#include "vehicle/RPM.h"

inline platform::SceneObject* InstanciarCocheConSonidos() {
  setenv("ALSOFT_DRIVERS", "null", 0);
  RegisterSounds();
  platform::Resources::RegisterTemplate("Pruebas/CocheConSonidos", [](platform::Scene& scene) {
    platform::SceneObject* coche = scene.CreateObject("Coche_Player");
    coche->SetTag("Player");
    // Neither engine-speed mode: the tests set the engine speed themselves.
    RPM* rpm = coche->AddComponent<RPM>();
    coche->AddComponent<ControlSonidosPlayer>()->script_rpm = rpm;
    platform::SceneObject* sonidos = scene.CreateObject("Sonidos", coche);
    // The engine's clip is chosen by ControlSonidosPlayer from the car.
    for (auto [nombre, clip] : {std::pair{"Sonido_Motor", ""},
                                std::pair{"Sonido_Gravilla", sonidos::kGravilla},
                                std::pair{"Sonido_Frenada", sonidos::kFrenada},
                                std::pair{"Sonido_Impacto", sonidos::kImpacto},
                                std::pair{"Sonido_Nitro", sonidos::kNitro}}) {
      auto* fuente = scene.CreateObject(nombre, sonidos)->AddComponent<platform::AudioSource>();
      fuente->SetClip(platform::Resources::Get<platform::AudioClip>(clip));
    }
    return coche;
  });
  return platform::Objects::Instantiate("Pruebas/CocheConSonidos");
}
