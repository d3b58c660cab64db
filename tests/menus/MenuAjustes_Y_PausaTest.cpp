#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "content/HUDCarrera.h"
#include "content/HUDControlesCoche.h"
#include "menus/AjusteResolucion.h"
#include "menus/MenuAjustes_Y_Pausa.h"
#include "platform/render/ResolutionScaler.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioListener.h"
#include "state/ClavesPreferencias.h"
#include "state/VariablesGlobales.h"
#include "tests/hud/EscenaHUDCarrera.h"
#include "text/TextoJuego.h"
#include "vehicle/Controles.h"
#include "vehicle/ParametrosCoche.h"

using namespace platform;

namespace {

PreferencesStore& Prefs() { return Preferences::Get(); }

// A stored resolution choice, the scale it hands to the drawing (none: automatic) and the
// setting's caption.
struct EleccionResolucion {
  int32_t guardada;
  std::optional<float> escala;
  const char* texto;
};

// The race HUD with its pause menu as the game builds it, and a player car whose settings
// the menu changes. The menu is worked with real touches.
class MenuAjustes_Y_PausaTest : public EscenaHUDCarrera {
 protected:
  void Crear() {
    // The controls are made before the HUD because HUDCarrera::Crear takes them. The car is handed
    // to neither, so the menu has to find it in the scene.
    Build([&](Scene& scene) {
      SceneObject* gl = scene.CreateObject("GameLogic");
      controles = HUDControlesCoche::Crear(scene);
      hud = HUDCarrera::Crear(scene, gl, controles);
      SceneObject* coche = scene.CreateObject("Coche");
      coche->SetTag("Player");
      parametros = coche->AddComponent<ParametrosCoche>();
    });
    menu = hud.menu;
    Frames(1);
  }

  // A finger put down on the element's centre and lifted there; the menu acts on the
  // first frame with no finger on the screen.
  void Tocar(const ScreenImage* e, int dedo = 1) {
    // The centre is read once, before the press, so the finger lifts where it landed even if the
    // element moves or hides in between.
    const Vector2 c = e->ScreenRect().Center();
    Input::FingerDown(dedo, c);
    Frames(1);
    Input::FingerUp(dedo, c);
    // The first of these frames still carries the lifted finger; the second is the one without
    // touches, in which the menu acts.
    Frames(2);
  }
  void Pausar() {
    Tocar(hud.boton_menu_ajustes);
    // A failed ASSERT here leaves only Pausar, not the test that called it, which would go on with
    // the game unpaused.
    ASSERT_FLOAT_EQ(Time::TimeScale(), 0);
  }
  // Gives the index of the one enabled image, -1 for none and 99 for more than one. With images 0
  // and 2 enabled, elegida goes from -1 to 0 and then to 99, which matches no option, so a
  // comparison with an index also proves that the others are off.
  static int Dibujada(const std::array<ScreenImage*, 3>& opciones) {
    int elegida = -1;
    for (int i = 0; i < 3; ++i) {
      if (opciones[static_cast<size_t>(i)]->Enabled()) elegida = elegida < 0 ? i : 99;
    }
    return elegida;
  }
  // Same convention as Dibujada, over the ticks beside the control schemes: -1 for no tick, 99 for
  // several.
  int MarcaVisible() const {
    int marca = -1;
    for (size_t i = 0; i < menu->array_marcas_seleccion_controles.size(); ++i) {
      if (menu->array_marcas_seleccion_controles[i]->Enabled()) marca = marca < 0 ? static_cast<int>(i) : 99;
    }
    return marca;
  }

  HUDControlesCoche controles;
  HUDCarrera hud;
  // Null until Crear has run, as is the car's component below.
  MenuAjustes_Y_Pausa* menu = nullptr;
  ParametrosCoche* parametros = nullptr;
};

TEST_F(MenuAjustes_Y_PausaTest, ThePauseButtonStopsTimeAndSoundAndOpensTheMenu) {
  // Stored before Crear so that the menu finds scheme 1 when it starts.
  VariablesGlobales::SetControlSeleccionadoGuardado(1);
  Crear();
  EXPECT_FALSE(hud.menu_pausa->ActiveSelf());
  Pausar();
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0);
  EXPECT_TRUE(hud.menu_pausa->ActiveInHierarchy());
  EXPECT_FALSE(hud.grupo_hud->ActiveSelf()) << "the race HUD hides";
  EXPECT_FALSE(controles.controles->Enabled());
  EXPECT_EQ(MarcaVisible(), 1) << "the stored scheme is ticked";
  // Frames keep running while paused; only the game clock must stay where it was.
  const double t = Time::GameTime();
  Frames(30);
  EXPECT_DOUBLE_EQ(Time::GameTime(), t) << "game time stands still";
}

