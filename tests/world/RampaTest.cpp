// A player car driven at 30 m/s down a city road over one of the modules' jump ramps: the
// game's own jump detection must see a real jump, and the car must come down on its wheels
// further down the same road.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "content/world/MundoGenerado.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "tests/content/PistaConCoche.h"
#include "world/RedViariaModulo.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr float kLado = 127.16f;
// Far off the test ground, so nothing of it is near.
constexpr Vector3 kOrigen{3000, 0, 0};

TEST(RampaTest, ACarAt30MetresASecondTakesOffFromARoadRampAndLandsDownTheRoad) {
  pista::PistaConCoche pista(4, 0);
  ASSERT_TRUE(pista.Completo());
  MundoGenerado::Registrar();
  // A straight run-up of three modules, the jumps street, and one more to land on.
  platform::Scene& scene = platform::Engine::Current().scene();
  SceneObject* saltos = nullptr;
  for (int i = -3; i <= 1; ++i) {
    const std::string ruta = MundoGenerado::RutaModuloCiudad(i == 0 ? 5 : 2);
    SceneObject* m = scene.Instantiate(ruta, kOrigen + Vector3(0, 0, i * kLado), platform::math::Identity());
    ASSERT_NE(m, nullptr);
    if (i == 0) saltos = m;
  }
  // The ramp on a stretch along z.
  const RedViariaModulo::Tramo* rampa = nullptr;
  for (const auto& t : saltos->GetComponent<RedViariaModulo>()->tramos) {
    if (t.rampa && std::fabs(t.desde.x - t.hasta.x) < 0.01f) rampa = &t;
  }
  ASSERT_NE(rampa, nullptr);
  const float carril = kOrigen.x + rampa->desde.x + 4;  // the ramp's lane
  const float centro = kOrigen.z + (rampa->desde.z + rampa->hasta.z) / 2;
  pista.Colocar({carril, 0.05f, kOrigen.z - 3 * kLado - 40});
  ASSERT_TRUE(pista.EsperarSalida());
  ASSERT_TRUE(pista.Hasta(
      [&] {
        pista.Crucero(30);
        return pista.Posicion().z >= centro - 20;
      },
      60));
  EXPECT_NEAR(pista.Velocidad(), 30, 1.5f) << "at the foot of the ramp";
  EXPECT_NEAR(pista.Posicion().x, carril, 1) << "in the ramp's lane";
  const std::optional<float> altura = pista.SaltarHastaAterrizar();
  ASSERT_TRUE(altura) << "jumps and lands";
  EXPECT_GT(*altura, 3.5f);
  EXPECT_GT(pista.Posicion().z, centro + 40) << "flies past the next junction";
  pista.Segundos(2);
  EXPECT_LT(pista.Inclinacion(), 15) << "lands on its wheels";
  EXPECT_NEAR(pista.Posicion().x, kOrigen.x + rampa->desde.x, 8) << "still on the road";
}

}  // namespace
