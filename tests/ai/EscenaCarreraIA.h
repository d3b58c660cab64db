// The real race scene for the AI tests, as the game builds it: a play chosen by mode, class,
// challenge and free-mode scenario, run frame by frame in simulated time.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "content/Content.h"
#include "content/EscenaCiudad.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/store/Preferences.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/state/EstadoGlobalGuardado.h"

class EscenaCarreraIA : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  EscenaCarreraIA() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::Log::SetQuiet(true);
    platform::Preferences::Install(nullptr);
    platform::Screen::SetSize(1280, 720);
    platform::Input::Reset();
    platform::Random::Seed(3);
    RegisterContent();
  }

  void CargarPartida(TipoModoDesafio modo, TipoClase clase, int desafio, TipoEscenarioDesafio escenario) {
    VariablesGlobales::tipo_modo_desafio = modo;
    VariablesGlobalesCoches::tipo_clase_seleccionada = clase;
    VariablesGlobalesCoches::coche_seleccionado = 0;
    VariablesGlobales::desafio_activo = desafio;
    VariablesGlobales::tipo_escenario_modo_libre = escenario;
    ASSERT_TRUE(engine.LoadScene(EscenaCiudad::kNombre));
  }
  void Durante(double segundos) {
    for (int i = 0; i < static_cast<int>(segundos / kFrame + 0.5); ++i) engine.Frame(kFrame);
  }

  EstadoGlobalGuardado estado;
  platform::Engine engine;
};
