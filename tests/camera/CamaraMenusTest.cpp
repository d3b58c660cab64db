#include <gtest/gtest.h>

#include <cmath>

#include "camera/GiroCamaraMenu.h"
#include "camera/MantenerRotacionPosicionEntreEscenas.h"
#include "camera/ModificadorAnguloCamara.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "state/VariablesGlobales.h"
#include "tests/state/EstadoGlobalGuardado.h"

using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;
namespace math = platform::math;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kVelocidadCambio = 3.0f;  // 1/s: each frame closes 5 % of the gap
constexpr float kParte = kVelocidadCambio * static_cast<float>(kFrame);
constexpr float kAngulo = 40.0f;
const Vector3 kSegundoPunto = {1.5f, -0.5f, 2.0f};  // beside the camera, under the same container

float Rumbo(const Quaternion& q) { return math::EulerAngles(q).y; }

void ExpectCerca(Vector3 a, Vector3 b, float margen) {
  EXPECT_NEAR(a.x, b.x, margen);
  EXPECT_NEAR(a.y, b.y, margen);
  EXPECT_NEAR(a.z, b.z, margen);
}

// Component by component: finer than an angle read back through acos.
void ExpectGiro(Quaternion a, Quaternion b) {
  if (glm::dot(a, b) < 0) b = -b;
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
  EXPECT_NEAR(a.w, b.w, 1e-5f);
}

class CamaraMenusTest : public ::testing::Test {
 protected:
  CamaraMenusTest() { platform::Log::SetQuiet(true); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }

  // The garage camera under a container that the menu has turned and that stands away from
  // the origin, so a viewpoint read in the wrong frame lands somewhere else.
  ModificadorAnguloCamara* CamaraGaraje(float angulo = kAngulo, float velocidad = kVelocidadCambio) {
    SceneObject* contenedor = engine.scene().CreateObject("ContenedorCamara");
    contenedor->transform().SetPositionAndRotation(Vector3(5, 2, -1), math::Euler(0, 70, 0));
    auto* modificador = engine.scene().CreateObject("CamaraGaraje", contenedor)->AddComponent<ModificadorAnguloCamara>();
    SceneObject* punto = engine.scene().CreateObject("PuntoVistaModificaciones", contenedor);
    punto->transform().SetLocalPosition(kSegundoPunto);
    modificador->angulo_modificaciones_coche = angulo;
    modificador->velocidad_cambio_angulo = velocidad;
    modificador->posicion_objetivo_camara = &punto->transform();
    return modificador;
  }

  platform::Engine engine;
  EstadoGlobalGuardado estado;
};

// A linear blend of (0, 0, 0, 1) and the heading a, (0, sin a/2, 0, cos a/2), by f is
// (0, f sin a/2, 0, 1 − f + f cos a/2): a heading of 2 atan2 of those, a little short of
// f × a, which is what tells it from a turn at a steady rate.
TEST_F(CamaraMenusTest, OpeningThePanelBlendsTowardTheSecondViewpointAndClosingItBlendsBack) {
  ModificadorAnguloCamara* m = CamaraGaraje();
  const platform::Transform& t = m->transform();
  Frames(3);
  EXPECT_EQ(t.LocalRotation(), math::Identity());
  EXPECT_EQ(t.LocalPosition(), Vector3(0));

  m->SetModificacionCocheActivada(true);
  Frames(1);
  const float medio = kAngulo * 0.5f * math::kDegToRad;
  const float rumbo = 2 * std::atan2(kParte * std::sin(medio), 1 - kParte + kParte * std::cos(medio)) * math::kRadToDeg;
  EXPECT_NEAR(Rumbo(t.LocalRotation()), rumbo, 1e-3f);
  ExpectCerca(t.LocalPosition(), kSegundoPunto * kParte, 1e-5f);
  Frames(300);
  EXPECT_NEAR(Rumbo(t.LocalRotation()), kAngulo, 1e-3f);
  ExpectCerca(t.LocalPosition(), kSegundoPunto, 1e-4f);
  ExpectCerca(t.Position(), m->posicion_objetivo_camara->Position(), 1e-4f);

  m->SetModificacionCocheActivada(false);
  Frames(1);
  ExpectCerca(t.LocalPosition(), kSegundoPunto * (1 - kParte), 1e-4f);
  EXPECT_LT(Rumbo(t.LocalRotation()), kAngulo - 1);
  Frames(300);
  ExpectGiro(t.LocalRotation(), math::Identity());
  ExpectCerca(t.LocalPosition(), Vector3(0), 1e-4f);
}

