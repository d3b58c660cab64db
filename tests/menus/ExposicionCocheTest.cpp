#include <gtest/gtest.h>

#include <cmath>

#include "menus/FaroCocheMenu.h"
#include "menus/RuedaCochesExposicion.h"
#include "tests/physics/PhysicsScene.h"

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;
using platform::WheelCollider;
namespace math = platform::math;

namespace {

constexpr float kRadio = 0.35f;
constexpr float kSuspension = 0.3f;
constexpr float kAlcance = kSuspension + kRadio;  // how far below its centre a wheel finds the floor
const Vector3 kMontaje = {-0.8f, 0, 1.4f};         // the front left wheel, in the car's frame

void ExpectCerca(Vector3 a, Vector3 b, float margen) {
  EXPECT_NEAR(a.x, b.x, margen);
  EXPECT_NEAR(a.y, b.y, margen);
  EXPECT_NEAR(a.z, b.z, margen);
}

struct CocheExpuesto {
  SceneObject* coche = nullptr;
  WheelCollider* rueda_fisica = nullptr;
  RuedaCochesExposicion* rueda = nullptr;  // the wheel model that follows it
};

class ExposicionCocheTest : public ::testing::Test {
 protected:
  // A car on show, held where it is put, with one physics wheel and its model. Its body box
  // sits above the wheel centres unless `cuerpo_bajo` lowers it round them, as a body with
  // its wheel arches would be.
  CocheExpuesto Coche(Vector3 posicion, Quaternion giro, Vector3 centro = Vector3(0), bool cuerpo_bajo = false) {
    CocheExpuesto c;
    c.coche = s.scene().CreateObject("CocheExposicion");
    c.coche->transform().SetPositionAndRotation(posicion, giro);
    c.coche->AddComponent<platform::BoxCollider>(Vector3(1.8f, 0.6f, 4.0f), Vector3(0, cuerpo_bajo ? 0.1f : 0.4f, 0));
    c.coche->AddComponent<platform::RigidBody>(1200.0f)->SetKinematic(true);
    SceneObject* fisica = s.scene().CreateObject("WheelDelanteraIzquierda", c.coche);
    fisica->transform().SetLocalPosition(kMontaje);
    c.rueda_fisica = fisica->AddComponent<WheelCollider>();
    c.rueda_fisica->radius = kRadio;
    c.rueda_fisica->suspension_distance = kSuspension;
    c.rueda_fisica->center = centro;
    c.rueda = s.scene().CreateObject("RuedaDelanteraIzquierda", c.coche)->AddComponent<RuedaCochesExposicion>();
    c.rueda->wheel_collider_rueda = c.rueda_fisica;
    return c;
  }

  static Vector3 Centro(const CocheExpuesto& c) {
    return c.rueda_fisica->transform().TransformPoint(c.rueda_fisica->center);
  }

  platform::testing::PhysicsScene s;
};

// The floor is the plane y = 0; the ray runs down the car's up, so a tilted car's wheel sits
// one radius off the floor along that up, not straight above where the ray met the floor.
TEST_F(ExposicionCocheTest, EachWheelSitsOnTheFloorUnderItsPhysicsWheelOrHangsAtFullTravel) {
  struct Caso {
    const char* nombre;
    float altura_centro;  // of the wheel centre over the floor, for a level car
    Quaternion giro;
    Vector3 centro;
    bool cuerpo_bajo;
    bool en_el_suelo;
  } casos[] = {
      {"resting", 0.5f, math::Identity(), Vector3(0), false, true},
      {"just in reach", kAlcance - 0.02f, math::Identity(), Vector3(0), false, true},
      {"just out of reach", kAlcance + 0.02f, math::Identity(), Vector3(0), false, false},
      {"lifted high", 3.0f, math::Identity(), Vector3(0), false, false},
      {"mount offset", 0.4f, math::Identity(), Vector3(0.05f, 0.1f, -0.1f), false, true},
      {"rolled", 0.5f, math::Euler(0, 30, 20), Vector3(0), false, true},
      {"rolled, out of reach", 2.0f, math::Euler(0, 30, 20), Vector3(0), false, false},
      {"body round the wheels", 0.5f, math::Identity(), Vector3(0), true, true},
  };
  s.Ground(0);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const Vector3 sitio = Vector3(3, caso.altura_centro, -2) - caso.giro * (kMontaje + caso.centro);
    CocheExpuesto c = Coche(sitio, caso.giro, caso.centro, caso.cuerpo_bajo);
    s.Run(0.04f);
    const Vector3 centro = Centro(c);
    const Vector3 arriba = c.coche->transform().Up();
    const Vector3 esperado = caso.en_el_suelo ? centro - arriba * (centro.y / arriba.y) + arriba * kRadio
                                              : centro - arriba * kSuspension;
    ExpectCerca(c.rueda->transform().Position(), esperado, 1e-4f);
    EXPECT_EQ(c.rueda->centro_collider_rueda, centro);
    s.scene().Destroy(c.coche);
    s.Run(0.02f);
  }
}

