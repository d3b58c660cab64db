/*
 * Checks how a checkpoint drives the shared pointer elements on screen: a label with its
 * background, line and markers when it is ahead, an arrow when it is off to one side, nothing when
 * it is near or straight behind. Crear or Build lays out a camera, a car and the elements, the
 * checkpoint projects itself during the frames, and the tests then read the elements back. Two
 * separate switches matter throughout: whether an element's object is active and whether its
 * component is enabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EscenaHUDCarrera.h"
#include "hud/HUDCheckpoint.h"
#include "hud/IndicadoresCheckpoints.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

// Screen pixels, with y growing upwards: the label's row spans 600 to 640 on a screen 720 high.
constexpr float kAnchoFondo = 120, kAltoFondo = 40, kYFondo = 600;
constexpr float kAnchoLinea = 4, kLadoMarca = 12;
// Metres from the car below which a checkpoint shows nothing.
constexpr float kDesactivar = 10;

// Makes a checkpoint from its own creation hook, as the checkpoint course does.
class CreaCheckpoint : public Component {
 public:
  // Runs after the build function has returned, so this checkpoint is added while creation hooks
  // are already being run. The fields are set right after AddComponent, before its first frame.
  void OnCreate() override {
    SceneObject* punto = object().scene().CreateObject("CheckPoint");
    punto->transform().SetPosition({0, 0, 50});
    auto* hud = punto->AddComponent<HUDCheckpoint>();
    hud->texto_a_mostrar = "CP";
    hud->distancia_desactivar = kDesactivar;
  }
};

// The car at the origin heading +z, the main camera just behind and above it looking the
// same way, and the shared pointer elements.
class HUDCheckpointTest : public EscenaHUDCarrera {
 protected:
  void Crear(Vector3 posicion, bool mostrar_distancia = false) {
    Build([&](Scene& scene) {
      CrearVista(scene);
      SceneObject* punto = scene.CreateObject("CheckPoint");
      punto->transform().SetPosition(posicion);
      hud = punto->AddComponent<HUDCheckpoint>();
      hud->texto_a_mostrar = "CP";
      hud->mostrar_distancia = mostrar_distancia;
      hud->distancia_desactivar = kDesactivar;
    });
    // One frame, so the checkpoint has already updated the elements once when Crear returns.
    Frames(1);
  }
  // The camera, the car and the shared pointer elements.
  void CrearVista(Scene& scene) {
    SceneObject* camara = scene.CreateObject("Camara");
    camara->SetTag("MainCamera");
    camara->transform().SetPosition({0, 2, -6});
    cam = camara->AddComponent<Camera>();
    // Left at the origin, so a checkpoint's distance from the car is simply the length of its
    // position.
    scene.CreateObject("Coche")->SetTag("Player");
    SceneObject* grupo = scene.CreateObject("IndicadoresCheckpoints");
    e = grupo->AddComponent<IndicadoresCheckpoints>();
    e->fondo_guitext_indicador_distancia = Imagen(scene, "Fondo", {0, kYFondo, kAnchoFondo, kAltoFondo}, grupo);
    e->guitext_indicador_distancia = Texto(scene, "Etiqueta", grupo);
    e->linea_guitexture = Imagen(scene, "Linea", {0, 0, kAnchoLinea, 10}, grupo);
    e->objetivo_superior_linea = Imagen(scene, "Marca", {0, 0, kLadoMarca, kLadoMarca}, grupo);
    e->objetivo_superior_linea_arriba = Imagen(scene, "MarcaArriba", {0, 0, kLadoMarca, kLadoMarca}, grupo);
    e->indicador_CHP_derecha = Imagen(scene, "FlechaDerecha", {1200, 300, 40, 60}, grupo);
    e->indicador_CHP_izquierda = Imagen(scene, "FlechaIzquierda", {40, 300, 40, 60}, grupo);
  }
  // Reads the object's own switch and ignores Enabled: a line that is disabled on an active object
  // still counts here.
  static bool Activo(const OverlayElement* el) { return el->object().ActiveSelf(); }
  // Leaves out the upper marker, because which marker is drawn is a matter of Enabled and is
  // tested apart. This is not the opposite of EtiquetaOculta: a half-hidden label fails both.
  bool EtiquetaVisible() const {
    return Activo(e->guitext_indicador_distancia) && Activo(e->fondo_guitext_indicador_distancia) &&
           Activo(e->linea_guitexture) && Activo(e->objetivo_superior_linea);
  }
  bool EtiquetaOculta() const {
    return !Activo(e->guitext_indicador_distancia) && !Activo(e->fondo_guitext_indicador_distancia) &&
           !Activo(e->linea_guitexture) && !Activo(e->objetivo_superior_linea) &&
           !Activo(e->objetivo_superior_linea_arriba);
  }

  Camera* cam = nullptr;
  IndicadoresCheckpoints* e = nullptr;
  HUDCheckpoint* hud = nullptr;
};

TEST_F(HUDCheckpointTest, TheLabelOrAnArrowShowsByWhereTheCheckpointIs) {
  struct Caso {
    const char* nombre;
    Vector3 posicion;
    bool etiqueta, izquierda, derecha;
  };
  // The two cases within the hiding distance also tell the car from the camera. The point 9 m
  // ahead is about 15 m from the camera, and the one beside is 9.06 m from the car but about 10.5
  // m from the camera, so measuring from the camera would show something. Straight behind, x is 0
  // and neither side is favoured, so no arrow is expected.
  const Caso casos[] = {
      {"ahead and far", {0, 0, 100}, true, false, false},
      {"ahead, a little right", {8, 0, 60}, true, false, false},
      {"behind, to the right", {20, 0, -30}, false, false, true},
      {"behind, to the left", {-20, 0, -30}, false, true, false},
      {"in front but off screen left", {-200, 0, 20}, false, true, false},
      {"in front but off screen right", {200, 0, 20}, false, false, true},
      {"straight behind", {0, 0, -40}, false, false, false},
      {"within the hiding distance", {0, 0, kDesactivar - 1}, false, false, false},
      {"beside, within the hiding distance", {kDesactivar - 1, 0, -1}, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Crear(c.posicion);
    Frames(1);
    EXPECT_EQ(EtiquetaVisible(), c.etiqueta);
    // A false EtiquetaVisible could mean that a single piece is hidden, so the hidden cases ask
    // for all five to be off.
    if (!c.etiqueta) {
      EXPECT_TRUE(EtiquetaOculta()) << "label, background, line and both markers go together";
    }
    EXPECT_EQ(Activo(e->indicador_CHP_izquierda), c.izquierda);
    EXPECT_EQ(Activo(e->indicador_CHP_derecha), c.derecha);
  }
}

// Straight ahead: the label over the checkpoint, its background centred on it, the line
// from 3 m above the checkpoint up to the marker under the label, the marker on the line.
TEST_F(HUDCheckpointTest, AheadTheLabelSitsOverTheCheckpointWithTheLineUpToItsMarker) {
  const Vector3 punto(6, 0, 80);
  Crear(punto);
  Frames(1);
  // The expected positions come from the same camera the checkpoint uses, so the test does not
  // depend on its field of view.
  const Vector3 s = cam->WorldToScreenPoint(punto);
  const Vector3 t = cam->WorldToScreenPoint(punto + Vector3(0, 3, 0));
  const Rect& fondo = e->fondo_guitext_indicador_distancia->pixel_inset;
  const Rect& linea = e->linea_guitexture->pixel_inset;
  const Rect& marca = e->objetivo_superior_linea->pixel_inset;
  const Rect& arriba = e->objetivo_superior_linea_arriba->pixel_inset;
  EXPECT_NEAR(e->guitext_indicador_distancia->pixel_offset.x, s.x, 1e-3);
  EXPECT_NEAR(fondo.x + fondo.width * 0.5f, s.x, 1e-3);
  EXPECT_FLOAT_EQ(fondo.y, kYFondo) << "the label's row does not move";
  // 600 - 12 = 588 for the lower marker, and 600 + 40 = 640 for the upper one.
  EXPECT_FLOAT_EQ(marca.y, kYFondo - kLadoMarca) << "the marker hangs under the label";
  EXPECT_FLOAT_EQ(arriba.y, kYFondo + kAltoFondo) << "the upper marker sits on it";
  EXPECT_NEAR(linea.x + linea.width * 0.5f, s.x, 1e-3);
  EXPECT_NEAR(linea.y, t.y, 1e-3);
  // The line's height is whatever is left between the point 3 m above the checkpoint and the
  // marker at 588.
  EXPECT_NEAR(linea.y + linea.height, marca.y, 1e-3);
  EXPECT_NEAR(marca.x + marca.width * 0.5f, s.x, 1e-3);
  EXPECT_FLOAT_EQ(arriba.x, marca.x);
  EXPECT_TRUE(e->linea_guitexture->Enabled());
  EXPECT_TRUE(e->objetivo_superior_linea->Enabled());
  EXPECT_FALSE(e->objetivo_superior_linea_arriba->Enabled());
  EXPECT_EQ(e->guitext_indicador_distancia->text, "CP");
}

TEST_F(HUDCheckpointTest, ACheckpointHigherOnScreenThanTheLabelGetsTheUpperMarkerInstead) {
  // 80 m up and 60 m ahead, which projects above the label's row, so a line drawn up to the label
  // would have a negative height.
  Crear({0, 80, 60});
  Frames(1);
  // Stops here if the label is hidden, since the Enabled checks below would then say nothing about
  // what is drawn.
  ASSERT_TRUE(EtiquetaVisible());
  EXPECT_GT(e->linea_guitexture->pixel_inset.y, kYFondo);
  EXPECT_FALSE(e->linea_guitexture->Enabled());
  EXPECT_FALSE(e->objetivo_superior_linea->Enabled());
  EXPECT_TRUE(e->objetivo_superior_linea_arriba->Enabled());
  EXPECT_TRUE(Activo(e->objetivo_superior_linea_arriba));
}

// The course makes its first checkpoint while the scene is being created, before the HUD
// and the camera may exist; the checkpoint still drives them from its first frame.
TEST_F(HUDCheckpointTest, ACheckpointMadeBeforeTheHUDAndTheCameraStillFindsThem) {
  Build([&](Scene& scene) {
    // Made first, so its hook runs before those of the camera and the pointer elements.
    scene.CreateObject("Curso")->AddComponent<CreaCheckpoint>();
    CrearVista(scene);
  });
  Frames(2);
  EXPECT_EQ(e->guitext_indicador_distancia->text, "CP");
  // Straight ahead of the camera the label belongs near the middle of the screen, x 640; staying
  // at 0 would mean that it was never placed.
  EXPECT_GT(e->guitext_indicador_distancia->pixel_offset.x, 0);
}

TEST_F(HUDCheckpointTest, TheDistanceIsWrittenInWholeMetresAtMostTwiceASecond) {
  // Also shows that the distance is the car's: from the camera, 6 m further back, it would read
  // 129.
  Crear({0, 0, 123.9f}, true);
  Frames(1);
  EXPECT_EQ(e->guitext_indicador_distancia->text, "CP\n123");
  hud->transform().SetPosition({0, 0, 150.5f});
  Frames(10);  // 0.2 s
  EXPECT_EQ(e->guitext_indicador_distancia->text, "CP\n123") << "not rewritten yet";
  // With the ten before, 30 frames make 0.6 s, past the half second, and 150.5 is cut to 150.
  Frames(20);
  EXPECT_EQ(e->guitext_indicador_distancia->text, "CP\n150");
}

}  // namespace
