// The race HUD of a time trial, as the game builds it, on the common screen shapes: the
// pieces that show together keep clear of each other, everything stays on the screen,
// touch targets keep a fingertip's size and texts a legible one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/EscenaCiudad.h"
#include "hud/GUICarrera.h"
#include "menus/MenuAjustes_Y_Pausa.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayScale.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/Preferences.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/state/EstadoGlobalGuardado.h"
#include "vehicle/Controles.h"

using platform::Objects;
using platform::Rect;
using platform::ScreenImage;
using platform::ScreenText;

namespace {

// A screen shape under test: its label goes into the failure trace, and its size in pixels goes to
// Screen::SetSize and to the size limits the checks ask OverlayScale for.
struct Pantalla {
  const char* nombre;
  int w, h;
};
constexpr Pantalla kPantallas[] = {
    {"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2560, 1080}, {"portrait", 720, 1280}};

// Pieces that show at the same time and must not cover each other, in either scheme.
const std::pair<const char*, const char*> kApartados[] = {
    {"ControlACELERADOR", "ControlFRENAR"},        {"ControlNITRO", "ControlACELERADOR"},
    {"ControlNITRO", "ControlFRENAR"},             {"ControlNITRO", "ControlDERECHA"},
    {"ControlNITRO", "ControlMITAD_DERECHA_VOLANTE"}, {"ControlIZQUIERDA", "ControlDERECHA"},
    {"Crono", "FondoEtiquetaCheckpoint"},          {"Crono", "BotonMenuAjustes"},
    {"Crono", "MarcoMiniMapa"},                    {"MarcoMiniMapa", "BarraNitro"},
    {"BotonCambioCamara", "FondoVelocidad"},       {"BotonMenuAjustes", "BotonCambioCamara"},
    {"BotonVoltearCoche", "FondoDinero"},          {"FondoItems", "ControlACELERADOR"},
    {"FondoMensaje", "ControlACELERADOR"},         {"FondoMensaje", "ControlNITRO"},
    {"FondoMensaje", "ControlFRENAR"},             {"FondoMensaje", "ControlDERECHA"},
    {"FondoMensaje", "ControlMITAD_DERECHA_VOLANTE"}, {"FondoMensaje", "MarcoMiniMapa"},
    {"FondoMensaje", "BarraNitro"},                {"FondoMensaje", "FondoItems"},
    {"FondoMensaje", "BotonVoltearCoche"},         {"FondoMensaje", "FondoPuntuacionDrift"},
    {"FondoMensaje", "FondoEtiquetaCheckpoint"},   {"FondoPuntuacionPirueta", "ControlNITRO"},
    {"FondoPuntuacionPirueta", "ControlDERECHA"},  {"FondoPuntuacionPirueta", "ControlMITAD_DERECHA_VOLANTE"},
    {"FlechaCheckpointIzquierda", "MarcoMiniMapa"}, {"FlechaCheckpointIzquierda", "BarraNitro"},
    {"FlechaCheckpointIzquierda", "ControlIZQUIERDA"}, {"FlechaCheckpointDerecha", "ControlACELERADOR"},
    {"FlechaCheckpointDerecha", "ControlNITRO"},   {"FlechaCheckpointDerecha", "FondoItems"},
};
// Checked under the buttons scheme; the two wheel halves are passed in by the test itself once the
// scheme has changed.
constexpr const char* kPulsables[] = {"ControlACELERADOR", "ControlFRENAR", "ControlNITRO", "ControlIZQUIERDA",
                                      "ControlDERECHA", "BotonMenuAjustes", "BotonCambioCamara", "BotonVoltearCoche"};
// These are measured after the test has activated the pause menu and run one more frame.
constexpr const char* kPulsablesMenu[] = {"BotonControlBotones", "BotonControlVolante", "OpcionDireccion0",
                                          "OpcionFrenos2", "BotonAbandonar", "BotonContinuar"};
// The checkpoint's line and markers follow the checkpoint in the 3D view, wherever it is.
constexpr const char* kSiguenAlCheckpoint[] = {"LineaCheckpoint", "MarcaLinea", "MarcaLineaArriba"};

// The comparisons are strict, so pieces that just touch count as clear: one ending at x 100 and
// another starting at x 100 do not overlap. An empty rectangle at the origin overlaps nothing
// whose x and y are zero or more.
bool Solapan(const Rect& a, const Rect& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// Looks the piece up by name at each call, so the answer follows the scene and control scheme of
// the moment. An image is preferred to a text on the same object. A name that is not found gives
// an empty rectangle, which passes the overlap checks for pieces on the screen but has no side
// long enough for a touch target.
Rect Sitio(const char* nombre) {
  const platform::SceneObject* o = platform::Engine::Current().scene().Find(nombre);
  if (!o) return {};
  if (auto* i = o->GetComponent<ScreenImage>()) return i->ScreenRect();
  if (auto* t = o->GetComponent<ScreenText>()) return t->ScreenRect();
  return {};
}

class HUDEnCadaPantallaTest : public ::testing::Test {
 protected:
  HUDEnCadaPantallaTest() {
    // The last argument 0 keeps a value already set in the environment; otherwise OpenAL Soft gets
    // its null driver and the test needs no sound device.
    setenv("ALSOFT_DRIVERS", "null", 0);
    platform::Log::SetQuiet(true);
    platform::Preferences::Install(nullptr);
    platform::Input::Reset();
    platform::Random::Seed(3);
    RegisterContent();
  }
  // The loop ends on the portrait shape, so the size has to be put back for whatever runs next in
  // the process. This body runs while the engine member still exists.
  ~HUDEnCadaPantallaTest() override {
    platform::Input::Reset();
    platform::Screen::SetSize(1280, 720);
  }

  // A time trial past its start hold, so the clock runs and the checkpoint label shows.
  void Correr(const Pantalla& p) {
    // The size and the race globals are set before LoadScene, so what the scene builds while
    // loading already meets this shape and this mode.
    platform::Screen::SetSize(p.w, p.h);
    VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::objetivo_cronometrado;
    VariablesGlobalesCoches::tipo_clase_seleccionada = TipoClase::uno;
    VariablesGlobalesCoches::coche_seleccionado = 0;
    VariablesGlobales::desafio_activo = 0;
    // ASSERT_TRUE returns from the function it stands in, which is why Correr must stay void. A
    // failed load therefore leaves Correr but not the test that called it.
    ASSERT_TRUE(engine.LoadScene(EscenaCiudad::kNombre));
    // Captures nothing, so the callback holds no reference to the fixture and can be installed
    // again for each shape.
    engine.SetFrameStart([] {
      platform::Input::BeginFrame();
      platform::Overlay::BeginFrame();
    });
    // 400 steps of 1/60 s make about 6.7 seconds of game time, whatever the real time they take.
    for (int i = 0; i < 400; ++i) engine.Frame(1.0 / 60);
  }
  // Dereferences both lookups unchecked, so it may be called only after Correr has loaded the race
  // scene.
  static Controles& LosControles() { return *Objects::Find("HUDControles")->GetComponent<Controles>(); }
  static void VerificarApartados(const char* esquema) {
    for (const auto& [a, b] : kApartados) {
      EXPECT_FALSE(Solapan(Sitio(a), Sitio(b))) << a << " covers " << b << ", " << esquema;
    }
  }
  static void VerificarEnPantalla(const Pantalla& p) {
    const Rect pantalla{0, 0, static_cast<float>(p.w), static_cast<float>(p.h)};
    // Walks the overlay's own list instead of a table of names, so pieces missing from the tables
    // above are measured too.
    for (platform::OverlayElement* e : platform::Overlay::Elements()) {
      const std::string nombre = e->object().Name();
      // The table holds C strings, but nombre is a std::string, so the search compares the text
      // and not the pointers.
      if (std::find(std::begin(kSiguenAlCheckpoint), std::end(kSiguenAlCheckpoint), nombre) !=
          std::end(kSiguenAlCheckpoint))
        continue;
      const Rect r = e->ScreenRect();
      // The limits are inclusive: on a 1280 wide screen a piece that ends exactly at 1280 passes.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.XMax() <= pantalla.XMax() && r.YMax() <= pantalla.YMax())
          << nombre << " runs off the screen: " << r.x << "," << r.y << " " << r.width << "x" << r.height;
      if (auto* t = dynamic_cast<ScreenText*>(e)) {
        EXPECT_GE(t->font_size, platform::OverlayScale::MinFontSize(p.w, p.h)) << nombre << " is too small to read";
      }
    }
  }
  static void VerificarPulsables(const Pantalla& p, const std::vector<const char*>& nombres) {
    // The limit is worked out from the screen size, and the shorter side has to reach it: a 200x40
    // button is judged by its 40.
    const float minimo = platform::OverlayScale::MinTouchSide(p.w, p.h);
    for (const char* nombre : nombres) {
      const Rect r = Sitio(nombre);
      EXPECT_GE(std::min(r.width, r.height), minimo) << nombre << " is too small to touch";
    }
  }

  // Declared before the engine, so it is built first and destroyed last, after the engine and its
  // scene are gone.
  EstadoGlobalGuardado estado;
  platform::Engine engine;
};

TEST_F(HUDEnCadaPantallaTest, EveryPieceKeepsClearStaysOnScreenAndKeepsAUsableSize) {
  // One engine serves each shape in turn, and Correr loads the scene again at the new size.
  for (const Pantalla& p : kPantallas) {
    SCOPED_TRACE(p.nombre);
    Correr(p);
    ASSERT_TRUE(Objects::Find("Crono")) << "the clock runs";
    VerificarApartados("buttons");
    VerificarEnPantalla(p);
    VerificarPulsables(p, {std::begin(kPulsables), std::end(kPulsables)});
    EXPECT_LE(Sitio("EtiquetaCheckpoint").width, Sitio("FondoEtiquetaCheckpoint").width) << "the tag's words fit";
    // The label comes from GUICarrera's own member, not from a lookup by name. Only its left and
    // right edges are compared with the strip, not its height.
    const Rect mensaje = engine.scene().FindComponent<GUICarrera>()->guitext_mensaje->ScreenRect();
    EXPECT_TRUE(mensaje.x >= Sitio("FondoMensaje").x && mensaje.XMax() <= Sitio("FondoMensaje").XMax())
        << "the start message stays within its strip";
    // Switches the running race to the wheel. No frame runs before the checks, so they see the
    // layout as this call leaves it.
    LosControles().ActualizarControles(1);
    VerificarApartados("wheel");
    VerificarEnPantalla(p);
    VerificarPulsables(p, {"ControlMITAD_IZQUIERDA_VOLANTE", "ControlMITAD_DERECHA_VOLANTE"});
    // Opened directly and not by a touch on its button, with the wheel scheme still on, so the
    // screen check that follows covers the menu together with the race pieces.
    engine.scene().FindComponent<MenuAjustes_Y_Pausa>()->menu_pausa->SetActive(true);
    engine.Frame(1.0 / 60);  // the captions settle on their buttons before their first frame
    VerificarEnPantalla(p);
    VerificarPulsables(p, {std::begin(kPulsablesMenu), std::end(kPulsablesMenu)});
    EXPECT_FALSE(Solapan(Sitio("BotonAbandonar"), Sitio("BotonContinuar")));
    EXPECT_FALSE(Solapan(Sitio("BotonAbandonar"), Sitio("PanelMenu")));
  }
}

}  // namespace
