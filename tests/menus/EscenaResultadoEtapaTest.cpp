// The result screen through the real scene: what a race pays and stores, the summary it
// shows, the stars' entrance, that a race is paid once however often its result shows,
// and the run report's "result" section.
#include <gtest/gtest.h>

#include <limits>

#include "content/EscenaResultadoPartida.h"
#include "menus/EscenaResultadoEtapa.h"
#include "menus/Escenas.h"
#include "platform/report/ReportSections.h"
#include "race/GameLogic.h"
#include "state/ClavesPreferencias.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/menus/PantallaMenu.h"
#include "text/FormatoNumeros.h"

using namespace platform;

namespace {

using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

// In order of entrance: star k appears only when more than k stars were won.
constexpr const char* kEstrellas[] = {"Estrella0", "Estrella1", "Estrella2"};

// What a race leaves for its result screen.
struct Carrera {
  // The defaults describe a three-star class S time trial. Tests name only the fields they change,
  // and designated initializers must follow the declaration order, so moving a field breaks them.
  TipoModoDesafio modo = TipoModoDesafio::objetivo_cronometrado;
  TipoClase clase = TipoClase::tres;
  // Counted from 0; the summary shows it plus one.
  int32_t desafio = 0;
  int32_t estrellas = 3;
  // Won during the race itself, and paid on top of the reward for class and stars.
  int32_t creditos = 150;
  int32_t fichas = 0;
  int32_t posicion = 0;
};

// Resultado leaves a finished race in the globals and opens the real result screen, which settles
// it. The main menu and the interstitial stop are only counted, so a test sees which one was
// reached.
class EscenaResultadoEtapaTest : public PantallaMenu {
 protected:
  void SetUp() override {
    RegistrarEscenaResultadoPartida();
    Contar(Escenas::menu_principal);
    Contar(Escenas::intermedia_intersticial);
    TextoJuego::EstablecerIdioma(1);
  }
  // The race ends as the race scene leaves it, flag included.
  static void Terminar(const Carrera& c) {
    VG::tipo_modo_desafio = c.modo;
    VGC::tipo_clase_seleccionada = c.clase;
    VG::desafio_activo = c.desafio;
    VG::estrellas_conseguidas_desafio = c.estrellas;
    VG::creditos_conseguidos_desafio = c.creditos;
    VG::fichas_conseguidas_desafio = c.fichas;
    VG::posicion_player_ultima_carrera = c.posicion;
    // The screen pays only while this is set, and clears it when it does. Without it the summary
    // would show but the balances would not move.
    VG::partida_por_liquidar = true;
  }
  // Opening the screen is what pays, so any balance to compare with must be read or set before
  // this call.
  void Resultado(const Carrera& c) {
    Terminar(c);
    Abrir(Escenas::resultado_partida);
  }
  static int32_t Guardadas(const Carrera& c) { return VG::GetEstrellasConseguidasDesafios(c.clase, c.desafio); }
  // False both for a piece that cannot be found and for one that is there but not drawn.
  static bool Mostrada(const char* nombre) {
    const ScreenImage* i = Pieza(nombre);
    return i && i->Shown();
  }
  // Builds a whole report and picks out this screen's section; an empty string means there is
  // none.
  static std::string Informe() {
    Json report = Json::Object();
    ReportSections::AppendTo(report);
    const Json* r = report.Find(EscenaResultadoEtapa::kSeccion);
    return r ? r->Dump() : "";
  }
  static bool Tiene(const std::string& texto, const std::string& trozo) { return texto.find(trozo) != std::string::npos; }
};

TEST_F(EscenaResultadoEtapaTest, ClassSThreeStarsAndStuntCreditsPayTheRewardAndShowIt) {
  VG::SetCreditos(1000);
  VG::SetFichas(7);
  const Carrera c{.clase = TipoClase::tres, .desafio = 4, .estrellas = 3, .creditos = 150, .fichas = 2};
  Resultado(c);
  // Three stars in class S pay 2,400, and the 150 won on the way make 2,550.
  EXPECT_EQ(VG::GetCreditos(), 1000 + 2550);
  EXPECT_EQ(VG::GetFichas(), 9);
  EXPECT_EQ(Guardadas(c), 3);
  EXPECT_EQ(Texto("FilaCreditosValor"), "2,550");
  EXPECT_EQ(Texto("FilaCreditosTotalesValor"), "3,550");
  EXPECT_EQ(Texto("FilaFichasValor"), "2");
  EXPECT_EQ(Texto("FilaFichasTotalesValor"), "9");
  EXPECT_EQ(Texto("FilaDesafioValor"), "5");
  // The value reads "Clase" even in English, while the labels below follow the language.
  EXPECT_EQ(Texto("FilaClaseValor"), "Clase S");
  EXPECT_EQ(Texto("FilaCreditosEtiqueta"), "Credits");
  EXPECT_EQ(Texto("FilaCreditosTotalesEtiqueta"), "Credits (Total)");
  EXPECT_EQ(Texto("FilaDosEstrellasEtiqueta"), "2 Stars");
  // The top bar shows the new totals and the stars over every challenge.
  EXPECT_EQ(Texto("TextoCreditos"), "3,550");
  EXPECT_EQ(Texto("TextoFichas"), "9");
  // No other challenge has stars in this store, so the sum is this race's 3.
  EXPECT_EQ(Texto("TextoEstrellas"), "3");
  EXPECT_TRUE(Objects::Find("ResumenPartida"));
  EXPECT_FALSE(Objects::Find("ResumenPartidaModoLibre"));
}

TEST_F(EscenaResultadoEtapaTest, TheRewardFollowsClassAndStarsAndOnlyABetterResultIsStored) {
  const struct {
    TipoClase clase;
    int32_t guardadas, estrellas;
    // The reward leaves out the 40 credits each race also earns; `quedan` is the larger of the
    // stars stored and the stars won.
    int32_t recompensa, quedan;
  } casos[] = {
      {TipoClase::uno, 0, 1, 200, 1},   {TipoClase::uno, 3, 2, 350, 3},  {TipoClase::dos, 1, 3, 1200, 3},
      {TipoClase::tres, 3, 1, 800, 3},  {TipoClase::tres, 2, 2, 1400, 2}, {TipoClase::cuatro, 0, 2, 700, 2},
      {TipoClase::cuatro, 2, 0, 0, 2},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(k.clase) << " " << k.guardadas << " " << k.estrellas);
    const Carrera c{.clase = k.clase, .desafio = 7, .estrellas = k.estrellas, .creditos = 40};
    VG::SetEstrellasConseguidasDesafios(c.clase, c.desafio, k.guardadas);
    // The store is not renewed between cases and the balance keeps growing, so each payment is
    // measured as a difference.
    const int32_t antes = VG::GetCreditos();
    Resultado(c);
    // The stars won now set the reward, not the improvement: class S with 3 stored and 1 won still
    // pays 800, and the 3 stay stored.
    EXPECT_EQ(VG::GetCreditos() - antes, k.recompensa + 40);
    EXPECT_EQ(Guardadas(c), k.quedan);
  }
}

