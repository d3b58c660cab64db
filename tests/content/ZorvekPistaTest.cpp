// The real program on the test ground: a touch script drives the car through its on-screen
// controls, and the exit report's "car" section says where the car got to, exactly as the
// same script drives it inside this process.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "platform/input/TouchScript.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Random.h"
#include "tests/content/PistaConCoche.h"
#include "tests/content/Programa.h"

namespace fs = std::filesystem;
using platform::Vector3;

namespace {

// Simulated seconds, given both to the program's command line and to the loop in AquiMismo, so the
// two runs cover the same stretch.
constexpr double kSegundos = 12;

// What one run says of the car. encontrado turns true only once the figures have all been read, so
// a half-read report still counts as not found.
struct Informe {
  bool encontrado = false;
  double velocidad = 0;
  Vector3 posicion{0};
  int marcha = -1;
};

// Cuts out the "car" section first, so a "position" elsewhere in the report cannot be picked up.
// The section is taken up to its first closing brace and so must hold no nested object. A missing
// field returns early with encontrado false.
Informe LeerCoche(const std::string& json) {
  Informe i;
  std::smatch coche;
  if (!std::regex_search(json, coche, std::regex("\"car\":\\{([^}]*)\\}"))) return i;
  const std::string c = coche[1];
  std::smatch m;
  const std::string numero = "(-?[0-9.eE+-]+)";
  if (!std::regex_search(c, m, std::regex("\"speed_kmh\":" + numero))) return i;
  i.velocidad = std::stod(m[1]);
  if (!std::regex_search(c, m, std::regex("\"gear\":" + numero))) return i;
  i.marcha = std::stoi(m[1]);
  if (!std::regex_search(c, m, std::regex("\"position\":\\[" + numero + "," + numero + "," + numero + "\\]"))) return i;
  i.posicion = Vector3(std::stof(m[1]), std::stof(m[2]), std::stof(m[3]));
  i.encontrado = true;
  return i;
}

// Turns metres per second into the report's km/h: 20 m/s becomes 72.
Informe LeerCoche(const pista::PistaConCoche& p) {
  return {true, p.Velocidad() * 3.6, p.Posicion(), p.control->GetMarchaActual()};
}

// Builds one script line in the order time, finger, x, y, phase; a time of 0.2 is written as
// 0.200000.
std::string Toque(double t, int dedo, platform::Vector2 sitio, const char* fase) {
  return std::to_string(t) + " " + std::to_string(dedo) + " " + std::to_string(sitio.x) + " " +
         std::to_string(sitio.y) + " " + fase + "\n";
}

// Needs a live scene with the named control in it, since neither lookup is checked for null.
platform::Vector2 Centro(const char* control) {
  return platform::Objects::Find(control)->GetComponent<platform::ScreenImage>()->ScreenRect().Center();
}

// Full throttle from the start, then a short right turn once the start gate has opened.
std::string Guion() {
  // Class 2, car 1, the same choice as on the program's command line. This car serves only to find
  // the buttons and is gone when the function returns, before another scene is built.
  pista::PistaConCoche p(2, 1);
  // The controls take their places during the first frame, so their centres mean nothing before
  // it.
  p.Frame();
  const platform::Vector2 acelerador = Centro(pista::kAcelerador), derecha = Centro(pista::kDerecha);
  // Finger 1 gets no "ended" line, so the throttle stays down to the end of the run. Finger 2
  // steers from 9.0 to 9.4 s, which leaves 2.6 s of driving after the turn.
  return Toque(0.2, 1, acelerador, "began") + Toque(9.0, 2, derecha, "began") + Toque(9.4, 2, derecha, "ended");
}

using programa::Correr;

// The same script fed the way the program feeds it, frame by frame.
Informe AquiMismo(const std::string& guion) {
  platform::TouchScript script;
  std::string error;
  EXPECT_TRUE(script.Parse(guion, error)) << error;
  // Same seed as the program's --seed 1, set before the scene loads so that loading draws from the
  // same sequence.
  platform::Random::Seed(1);
  pista::PistaConCoche p(2, 1);
  // The loop's slack of 1e-9 absorbs rounding in the summed time: 720 frames of 1/60 s make 12 s,
  // and a sum a hair short must not add one more.
  const double dt = pista::PistaConCoche::kFrame;
  // Replaces the frame start set by PistaConCoche, so its own fingers no longer act and the script
  // is the one source of touches. Feeding comes before BeginFrame, as the fingers did there.
  p.engine.SetFrameStart([&] {
    script.Feed(p.engine.time().unscaled_time + dt);
    platform::Input::BeginFrame();
  });
  while (p.engine.time().unscaled_time + 1e-9 < kSegundos) p.Frame();
  return LeerCoche(p);
}

TEST(ZorvekPistaTest, ATouchScriptDrivesTheCarAndTheReportSaysWhereItWent) {
  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "content" / "guion";
  // Starts from an empty directory, because it also serves as the program's data directory and
  // saved state from an earlier run could change this one.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string guion = Guion();
  // The stream is a temporary, closed at the end of this statement, so the script is on disk
  // before the program opens it.
  std::ofstream(dir / "toques.txt") << guion;
  const std::string json = Correr("--headless --scene PISTA_PRUEBAS --seed 1 --seconds " + std::to_string(kSegundos) +
                                  " --set tipo_clase_seleccionada=dos --set coche_seleccionado=1 --report --touches " +
                                  (dir / "toques.txt").string() + " --data-dir " + dir.string());
  const Informe informe = LeerCoche(json);
  ASSERT_TRUE(informe.encontrado) << json;
  EXPECT_GT(informe.velocidad, 60);
  EXPECT_GE(informe.marcha, 1);
  EXPECT_GT(informe.posicion.z, 30) << "drove off down the runway";
  // The car sets off along +z, so a right turn takes it toward +x.
  EXPECT_GT(informe.posicion.x, 0.5f) << "and turned right";

  const Informe aqui = AquiMismo(guion);
  EXPECT_NEAR(informe.velocidad, aqui.velocidad, 0.05);
  // Straight-line distance, so the three axes together may differ by less than 5 cm.
  EXPECT_LT(glm::distance(informe.posicion, aqui.posicion), 0.05f);
  EXPECT_EQ(informe.marcha, aqui.marcha);
}

}  // namespace
