// Drives real player cars on the test ground through their on-screen controls, the way a
// player's fingers do, and checks what the player would see: the gear ladder with its
// exhaust flame, which way the car turns, the ramp jump and the water recovery.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "tests/content/PistaConCoche.h"

using pista::PistaConCoche;
using platform::Vector3;

namespace {

// One gear change as the polling loop saw it: the gear reached, and whether the exhaust flame was
// active at that same check.
struct Cambio {
  int marcha;
  bool llama;
};

TEST(ConduccionTest, FlooringItClimbsTheWholeGearLadderWithAFlameAtEveryShift) {
  PistaConCoche pista(2, 0);
  ASSERT_TRUE(pista.Completo());
  ASSERT_TRUE(pista.EsperarSalida());
  pista.dedos.Hold(pista::kAcelerador);
  std::vector<Cambio> cambios;
  // The ladder counts from the gear held after the start, so six entries numbered 1 to 6 need this
  // to be 0. A skipped gear would leave too few entries, and a downshift would add an extra one.
  int marcha = pista.control->GetMarchaActual();
  ASSERT_TRUE(pista.Hasta(
      [&] {
        if (pista.control->GetMarchaActual() != marcha) {
          marcha = pista.control->GetMarchaActual();
          cambios.push_back({marcha, pista.efectos->fuego_escape->ActiveSelf()});
        }
        return marcha == 6;
      },
      60));
  ASSERT_EQ(cambios.size(), 6u);
  for (size_t i = 0; i < cambios.size(); ++i) {
    EXPECT_EQ(cambios[i].marcha, static_cast<int>(i) + 1);
    EXPECT_TRUE(cambios[i].llama) << "no flame on the shift to gear " << cambios[i].marcha;
  }
  pista.Segundos(0.3);
  EXPECT_FALSE(pista.efectos->fuego_escape->ActiveSelf()) << "the flame is a short one";
  EXPECT_GT(pista.Velocidad() * 3.6f, 190) << "gear 6 starts at 190 km/h";
}

struct Giro {
  const char* control;
  float lado;  // +1 toward +x
};

TEST(ConduccionTest, SteeringRightTurnsACarHeadingPlusZTowardPlusX) {
  // Each direction gets a fresh track and car, so the second turn doesn't inherit the heading or
  // the held control of the first.
  for (const Giro& giro : {Giro{pista::kDerecha, 1}, Giro{pista::kIzquierda, -1}}) {
    SCOPED_TRACE(giro.control);
    PistaConCoche pista(1, 0);
    ASSERT_TRUE(pista.EsperarSalida());
    ASSERT_TRUE(pista.Hasta(
        [&] {
          // The condition also does the driving: cruise control is applied at each check, before
          // the speed is read.
          pista.Crucero(12);
          return pista.Velocidad() >= 12;
        },
        30));
    const Vector3 antes = pista.Posicion();
    ASSERT_NEAR(pista.Rumbo(), 0, 1);
    pista.dedos.Hold(giro.control);
    pista.Segundos(1);
    const float rumbo = pista.Rumbo();
    // Folds a compass heading into a signed angle so that left turns come out negative: 330
    // becomes -30, and multiplied by a lado of -1 gives 30, which passes the limit of 20.
    const float giro_grados = rumbo > 180 ? rumbo - 360 : rumbo;
    EXPECT_GT(giro_grados * giro.lado, 20);
    EXPECT_GT((pista.Posicion().x - antes.x) * giro.lado, 1);
    EXPECT_GT(pista.control->input_giro * giro.lado, 0);
  }
}

TEST(ConduccionTest, TheRampThrowsACarAt30MetresASecondIntoAHighJump) {
  PistaConCoche pista(4, 0);
  const Vector3 rampa = platform::Objects::Find("Rampa")->transform().Position();
  // The 300 m run-up takes ten seconds at 30 m/s, which leaves most of the 60 second limit for
  // getting up to speed.
  pista.Colocar(Vector3(rampa.x, 0.05f, rampa.z - 300));
  ASSERT_TRUE(pista.EsperarSalida());
  ASSERT_TRUE(pista.Hasta(
      [&] {
        pista.Crucero(30);
        return pista.Posicion().z >= rampa.z;
      },
      60));
  EXPECT_NEAR(pista.Velocidad(), 30, 1) << "at the foot of the ramp";
  // The height is empty unless the car both took off and landed, so it must be asserted before it
  // is dereferenced below.
  const std::optional<float> altura = pista.SaltarHastaAterrizar();
  ASSERT_TRUE(altura) << "jumps and lands";
  EXPECT_GT(*altura, 5);
  EXPECT_GT(pista.Posicion().z, rampa.z + 40) << "a long jump, not a hop off the lip";
  pista.Segundos(2);
  EXPECT_LT(pista.Inclinacion(), 10) << "lands on its wheels";
  EXPECT_FALSE(pista.efectos->GetSaltando());
}

TEST(ConduccionTest, DrivingIntoTheWaterPutsTheCarBackWhereItLastDroveSafely) {
  PistaConCoche pista(1, 0);
  platform::SceneObject* agua = platform::Objects::Find("Agua");
  const Vector3 centro = agua->transform().Position();
  const float borde = centro.z - agua->GetComponent<platform::BoxCollider>()->size.get().z / 2;
  const Vector3 salida(centro.x, 0.05f, borde - 160);
  pista.Colocar(salida);
  ASSERT_TRUE(pista.EsperarSalida());
  Vector3 antes = pista.Posicion();
  bool devuelto = false;
  ASSERT_TRUE(pista.Hasta(
      [&] {
        pista.Crucero(15);
        devuelto = pista.Posicion().z < antes.z - 0.5f;  // driving on, it only ever gains
        antes = pista.Posicion();
        return devuelto;
      },
      40));
  const Vector3 guardada = pista.voltear->posicion_correcta;
  EXPECT_LT(glm::distance(pista.Posicion(), guardada), 0.5f);
  EXPECT_LT(glm::length(pista.cuerpo->Velocity()), 1) << "restored standing still";
  EXPECT_LT(guardada.z, borde) << "the safe pose is not in the water";
  EXPECT_GT(guardada.z, salida.z + 20) << "a pose saved on the way, not the start";
}

}  // namespace
