// The world looks again only at the colliders marked as changed: every way a collider can
// change after the world has seen it must reach Bullet by the next step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics/Physics.h"
#include "tests/physics/PhysicsScene.h"

namespace platform {
namespace {

using testing::PhysicsScene;

// Posts 1 x 2 x 1 standing on y = 0, none with ground under it: a static post on layer 3 under
// a static base at x = 0, one made inactive before the first step at x = 20, and one under a
// kinematic body at x = 40.
struct Posts {
  Posts() {
    base = s.scene().CreateObject("Base");
    post = Post(base, 0);
    post->SetLayer(3);
    box = post->GetComponent<BoxCollider>();
    late = Post(nullptr, 20);
    late->SetActive(false);
    SceneObject* carrier = s.scene().CreateObject("Carrier");
    carrier->transform().SetPosition(Vector3(40, 0, 0));
    carrier->AddComponent<RigidBody>(1.0f)->SetKinematic(true);
    carried = Post(carrier, 0);
    s.Run(0.02f);
  }

  SceneObject* Post(SceneObject* parent, float x) {
    SceneObject* o = s.scene().CreateObject("Post", parent);
    o->transform().SetLocalPosition(Vector3(x, 1, 0));
    o->AddComponent<BoxCollider>(Vector3(1, 2, 1));
    return o;
  }

  PhysicsScene s;
  SceneObject* base = nullptr;
  SceneObject* post = nullptr;
  BoxCollider* box = nullptr;
  SceneObject* late = nullptr;
  SceneObject* carried = nullptr;
};

// Height of what a ray straight down at x finds, NAN for nothing.
float Top(float x, uint32_t mask) {
  RaycastHit hit;
  return Physics::Raycast(Vector3(x, 50, 0), Vector3(0, -1, 0), 100, hit, mask, false) ? hit.point.y : NAN;
}

TEST(ColliderChanges, EveryChangeAfterTheWorldHasSeenAColliderIsSeenAtTheNextStep) {
  constexpr uint32_t kAll = Physics::kAllLayers;
  struct Case {
    const char* what;
    std::function<void(Posts&)> change;
    float x;
    uint32_t mask;
    float top;  // NAN: the ray finds nothing
  } cases[] = {
      {"nothing", [](Posts&) {}, 0, kAll, 2},
      {"parent moved", [](Posts& p) { p.base->transform().SetPosition(Vector3(0, 3, 0)); }, 0, kAll, 5},
      {"parent scaled", [](Posts& p) { p.base->transform().SetLocalScale(Vector3(1, 2, 1)); }, 0, kAll, 4},
      {"own scale", [](Posts& p) { p.post->transform().SetLocalScale(Vector3(1, 2, 1)); }, 0, kAll, 3},
      {"layer left", [](Posts& p) { p.post->SetLayer(5); }, 0, 1u << 3, NAN},
      {"layer joined", [](Posts& p) { p.post->SetLayer(5); }, 0, 1u << 5, 2},
      {"disabled", [](Posts& p) { p.box->SetEnabled(false); }, 0, kAll, NAN},
      {"resized while disabled",
       [](Posts& p) {
         p.box->SetEnabled(false);
         p.s.Run(0.02f);
         p.box->size = Vector3(1, 4, 1);
         p.box->SetEnabled(true);
       },
       0, kAll, 3},
      {"object deactivated", [](Posts& p) { p.post->SetActive(false); }, 0, kAll, NAN},
      {"reparented",
       [](Posts& p) {
         SceneObject* high = p.s.scene().CreateObject("High");
         high->transform().SetPosition(Vector3(0, 10, 0));
         p.post->transform().SetParent(&high->transform(), false);
       },
       0, kAll, 12},
      {"box resized", [](Posts& p) { p.box->size = Vector3(1, 6, 1); }, 0, kAll, 4},
      {"centre moved", [](Posts& p) { p.box->center = Vector3(0, 1, 0); }, 0, kAll, 3},
      {"turned trigger", [](Posts& p) { p.box->is_trigger = true; }, 0, kAll, NAN},
      {"collider added", [](Posts& p) { p.post->AddComponent<SphereCollider>(0.5f, Vector3(0, 3, 0)); }, 0, kAll, 4.5f},
      {"sphere grown",
       [](Posts& p) {
         auto* ball = p.post->AddComponent<SphereCollider>(0.5f, Vector3(0, 3, 0));
         p.s.Run(0.02f);
         ball->radius = 1.5f;
       },
       0, kAll, 5.5f},
      {"still inactive", [](Posts&) {}, 20, kAll, NAN},
      {"activated", [](Posts& p) { p.late->SetActive(true); }, 20, kAll, 2},
      {"moved on its body", [](Posts& p) { p.carried->transform().SetLocalPosition(Vector3(0, 3, 0)); }, 40, kAll, 4},
      {"added to its body",
       [](Posts& p) { p.carried->AddComponent<BoxCollider>(Vector3(1), Vector3(0, 3, 0)); },
       40, kAll, 4.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Posts p;
    c.change(p);
    p.s.Run(0.02f);
    float top = Top(c.x, c.mask);
    if (std::isnan(c.top)) {
      EXPECT_TRUE(std::isnan(top)) << top;
    } else {
      EXPECT_NEAR(top, c.top, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace platform
