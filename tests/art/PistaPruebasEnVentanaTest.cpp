// The test ground from the real program in a window. As a player first sees it: the
// on-screen controls drawn where Controles lays them out, the car's paint in the middle,
// sky above and ground below (regions, not a golden picture, so the scene may change).
// And driven by real mouse presses (xdotool) on the accelerator and steering buttons.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/HUDControlesCoche.h"
#include "content/ModelosCoches.h"
#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/render/TextureImage.h"
#include "platform/scene/Engine.h"
#include "tests/art/Captura.h"
#include "vehicle/Controles.h"

namespace fs = std::filesystem;
using platform::Color;
using platform::Rect;
using platform::ScreenImage;

namespace {

constexpr int kAncho = 1280, kAlto = 720;

float Brillo(Color c) { return (c.r + c.g + c.b) / 3; }

int CanalDominante(Color c) { return c.r >= c.g && c.r >= c.b ? 0 : (c.g >= c.b ? 1 : 2); }

// Chromaticity: the colour with its brightness taken out, so lit and shaded paint match.
bool MismoTono(Color a, Color b, float tolerancia) {
  const float sa = a.r + a.g + a.b + 1e-3f, sb = b.r + b.g + b.b + 1e-3f;
  return std::abs(a.r / sa - b.r / sb) < tolerancia && std::abs(a.g / sa - b.g / sb) < tolerancia &&
         std::abs(a.b / sa - b.b / sb) < tolerancia;
}

Captura Jugar(const std::string& nombre, const std::string& opciones) {
  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "art" / nombre;
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path foto = dir / "shot.png";
  const std::string orden = std::string(ZORVEK_BINARY) + " --scene PISTA_PRUEBAS --seconds 5 --screen 1280x720 --data-dir " +
                            dir.string() + " --screenshot " + foto.string() + " " + opciones + " >/dev/null 2>&1";
  const int estado = std::system(orden.c_str());
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << orden;
  return Captura::Leer(foto);
}

// The layout the game computes for this screen, from the game's own HUD and placement code.
struct Control {
  const char* nombre;
  Rect sitio;
  platform::Texture pintura;
};

std::vector<Control> Disposicion() {
  platform::Engine engine;
  platform::Screen::SetSize(kAncho, kAlto);
  HUDControlesCoche hud = HUDControlesCoche::Crear(engine.scene());
  hud.controles->SituarControles();
  std::vector<Control> visibles;
  const Controles& c = *hud.controles;
  for (auto [nombre, imagen] : {std::pair{"accelerator", c.boton_acelerador}, {"brake", c.boton_frenar},
                                {"nitro", c.boton_nitro}, {"left", c.boton_izquierda}, {"right", c.boton_derecha},
                                {"left wheel half", c.boton_mitad_izquierda_volante},
                                {"right wheel half", c.boton_mitad_derecha_volante}}) {
    if (imagen->Enabled()) visibles.push_back({nombre, imagen->pixel_inset, imagen->texture});
  }
  return visibles;
}

class PistaPruebasEnVentanaTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  }
};

TEST_F(PistaPruebasEnVentanaTest, ControlsCarSkyAndGroundShowWhereTheyBelong) {
  const Captura foto = Jugar("clase_uno", "--set tipo_clase_seleccionada=uno --set coche_seleccionado=2");
  ASSERT_EQ(foto.w, kAncho);
  ASSERT_EQ(foto.h, kAlto);

  const std::vector<Control> controles = Disposicion();
  ASSERT_EQ(controles.size(), 5u) << "the buttons scheme shows five of the seven controls";
  for (const Control& c : controles) {
    SCOPED_TRACE(c.nombre);
    auto imagen = platform::TextureImage::Find(c.pintura);
    ASSERT_TRUE(imagen) << "the control has no picture";
    // The symbol sits in the middle of the picture and the button's face below it.
    const Color cara_pintada = imagen->GetPixel(imagen->width / 2, imagen->height * 85 / 100);
    const Color centro = foto.Pixel(c.sitio.Center().x, c.sitio.Center().y);
    const Color cara = foto.Pixel(c.sitio.Center().x, c.sitio.y + c.sitio.height * 0.15f);
    EXPECT_GT(Brillo(centro), Brillo(cara) + 0.05f) << "the symbol is not drawn over the face";
    const bool de_color = std::max({cara_pintada.r, cara_pintada.g, cara_pintada.b}) -
                              std::min({cara_pintada.r, cara_pintada.g, cara_pintada.b}) > 0.2f;
    if (de_color) {
      EXPECT_EQ(CanalDominante(cara), CanalDominante(cara_pintada)) << "the face lacks its colour";
    }
  }

  const Color pintura = ModelosCoches::Pintura(1, 2);
  int coche = 0, total = 0;
  for (int y = kAlto * 15 / 100; y < kAlto * 27 / 100; y += 2) {
    for (int x = kAncho * 42 / 100; x < kAncho * 58 / 100; x += 2, ++total) {
      if (MismoTono(foto.Pixel(static_cast<float>(x), static_cast<float>(y)), pintura, 0.06f)) ++coche;
    }
  }
  EXPECT_GT(coche, total * 4 / 10) << "the car's paint should fill the box low in the middle";

  const Color cielo = foto.Pixel(kAncho / 2.0f, kAlto - 10.0f);
  EXPECT_EQ(CanalDominante(cielo), 2) << "blue sky at the top";
  const Color suelo = foto.Pixel(kAncho * 0.3f, kAlto * 0.45f);
  EXPECT_LT(std::max({suelo.r, suelo.g, suelo.b}) - std::min({suelo.r, suelo.g, suelo.b}), 0.08f) << "grey asphalt";
  EXPECT_LT(Brillo(suelo), Brillo(cielo)) << "the ground is darker than the sky";
}

