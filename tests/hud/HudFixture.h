// A live engine, a screen size per test, and scenes built the way the game builds them:
// every field is set before any creation hook runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"

class HudFixture : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    // Menu buttons click and whoosh; OpenAL's null output keeps that silent.
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::Log::SetQuiet(true);
    platform::Screen::SetSize(1280, 720);
  }
  void TearDown() override { platform::Screen::SetSize(1280, 720); }

  // Builds a scene; creation hooks run when `build` returns, in the order objects were made.
  void Build(const std::function<void(platform::Scene&)>& build) { engine.scene().Load("PRUEBA_HUD", build); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }

  platform::Engine engine;
};
