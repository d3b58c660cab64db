// The game's ads through the real scenes, on the offline ad network: the interstitial
// fetched at the main menu and shown at the interstitial stop, the rewarded video of the
// pre-race screen with its reward carried to the result screen, and the rewarded video's
// retries when the network fails.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AdVideo.h"
#include "ads/GestionadorRecompensaVideo.h"
#include "content/EscenaIntermediaIntersticial.h"
#include "content/EscenaMenuPrincipal.h"
#include "content/EscenaPrecarga.h"
#include "content/EscenaResultadoPartida.h"
#include "content/Publicidad.h"
#include "menus/Escenas.h"
#include "platform/ads/AdLayer.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioListener.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/menus/PantallaMenu.h"

using namespace platform;
using platform::ads::AdLayer;
using platform::ads::AdNetwork;
using platform::ads::AdNetworkMode;
using platform::ads::RewardBasedVideoAd;

namespace {

using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

// Long enough for a load on the ready network to arrive.
constexpr double kLlegada = AdNetwork::kDelayReady + 0.1;

// Runs the registered scenes against the offline network. Ad state, the race's outcome and the
// reward flag are static and outlive a scene change, so each test sets what it depends on before
// opening the scene that reads it.
class PublicidadTest : public PantallaMenu {
 protected:
  void SetUp() override {
    publicidad::Registrar();
    RegistrarEscenaMenuPrincipal();
    RegistrarEscenaIntermediaIntersticial();
    RegistrarEscenaPrecarga();
    RegistrarEscenaResultadoPartida();
    Contar(Escenas::ciudad);
    // Set before any scene opens, because the scenes ask for their ads as they start.
    AdNetwork::SetMode(AdNetworkMode::ready);
    TextoJuego::EstablecerIdioma(1);
  }
  // The mode is static, so a test that ends on a failing network would otherwise pass it on to
  // whatever runs next in the process.
  void TearDown() override { AdNetwork::SetMode(AdNetworkMode::ready); }

  template <class T>
  static T* Soporte(const char* nombre) {
    return Pieza<T>(nombre);
  }
  static RewardBasedVideoAd& Video() { return RewardBasedVideoAd::Instance(); }
  // An element that does not exist counts as not visible, so a false result does not prove that
  // the name is in the scene.
  static bool Visible(const char* nombre) {
    const auto* e = Pieza<OverlayElement>(nombre);
    return e && e->Shown();
  }
  // What the race leaves the result screen: class S, three stars, 150 credits of stunts.
  static void TerminarCarrera() {
    // Must run before the result scene opens. These values come to 2,550 credits there: the 150
    // set below and 2,400 that the result adds.
    VG::tipo_modo_desafio = TipoModoDesafio::objetivo_cronometrado;
    VGC::tipo_clase_seleccionada = TipoClase::tres;
    VG::desafio_activo = 0;
    VG::estrellas_conseguidas_desafio = 3;
    VG::creditos_conseguidos_desafio = 150;
    VG::fichas_conseguidas_desafio = 0;
    VG::partida_por_liquidar = true;
  }

  // Alive for as long as the test listens.
  std::shared_ptr<void> oyente_ = std::make_shared<char>();
};

TEST_F(PublicidadTest, TheLastInterstitialFetchedAtTheMainMenuShowsAtTheStopAfterAPausedQuit) {
  Abrir(Escenas::menu_principal);
  Segundos(kLlegada);
  AdManager* manager = Soporte<AdManager>("AdManager");
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->interstitial && manager->interstitial->IsLoaded());
  int abiertos_primero = 0, abiertos_segundo = 0;
  // Subscribed before the second visit, which puts another ad in `interstitial`; this counter
  // stays tied to the first one and must end at 0.
  manager->interstitial->OnAdOpening.Subscribe(oyente_, [&] { ++abiertos_primero; });

  Abrir(Escenas::menu_principal);
  Segundos(kLlegada);
  EXPECT_EQ(Soporte<AdManager>("AdManager"), manager) << "the first holder lives on, its copy went";
  ASSERT_TRUE(manager->interstitial && manager->interstitial->IsLoaded());
  manager->interstitial->OnAdOpening.Subscribe(oyente_, [&] { ++abiertos_segundo; });