TEST_F(ExposicionCocheTest, WithNoFloorAtAllTheWheelHangsBelowItsCentre) {
  CocheExpuesto c = Coche(Vector3(0, 1, 0), math::Euler(0, 90, 0), Vector3(0, 0.1f, 0));
  s.Run(0.02f);
  ExpectCerca(c.rueda->transform().Position(), Centro(c) - Vector3(0, kSuspension, 0), 1e-5f);
}

// The car is lifted each step while its wheel stays on the floor below, as a turntable
// that rises would show it.
TEST_F(ExposicionCocheTest, TheWheelFollowsItsCarEveryPhysicsStep) {
  s.Ground(0);
  CocheExpuesto c = Coche(Vector3(0, 0.2f, 0), math::Identity());
  for (int paso = 0; paso < 30; ++paso) {
    c.coche->transform().SetPosition(Vector3(0.01f * paso, 0.2f + 0.02f * paso, 0));
    s.Run(0.02f);
    const Vector3 centro = Centro(c);
    const float altura = centro.y <= kAlcance ? kRadio : centro.y - kSuspension;
    ExpectCerca(c.rueda->transform().Position(), Vector3(centro.x, altura, centro.z), 1e-4f);
  }
}

// The flare faces its target; its mesh's x is 8 × the y of the camera container's local
// rotation, with the mesh's other components kept, then normalised.
TEST_F(ExposicionCocheTest, TheHeadlightFlareFacesItsTargetAndTipsWithTheCameraSwing) {
  SceneObject* giro_menu = s.scene().CreateObject("GiroMenu");
  giro_menu->transform().SetRotation(math::Euler(0, 50, 0));  // turns the container's world rotation only
  SceneObject* contenedor = s.scene().CreateObject("ContenedorCamara", giro_menu);
  SceneObject* objetivo = s.scene().CreateObject("CamaraMenu");
  objetivo->transform().SetPosition(Vector3(4, 1.5f, 6));
  SceneObject* reflejo = s.scene().CreateObject("ReflejoFaro");
  reflejo->transform().SetPosition(Vector3(-0.6f, 0.7f, 2.1f));
  SceneObject* mesh = s.scene().CreateObject("MeshReflejo", reflejo);
  auto* faro = s.scene().CreateObject("FaroDelanteroIzquierdo")->AddComponent<FaroCocheMenu>();
  faro->objetivo = &objetivo->transform();
  faro->reflejo = &reflejo->transform();
  faro->mesh_reflejo = &mesh->transform();
  faro->contenedor_camara = contenedor;

  const float s15 = std::sin(15 * math::kDegToRad), c15 = std::cos(15 * math::kDegToRad);
  const float s10 = std::sin(10 * math::kDegToRad);
  struct Caso {
    const char* nombre;
    float giro_camara;  // degrees of the container's local heading
    Quaternion mesh;
    Quaternion esperado;  // glm order: w, x, y, z
  } casos[] = {
      {"straight on", 0, math::Identity(), math::Identity()},
      {"swung left", 30, math::Identity(), glm::normalize(Quaternion(1, 8 * s15, 0, 0))},
      {"swung right, mesh rolled", -20, math::Euler(0, 0, 30), glm::normalize(Quaternion(c15, -8 * s10, 0, s15))},
      // Half round x, seen straight on, the mesh would be left no rotation: it stays as it is.
      {"mesh upside down", 0, Quaternion(0, 1, 0, 0), Quaternion(0, 1, 0, 0)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    contenedor->transform().SetLocalRotation(math::Euler(0, caso.giro_camara, 0));
    mesh->transform().SetLocalRotation(caso.mesh);
    objetivo->transform().SetPosition(objetivo->transform().Position() + Vector3(1, 0.5f, -0.5f));
    s.Run(0.02f);
    const Quaternion q = mesh->transform().LocalRotation();
    EXPECT_NEAR(q.w, caso.esperado.w, 1e-6f);
    EXPECT_NEAR(q.x, caso.esperado.x, 1e-6f);
    EXPECT_NEAR(q.y, caso.esperado.y, 1e-6f);
    EXPECT_NEAR(q.z, caso.esperado.z, 1e-6f);
    const Vector3 hacia = math::Normalized(objetivo->transform().Position() - reflejo->transform().Position());
    EXPECT_GT(glm::dot(reflejo->transform().Forward(), hacia), 0.99999f);
  }
}

}  // namespace
