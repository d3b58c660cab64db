// A live engine stepping one physics step per frame (0.02 s), the touch input fed each
// frame, an in-memory preferences store, and the cross-scene state put back afterwards:
// the ground the race HUD's components are tested on.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioListener.h"
#include "platform/store/Preferences.h"
#include "tests/state/EstadoGlobalGuardado.h"

class EscenaHUDCarrera : public ::testing::Test {
 protected:
  static constexpr double kPaso = 0.02;

  EscenaHUDCarrera() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::Log::SetQuiet(true);
    platform::Input::Reset();
    platform::Preferences::Install(nullptr);
    platform::Screen::SetSize(1280, 720);
    engine.SetFrameStart([] {
      platform::Input::BeginFrame();
      platform::Overlay::BeginFrame();
    });
  }
  ~EscenaHUDCarrera() override {
    platform::Input::Reset();
    platform::Screen::SetSize(1280, 720);
    platform::AudioListener::SetVolume(1);
  }

  // Creation hooks run when `build` returns, in the order the objects were made.
  void Build(const std::function<void(platform::Scene&)>& build) { engine.scene().Load("PRUEBA_CARRERA", build); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kPaso);
  }
  void Segundos(double s) { Frames(static_cast<int>(s / kPaso + 0.5)); }

  static platform::ScreenImage* Imagen(platform::Scene& scene, const std::string& nombre, platform::Rect r,
                                       platform::SceneObject* padre = nullptr) {
    auto* imagen = scene.CreateObject(nombre, padre)->AddComponent<platform::ScreenImage>();
    imagen->pixel_inset = r;
    return imagen;
  }
  static platform::ScreenText* Texto(platform::Scene& scene, const std::string& nombre,
                                     platform::SceneObject* padre = nullptr) {
    return scene.CreateObject(nombre, padre)->AddComponent<platform::ScreenText>();
  }

  EstadoGlobalGuardado estado_;
  platform::Engine engine;
};
