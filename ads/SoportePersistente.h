// What the two ad holders share: the first of each kind survives every scene load and,
// alone, hears of each load once it is complete; a later copy (a scene that makes the
// holders again) destroys itself as it is created and takes no further part.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

template <class Propio>
class SoportePersistente : public platform::Component {
 public:
  ~SoportePersistente() override { platform::Scenes::RemoveLoadedListener(escucha_); }

  void OnCreate() override {
    platform::Objects::KeepOnLoad(&object());
    const Propio* primero = object().scene().template FindComponent<Propio>();
    if (primero && primero != static_cast<const Propio*>(this)) {
      platform::Objects::Destroy(&object());
      return;
    }
    superviviente_ = true;
    escucha_ = platform::Scenes::AddLoadedListener([this](const std::string& escena) { AlCargarEscena(escena); });
    AlSobrevivir();
  }

  bool Superviviente() const { return superviviente_; }

 protected:
  virtual void AlSobrevivir() {}
  virtual void AlCargarEscena(const std::string& escena) = 0;

 private:
  int escucha_ = 0;
  bool superviviente_ = false;
};
