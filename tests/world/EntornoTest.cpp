// The scene's environment scripts: look, rain, moving props, layers and the placement aids.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "state/VariablesGlobales.h"
#include "tests/world/EscenaMundo.h"
#include "world/ConfiguracionRenderSetting.h"
#include "world/EstablecerLayer.h"
#include "world/EstablecerLayerSegunMaterial.h"
#include "world/GestionadorCrucetaVegetacion.h"
#include "world/GestionadorGrupoArboles.h"
#include "world/GiroPeriodico.h"
#include "world/LineRendererPath.h"
#include "world/Lluvia.h"
#include "world/MoverTexturaMaterial.h"
#include "world/PosicionadorAlturaArbolEditor.h"
#include "world/PosicionadorAlturaCrucetaVegetacion.h"
#include "world/RotorPivot.h"

using platform::Color;
using platform::Material;
using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

bool Igual(Color a, Color b) { return a == b; }

// ---------------------------------------------------------------- look

TEST(ConfiguracionRenderSettingTest, SetsFogSkyAmbientAndTheSunNamedLuz1) {
  for (bool sin_niebla : {false, true}) {
    SCOPED_TRACE(sin_niebla);
    // Render settings are global, so each round starts from the defaults; otherwise the values
    // written with fog on could satisfy the checks of the round with fog off.
    platform::RenderSettings::Reset();
    mundo::EscenaMundo escena;
    platform::Light* otra = nullptr;
    platform::Light* sol = nullptr;
    auto cielo = std::make_shared<Material>("Cielo");
    const Color niebla{0.6f, 0.7f, 0.8f, 1}, ambiente{0.2f, 0.25f, 0.3f, 1};
    escena.Cargar([&](Scene& scene) {
      // This light is made first and with other shadows, so a script that took the first light it
      // found, or changed every light, would fail the last two checks.
      otra = scene.CreateObject("Luz_0")->AddComponent<platform::Light>();
      otra->shadows = platform::Light::Shadows::soft;
      sol = scene.CreateObject("Luz_1")->AddComponent<platform::Light>();
      sol->shadows = platform::Light::Shadows::hard;
      auto* c = scene.CreateObject("Ajustes")->AddComponent<ConfiguracionRenderSetting>();
      // The fields can be filled in after AddComponent because the objects stay dormant until the
      // build function returns.
      c->color_niebla_despejado = niebla;
      c->iluminacion_color_despejado = ambiente;
      c->intensidad_luz_despejado = 0.7f;
      // These two distances do not reach the render settings: the checks below expect 500 and 1000
      // whatever is set here.
      c->inicio_distancia_niebla = 5;
      c->fin_distancia_niebla = 50;
      c->desactivar_niebla = sin_niebla;
      c->skybox = cielo;
    });
    escena.Frames(1);
    const platform::RenderSettings& r = platform::RenderSettings::Current();
    EXPECT_EQ(r.fog, !sin_niebla);
    EXPECT_EQ(r.fog_mode, platform::FogMode::exponential);
    EXPECT_FLOAT_EQ(r.fog_density, 0.0015f);
    EXPECT_FLOAT_EQ(r.fog_start_distance, 500);
    EXPECT_FLOAT_EQ(r.fog_end_distance, 1000);
    EXPECT_TRUE(Igual(r.fog_color, niebla));
    EXPECT_TRUE(Igual(r.ambient_light, ambiente));
    EXPECT_EQ(r.skybox, cielo);
    EXPECT_FLOAT_EQ(sol->intensity, 0.7f);
    EXPECT_EQ(sol->shadows, platform::Light::Shadows::none);
    EXPECT_FLOAT_EQ(otra->intensity, 1);
    EXPECT_EQ(otra->shadows, platform::Light::Shadows::soft);
  }
  // Leaves the defaults behind for the tests that run after this one in the same process.
  platform::RenderSettings::Reset();
}

// ---------------------------------------------------------------- rain

