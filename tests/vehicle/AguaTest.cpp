/*
 * Drives a car into trigger volumes carrying Agua and checks that it returns to the pose
 * SistemaVoltearCoche last saved. Each fixture first lets six seconds pass so that such a pose
 * exists, and the tests read it before moving the car. A return is recognised by a sudden drop in
 * z from the furthest point reached. Other cases cover a foreign object in the water and water
 * with no flip system to call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/world/MundoPuerto.h"
#include "tests/vehicle/CocheDePrueba.h"
#include "vehicle/Agua.h"
#include "vehicle/SistemaVoltearCoche.h"
#include "world/GestionadorCiudades.h"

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
    // The position is the box's centre and the box is 10 deep, so adding 5 puts its near face at z
    // 20. It spans z 20 to 30, x -10 to 10 and y 0 to 1.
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
    // With a furthest z of 18, anything under 13 counts as sent back. Leaving at once lets the
    // checks below see the car in that very frame, before it can move on.
    if (z < z_maxima - 5) break;  // sent back
    z_maxima = std::max(z_maxima, z);
  }
  // The position is the car's origin, not its nose. The nose meets the water first, so the origin
  // must turn back between z 17 and 20.
  EXPECT_GT(z_maxima, kInicioAgua - 3.0f);
  EXPECT_LT(z_maxima, kInicioAgua);
  EXPECT_LT(platform::math::Magnitude(coche_.objeto->transform().Position() - guardada), 0.05f);
  EXPECT_LT(platform::math::Magnitude(coche_.rb->Velocity()), 0.5f);
}

TEST_F(AguaTest, OtherThingsFallingInLeaveTheCarAlone) {
  // Sideways of the water, which ends at x 10. A restore to the pose saved near x 0 would pull x
  // below 29.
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
  // Gives the new water a frame of its own before the car sets off.
  Frames(1);
  coche_.rb->SetVelocity(Vector3(0, 0, -15));
  Segundos(1.0);
  EXPECT_EQ(agua->script_voltear_coche, nullptr);
  // This water spans z -20 to -10, so passing -10 shows that the car entered it and was not sent
  // back.
  EXPECT_LT(coche_.objeto->transform().Position().z, -10.0f);
}

// The port's sea: a car driven straight off the quay falls past the surface and is put
// back on the quay, at the pose it last stood safely on.
class AguaPuertoTest : public PistaDePruebas {
 protected:
  AguaPuertoTest() {
    MundoPuerto::Crear(scene());
    sistema_ = scene().CreateObject("GameLogic")->AddComponent<SistemaVoltearCoche>();
    // On the apron between two gantry cranes, facing the water.
    coche_ = CrearCoche(Vector3(-150, GestionadorCiudades::kAlturaModulos + kAlturaReposo, MundoPuerto::kBorde - 25));
    Segundos(6.0);
  }
  Coche coche_;
  SistemaVoltearCoche* sistema_ = nullptr;
};

TEST_F(AguaPuertoTest, ACarDrivenOffTheQuayComesBackOnItsSafePose) {
  const Vector3 guardada = sistema_->posicion_correcta;
  ASSERT_LT(guardada.z, MundoPuerto::kBorde);
  float z_maxima = 0, y_minima = guardada.y;
  bool devuelto = false;
  for (int i = 0; i < 600 && !devuelto; ++i) {
    // Renewed each frame to keep the car moving outwards; the vertical speed is carried over so
    // that gravity can still pull it down past the edge.
    coche_.rb->SetVelocity(Vector3(0, coche_.rb->Velocity().y, 15));
    Frames(1);
    const Vector3 p = coche_.objeto->transform().Position();
    devuelto = p.z < z_maxima - 5;
    z_maxima = std::max(z_maxima, p.z);
    y_minima = std::min(y_minima, p.y);
  }
  // Fatal, because the later position checks mean nothing if the car never came back.
  ASSERT_TRUE(devuelto) << "still at z " << z_maxima;
  EXPECT_GT(z_maxima, MundoPuerto::kBorde) << "off the quay";
  EXPECT_LT(y_minima, guardada.y - 1) << "fell in";
  EXPECT_LT(platform::math::Magnitude(coche_.objeto->transform().Position() - guardada), 0.05f);
  // Nothing pushes the car now, so it must stay on the quay by itself. The height tolerance is
  // wider than the 0.05 used at the moment of return.
  Segundos(2.0);
  const Vector3 p = coche_.objeto->transform().Position();
  EXPECT_LT(p.z, MundoPuerto::kBorde) << "standing on the quay";
  EXPECT_NEAR(p.y, guardada.y, 0.3f);
}

}  // namespace
