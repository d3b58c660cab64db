#include <gtest/gtest.h>

#include <algorithm>

#include "tests/vehicle/CocheDePrueba.h"
#include "vehicle/Agua.h"
#include "vehicle/SistemaVoltearCoche.h"

using namespace prueba;
using platform::Vector3;

namespace {

constexpr float kInicioAgua = 20.0f;  // z where the water starts

class AguaTest : public PistaDePruebas {
 protected:
  AguaTest() {
    Suelo();
    coche_ = CrearCoche(Vector3(0, kAlturaReposo, 0));
    sistema_ = scene().CreateObject("GameLogic")->AddComponent<SistemaVoltearCoche>();
    SceneObject* agua = scene().CreateObject("Agua");
    agua->transform().SetPosition(Vector3(0, 0.5f, kInicioAgua + 5));
    agua->AddComponent<platform::BoxCollider>(Vector3(20, 1, 10))->is_trigger = true;
    agua->AddComponent<Agua>();
    Segundos(6.0);  // the first safe pose is saved
  }
  Coche coche_;
  SistemaVoltearCoche* sistema_ = nullptr;
};

TEST_F(AguaTest, DrivingIntoWaterRestoresTheSafePoseAtOnceAndStill) {
  const Vector3 guardada = sistema_->posicion_correcta;
  coche_.rb->SetVelocity(Vector3(0, 0, 15));
  float z_maxima = 0;
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    const float z = coche_.objeto->transform().Position().z;
    if (z < z_maxima - 5) break;  // sent back
    z_maxima = std::max(z_maxima, z);
  }
  EXPECT_GT(z_maxima, kInicioAgua - 3.0f);
  EXPECT_LT(z_maxima, kInicioAgua);
  EXPECT_LT(platform::math::Magnitude(coche_.objeto->transform().Position() - guardada), 0.05f);
  EXPECT_LT(platform::math::Magnitude(coche_.rb->Velocity()), 0.5f);
}

TEST_F(AguaTest, OtherThingsFallingInLeaveTheCarAlone) {
  coche_.objeto->transform().SetPosition(Vector3(30, kAlturaReposo, 0));
  SceneObject* caja = scene().CreateObject("Caja");
  caja->transform().SetPosition(Vector3(0, 5, kInicioAgua + 5));
  caja->AddComponent<platform::RigidBody>(50.0f);
  caja->AddComponent<platform::BoxCollider>(Vector3(1));
  Segundos(2.0);
  EXPECT_GT(coche_.objeto->transform().Position().x, 29.0f);
}

TEST_F(AguaTest, WaterWithoutAFlipSystemIsHarmless) {
  scene().Destroy(sistema_);
  SceneObject* otra = scene().CreateObject("OtraAgua");
  otra->transform().SetPosition(Vector3(0, 0.5f, -15));
  otra->AddComponent<platform::BoxCollider>(Vector3(20, 1, 10))->is_trigger = true;
  Agua* agua = otra->AddComponent<Agua>();
  Frames(1);
  coche_.rb->SetVelocity(Vector3(0, 0, -15));
  Segundos(1.0);
  EXPECT_EQ(agua->script_voltear_coche, nullptr);
  EXPECT_LT(coche_.objeto->transform().Position().z, -10.0f);
}

}  // namespace