class LluviaTest : public ::testing::Test {
 protected:
  // The rain is made before the car, as a scene may have it: the car is not there yet
  // when the rain wakes.
  void Construir() {
    escena.Cargar([&](Scene& scene) {
      lluvia = scene.CreateObject("Lluvia");
      lluvia->transform().SetPosition({-100, 30, -100});
      auto* l = lluvia->AddComponent<Lluvia>();
      particulas = scene.CreateObject("Particulas", lluvia);
      // The rain is given only its particles. Nothing hands it the car, so it has to find the car
      // by itself after waking.
      l->particulas_lluvia = particulas;
      coche = scene.CreateObject("Coche");
      coche->SetTag("Player");
      coche->transform().SetPosition({10, 0.5f, 20});
      cuerpo = coche->AddComponent<platform::RigidBody>(1000.0f);
      // There is no ground in this scene. With gravity on, the car would fall and its falling
      // speed would add to the speed under test.
      cuerpo->SetUseGravity(false);
      coche->AddComponent<platform::BoxCollider>(Vector3(2, 1, 4));
    });
  }
  void Conducir(Vector3 velocidad, int frames) {
    cuerpo->SetVelocity(velocidad);
    escena.Frames(frames);
  }
  float DistanciaAlCoche() const {
    return glm::length(lluvia->transform().Position() - coche->transform().Position());
  }

  mundo::EscenaMundo escena;
  SceneObject* lluvia = nullptr;
  SceneObject* particulas = nullptr;
  SceneObject* coche = nullptr;
  platform::RigidBody* cuerpo = nullptr;
};

TEST_F(LluviaTest, FallsAroundTheCarUpTo20MetresASecondAndHidesAboveThat) {
  struct Caso {
    float velocidad;
    bool visible;
  };
  // 20 itself still counts as slow enough and 20.5 does not, which fixes the limit as inclusive.
  const Caso casos[] = {{0, true}, {12, true}, {20, true}, {20.5f, false}, {45, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.velocidad);
    // Each speed gets a newly loaded scene, and Construir points the fixture's members at the new
    // objects; pointers kept from the round before must not be used.
    Construir();
    Conducir({0, 0, c.velocidad}, 10);
    // The first ten frames let the rain react to the speed. The position is taken only then, so
    // the second ten show whether it follows the car or has stopped.
    const Vector3 antes = lluvia->transform().Position();
    Conducir({0, 0, c.velocidad}, 10);
    EXPECT_EQ(particulas->ActiveSelf(), c.visible);
    if (c.visible) {
      EXPECT_LT(DistanciaAlCoche(), 0.01f);
    } else {
      EXPECT_LT(glm::length(lluvia->transform().Position() - antes), 0.01f) << "hidden rain stays where it was";
    }
  }
}

TEST_F(LluviaTest, ReappearsAroundTheCarOnceItSlowsDown) {
  Construir();
  // Half a second at 30 m/s carries the car 15 m, enough to leave the hidden rain more than 10 m
  // behind.
  Conducir({0, 0, 30}, 30);
  ASSERT_FALSE(particulas->ActiveSelf());
  const Vector3 dejada = lluvia->transform().Position();
  // Speed is the length of the whole vector: 3 across and 4 ahead make 5 m/s, well under the
  // limit.
  Conducir({3, 0, 4}, 5);
  EXPECT_TRUE(particulas->ActiveSelf());
  EXPECT_GT(glm::length(dejada - coche->transform().Position()), 10) << "the car has moved on since";
  EXPECT_LT(DistanciaAlCoche(), 0.01f);
}

// ---------------------------------------------------------------- moving props

TEST(MoverTexturaMaterialTest, ScrollsThePictureWithGameTimeAndTheReliefAtHalfSpeed) {
  for (float velocidad : {0.5f, -2.0f}) {
    SCOPED_TRACE(velocidad);
    mundo::EscenaMundo escena;
    auto agua = std::make_shared<Material>("Agua");
    escena.Cargar([&](Scene& scene) {
      SceneObject* o = scene.CreateObject("Agua");
      o->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Plane({4, 4}), agua, true);
      auto* m = o->AddComponent<MoverTexturaMaterial>();
      m->scrollSpeed = velocidad;
      // The renderer and the script share this one material, so the offsets can be read from it
      // directly.
      m->mat = agua;
    });
    // 45 frames are 0.75 s. At speed 0.5 the picture moves 0.375 and the relief 0.1875; at -2 they
    // move -1.5 and -0.75, so the offset is not wrapped into 0 to 1.
    escena.Frames(45);
    const float t = static_cast<float>(platform::Time::GameTime());
    // Near time zero all the offsets would be close to 0 and the checks would pass for a script
    // that does nothing.
    ASSERT_GT(t, 0.5f);
    EXPECT_NEAR(agua->GetTextureOffset(Material::kMainTex).x, t * velocidad, 1e-4f);
    EXPECT_NEAR(agua->GetTextureOffset(MoverTexturaMaterial::kRelieve).x, t * velocidad * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(agua->GetTextureOffset(Material::kMainTex).y, 0);
  }
}

