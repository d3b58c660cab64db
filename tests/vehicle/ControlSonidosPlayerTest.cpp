/*
 * Checks the sounds of the player's car: which engine recording and pitch range it gets, how pitch
 * follows engine speed, and when each sound starts, stutters or falls silent. Coche writes the
 * chosen class and car into global state and then builds the car, whose ControlSonidosPlayer sets
 * itself up from them. Tests then set the engine speed by hand, advance fixed frames and read the
 * audio sources. Times given to FramesUntil are absolute game times, so the steps of a test build
 * on one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/vehicle/CocheConSonidos.h"

using platform::AudioClip;
using platform::AudioSource;
using platform::Resources;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class ControlSonidosPlayerTest : public ::testing::Test {
 protected:
  // The fixed seed makes the random stutter intervals the same on each run. The selected class and
  // car are static, so their values are kept here and put back in TearDown; otherwise one test's
  // choice would leak into the next.
  void SetUp() override {
    platform::Log::SetQuiet(true);
    platform::Random::Seed(3);
    clase_ = VariablesGlobalesCoches::tipo_clase_seleccionada;
    coche_ = VariablesGlobalesCoches::coche_seleccionado;
  }
  void TearDown() override {
    VariablesGlobalesCoches::tipo_clase_seleccionada = clase_;
    VariablesGlobalesCoches::coche_seleccionado = coche_;
  }

  // The selection has to be written before the car is built, since the recording and pitch range
  // are settled at creation. car_ keeps only the newest car, so a test that loops destroys each
  // one before asking for another.
  ControlSonidosPlayer* Coche(TipoClase clase = TipoClase::cuatro, int coche = 0) {
    VariablesGlobalesCoches::tipo_clase_seleccionada = clase;
    VariablesGlobalesCoches::coche_seleccionado = coche;
    car_ = InstanciarCocheConSonidos();
    return car_->GetComponent<ControlSonidosPlayer>();
  }
  void ConSalida() { engine.scene().CreateObject("GameLogic")->AddComponent<GestionarSalida>(); }
  void SetRpm(float rpm) { car_->GetComponent<RPM>()->rpm = rpm; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  // Runs up to a point in game time, not for a duration, and does nothing if that point has
  // passed. The small margin keeps rounding in the summed frame times from costing an extra frame.
  void FramesUntil(double game_time) {
    while (platform::Time::GameTime() < game_time - 1e-9) engine.Frame(kFrame);
  }
  // Half the recording in seconds, the point where the engine loop starts and to which it is
  // thrown back. The source must already have a clip.
  static double Mitad(const AudioSource* fuente) { return fuente->Clip()->Length() / 2; }

  platform::Engine engine;
  platform::SceneObject* car_ = nullptr;
  TipoClase clase_{};
  int coche_ = 0;
};

TEST_F(ControlSonidosPlayerTest, EngineRecordingAndPitchRangeFollowTheChosenCar) {
  struct Caso {
    TipoClase clase;
    int coche;
    int grabacion;
    float min_pitch;
    float divisor_pitch;
  };
  // In class uno car 1 gets recording 3, car 4 gets recording 2 and the other cars tried get 1; it
  // is also the class with divisor 5000. Car 2 of class dos stands out with recording 0 and a
  // lower pitch floor of 0.1.
  const Caso casos[] = {
      {TipoClase::uno, 1, 3, 0.2f, 5000},  {TipoClase::uno, 4, 2, 0.2f, 5000},  {TipoClase::uno, 0, 1, 0.2f, 5000},
      {TipoClase::uno, 7, 1, 0.2f, 5000},  {TipoClase::dos, 0, 1, 0.2f, 6000},  {TipoClase::dos, 5, 1, 0.2f, 6000},
      {TipoClase::dos, 2, 0, 0.1f, 6000},  {TipoClase::tres, 0, 0, 0.2f, 6000}, {TipoClase::tres, 3, 1, 0.2f, 6000},
      {TipoClase::cuatro, 0, 1, 0.2f, 6000}, {TipoClase::cuatro, 4, 1, 0.2f, 6000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.clase) << " car " << c.coche);
    ControlSonidosPlayer* sonidos = Coche(c.clase, c.coche);
    auto grabacion = Resources::Get<AudioClip>("MotorUsadosCochesJuego/SonidoCoche_" + std::to_string(c.grabacion));
    // Without this check a missing recording would pass the comparison below, as both sides could
    // be null.
    ASSERT_NE(grabacion, nullptr);
    EXPECT_EQ(sonidos->sonido_motor->Clip(), grabacion);
    EXPECT_EQ(sonidos->min_pitch, c.min_pitch);
    EXPECT_EQ(sonidos->divisor_pitch, c.divisor_pitch);
    EXPECT_EQ(sonidos->max_pitch, 1.5f);
    platform::Objects::Destroy(car_);
    Frames(1);
  }
}

TEST_F(ControlSonidosPlayerTest, EnginePitchIsEngineSpeedOverTheDivisorWithinLimits) {
  struct Caso {
    TipoClase clase;
    int coche;
    float rpm;
    float pitch;
  };
  // Worked limits: 8000 / 5000 is 1.6 and is cut to 1.5, while 7400 / 5000 is 1.48 and stays. 1000
  // / 6000 is about 0.17, kept by car 2 of class dos but raised to 0.2 for car 0. A negative speed
  // counts by its size, so -3000 gives 0.5.
  const Caso casos[] = {
      {TipoClase::uno, 0, 5000, 1.0f},           {TipoClase::dos, 0, 5000, 5000 / 6000.0f},
      {TipoClase::uno, 0, 8000, 1.5f},           {TipoClase::uno, 0, 7400, 7400 / 5000.0f},
      {TipoClase::dos, 0, 8000, 8000 / 6000.0f}, {TipoClase::dos, 2, 1000, 1000 / 6000.0f},
      {TipoClase::dos, 2, 300, 0.1f},            {TipoClase::dos, 0, 1000, 0.2f},
      {TipoClase::tres, 1, -3000, 0.5f},         {TipoClase::cuatro, 0, 20000, 1.5f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.clase) << " car " << c.coche << " rpm " << c.rpm);
    ControlSonidosPlayer* sonidos = Coche(c.clase, c.coche);
    SetRpm(c.rpm);
    Frames(1);
    EXPECT_FLOAT_EQ(sonidos->sonido_motor->Pitch(), c.pitch);
    platform::Objects::Destroy(car_);
    Frames(1);
  }
}

TEST_F(ControlSonidosPlayerTest, SoundsAreSetUpAtCreationAndEngineStartsAfterASecondFromHalfway) {
  ControlSonidosPlayer* s = Coche();
  // Skid and gravel loop from the moment of creation but muted, so making them heard is a matter
  // of lifting the mute, with no start to wait for.
  for (auto [fuente, volumen] : {std::pair{s->sonido_derrape, 0.6f}, std::pair{s->sonido_gravilla, 0.1f}}) {
    ASSERT_NE(fuente, nullptr);
    EXPECT_TRUE(fuente->Mute());
    EXPECT_TRUE(fuente->Loop());
    EXPECT_TRUE(fuente->IsPlaying());
    EXPECT_FLOAT_EQ(fuente->Volume(), volumen);
  }
  ASSERT_NE(s->sonido_impacto, nullptr);
  EXPECT_FLOAT_EQ(s->sonido_impacto->Pitch(), 0.5f);
  EXPECT_FLOAT_EQ(s->sonido_impacto->Volume(), 0.5f);
  EXPECT_FALSE(s->sonido_impacto->IsPlaying());
  ASSERT_NE(s->sonido_nitro, nullptr);
  ASSERT_NE(s->sonido_motor, nullptr);
  EXPECT_FLOAT_EQ(s->sonido_motor->Volume(), 1.0f);

  // The two times bracket the one-second delay. In whole frames the first loop stops at about
  // 0.983 s and the second at about 1.033 s.
  FramesUntil(0.98);
  EXPECT_FALSE(s->sonido_motor->IsPlaying());
  EXPECT_NEAR(s->sonido_motor->PlaybackPosition(), Mitad(s->sonido_motor), 1e-6);
  FramesUntil(1.02);
  EXPECT_TRUE(s->sonido_motor->IsPlaying());
  // Idle: the floor pitch of 0.2 since the car is not revving; at most three frames in.
  EXPECT_GT(s->sonido_motor->PlaybackPosition(), Mitad(s->sonido_motor));
  // At pitch 0.2 the recording advances a fifth of real time, so three frames move it by no more
  // than 0.01 s.
  EXPECT_LT(s->sonido_motor->PlaybackPosition(), Mitad(s->sonido_motor) + 3 * kFrame * 0.2);

  s->SetMuteSonidoGravilla(false);
  s->SetMuteSonidoDerrape(false);
  EXPECT_FALSE(s->sonido_gravilla->Mute());
  EXPECT_FALSE(s->sonido_derrape->Mute());
  s->SetMuteSonidoDerrape(true);
  EXPECT_TRUE(s->sonido_derrape->Mute());
}

// Revving on the grid throws the engine loop back to its middle every 0.3 to 0.5 s; once
// the start is given, or below 2000 rpm, the loop plays through.
TEST_F(ControlSonidosPlayerTest, RevvingOnTheGridMakesTheEngineStutter) {
  ConSalida();
  ControlSonidosPlayer* s = Coche();
  AudioSource* motor = s->sonido_motor;
  const double mitad = Mitad(motor);
  // Collects the times at which playback jumps backward, up to the game time given. A normal loop
  // also goes backward, but lands within a frame's advance of the start, at most 0.025 s at pitch
  // 1.5; the 0.25 limit leaves those out. What remains must land on the middle.
  auto trompicones = [&](double hasta, double* primero) {
    std::vector<double> momentos;
    double antes = motor->PlaybackPosition();
    while (platform::Time::GameTime() < hasta - 1e-9) {
      engine.Frame(kFrame);
      double ahora = motor->PlaybackPosition();
      if (ahora < antes && ahora > 0.25) {
        EXPECT_NEAR(ahora, mitad, 1e-6);
        momentos.push_back(platform::Time::GameTime());
      }
      antes = ahora;
    }
    if (primero && !momentos.empty()) *primero = momentos.front();
    return momentos;
  };

  SetRpm(1500);
  EXPECT_TRUE(trompicones(2.5, nullptr).empty());

  // From 2.5 s to 5.9 s there are 3.4 s of revving, enough for at least five jumps even at the
  // longest interval.
  SetRpm(3000);
  std::vector<double> en_parrilla = trompicones(5.9, nullptr);
  ASSERT_GE(en_parrilla.size(), 5u);
  for (size_t i = 1; i < en_parrilla.size(); ++i) {
    double intervalo = en_parrilla[i] - en_parrilla[i - 1];
    EXPECT_GE(intervalo, 0.3 - 1e-6);
    // The upper bound has one frame added because a jump can happen only on a frame, up to 1/60 s
    // after its interval has run out.
    EXPECT_LE(intervalo, 0.5 + kFrame + 1e-6);
  }
  // The start is given between 5.9 and 6.5 s, so that stretch is skipped. Engine speed is still
  // 3000, which leaves the start as the only reason for the stutter to end.
  FramesUntil(6.5);
  EXPECT_TRUE(trompicones(9.0, nullptr).empty());
}

TEST_F(ControlSonidosPlayerTest, ImpactVolumeFollowsTheHitAndNitroPlaysOnce) {
  ControlSonidosPlayer* s = Coche();
  Frames(1);
  int golpes = 0;
  // Volume is the strength over 50 and is not capped at 1: 100 gives 2.0. No frames run inside the
  // loop, so earlier hits are still sounding and the one-shot count grows by one each time.
  for (auto [fuerza, volumen] : {std::pair{25.0f, 0.5f}, std::pair{100.0f, 2.0f}, std::pair{5.0f, 0.1f}}) {
    s->EfectoSonidoImpacto(fuerza);
    EXPECT_FLOAT_EQ(s->sonido_impacto->Volume(), volumen);
    EXPECT_EQ(s->sonido_impacto->PlayingOneShots(), ++golpes);
  }
  EXPECT_FALSE(s->sonido_impacto->IsPlaying());

  s->ActivarSonidoNitro();
  EXPECT_EQ(s->sonido_nitro->PlayingOneShots(), 1);
  EXPECT_FALSE(s->sonido_nitro->Loop());
  // Half a second later the count is still one: the nitro sound has neither ended nor been started
  // again.
  Frames(30);
  EXPECT_EQ(s->sonido_nitro->PlayingOneShots(), 1);
  s->DesactivarSonidoNitro();
  EXPECT_EQ(s->sonido_nitro->PlayingOneShots(), 0);
}

TEST_F(ControlSonidosPlayerTest, EffectsSwitchedOffSilenceImpactsAndNitro) {
  ControlSonidosPlayer* s = Coche();
  // Past the one-second delay, so the engine is already running when the effects are switched off.
  FramesUntil(1.1);
  std::vector<AudioSource*> cinco = {s->sonido_motor, s->sonido_gravilla, s->sonido_derrape, s->sonido_impacto,
                                     s->sonido_nitro};
  s->ActivarEfectos(false);
  for (AudioSource* fuente : cinco) {
    EXPECT_FALSE(fuente->object().ActiveSelf());
    EXPECT_FALSE(fuente->IsPlaying());
  }
  s->EfectoSonidoImpacto(40);
  s->ActivarSonidoNitro();
  // 0.5 is the volume set at creation; a hit of 40 would have made it 0.8, so the call changed
  // nothing while the effects were off.
  EXPECT_FLOAT_EQ(s->sonido_impacto->Volume(), 0.5f);
  EXPECT_EQ(s->sonido_impacto->PlayingOneShots(), 0);
  EXPECT_EQ(s->sonido_nitro->PlayingOneShots(), 0);

  s->ActivarEfectos(true);
  for (AudioSource* fuente : cinco) EXPECT_TRUE(fuente->object().ActiveInHierarchy());
  // Switching back on sets four sources playing, the impact one included, although it was idle at
  // creation; nitro stays silent.
  for (AudioSource* fuente : {s->sonido_motor, s->sonido_gravilla, s->sonido_derrape, s->sonido_impacto}) {
    EXPECT_TRUE(fuente->IsPlaying()) << fuente->object().Name();
  }
  EXPECT_FALSE(s->sonido_nitro->IsPlaying());
  s->EfectoSonidoImpacto(40);
  // One, not two: the hit made while the effects were off is not played late.
  EXPECT_EQ(s->sonido_impacto->PlayingOneShots(), 1);
}

}  // namespace