  // Left from the pause menu: time stopped and the sound off.
  Time::SetTimeScale(0);
  AudioListener::SetVolume(0);
  // Opening the stop has to bring back both time scale and volume, or the scenes after it would
  // stay frozen and silent.
  Abrir(Escenas::intermedia_intersticial);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
  EXPECT_TRUE(AdNetwork::Showing());
  EXPECT_EQ(abiertos_primero, 0);
  EXPECT_EQ(abiertos_segundo, 1);
  EXPECT_FALSE(Visible(AdLayer::kButtonName)) << "the close button waits two seconds";

  Segundos(AdNetwork::kCloseButtonAfter + 0.1);
  EXPECT_EQ(Scenes::Active(), Escenas::resultado_partida) << "the stop moved on under the ad";
  ASSERT_TRUE(Visible(AdLayer::kButtonName));
  // Closing the ad also clears the manager's pointer, so `interstitial` has to be read again after
  // a dismissal, not kept.
  Tocar(AdLayer::kButtonName);
  EXPECT_FALSE(AdNetwork::Showing());
  EXPECT_EQ(manager->interstitial, nullptr) << "a dismissed interstitial is released";
}

TEST_F(PublicidadTest, AVideoSkippedGrantsNothingTakesNoTouchFromTheScreenAndANewOneLoads) {
  Abrir(Escenas::precarga);
  Segundos(kLlegada);
  ASSERT_TRUE(Video().IsLoaded());
  Tocar("BotonVerVideo");
  ASSERT_TRUE(AdNetwork::Showing());
  // A video is spent once it is shown; the next one has to be requested and loaded anew.
  EXPECT_FALSE(Video().IsLoaded());
  Tocar("BotonContinuar");
  // Gives a tap that leaked through time to load the race, so the count of 0 means something.
  Segundos(1);
  EXPECT_EQ(cargas[Escenas::ciudad], 0) << "the screen under the video saw the tap";

  Tocar(AdLayer::kButtonName);
  EXPECT_FALSE(AdNetwork::Showing());
  // Waits out the reward delay as well as the load, so a reward granted late by mistake would be
  // caught too.
  Segundos(kLlegada + GestionadorRecompensaVideo::kEsperaRecompensa);
  EXPECT_FALSE(VG::recompensa_mas_experiencia);
  EXPECT_TRUE(Visible("TextoInformacionRecompensa"));
  EXPECT_FALSE(Visible("TextoRecompensaEfectuada"));
  EXPECT_TRUE(Video().IsLoaded()) << "the next video was asked for";
}

TEST_F(PublicidadTest, AVideoWatchedAwayFromThePreRaceScreenGrantsNothingAndTheNextLoads) {
  Abrir(Escenas::menu_principal);
  Segundos(kLlegada);
  ASSERT_TRUE(Video().IsLoaded());
  // The video is started by message to the object, without the pre-race screen's button, so
  // nothing here is waiting to grant the reward.
  Objects::Find("AdVideo")->SendMessage("ShowRewardBasedVideo");
  ASSERT_TRUE(AdNetwork::Showing());
  int pagos = 0;
  // The network does pay once; this shows that the payment alone does not set the reward flag.
  Video().OnAdRewarded.Subscribe(oyente_, [&](const platform::ads::Reward&) { ++pagos; });
  Segundos(AdNetwork::kVideoLength + kLlegada + GestionadorRecompensaVideo::kEsperaRecompensa);
  EXPECT_EQ(pagos, 1);
  EXPECT_FALSE(AdNetwork::Showing());
  EXPECT_FALSE(VG::recompensa_mas_experiencia);
  EXPECT_TRUE(Video().IsLoaded());
}

