/*
 * Sets the car's and the camera's headings apart, lets three seconds pass, and checks that the
 * camera has turned to the car's heading and stands the set distance behind it and the set height
 * above.
 */
#include <gtest/gtest.h>

#include "camera/CamaraCarSmooth.h"
#include "tests/camera/EscenaCamara.h"

using namespace prueba_camara;

namespace {

constexpr float kDistancia = 6;
constexpr float kAltura = 2;

class CamaraCarSmoothTest : public EscenaCamara {
 protected:
  CamaraCarSmoothTest() : coche(Coche(Vector3(5, 0, 5))) {
    camara = scene().CreateObject("CamaraSimple")->AddComponent<CamaraCarSmooth>();
    camara->distancia = kDistancia;
    camara->altura = kAltura;
    camara->smooth_rotacion = 0.05f;
    Frames(1);
  }

  CochePrueba coche;
  CamaraCarSmooth* camara = nullptr;
};

// The gap closes whichever side the car's heading lies on, across north too.
TEST_F(CamaraCarSmoothTest, TurnsToTheCarsHeadingFromEitherSide) {
  struct Caso {
    float camara, coche;  // headings, degrees
  };
  // The last two pairs straddle north: from 350 to 10 is a turn of 20 degrees, though plain
  // subtraction gives -340.
  const Caso casos[] = {{30, 10}, {10, 30}, {350, 10}, {10, 350}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.camara << " -> " << caso.coche);
    coche.rb->SetRotation(math::Euler(0, caso.coche, 0));
    camara->transform().SetRotation(math::Euler(0, caso.camara, 0));
    Segundos(3);
    EXPECT_NEAR(math::DeltaAngle(caso.coche, Rumbo(camara->transform())), 0, 0.5f);
    // Built from the camera's own heading, because the half degree allowed above would already
    // shift it about 5 cm at 6 m.
    const Vector3 esperada = coche.objeto->transform().Position() + Vector3(0, kAltura, 0) -
                             camara->transform().Forward() * kDistancia;
    EXPECT_LT(glm::length(camara->transform().Position() - esperada), 1e-4f);
  }
}

}  // namespace
