// The checkpoint course: built from its placement points with only the next checkpoint out,
// the last labelled "FINISH"; taken in order by the player's car only, each once, which
// ends the race after the last one. A body tagged as the car slides through the trigger
// gates in the real physics world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/race/EscenaCarrera.h"

using namespace carrera;

namespace {

using VG = VariablesGlobales;

constexpr float kVelocidad = 15;  // m/s: two seconds between gates

class CheckpointsTest : public EscenaCarrera {
 protected:
  // Sends a body down the course (+z, or back along −z) from `z`, no gravity, nothing to
  // stop it.
  void Lanzar(platform::RigidBody* b, float z, float velocidad = kVelocidad) {
    b->SetPosition(Vector3(0, 0, z));
    b->object().transform().SetPosition(Vector3(0, 0, z));
    b->SetVelocity(Vector3(0, 0, velocidad));
  }
  platform::RigidBody* OtroCoche(const std::string& tag) {
    SceneObject* o = scene().CreateObject("Coche" + tag);
    o->SetTag(tag);
    auto* b = o->AddComponent<platform::RigidBody>(1200.0f);
    b->SetUseGravity(false);
    o->AddComponent<platform::BoxCollider>(Vector3(1.8f, 1.2f, 4.0f));
    return b;
  }
  std::string Etiqueta(int i) const {
    return recorrido->GetCheckPoints()[i]->GetComponent<HUDCheckpoint>()->texto_a_mostrar;
  }
};

struct Curso {
  TipoModoDesafio modo;
  int checkpoints;
  const char* plantilla;  // the root name each template gives its instance
};

TEST_F(CheckpointsTest, TheCourseStandsOnItsPointsWithOnlyTheFirstOutAndTheLastLabelledFinish) {
  const Curso casos[] = {
      {TipoModoDesafio::objetivo_cronometrado, 3, "CheckPoint"},
      {TipoModoDesafio::versus, 3, "CheckPointVersus"},
      {TipoModoDesafio::objetivo_cronometrado, 1, "CheckPoint"},
  };
  for (const Curso& caso : casos) {
    SCOPED_TRACE(std::string(caso.plantilla) + std::to_string(caso.checkpoints));
    Crear({.modo = caso.modo, .checkpoints = caso.checkpoints});
    ASSERT_EQ(recorrido->GetNumeroCheckPoints(), caso.checkpoints);
    for (int i = 0; i < caso.checkpoints; ++i) {
      const SceneObject* c = recorrido->GetCheckPoints()[i];
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->Name(), caso.plantilla);
      EXPECT_EQ(c->transform().Parent(), &recorrido->transform());
      EXPECT_EQ(c->transform().Position(), recorrido->puntos_intsanciar_checkpoints[i]->Position());
      EXPECT_EQ(c->ActiveSelf(), i == 0);
      EXPECT_EQ(Etiqueta(i), i == caso.checkpoints - 1 ? "FINISH" : "");
    }
  }
}

TEST_F(CheckpointsTest, DrivingTheCourseCountsEachGateInOrderAndTheLastEndsTheRace) {
  Crear();
  ASSERT_TRUE(HastaSalida());
  Lanzar(cuerpo, 0);
  std::vector<int> cuentas;
  std::vector<float> donde;
  while (VG::variable_contador_checkpoints < 3 && cuerpo->Position().z < 200) {
    const int antes = VG::variable_contador_checkpoints;
    Frames(1);
    if (VG::variable_contador_checkpoints == antes) continue;
    cuentas.push_back(VG::variable_contador_checkpoints);
    donde.push_back(cuerpo->Position().z);
    const int tomados = VG::variable_contador_checkpoints;
    EXPECT_EQ(recorrido->contador, std::min(tomados, 2));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(recorrido->GetCheckPoints()[i]->ActiveSelf(), i == tomados);
    EXPECT_EQ(sonido_checkpoint->PlayingOneShots(), tomados);
    EXPECT_EQ(indicadores->ActiveSelf(), tomados < 3);
  }
  ASSERT_EQ(cuentas, (std::vector<int>{1, 2, 3}));
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(donde[i], kSeparacionCheckpoints * (i + 1), 4.0f);
  EXPECT_TRUE(reglas->GetFinalCarrera()) << "the rules look after the physics step that took it";
  EXPECT_EQ(VG::estrellas_conseguidas_desafio, 3);
}

TEST_F(CheckpointsTest, AGateDrivenThroughAgainOrAGateNotYetOutCountsNothing) {
  Crear();
  Frames(1);
  Lanzar(cuerpo, kSeparacionCheckpoints * 1.5f);  // past the first gate, through the hidden second
  Segundos(2);
  EXPECT_EQ(VG::variable_contador_checkpoints, 0);
  Lanzar(cuerpo, 10);
  Segundos(1.5);
  ASSERT_EQ(VG::variable_contador_checkpoints, 1);
  cuerpo->SetVelocity(Vector3(0, 0, -kVelocidad));  // back through the first gate
  Segundos(2);
  EXPECT_EQ(VG::variable_contador_checkpoints, 1);
  EXPECT_EQ(sonido_checkpoint->PlayingOneShots(), 1);
}

TEST_F(CheckpointsTest, OnlyThePlayersCarTakesACheckpoint) {
  Crear();
  Frames(1);
  Lanzar(OtroCoche("PlayerIA"), 10);
  Lanzar(OtroCoche("Untagged"), 5);
  Segundos(2);
  EXPECT_EQ(VG::variable_contador_checkpoints, 0);
  EXPECT_TRUE(recorrido->GetCheckPoints()[0]->ActiveSelf());
  // A checkpoint meant for AI cars counts nothing either, even when one drives through it.
  recorrido->GetCheckPoints()[0]->GetComponent<ChechPoint>()->tag_coche = "PlayerIA";
  Lanzar(OtroCoche("PlayerIA"), 10);
  Segundos(2);
  EXPECT_EQ(VG::variable_contador_checkpoints, 0);
}

TEST_F(CheckpointsTest, AOneCheckpointCourseIsFinishedByItsOnlyCheckpoint) {
  Crear({.checkpoints = 1});
  ASSERT_TRUE(HastaSalida());
  Lanzar(cuerpo, 10);
  Segundos(2);
  EXPECT_EQ(VG::variable_contador_checkpoints, 1);
  EXPECT_FALSE(indicadores->ActiveSelf());
  EXPECT_TRUE(reglas->GetFinalCarrera());
}

}  // namespace