// Watched to the end on a screen that grants the reward, the video switches the offer to
// the reward's notice and the result screen pays the race's credits twice; where the
// screen grants none, nothing changes.
TEST_F(PublicidadTest, AVideoWatchedOnThePreRaceScreenDoublesTheCreditsOfTheResult) {
  for (bool concede : {true, false}) {
    SCOPED_TRACE(concede);
    // Both values are static and survive from the previous pass; without the reset, the pass that
    // grants nothing would start with the reward already on.
    VG::recompensa_mas_experiencia = false;
    VG::SetCreditos(1000);
    Abrir(Escenas::precarga);
    // Changed once the scene has built the component and before the video plays, so it decides
    // what happens when the payment arrives.
    Soporte<GestionadorRecompensaVideo>(AdVideo::kGestionadorRecompensaVideo)->recompensa_mas_experiencia = concede;
    Segundos(kLlegada);
    Tocar("BotonVerVideo");
    // Stops just after the video ends and before the reward delay has run, to show that closing
    // and granting are separate moments.
    Segundos(AdNetwork::kVideoLength + 0.05);
    EXPECT_FALSE(AdNetwork::Showing());
    EXPECT_FALSE(VG::recompensa_mas_experiencia) << "half a second before the reward";
    Segundos(GestionadorRecompensaVideo::kEsperaRecompensa + 0.05);
    EXPECT_EQ(VG::recompensa_mas_experiencia, concede);
    EXPECT_EQ(Visible("TextoRecompensaEfectuada"), concede);
    EXPECT_EQ(Visible("TextoInformacionRecompensa"), !concede);

    TerminarCarrera();
    Abrir(Escenas::resultado_partida);
    // Doubling covers the whole race, not just the stunts: 2 x 2,550 = 5,100, and the balance goes
    // from 1,000 to 6,100, or to 3,550 without the reward.
    EXPECT_EQ(Texto("FilaCreditosValor"), concede ? "5,100" : "2,550");
    EXPECT_EQ(VG::GetCreditos(), concede ? 6100 : 3550);
    EXPECT_EQ(Visible("TextoCreditosDobles"), concede);
  }
}

TEST_F(PublicidadTest, AFailingNetworkIsAskedAgainAfterAWaitThatDoublesUpToAMinute) {
  AdNetwork::SetMode(AdNetworkMode::fail);
  std::vector<double> fallos;
  // Subscribed before the ad objects exist, so the very first failure is recorded and every later
  // gap has a start.
  Video().OnAdFailedToLoad.Subscribe(oyente_, [&](const std::string&) { fallos.push_back(Time::UnscaledTime()); });
  Build([](Scene& scene) { publicidad::CrearGestionador(scene); });
  // Each wait doubles the last until 32 would give 64, which is cut to 60 and stays there.
  const std::vector<double> esperas = {1, 2, 4, 8, 16, 32, 60, 60};
  double total = 0;
  // A failure arrives one network delay after its request, so two failures lie a wait plus that
  // delay apart.
  for (double e : esperas) total += e + AdNetwork::kDelayReady;
  Segundos(total + 1);
  // Eight waits lie between nine failures; the extra second above leaves room for the first
  // request's own delay.
  ASSERT_EQ(fallos.size(), esperas.size() + 1);
  for (size_t i = 0; i < esperas.size(); ++i) {
    EXPECT_NEAR(fallos[i + 1] - fallos[i], esperas[i] + AdNetwork::kDelayReady, 0.03) << i;
  }

  // A video that arrives starts the waits over.
  AdNetwork::SetMode(AdNetworkMode::ready);
  // The pending wait is a full minute, partly spent already, so 60 seconds cover the rest of it
  // and the load.
  Segundos(60);
  ASSERT_TRUE(Video().IsLoaded());
  AdNetwork::SetMode(AdNetworkMode::fail);
  fallos.clear();
  Soporte<AdVideo>("AdVideo")->RequestRewardBasedVideo();
  // Room for the failure, the first wait and a second failure. Had the waits not started over, the
  // second would be a minute away and the count would stay at 1.
  Segundos(AdNetwork::kDelayReady + AdVideo::kPrimerReintento + AdNetwork::kDelayReady + 0.1);
  ASSERT_EQ(fallos.size(), 2u);
  EXPECT_NEAR(fallos[1] - fallos[0], AdVideo::kPrimerReintento + AdNetwork::kDelayReady, 0.03);
}

}  // namespace
