// The keys every screen of the game has, as the window passes them on. The capture key: F9
// saves "screenshot<N>.png" in the player's data folder under the first number no file has,
// so no picture is overwritten. The frame-rate readout: F3 shows it and hides it again, on
// any screen and across scene loads; it reads the frame rate and the frame time of the last
// half second of real time.
#include "menus/TakeScreenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "hud/MostrarFPS.h"
#include "menus/Escenas.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/render/PngFile.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Preferences.h"
#include "tests/state/EstadoGlobalGuardado.h"

namespace fs = std::filesystem;

namespace {

class TakeScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetQuiet(true);
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
    platform::Input::Reset();
    RegisterContent();
    carpeta = fs::path(ZORVEK_TEST_TMP) / "menus" / testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    platform::DataDirectory::Set(carpeta);
    engine.SetFrameStart([] { platform::Input::BeginFrame(); });
  }
  void TearDown() override {
    platform::ScreenCapture::SetHandler({});
    platform::DataDirectory::Set({});
    platform::Input::Reset();
    platform::Preferences::Install(platform::PreferencesStore::InMemory());
  }

  // Captures as the window takes them: the file is written once the frame is drawn.
  void CapturarComoLaVentana() {
    platform::ScreenCapture::SetHandler([this](const std::string& ruta) {
      capturas.push_back(fs::path(ruta).filename().string());
      std::ofstream(ruta) << "picture";
    });
  }
  void Abrir(const std::string& escena) {
    ASSERT_TRUE(engine.LoadScene(escena));
    engine.Frame(kPaso);
  }
  void PulsarF9() {
    platform::Input::KeyPressed("f9");
    engine.Frame(kPaso);
  }
  void Dejar(int numero, const std::string& contenido) {
    std::ofstream(carpeta / ("screenshot" + std::to_string(numero) + ".png")) << contenido;
  }
  std::string Leer(int numero) const {
    std::ifstream f(carpeta / ("screenshot" + std::to_string(numero) + ".png"));
    return {std::istreambuf_iterator<char>(f), {}};
  }

  static constexpr double kPaso = 1.0 / 60;
  EstadoGlobalGuardado estado;
  platform::Engine engine;
  fs::path carpeta;
  std::vector<std::string> capturas;
};

TEST_F(TakeScreenshotTest, EachPressTakesTheFirstNumberNoPictureHas) {
  const struct {
    std::vector<int> ya_hay;
    std::vector<std::string> tomadas;  // by two presses
  } casos[] = {
      {{}, {"screenshot1.png", "screenshot2.png"}},
      {{1, 2}, {"screenshot3.png", "screenshot4.png"}},
      {{1, 3}, {"screenshot2.png", "screenshot4.png"}},
      {{2, 3, 4}, {"screenshot1.png", "screenshot5.png"}},
  };
  CapturarComoLaVentana();
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::PrintToString(c.ya_hay));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    for (int n : c.ya_hay) Dejar(n, "older " + std::to_string(n));
    capturas.clear();
    Abrir(Escenas::capturas);
    PulsarF9();
    engine.Frame(kPaso);
    PulsarF9();
    EXPECT_EQ(capturas, c.tomadas);
    for (int n : c.ya_hay) EXPECT_EQ(Leer(n), "older " + std::to_string(n)) << "picture " << n << " overwritten";
  }
}

// Headless nothing is drawn: the platform writes a black picture of the virtual screen, so
// the numbering goes on as with a window and no picture already there is touched.
TEST_F(TakeScreenshotTest, HeadlessAPressWritesABlackPictureUnderTheNextNumber) {
  platform::Screen::SetSize(320, 180);
  Dejar(1, "first");
  Dejar(2, "second");
  Abrir(Escenas::capturas);
  PulsarF9();
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::string error;
  ASSERT_TRUE(platform::PngFile::Read((carpeta / "screenshot3.png").string(), w, h, rgba, error)) << error;
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 180);
  EXPECT_EQ(std::count(rgba.begin(), rgba.end(), 0), 320 * 180 * 3);
  EXPECT_EQ(Leer(1), "first");
  EXPECT_EQ(Leer(2), "second");
  platform::Screen::SetSize(1280, 720);
}

TEST_F(TakeScreenshotTest, WithNoDataFolderOrNoKeyNothingIsTaken) {
  CapturarComoLaVentana();
  Abrir(Escenas::capturas);
  platform::Input::KeyPressed("f10");
  engine.Frame(kPaso);
  platform::DataDirectory::Set({});
  PulsarF9();
  EXPECT_TRUE(capturas.empty());
}

TEST_F(TakeScreenshotTest, EveryScreenOfTheGameTakesPictures) {
  CapturarComoLaVentana();
  for (const std::string& escena : platform::Scenes::Names()) {
    SCOPED_TRACE(escena);
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    capturas.clear();
    Abrir(escena);
    PulsarF9();
    EXPECT_EQ(capturas, std::vector<std::string>{"screenshot1.png"});
  }
}


class MostrarFPSTest : public TakeScreenshotTest {
 protected:
  void SetUp() override {
    TakeScreenshotTest::SetUp();
    engine.SetDrawer([this] { dibujado = platform::Overlay::Commands(); });
  }
  void TearDown() override {
    if (MostrarFPS::Visible()) PulsarF3();  // the toggle outlives the scene, and this test
    TakeScreenshotTest::TearDown();
  }
  void PulsarF3() {
    platform::Input::KeyPressed(MostrarFPS::kTecla);
    engine.Frame(kPaso);
  }
  void Correr(double segundos) {
    for (int i = 0; i < static_cast<int>(segundos / kPaso + 0.5); ++i) engine.Frame(kPaso);
  }
  // The readout's label this frame, if drawn.
  const platform::OverlayCommand* Lectura() const {
    for (const platform::OverlayCommand& c : dibujado) {
      if (c.kind == platform::OverlayCommand::Kind::label && c.text.find(" fps ") != std::string::npos) return &c;
    }
    return nullptr;
  }

  std::vector<platform::OverlayCommand> dibujado;
};

TEST_F(MostrarFPSTest, F3ShowsTheReadoutAndHidesItAgainAcrossScenes) {
  Abrir(Escenas::capturas);
  Correr(1);
  EXPECT_EQ(Lectura(), nullptr) << "hidden until asked for";
  PulsarF3();
  const platform::OverlayCommand* lectura = Lectura();
  ASSERT_NE(lectura, nullptr);
  EXPECT_EQ(lectura->text, "60 fps 16.7 ms");
  EXPECT_EQ(lectura->rect, (platform::Rect{512, 684, 256, 36})) << "centred, one fifth of the width, along the bottom";
  EXPECT_EQ(lectura->font_size, 32);
  EXPECT_EQ(lectura->color, (platform::Color{0, 0, 0, 1}));

  Abrir(Escenas::menu_principal);
  Correr(1);
  ASSERT_NE(Lectura(), nullptr) << "still shown on the next screen";
  PulsarF3();
  EXPECT_EQ(Lectura(), nullptr);
}

}  // namespace