TEST(GiroPeriodicoTest, SwingsAboutTheVerticalBySineOfTimeTimesTheLargestAngle) {
  struct Caso {
    float velocidad, angulo;
  };
  for (const Caso& c : {Caso{1, 30}, Caso{3, 12}}) {
    mundo::EscenaMundo escena;
    SceneObject* o = nullptr;
    escena.Cargar([&](Scene& scene) {
      SceneObject* padre = scene.CreateObject("Padre");
      // The turned parent tells local from world rotation: a script that wrote the world rotation
      // would be 90 degrees out in the local angle measured below.
      padre->transform().SetEulerAngles({0, 90, 0});
      o = scene.CreateObject("Cartel", padre);
      auto* g = o->AddComponent<GiroPeriodico>();
      g->velocidad_rotacion = c.velocidad;
      g->angulo_maximo = c.angulo;
    });
    // The frames add up, so the second check comes at 57 frames, about 0.95 s. With speed 3 and
    // angle 12 that is sin(2.85) * 12, about 3.4 degrees, already on the way back from the peak.
    for (int frames : {20, 37}) {
      escena.Frames(frames);
      const double t = platform::Time::GameTime();
      const float esperado = static_cast<float>(std::sin(t * c.velocidad)) * c.angulo;
      const Vector3 adelante = o->transform().LocalRotation() * Vector3(0, 0, 1);
      EXPECT_NEAR(platform::math::SignedAngle({0, 0, 1}, adelante, {0, 1, 0}), esperado, 0.01f);
      // The forward axis stays level, so the swing has no tilt in it.
      EXPECT_NEAR(adelante.y, 0, 1e-5f);
    }
  }
}

TEST(RotorPivotTest, CirclesThePivotAboutTheWorldVertical) {
  mundo::EscenaMundo escena;
  SceneObject* brazo = nullptr;
  const Vector3 centro(5, 2, 5);
  escena.Cargar([&](Scene& scene) {
    SceneObject* pivote = scene.CreateObject("Pivote");
    pivote->transform().SetPosition(centro);
    brazo = scene.CreateObject("Brazo");
    // The arm is not a child of the pivot. It starts 10 m to the side and 3 m above, and that
    // height must survive the turn.
    brazo->transform().SetPosition(centro + Vector3(10, 3, 0));
    auto* r = brazo->AddComponent<RotorPivot>();
    r->pivot = pivote;
    r->velocidad_rotacion = 90;
  });
  escena.Frames(60);  // one second: a quarter turn, +x turning toward -z
  const Vector3 p = brazo->transform().Position() - centro;
  // The angle comes from the game time actually reached, not from an assumed full second.
  const float girado = 90 * static_cast<float>(platform::Time::GameTime());
  const float a = girado * platform::math::kDegToRad;
  EXPECT_NEAR(p.x, 10 * std::cos(a), 1e-2f);
  EXPECT_NEAR(p.z, -10 * std::sin(a), 1e-2f);
  EXPECT_NEAR(p.y, 3, 1e-4f);
  // The arm also turns on itself by the angle it has circled, so it keeps the same side towards
  // the pivot.
  EXPECT_NEAR(platform::math::SignedAngle({0, 0, 1}, brazo->transform().Forward(), {0, 1, 0}), girado, 0.05f);
}