TEST_F(EscenaResultadoEtapaTest, AFreeDrivePaysForItsStarsButStoresAndShowsNone) {
  const Carrera c{.modo = TipoModoDesafio::libre, .clase = TipoClase::uno, .desafio = 3, .estrellas = 2,
                  .creditos = 1234, .fichas = 5};
  Resultado(c);
  // Two stars in class B pay 350, the same as in a challenge, which gives 1,584 in all.
  EXPECT_EQ(VG::GetCreditos(), 1234 + 350);
  EXPECT_EQ(VG::GetFichas(), 5);
  EXPECT_EQ(Guardadas(c), 0);
  EXPECT_FALSE(Objects::Find("ResumenPartida"));
  ASSERT_TRUE(Objects::Find("ResumenPartidaModoLibre"));
  EXPECT_EQ(Texto("FilaClaseModoLibreEtiqueta"), "Class");
  EXPECT_EQ(Texto("FilaClaseModoLibreValor"), "Clase B");
  EXPECT_EQ(Texto("FilaCreditosModoLibreValor"), "1,584");
  EXPECT_EQ(Texto("FilaCreditosTotalesModoLibreValor"), "1,584");
  EXPECT_EQ(Texto("FilaFichasModoLibreValor"), "5");
  EXPECT_EQ(Texto("FilaFichasTotalesModoLibreEtiqueta"), "Tokens (Total)");
  // Past the moment a third star would have landed, so hidden stars are not merely late.
  Segundos(2);
  for (const char* e : kEstrellas) EXPECT_FALSE(Mostrada(e)) << e;
}