Rect Sitio(const std::vector<Control>& controles, const std::string& nombre) {
  for (const Control& c : controles) {
    if (nombre == c.nombre) return c.sitio;
  }
  ADD_FAILURE() << nombre << " is not shown";
  return {};
}

std::string Leer(FILE* tubo) {
  std::string salida;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), tubo)) > 0) salida.append(buf.data(), n);
  return salida;
}

// A number after `"clave":` in the report's car section (the first one for an array).
float Figura(const std::string& informe, const std::string& clave, int indice = 0) {
  size_t at = informe.find("\"car\"");
  at = at == std::string::npos ? at : informe.find("\"" + clave + "\":", at);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no car " << clave << " in the report: " << informe;
    return 0;
  }
  at = informe.find_first_of("-0123456789", at + clave.size() + 3);
  for (int i = 0; i < indice; ++i) at = informe.find_first_of("-0123456789", informe.find(',', at));
  return std::stof(informe.substr(at));
}

}  // namespace

// The car waits six seconds of game time for the start and only a press that begins after
// it counts; a loaded machine runs the game slower than real time, so the mouse presses the
// accelerator again each second for five seconds, then moves to the right button.
TEST_F(PistaPruebasEnVentanaTest, MousePressesOnTheAcceleratorAndRightButtonDriveTheCarForwardAndRight) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs xdotool (scripts/deps)";
  const std::vector<Control> controles = Disposicion();
  auto en_ventana = [](Rect r) {
    return std::to_string(static_cast<int>(r.Center().x)) + " " + std::to_string(kAlto - static_cast<int>(r.Center().y));
  };
  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "art" / "raton";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string guion =
      "(" + std::string(ZORVEK_BINARY) + " --scene PISTA_PRUEBAS --seconds 15 --report --data-dir " + dir.string() +
      " 2>/dev/null &\n"
      "P=$!\n"
      "W=$(xdotool search --sync --onlyvisible --name . | head -1)\n"
      "xdotool windowactivate --sync $W >/dev/null 2>&1\n"
      "xdotool mousemove " + en_ventana(Sitio(controles, "accelerator")) + "; sleep 6\n"
      "for i in 1 2 3 4 5; do xdotool mousedown 1; sleep 0.95; xdotool mouseup 1; sleep 0.05; done\n"
      "xdotool mousemove " + en_ventana(Sitio(controles, "right")) + "; sleep 0.2; xdotool mousedown 1\n"
      "sleep 0.8; xdotool mouseup 1\n"
      "wait $P)";
  FILE* tubo = popen(guion.c_str(), "r");
  ASSERT_TRUE(tubo);
  const std::string informe = Leer(tubo);
  pclose(tubo);
  const float x = Figura(informe, "position", 0), z = Figura(informe, "position", 2);
  const float rumbo = Figura(informe, "heading");
  EXPECT_GT(z, 3.0f) << "the accelerator drives the car forward (+z); heading " << rumbo << ", x " << x;
  EXPECT_GT(x, 0.3f) << "the right button turns it toward +x";
  EXPECT_GT(rumbo, 5.0f) << "heading " << rumbo;
  EXPECT_LT(rumbo, 180.0f) << "heading " << rumbo;
}