TEST(LineRendererPathTest, DrawsThroughEveryWayPointInOrder) {
  mundo::EscenaMundo escena;
  platform::LineRenderer* linea = nullptr;
  const Vector3 puntos[] = {{0, 1, 0}, {10, 1, 5}, {12, 3, 30}};
  escena.Cargar([&](Scene& scene) {
    SceneObject* o = scene.CreateObject("Ruta");
    // The way points are children of this displaced object but are placed in world coordinates. A
    // path that confused local and world positions would be 50 m out in x and z.
    o->transform().SetPosition({50, 0, 50});
    linea = o->AddComponent<platform::LineRenderer>();
    auto* ruta = o->AddComponent<LineRendererPath>();
    for (const Vector3& p : puntos) {
      SceneObject* w = scene.CreateObject("Punto", o);
      w->transform().SetPosition(p);
      ruta->wayPoints.push_back(&w->transform());
    }
  });
  escena.Frames(1);
  ASSERT_EQ(linea->PositionCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_LT(glm::length(linea->WorldPositions()[i] - puntos[i]), 1e-4f);
}

// ---------------------------------------------------------------- layers

TEST(EstablecerLayerTest, PutsOnlyTheDirectChildrenOnLayer8) {
  mundo::EscenaMundo escena;
  SceneObject *hijo = nullptr, *nieto = nullptr, *raiz = nullptr;
  escena.Cargar([&](Scene& scene) {
    raiz = scene.CreateObject("ElementosCiudad");
    // Added before the children exist. That works because the script wakes only when the whole
    // build is done.
    raiz->AddComponent<EstablecerLayer>();
    hijo = scene.CreateObject("Farola", raiz);
    nieto = scene.CreateObject("Brazo", hijo);
  });
  escena.Frames(1);
  EXPECT_EQ(hijo->Layer(), 8);
  EXPECT_EQ(nieto->Layer(), 0);
  EXPECT_EQ(raiz->Layer(), 0);
}

// Children added after the first frame (the furniture is made when the scene is created)
// would be missed; the generated world makes its furniture before then.
TEST(EstablecerLayerTest, TheCityFurnitureEndsOnLayer8) {
  mundo::EscenaMundo escena;
  // Free mode with the city selects a map that is dressed with furniture; the container depot
  // would leave nothing to check.
  VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::libre;
  VariablesGlobales::tipo_escenario_modo_libre = TipoEscenarioDesafio::ciudad;
  MundoGenerado m;
  escena.Cargar([&](Scene& scene) { m = MundoGenerado::Crear(scene); });
  escena.Frames(1);
  // 8 rows by 8 columns of modules with 8 pieces each make 512. The exact count also keeps the
  // loop below from passing on an empty container.
  ASSERT_EQ(m.elementos_ciudad->transform().ChildCount(), 512);
  for (platform::Transform* t : m.elementos_ciudad->transform().Children()) ASSERT_EQ(t->object().Layer(), 8);
}

TEST(EstablecerLayerSegunMaterialTest, MovesChildrenWithTheirOwnCopyOfAListedMaterialToLayer11) {
  mundo::EscenaMundo escena;
  auto sombra = std::make_shared<Material>("Sombra");
  auto otro = std::make_shared<Material>("Otro");
  struct Caso {
    const char* nombre;
    std::shared_ptr<Material> material;
    bool copia_propia;
    int layer;
  };
  const Caso casos[] = {
      {"copia del listado", sombra, true, 11},
      {"listado compartido", sombra, false, 0},
      {"copia de otro", otro, true, 0},
  };
  std::vector<SceneObject*> hijos;
  SceneObject* nieto = nullptr;
  SceneObject* sin_renderer = nullptr;
  escena.Cargar([&](Scene& scene) {
    SceneObject* raiz = scene.CreateObject("Raiz");
    // The empty entry in the list checks that a missing material neither stops the search nor
    // matches a child.
    raiz->AddComponent<EstablecerLayerSegunMaterial>()->array_materiales_para_sombra_projector = {sombra, nullptr};
    for (const Caso& c : casos) {
      SceneObject* h = scene.CreateObject(c.nombre, raiz);
      auto* r = h->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Box({1, 1, 1}), c.material);
      // Called for its side effect: asking for the material gives this renderer its own copy,
      // while a renderer that is never asked goes on sharing the listed one.
      if (c.copia_propia) r->GetMaterial();
      hijos.push_back(h);
    }
    // This grandchild meets the material condition too, so only its depth can keep it on layer 0.
    nieto = scene.CreateObject("Nieto", hijos[0]);
    nieto->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Box({1, 1, 1}), sombra)->GetMaterial();
    sin_renderer = scene.CreateObject("Vacio", raiz);
  });
  escena.Frames(1);
  // The children were added in the order of the table, so one index serves both.
  for (size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(hijos[i]->Layer(), casos[i].layer) << casos[i].nombre;
  EXPECT_EQ(nieto->Layer(), 0);
  EXPECT_EQ(sin_renderer->Layer(), 0);
}