TEST_F(MenuAjustes_Y_PausaTest, ContinueResumesTimeAndSoundAndGivesTheHUDBack) {
  Crear();
  Pausar();
  Tocar(menu->boton_continuar);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
  EXPECT_FALSE(hud.menu_pausa->ActiveSelf());
  EXPECT_TRUE(hud.grupo_hud->ActiveSelf());
  EXPECT_TRUE(controles.controles->Enabled());
  // Leaving the menu by this button must not count as retiring, which also resumes time and sound.
  EXPECT_FALSE(VariablesGlobales::abandonar_carrera);
}

// No confirmation: the flag is raised at once and the game resumes on the next frame
// without touches, so the race rules can end the race.
TEST_F(MenuAjustes_Y_PausaTest, RetireFlagsTheRaceAndResumesOnTheNextFrame) {
  Crear();
  Pausar();
  const Vector2 c = menu->boton_abandonar->ScreenRect().Center();
  Input::FingerDown(1, c);
  Frames(1);
  Input::FingerUp(1, c);
  Frames(2);
  // Here the touch-free frame has raised the flag but left the time scale at 0; one more frame
  // brings time and volume back to 1 and closes the menu.
  EXPECT_TRUE(VariablesGlobales::abandonar_carrera);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0) << "one action per frame";
  Frames(1);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
  EXPECT_FALSE(hud.menu_pausa->ActiveSelf());
}

TEST_F(MenuAjustes_Y_PausaTest, EachSettingIsAppliedToTheCarAndStoredAtOnce) {
  struct Caso {
    const char* fila;
    bool frenos;
    size_t opcion;
    float valor;
  };
  // The middle steering option comes after the other two because 2.5 is also what the car reports
  // with nothing stored; picked first, it could pass without having changed the car.
  const Caso casos[] = {
      {"steering low", false, 0, 2.0f}, {"steering high", false, 2, 3.0f}, {"steering middle", false, 1, 2.5f},
      {"brakes high", true, 2, 3.0f},   {"brakes low", true, 0, 2.0f},
  };
  Crear();
  Pausar();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila);
    const auto& opciones =
        c.frenos ? menu->array_botones_sensibilidad_frenos : menu->array_botones_sensibilidad_control;
    Tocar(opciones[c.opcion]);
    const char* clave =
        c.frenos ? ClavesPreferencias::ajustes_input_frenos : ClavesPreferencias::sensibilidad_controles;
    // The fallback of -1 is no option's value, so a key that was never written cannot pass for a
    // stored one.
    EXPECT_FLOAT_EQ(Prefs().GetFloat(clave, -1), c.valor);
    EXPECT_FLOAT_EQ(c.frenos ? parametros->GetInputFrenos() : parametros->GetSensibilidadControles(), c.valor);
    EXPECT_EQ(Dibujada(opciones), static_cast<int>(c.opcion)) << "only the chosen option is drawn";
  }
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0) << "settings keep the game paused";
}

TEST_F(MenuAjustes_Y_PausaTest, ASchemeButtonStoresTheSchemeAndMovesTheTick) {
  Crear();
  Pausar();
  // Going to 0 and back to 1 makes the last two taps real changes, so a tick that stuck on either
  // scheme would show.
  for (int esquema : {1, 0, 1}) {
    SCOPED_TRACE(esquema);
    Tocar(menu->array_botones_seleccion_control[static_cast<size_t>(esquema)]);
    EXPECT_EQ(Prefs().GetInt(ClavesPreferencias::control, -1), esquema);
    EXPECT_EQ(VariablesGlobales::control_seleccionado, esquema);
    EXPECT_EQ(MarcaVisible(), esquema);
  }
}

// A touch that lands on resume is resume's alone, even over a settings option.
TEST_F(MenuAjustes_Y_PausaTest, ATouchOnAMenuButtonIsNotTestedAgainstTheSettings) {
  Crear();
  Pausar();
  ScreenImage* opcion = menu->array_botones_sensibilidad_control[0];
  // Gives the low steering option the same inset as the resume button, so one tap falls on both.
  opcion->pixel_inset = menu->boton_continuar->pixel_inset;
  Tocar(menu->boton_continuar);
  Frames(2);  // an option armed by the same touch would act now
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_FLOAT_EQ(Prefs().GetFloat(ClavesPreferencias::sensibilidad_controles, -1), -1) << "nothing stored";
  // Had the option taken the touch too, the car would now read 2.0, the value of option 0.
  EXPECT_FLOAT_EQ(parametros->GetSensibilidadControles(), 2.5f);
}