// Each frame moves the camera by at most its share of the whole gap and never away from
// where it is heading, however often the panel opens and closes: half-way reversals pick
// up from where the camera is.
TEST_F(CamaraMenusTest, OpeningAndClosingThePanelOverAndOverNeverJumps) {
  ModificadorAnguloCamara* m = CamaraGaraje();
  const platform::Transform& t = m->transform();
  const int tramos[] = {20, 7, 45, 3, 1, 1, 60, 12, 90, 30};  // frames each way
  bool abierto = false;
  for (int frames : tramos) {
    abierto = !abierto;
    m->SetModificacionCocheActivada(abierto);
    const Quaternion giro_meta = abierto ? math::Euler(0, kAngulo, 0) : math::Identity();
    const Vector3 sitio_meta = abierto ? kSegundoPunto : Vector3(0);
    for (int i = 0; i < frames; ++i) {
      const Quaternion giro = t.LocalRotation();
      const Vector3 sitio = t.LocalPosition();
      Frames(1);
      EXPECT_LE(math::Angle(giro, t.LocalRotation()), kParte * kAngulo + 0.05f);
      EXPECT_LE(math::Magnitude(t.LocalPosition() - sitio), kParte * math::Magnitude(kSegundoPunto) + 1e-5f);
      EXPECT_LE(math::Angle(t.LocalRotation(), giro_meta), math::Angle(giro, giro_meta) + 0.05f);
      EXPECT_LE(math::Magnitude(t.LocalPosition() - sitio_meta), math::Magnitude(sitio - sitio_meta) + 1e-5f);
    }
  }
}

TEST_F(CamaraMenusTest, TheBlendsEndOnTheirGoalsAndTakeTheShortWayRound) {
  struct Caso {
    float angulo, velocidad;
    float rumbo_min, rumbo_max;  // the heading after one frame
  } casos[] = {
      {kAngulo, 600, kAngulo - 1e-3f, kAngulo + 1e-3f},  // faster than a frame: there at once, no further
      {300, kVelocidadCambio, 300, 360},                 // 60 degrees the other way, not 300 this way
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.angulo << " at " << c.velocidad);
    ModificadorAnguloCamara* m = CamaraGaraje(c.angulo, c.velocidad);
    m->SetModificacionCocheActivada(true);
    Frames(1);
    const float rumbo = Rumbo(m->transform().LocalRotation());
    EXPECT_GE(rumbo, c.rumbo_min);
    EXPECT_LE(rumbo, c.rumbo_max);
    if (c.velocidad * kFrame >= 1) ExpectCerca(m->transform().LocalPosition(), kSegundoPunto, 1e-5f);
    engine.scene().Destroy(&m->transform().Parent()->object());
    Frames(1);
  }
}

TEST_F(CamaraMenusTest, WithoutASecondViewpointTheCameraOnlyTurns) {
  ModificadorAnguloCamara* m = CamaraGaraje();
  m->posicion_objetivo_camara = nullptr;
  m->SetModificacionCocheActivada(true);
  Frames(300);
  EXPECT_NEAR(Rumbo(m->transform().LocalRotation()), kAngulo, 1e-3f);
  EXPECT_EQ(m->transform().LocalPosition(), Vector3(0));
}

// Tipped to look down on the car, the container still circles about the world's vertical.
TEST_F(CamaraMenusTest, TheMenuCameraTurnsAboutTheWorldVerticalAtItsSpeed) {
  auto* giro = engine.scene().CreateObject("ContenedorCamara")->AddComponent<GiroCamaraMenu>();
  giro->velocidad_giro = 12;
  const Quaternion inicio = math::Euler(25, 10, 0);
  giro->transform().SetRotation(inicio);
  Frames(150);  // 2.5 s
  ExpectGiro(giro->transform().Rotation(), math::AngleAxis(30, Vector3(0, 1, 0)) * inicio);
}

// Two menu scenes, each with the turning camera container that carries its rotation on.
constexpr const char* kMenuUno = "PRUEBA_MENU_CAMARA_UNO";
constexpr const char* kMenuDos = "PRUEBA_MENU_CAMARA_DOS";
constexpr float kVelocidadGiro = 6.0f;  // degrees per second

void EscenaMenu(platform::Scene& escena) {
  SceneObject* contenedor = escena.CreateObject("ContenedorCamara");
  contenedor->AddComponent<MantenerRotacionPosicionEntreEscenas>();
  contenedor->AddComponent<GiroCamaraMenu>()->velocidad_giro = kVelocidadGiro;
}

TEST_F(CamaraMenusTest, EachMenuSceneStartsTheCameraTurnedWhereTheLastOneLeftIt) {
  platform::Scenes::Register(kMenuUno, EscenaMenu);
  platform::Scenes::Register(kMenuDos, EscenaMenu);
  const Quaternion guardada = math::Euler(15, 200, 0);  // looking down a little
  VariablesGlobales::rotacion_camara_menus = guardada;
  const Quaternion paso = math::AngleAxis(kVelocidadGiro * static_cast<float>(kFrame), Vector3(0, 1, 0));

  ASSERT_TRUE(engine.LoadScene(kMenuUno));
  Frames(1);
  const platform::Transform* uno = &engine.scene().Find("ContenedorCamara")->transform();
  ExpectGiro(uno->Rotation(), paso * guardada);
  Frames(179);
  const Quaternion final_uno = uno->Rotation();
  ExpectGiro(final_uno, math::AngleAxis(18, Vector3(0, 1, 0)) * guardada);

  platform::Scenes::Load(kMenuDos);
  Frames(1);  // the first scene's last frame, then the load
  const Quaternion ultimo_giro_uno = paso * final_uno;
  ASSERT_EQ(platform::Scenes::Active(), kMenuDos);
  Frames(1);
  const platform::Transform& dos = engine.scene().Find("ContenedorCamara")->transform();
  ExpectGiro(dos.Rotation(), paso * ultimo_giro_uno);
  EXPECT_EQ(VariablesGlobales::rotacion_camara_menus, dos.Rotation());
}

}  // namespace