// ---------------------------------------------------------------- placement aids

TEST(AyudasColocacionTest, AllSwitchThemselvesOffInTheGame) {
  mundo::EscenaMundo escena;
  std::vector<platform::Component*> ayudas;
  escena.Cargar([&](Scene& scene) {
    SceneObject* o = scene.CreateObject("Vegetacion");
    ayudas.push_back(o->AddComponent<GestionadorCrucetaVegetacion>());
    ayudas.push_back(o->AddComponent<GestionadorGrupoArboles>());
    ayudas.push_back(o->AddComponent<PosicionadorAlturaArbolEditor>());
    ayudas.push_back(o->AddComponent<PosicionadorAlturaCrucetaVegetacion>());
  });
  escena.Frames(1);
  // One frame is enough for all four to have switched themselves off.
  for (platform::Component* c : ayudas) EXPECT_FALSE(c->IsActiveAndEnabled());
}

class PosicionadoresTest : public ::testing::Test {
 protected:
  // Ground tagged "Terreno" whose top leans `inclinacion` degrees about z through y = 3.5 at
  // x = 0, and a plant above it at `xz` under a parent at y = 0.
  void Construir(float inclinacion, const char* etiqueta = "Terreno") {
    escena.Cargar([&](Scene& scene) {
      SceneObject* suelo = scene.CreateObject("Suelo");
      suelo->SetTag(etiqueta);
      suelo->transform().SetPosition({0, 3, 0});
      suelo->transform().SetEulerAngles({0, 0, inclinacion});
      // The box is 1 m thick and centred at y = 3, which puts its level top at 3.5.
      suelo->AddComponent<platform::BoxCollider>(Vector3(40, 1, 40));
      SceneObject* grupo = scene.CreateObject("Grupo");
      planta = scene.CreateObject("Planta", grupo);
      // The parent sits at the origin, so local and world heights agree. The 4 in z lets a test
      // notice a plant that is pulled to the centre of the ground.
      planta->transform().SetLocalPosition({0, 50, 4});
      arbol = planta->AddComponent<PosicionadorAlturaArbolEditor>();
      cruceta = planta->AddComponent<PosicionadorAlturaCrucetaVegetacion>();
    });
  }

  mundo::EscenaMundo escena;
  SceneObject* planta = nullptr;
  PosicionadorAlturaArbolEditor* arbol = nullptr;
  PosicionadorAlturaCrucetaVegetacion* cruceta = nullptr;
};

TEST_F(PosicionadoresTest, ATreeDropsOntoTheTerrainAndKeepsItsPlace) {
  Construir(0);
  // The aids are off during play, so the tests call their positioning methods directly.
  arbol->PosicionarArbol();
  EXPECT_NEAR(planta->transform().LocalPosition().y, 3.5f, 1e-3f);
  EXPECT_FLOAT_EQ(planta->transform().LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(planta->transform().LocalPosition().z, 4);
}

TEST_F(PosicionadoresTest, GroundThatIsNotTerrainLeavesThePlantsWhereTheyAre) {
  // Sloping ground with another tag: if the tag were ignored, both the height and the upright
  // stance would change.
  Construir(15, "Muro");
  arbol->PosicionarArbol();
  cruceta->PosicionarCruceta();
  EXPECT_FLOAT_EQ(planta->transform().LocalPosition().y, 50);
  EXPECT_NEAR(planta->transform().Up().y, 1, 1e-6f);
}

TEST_F(PosicionadoresTest, APlantLeansWithTheSlope) {
  Construir(15);
  cruceta->PosicionarCruceta();
  platform::RaycastHit hit;
  // Looks down the plant's own column at x = 0, z = 4 for the height and slope to expect. At 15
  // degrees the surface there is at 3 + 0.5 / cos 15, about 3.518, not at the level 3.5.
  ASSERT_TRUE(platform::Physics::Raycast({0, 200, 4}, {0, -1, 0}, 1000, hit));
  EXPECT_NEAR(planta->transform().LocalPosition().y, hit.point.y, 1e-3f);
  EXPECT_GT(glm::dot(planta->transform().Up(), hit.normal), 0.9999f);
  // The cosine of 15 degrees is about 0.966, so this proves that the plant really leans and did
  // not merely match an upright normal.
  EXPECT_LT(planta->transform().Up().y, 0.98f);
}

}  // namespace