TEST_F(EscenaResultadoEtapaTest, TimesShowMinutesSecondsAndHundredthsCutDown) {
  // Rounding would turn 59.999 into a full minute; cutting down gives 59,99. In the same way
  // 83.456 s is one minute and 23.456 s, shown as 01:23,45.
  VG::tiempo_empleado_desafio = 59.999f;
  VG::tiempo_conseguir_dos_estrellas = 600;
  VG::tiempo_conseguir_tres_estrellas = 83.456f;
  // Terminar does not touch the three times, so the values set above reach the screen.
  Resultado({});
  EXPECT_EQ(Texto("FilaTiempoValor"), "00:59,99");
  EXPECT_EQ(Texto("FilaDosEstrellasValor"), "10:00,00");
  EXPECT_EQ(Texto("FilaTresEstrellasValor"), "01:23,45");
}

TEST_F(EscenaResultadoEtapaTest, ARaceShowsItsPlaceAndATimeTrialItsEmblem) {
  // The place and the emblem exclude each other, so each mode is also checked for the absence of
  // the other's piece.
  Resultado({.modo = TipoModoDesafio::versus, .posicion = 2});
  EXPECT_EQ(Texto("TextoPosicion"), "2º");
  EXPECT_FALSE(Pieza("EmblemaCrono"));
  Resultado({.modo = TipoModoDesafio::objetivo_cronometrado});
  EXPECT_FALSE(Pieza<ScreenText>("TextoPosicion"));
  EXPECT_TRUE(Mostrada("EmblemaCrono"));
}

// After half a second the first star lands, then one every 0.2 s; the others stay hidden.
TEST_F(EscenaResultadoEtapaTest, TheStarsWonAppearOneAfterAnother) {
  // Pairs 0.04 s either side of the landings at 0.5, 0.7 and 0.9 s, then a late moment to see that
  // nothing more appears.
  const double momentos[] = {0.46, 0.54, 0.66, 0.74, 0.86, 0.94, 2.0};
  // Stars shown at each moment, by stars won.
  const int mostradas[4][std::size(momentos)] = {
      {0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 2, 2, 2, 2}, {0, 1, 1, 2, 2, 3, 3}};
  for (int32_t ganadas = 0; ganadas <= 3; ++ganadas) {
    SCOPED_TRACE(ganadas);
    Resultado({.estrellas = ganadas});
    double t = 0;
    for (size_t m = 0; m < std::size(momentos); ++m) {
      // Segundos advances from the current time, so only the gap is passed: 0.08 s to go from 0.46
      // to 0.54.
      Segundos(momentos[m] - t);
      t = momentos[m];
      for (int k = 0; k < 3; ++k) {
        // With two stars won, 0.74 s expects 2 shown: stars 0 and 1 pass and star 2 must still be
        // hidden.
        EXPECT_EQ(Mostrada(kEstrellas[k]), k < mostradas[ganadas][m]) << "star " << k << " at " << t << " s";
      }
    }
  }
}

