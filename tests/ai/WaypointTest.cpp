// Waypoints of a route built with the scene: each faces its successor once woken, a final one
// keeps its own facing, and a waypoint with no successor says so in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/Waypoint.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"

using platform::Vector3;

namespace {

class WaypointTest : public ::testing::Test {
 protected:
  WaypointTest() {
    platform::Log::SetQuiet(true);
    platform::Log::Clear();
    platform::Scenes::Register("PRUEBA_WAYPOINTS", [this](platform::Scene& scene) {
      auto punto = [&](const char* nombre, Vector3 p) {
        platform::SceneObject* o = scene.CreateObject(nombre);
        o->transform().SetPosition(p);
        return o->AddComponent<Waypoint>();
      };
      a = punto("A", {0, 0, 0});
      b = punto("B", {30, 0, 30});
      c = punto("C", {30, 0, 80});
      suelto = punto("Suelto", {-50, 0, 0});
      a->next = b;
      b->next = c;
      c->waypoint_final = true;
      c->transform().SetEulerAngles(Vector3(0, 90, 0));
    });
    engine.LoadScene("PRUEBA_WAYPOINTS");
  }

  static int Avisos(const std::string& nombre) {
    const auto& lineas = platform::Log::Lines();
    return static_cast<int>(std::count_if(lineas.begin(), lineas.end(), [&](const std::string& l) {
      return l.find(Waypoint::kSinSiguiente) != std::string::npos && l.find("(" + nombre + ")") != std::string::npos;
    }));
  }

  platform::Engine engine;
  Waypoint *a = nullptr, *b = nullptr, *c = nullptr, *suelto = nullptr;
};

TEST_F(WaypointTest, EachFacesItsSuccessorSoItsLanesRunBesideTheRoute) {
  const Vector3 hacia_b = glm::normalize(b->transform().Position() - a->transform().Position());
  EXPECT_NEAR(glm::dot(a->transform().Forward(), hacia_b), 1, 1e-5f);
  EXPECT_NEAR(b->transform().Forward().z, 1, 1e-5f) << "B looks straight on to C";
  // Two to the local left of A: two away from the line A–B, on its left, level with A.
  const Vector3 izquierda = a->transform().TransformPoint(Vector3(-2, 0, 0));
  const Vector3 d = izquierda - a->transform().Position();
  EXPECT_NEAR(glm::length(d), 2, 1e-4f);
  EXPECT_NEAR(glm::dot(d, hacia_b), 0, 1e-4f);
  const Vector3 derecha_via(hacia_b.z, 0, -hacia_b.x);  // +x when the way on is +z
  EXPECT_NEAR(glm::dot(d, derecha_via), -2, 1e-4f) << "to the left of the way on";
  EXPECT_EQ(a->ActivarSiguienteWaypoint(), b);
  EXPECT_EQ(c->ActivarSiguienteWaypoint(), nullptr);
}

TEST_F(WaypointTest, AFinalWaypointKeepsItsFacingAndAnyWithoutSuccessorIsReported) {
  EXPECT_NEAR(c->transform().Forward().x, 1, 1e-5f) << "the finish keeps the facing it was given";
  EXPECT_EQ(Avisos("C"), 1);
  EXPECT_EQ(Avisos("Suelto"), 1);
  EXPECT_EQ(Avisos("A"), 0);
  EXPECT_EQ(Avisos("B"), 0);
}

}  // namespace
