// The capture key in the real program's window: with pictures 1 and 2 already in the
// player's folder, F9 on the showcase writes picture 3, the frame on the screen, and
// leaves the other two as they were.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/art/Captura.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAncho = 1280, kAlto = 720;

std::string Contenido(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Mean difference of the colour channels, 0..255.
double Diferencia(const Captura& a, const Captura& b) {
  double suma = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i) suma += std::abs(a.rgba[i] - b.rgba[i]);
  return suma / static_cast<double>(a.rgba.size());
}

TEST(CapturaEnVentanaTest, F9WritesTheNextPictureOfWhatIsOnTheScreen) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs xdotool (scripts/deps)";
  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "art" / "capturas";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "screenshot1.png") << "first";
  std::ofstream(dir / "screenshot2.png") << "second";
  const fs::path final = dir / "final.png";
  // The key goes down a while after the window shows, once the car has settled on its
  // wheels; game time waits for slow frames, so a loaded machine still has the run going.
  const std::string guion = "(" + std::string(ZORVEK_BINARY) +
                            " --scene ESCENA_CAPTURAS --seconds 8 --screen 1280x720 --data-dir " + dir.string() +
                            " --screenshot " + final.string() + " >/dev/null 2>&1 &\n"
                            "P=$!\n"
                            "W=$(xdotool search --sync --onlyvisible --name . | head -1)\n"
                            "xdotool windowactivate --sync $W >/dev/null 2>&1\n"
                            "sleep 3; xdotool key F9\n"
                            "wait $P)";
  const int estado = std::system(guion.c_str());
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);

  EXPECT_EQ(Contenido(dir / "screenshot1.png"), "first");
  EXPECT_EQ(Contenido(dir / "screenshot2.png"), "second");
  EXPECT_FALSE(fs::exists(dir / "screenshot4.png")) << "one press, one picture";
  ASSERT_TRUE(fs::exists(dir / "screenshot3.png"));
  const Captura captura = Captura::Leer(dir / "screenshot3.png");
  const Captura ultima = Captura::Leer(final);
  ASSERT_EQ(captura.w, kAncho);
  ASSERT_EQ(captura.h, kAlto);
  ASSERT_EQ(ultima.rgba.size(), captura.rgba.size());
  // The car stands still on its turntable and the camera does not move: the picture is
  // the frame the run ends on, near enough.
  EXPECT_LT(Diferencia(captura, ultima), 2.0);
  const platform::Color medio = captura.Pixel(kAncho / 2.0f, kAlto / 2.0f), fondo = captura.Pixel(10, kAlto - 10.0f);
  EXPECT_GT(std::abs(medio.r - fondo.r) + std::abs(medio.g - fondo.g) + std::abs(medio.b - fondo.b), 0.15f)
      << "no car in the middle";
}

}  // namespace