TEST_F(MenuAjustes_Y_PausaTest, AFingerHeldAnywhereDelaysEveryAction) {
  Crear();
  Input::FingerDown(2, {640, 100});  // resting on the road, on no button
  Frames(1);
  // Pausar would fail here, since it expects time to stop right after the tap. Finger 1 comes and
  // goes while finger 2 stays down, so the tap has to be remembered until the screen is clear.
  Tocar(hud.boton_menu_ajustes);
  Frames(20);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << "not while a finger is down";
  Input::FingerUp(2, {640, 100});
  // No second tap is made: lifting finger 2 is enough for the earlier one to pause the game.
  Frames(2);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
}

TEST_F(MenuAjustes_Y_PausaTest, AStoredValueOutsideTheOptionsShowsNoneChosen) {
  // The options stand for 2.0, 2.5 and 3.0. A stored 2.2 equals none of them and is not rounded to
  // the nearest, while 3.0 for the brakes matches index 2.
  Prefs().SetFloat(ClavesPreferencias::sensibilidad_controles, 2.2f);
  Prefs().SetFloat(ClavesPreferencias::ajustes_input_frenos, 3.0f);
  Crear();
  EXPECT_EQ(Dibujada(menu->array_botones_sensibilidad_control), -1);
  EXPECT_EQ(Dibujada(menu->array_botones_sensibilidad_frenos), 2);
  Pausar();
  Tocar(menu->array_botones_sensibilidad_control[1]);
  EXPECT_EQ(Dibujada(menu->array_botones_sensibilidad_control), 1) << "until the player picks one";
}

// Each press moves on to the next choice, stores it and hands it to the drawing at once; the
// caption names the choice in force, in the player's language.
TEST_F(MenuAjustes_Y_PausaTest, TheResolutionSettingGoesThroughItsChoicesAndStoresEach) {
  const EleccionResolucion pasos[] = {
      {100, 1.0f, "Resolution: 100 %"},
      {85, 0.85f, "Resolution: 85 %"},
      {70, 0.7f, "Resolution: 70 %"},
      {AjusteResolucion::kAutomatica, std::nullopt, "Resolution: Auto"},
  };
  TextoJuego::EstablecerIdioma(1);
  Crear();
  EXPECT_EQ(menu->guitext_boton_resolucion->text, "Resolution: Auto") << "automatic until chosen";
  Pausar();
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.texto);
    Tocar(menu->boton_resolucion);
    EXPECT_EQ(Prefs().GetInt(ClavesPreferencias::escala_resolucion, -1), p.guardada);
    EXPECT_EQ(platform::ResolutionScaler::Chosen(), p.escala);
    EXPECT_EQ(menu->guitext_boton_resolucion->text, p.texto);
  }
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0) << "the setting keeps the game paused";
  TextoJuego::EstablecerIdioma(0);
}

// A stored percentage the menu does not offer reads as automatic.
TEST_F(MenuAjustes_Y_PausaTest, AStoredResolutionIsShownAndAppliedAndAStrayOneIsAutomatic) {
  const EleccionResolucion casos[] = {
      {85, 0.85f, "Resolución: 85 %"},
      {50, std::nullopt, "Resolución: Automática"},
      {-3, std::nullopt, "Resolución: Automática"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.guardada);
    Prefs().SetInt(ClavesPreferencias::escala_resolucion, c.guardada);
    AjusteResolucion::Aplicar();
    EXPECT_EQ(platform::ResolutionScaler::Chosen(), c.escala);
    Crear();
    EXPECT_EQ(menu->guitext_boton_resolucion->text, c.texto);
  }
  platform::ResolutionScaler::Choose(std::nullopt);
}

TEST_F(MenuAjustes_Y_PausaTest, TheCaptionsComeFromTheTextTables) {
  Crear();
  // Compared with the text tables and not with literal words, so the test assumes no language.
  EXPECT_EQ(menu->guitext_boton_abandonar->text, TextoJuego::boton_abandonar);
  EXPECT_EQ(menu->guitext_boton_continuar->text, TextoJuego::boton_continuar);
}

}  // namespace
