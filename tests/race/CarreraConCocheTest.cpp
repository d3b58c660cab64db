// The race rules with a real player car on the test ground, driven through its on-screen
// controls: a time trial from the start gate through its checkpoints to the hand-over, and
// a jump off the ramp that scores and charges the nitro.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/content/PistaConCoche.h"
#include "tests/race/EscenaCarrera.h"

using pista::PistaConCoche;
using platform::SceneObject;
using platform::Vector3;

namespace {

using VG = VariablesGlobales;

// The test ground with the race rules on its "GameLogic" object and, for a time trial,
// a course of checkpoints down the runway.
class CarreraEnPista {
 public:
  CarreraEnPista(TipoModoDesafio modo, const std::vector<float>& checkpoints_z) : pista(1, 0) {
    VG::tipo_modo_desafio = modo;
    VG::desafio_activo = 0;  // class uno, challenge 0: an 81 s time trial
    carrera::RegistrarCheckpoints();
    if (!platform::Scenes::Find(GameLogic::kEscenaSiguiente)) {
      platform::Scenes::Register(GameLogic::kEscenaSiguiente, [](platform::Scene&) {});
    }
    cargas_ = pista.engine.AddLoadedListener([this](const std::string& escena) { escenas_cargadas.push_back(escena); });
    platform::Scene& s = pista.engine.scene();
    indicadores = s.CreateObject("IndicadoresCheckpoints");
    if (!checkpoints_z.empty()) CrearRecorrido(s, checkpoints_z);
    SceneObject* game_logic = platform::Objects::Find("GameLogic");
    reloj = game_logic->AddComponent<Cronometro>();
    reglas = game_logic->AddComponent<GameLogic>();
  }
  ~CarreraEnPista() { pista.engine.RemoveLoadedListener(cargas_); }

  PistaConCoche pista;
  SceneObject* indicadores = nullptr;
  GestionCheckPoints* recorrido = nullptr;
  Cronometro* reloj = nullptr;
  GameLogic* reglas = nullptr;
  std::vector<std::string> escenas_cargadas;

 private:
  // The manager builds its course when it wakes, so it wakes once its points are set.
  void CrearRecorrido(platform::Scene& s, const std::vector<float>& checkpoints_z) {
    SceneObject* objeto = s.CreateObject("GestionCheckPointsRecorrido");
    objeto->SetActive(false);
    recorrido = objeto->AddComponent<GestionCheckPoints>();
    for (float z : checkpoints_z) {
      SceneObject* punto = s.CreateObject("PuntoCheckpoint");
      punto->transform().SetPosition(Vector3(0, 1, z));
      recorrido->puntos_intsanciar_checkpoints.push_back(&punto->transform());
    }
    recorrido->prefab_checkpoint = carrera::kPlantillaCheckpoint;
    recorrido->prefab_checkpoint_versus = carrera::kPlantillaCheckpointVersus;
    objeto->SetActive(true);
  }

  int cargas_ = 0;
};

TEST(CarreraConCocheTest, ATimeTrialDrivenThroughItsCheckpointsEndsWithThreeStarsAndItsTime) {
  CarreraEnPista c(TipoModoDesafio::objetivo_cronometrado, {100, 200, 300});
  PistaConCoche& p = c.pista;
  ASSERT_TRUE(p.Completo());
  ASSERT_TRUE(p.EsperarSalida());
  const double salida_en = p.Ahora();
  std::vector<float> tomados_en;
  ASSERT_TRUE(p.Hasta(
      [&] {
        p.Crucero(30);
        if (static_cast<int>(tomados_en.size()) < VG::variable_contador_checkpoints) {
          tomados_en.push_back(p.Posicion().z);
        }
        return c.reglas->GetFinalCarrera();
      },
      60));
  const double final_en = p.Ahora();
  ASSERT_EQ(tomados_en.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(tomados_en[i], 100.0f * (i + 1), 5) << "taken where it stands";
  EXPECT_EQ(c.recorrido->GetCheckPoints()[2]->GetComponent<HUDCheckpoint>()->texto_a_mostrar, "FINISH");
  EXPECT_FALSE(c.indicadores->ActiveSelf());
  EXPECT_EQ(VG::estrellas_conseguidas_desafio, 3);
  EXPECT_FLOAT_EQ(VG::tiempo_conseguir_tres_estrellas, 81);
  EXPECT_NEAR(VG::tiempo_empleado_desafio, final_en - salida_en, 2 * pista::PistaConCoche::kFrame);
  p.dedos.ReleaseAll();
  p.Segundos(1);
  EXPECT_FLOAT_EQ(p.cuerpo->Drag(), 2) << "past the finish the car rolls to a stop";
  EXPECT_LT(platform::math::Magnitude(p.cuerpo->Velocity()), 10);
  p.Segundos(3.2);
  ASSERT_EQ(c.escenas_cargadas, (std::vector<std::string>{GameLogic::kEscenaSiguiente}));
  EXPECT_TRUE(VG::reproducir_musica_menus);
}

TEST(CarreraConCocheTest, AJumpOffTheRampScoresOnlyAfterHalfASecondInTheAirAndChargesTheNitro) {
  CarreraEnPista c(TipoModoDesafio::libre, {});
  PistaConCoche& p = c.pista;
  ASSERT_TRUE(p.Completo());
  const Vector3 rampa = platform::Objects::Find("Rampa")->transform().Position();
  p.Colocar(Vector3(rampa.x, 0.05f, rampa.z - 300));
  ASSERT_TRUE(p.EsperarSalida());
  ASSERT_TRUE(p.Hasta(
      [&] {
        p.Crucero(30);
        return p.Posicion().z >= rampa.z;
      },
      60));
  p.dedos.Release(pista::kAcelerador);
  EXPECT_EQ(p.nitro->GetNivelNitro(), 0);
  double despegue = -1, primer_punto = -1;
  int puntos = 0;
  ASSERT_TRUE(p.Hasta(
      [&] {
        if (despegue < 0 && p.efectos->GetSaltando()) despegue = p.Ahora();
        if (primer_punto < 0 && c.reglas->puntuacion_salto > 0) primer_punto = p.Ahora();
        puntos = std::max(puntos, c.reglas->puntuacion_salto);
        return despegue >= 0 && !p.efectos->GetSaltando();
      },
      10));
  ASSERT_GT(primer_punto, 0) << "a high jump scores";
  // The frame that saw the take-off counts its own time in the air too.
  const double en_el_aire = primer_punto - despegue + PistaConCoche::kFrame;
  EXPECT_GT(en_el_aire, 0.5 + 1e-6);
  EXPECT_LT(en_el_aire, 0.5 + 1.5 * PistaConCoche::kFrame);
  EXPECT_GT(p.nitro->GetNivelNitro(), 0);
  p.Segundos(0.5);
  EXPECT_EQ(c.reglas->saltos_cerrados.veces, 1);
  EXPECT_EQ(c.reglas->saltos_cerrados.puntos, puntos);
  EXPECT_FALSE(c.reglas->GetFinalCarrera());
}

}  // namespace