TEST_F(EscenaResultadoEtapaTest, EachStarZoomsInFromLargeAndLandsOnItsHollow) {
  Resultado({.estrellas = 1});
  const ScreenImage* hueco = Pieza("HuecoEstrella0");
  const float lado = hueco->pixel_inset.width;
  // Just after the star appears at 0.5 s, while it is still more than twice its final size.
  Segundos(0.54);
  const ScreenImage* estrella = Pieza("Estrella0");
  EXPECT_GT(estrella->pixel_inset.width, 2 * lado);
  Segundos(1);
  EXPECT_FLOAT_EQ(estrella->pixel_inset.width, lado);
  EXPECT_FLOAT_EQ(estrella->pixel_inset.height, lado);
  EXPECT_EQ(estrella->ScreenRect().Center(), hueco->ScreenRect().Center());
}

// The interstitial stop leads to this screen again from the pilot bar or a main-menu
// button: it shows what the race paid, and pays it only once. A new race is paid anew.
TEST_F(EscenaResultadoEtapaTest, ARaceIsPaidOnceHoweverOftenItsResultShows) {
  const Carrera c{.clase = TipoClase::uno, .estrellas = 3, .creditos = 100, .fichas = 4};
  Resultado(c);
  // 600 for three stars in class B plus the 100 won in the race.
  EXPECT_EQ(VG::GetCreditos(), 700);
  EXPECT_FALSE(VG::partida_por_liquidar);
  // Abrir and not Resultado, which would set the flag again and make this a new race.
  Abrir(Escenas::resultado_partida);
  Abrir(Escenas::resultado_partida);
  EXPECT_EQ(VG::GetCreditos(), 700);
  EXPECT_EQ(VG::GetFichas(), 4);
  // This row tells what the race paid, so it stays at 700 even on a visit that pays nothing.
  EXPECT_EQ(Texto("FilaCreditosValor"), "700") << "the same summary";
  EXPECT_EQ(Texto("FilaCreditosTotalesValor"), "700");
  // The next race scene starts: its rules clear the counters and mark it to be paid.
  engine.scene().Load("CARRERA", [](Scene& scene) { scene.CreateObject("GameLogic")->AddComponent<GameLogic>(); });
  EXPECT_TRUE(VG::partida_por_liquidar);
  // Set after the race scene has started, since its start clears these counters. The class is
  // still B, so one star pays 200.
  VG::estrellas_conseguidas_desafio = 1;
  VG::creditos_conseguidos_desafio = 10;
  Abrir(Escenas::resultado_partida);
  EXPECT_EQ(VG::GetCreditos(), 700 + 200 + 10);
  EXPECT_EQ(Texto("FilaCreditosValor"), "210");
}

TEST_F(EscenaResultadoEtapaTest, StoredBalancesOutOfRangeEndSane) {
  constexpr int32_t kMaximo = std::numeric_limits<int32_t>::max();
  const struct {
    int32_t creditos_guardados, fichas_guardadas;
    int32_t creditos_ganados, fichas_ganadas;
    int32_t creditos, fichas;
  } casos[] = {
      {-500, -3, 50, 2, 250, 2},                       // a negative balance reads as none
      {kMaximo - 100, kMaximo, 1000, 9, kMaximo, kMaximo},  // sums stop at the top
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.creditos_guardados);
    // Written straight to the store to plant balances the game should not hold. The -500 counts as
    // 0, so 200 for the star and 50 won give 250; in the second case 1,200 more would pass the top
    // of the type, so the sum stops there.
    Preferences::Get().SetInt(ClavesPreferencias::creditos, k.creditos_guardados);
    Preferences::Get().SetInt(ClavesPreferencias::fichas, k.fichas_guardadas);
    Resultado({.clase = TipoClase::uno, .estrellas = 1, .creditos = k.creditos_ganados, .fichas = k.fichas_ganadas});
    // The default of -1 differs from the expected amounts, so a missing key fails too.
    EXPECT_EQ(Preferences::Get().GetInt(ClavesPreferencias::creditos, -1), k.creditos);
    EXPECT_EQ(Preferences::Get().GetInt(ClavesPreferencias::fichas, -1), k.fichas);
    EXPECT_EQ(Texto("FilaCreditosTotalesValor"), FormatoNumeros::Agrupado(k.creditos));
  }
}

TEST_F(EscenaResultadoEtapaTest, TheMainMenuButtonGoesStraightToTheMainMenu) {
  Resultado({});
  Tocar("BotonMenuPrincipal");
  Segundos(1);
  EXPECT_EQ(cargas[Escenas::menu_principal], 1);
  // This button skips the interstitial stop.
  EXPECT_EQ(cargas[Escenas::intermedia_intersticial], 0);
}

TEST_F(EscenaResultadoEtapaTest, TheReportSaysWhatEachVisitPaidAndKeepsItAfterTheScene) {
  // A section kept from an earlier test would otherwise still be in the report.
  ReportSections::ForgetKept();
  EXPECT_EQ(Informe(), "");
  Resultado({.modo = TipoModoDesafio::libre, .clase = TipoClase::dos, .desafio = 6, .estrellas = 1, .creditos = 5,
             .fichas = 3});
  const std::string primero = Informe();
  const auto total = [&](const std::string& r, const char* campo) {
    // The quotes and the colon belong to the search, so "credits_paid" cannot match
    // "credits_paid_total". They are also the 3 added to the name's length to reach the number;
    // stoll stops at the first character after it.
    const size_t i = r.find(std::string("\"") + campo + "\":");
    return i == std::string::npos ? -1 : std::stoll(r.substr(i + std::string(campo).size() + 3));
  };
  // These totals may already include results from earlier tests, so later checks compare against
  // these readings instead of fixed sums.
  const long long creditos_total = total(primero, "credits_paid_total");
  const long long fichas_total = total(primero, "tokens_paid_total");
  const long long pagados = total(primero, "results");
  // One star in class A pays 400 and the race 5, hence 405. The star counts as won but, in a free
  // drive, not as stored.
  for (const char* campo : {"\"stars_stored\":0", "\"stars_won\":1", "\"credits_before\":0", "\"credits_after\":405",
                            "\"tokens_before\":0", "\"tokens_after\":3", "\"credits_paid\":405", "\"tokens_paid\":3",
                            "\"mode\":\"libre\"", "\"class\":\"dos\"", "\"challenge\":6", "\"paid\":true"}) {
    EXPECT_TRUE(Tiene(primero, campo)) << campo << " in " << primero;
  }
  EXPECT_GE(creditos_total, 405);
  EXPECT_GE(pagados, 1);
  // The same race shown again: before and after are equal, and neither the totals nor the number
  // of results moves.
  Abrir(Escenas::resultado_partida);
  const std::string segundo = Informe();
  for (const char* campo : {"\"credits_before\":405", "\"credits_after\":405", "\"credits_paid\":0",
                            "\"tokens_paid\":0", "\"paid\":false"}) {
    EXPECT_TRUE(Tiene(segundo, campo)) << campo << " in " << segundo;
  }
  EXPECT_EQ(total(segundo, "credits_paid_total"), creditos_total);
  EXPECT_EQ(total(segundo, "results"), pagados);
  Resultado({.clase = TipoClase::tres, .desafio = 2, .estrellas = 2, .creditos = 0, .fichas = 1});
  const std::string tercero = Informe();
  EXPECT_TRUE(Tiene(tercero, "\"stars_stored\":2")) << tercero;
  // Two stars in class S pay 1,400 and the race itself nothing; the unpaid visit in between added
  // nothing either.
  EXPECT_EQ(total(tercero, "credits_paid_total"), creditos_total + 1400);
  EXPECT_EQ(total(tercero, "tokens_paid_total"), fichas_total + 1);
  EXPECT_EQ(total(tercero, "results"), pagados + 1);
  Tocar("BotonMenuPrincipal");
  Segundos(1);
  // The comparison below means something only once the result screen has really been left.
  ASSERT_EQ(cargas[Escenas::menu_principal], 1);
  EXPECT_EQ(Informe(), tercero) << "kept once the screen has gone";
}

}  // namespace
