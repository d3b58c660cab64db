// The stored progress: which key each accessor spells, what it reads back and its default.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "EstadoGlobalGuardado.h"
#include "platform/scene/Log.h"
#include "platform/store/Preferences.h"
#include "state/ClavesPreferencias.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

using platform::Preferences;
using platform::PreferencesStore;
using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

// Checks how the accessors of VariablesGlobales and VariablesGlobalesCoches map to keys in the
// preferences store. Setters are run and the store is listed; getters are run after values are
// planted in the store directly. Further tests cover out-of-range values, saturating sums,
// defaults on an empty store and the constants in ClavesPreferencias. The installed store is
// shared by the process, so SetUp puts in an empty in-memory one and TearDown replaces it again.
class Progreso : public ::testing::Test {
 protected:
  // An empty store before each test lets the tests count keys exactly and keeps them off any
  // stored progress.
  void SetUp() override { Preferences::Install(PreferencesStore::InMemory()); }
  // Drops what the test wrote, so that later tests in the process do not read it.
  void TearDown() override { Preferences::Install(PreferencesStore::InMemory()); }

  // Lists the whole store, so a test can notice keys it did not expect, not only look up those it
  // knows.
  static std::vector<PreferencesStore::Entry> Guardado() { return Preferences::Get().All(); }

  // Needed besides the fresh store, because SetControlSeleccionadoGuardado also changes the static
  // control_seleccionado.
  EstadoGlobalGuardado estado_;
};

// One setter call with the single entry it must leave. The call is wrapped in a function so that
// it runs after its own empty store is installed, not while the table is being built.
struct Escritura {
  const char* caso;
  std::function<void()> escribir;
  std::string clave;
  PreferencesStore::Value valor;
};

// Each setter must leave exactly one key, spelled as the game has always spelled it.
TEST_F(Progreso, CadaSetterEscribeSuClaveYSoloEsa) {
  // Challenge keys use the enum's class plus one, and any value outside the enum is written as
  // class 4: both 9 and -1 end in Clase_4. Car keys take the class number as given, even 0.
  // Challenge indices are not checked, so -1 appears in the key.
  const Escritura casos[] = {
      {"creditos", [] { VG::SetCreditos(1234); }, "Creditos", 1234},
      {"fichas", [] { VG::SetFichas(56); }, "Fichas", 56},
      {"control", [] { VG::SetControlSeleccionadoGuardado(1); }, "Control", 1},
      {"idioma", [] { VG::SetIdiomaSeleccionadoGuardado(0); }, "Idioma", 0},
      {"idioma establecido", [] { VG::SetIdiomaEstablecido(); }, "IdiomaEstablecido", 1},
      {"desafio dos", [] { VG::SetDesbloquearDesafio(TipoClase::dos, 5); }, "Desafio_5_Clase_2_Desbloqueado", 1},
      {"desafio tres", [] { VG::SetDesbloquearDesafio(TipoClase::tres, 0); }, "Desafio_0_Clase_3_Desbloqueado",
       1},
      {"desafio cuatro", [] { VG::SetDesbloquearDesafio(TipoClase::cuatro, 17); },
       "Desafio_17_Clase_4_Desbloqueado", 1},
      {"desafio fuera de rango", [] { VG::SetDesbloquearDesafio(static_cast<TipoClase>(9), 1); },
       "Desafio_1_Clase_4_Desbloqueado", 1},
      {"desafio negativo", [] { VG::SetDesbloquearDesafio(TipoClase::uno, -1); },
       "Desafio_-1_Clase_1_Desbloqueado", 1},
      {"estrellas uno", [] { VG::SetEstrellasConseguidasDesafios(TipoClase::uno, 0, 3); },
       "EstrellasConseguidasDesafio_0_Clase_1", 3},
      {"estrellas clase negativa", [] { VG::SetEstrellasConseguidasDesafios(static_cast<TipoClase>(-1), 12, 2); },
       "EstrellasConseguidasDesafio_12_Clase_4", 2},
      {"coche", [] { VGC::SetDesbloquearCoche(2, 3); }, "Coche_3_Clase_2_Desbloqueado", 1},
      {"coche indice tal cual", [] { VGC::SetDesbloquearCoche(0, 1); }, "Coche_1_Clase_0_Desbloqueado", 1},
      {"mejora", [] { VGC::SetNivelMejoraCoche(1, 0, 3, 10); }, "NivelMejora_3_Coche_0_Clase_1", 10},
      {"agarre", [] { VGC::SetNivelMejoraCoche(2, 3, 2, 4); }, "NivelMejora_2_Coche_3_Clase_2", 4},
      {"carroceria", [] { VGC::SetIndiceColorCarroceriaCoche(4, 1, 7); }, "Clase_4_Coche_1_Color_Carroceria", 7},
      {"llantas", [] { VGC::SetIndiceColorLlantasCoche(3, 1, 2); }, "Clase_3_Coche_1_Color_Llantas", 2},
      {"neumaticos", [] { VGC::SetTexturaNeumaticosCoche(1, 5, 1); }, "Clase_1_Coche_5_Textura_Neumaticos", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new store for each row; otherwise the keys of earlier rows would break the count of one.
    Preferences::Install(PreferencesStore::InMemory());
    c.escribir();
    const auto guardado = Guardado();
    // ASSERT and not EXPECT, because the next lines index the first entry, which an empty list
    // does not have.
    ASSERT_EQ(guardado.size(), 1u);
    EXPECT_EQ(guardado[0].key, c.clave);
    EXPECT_EQ(guardado[0].value, c.valor);
  }
}

TEST_F(Progreso, LosCuatroCanalesDeUnColorSeGuardanComoReales) {
  // Arguments go red, green, blue, alpha, and each has its own value, so swapped channels would
  // show.
  VGC::SetColoresCoche(7, 0.25f, 0.5f, 0.75f, 1.0f);
  // Listed in alphabetical order of key, not in the order of the arguments, because the entries
  // are compared by position.
  const std::vector<PreferencesStore::Entry> esperado = {
      {"Color_7_AlphaColor", 1.0f},
      {"Color_7_BlueColor", 0.75f},
      {"Color_7_GreenColor", 0.5f},
      {"Color_7_RedColor", 0.25f},
  };
  const auto guardado = Guardado();
  ASSERT_EQ(guardado.size(), esperado.size());
  for (size_t i = 0; i < esperado.size(); ++i) {
    EXPECT_EQ(guardado[i].key, esperado[i].key);
    EXPECT_EQ(guardado[i].value, esperado[i].value);
  }
  EXPECT_EQ(VGC::GetColoresCoche(7), (platform::Color{0.25f, 0.5f, 0.75f, 1.0f}));
  // A colour never stored reads as zero in all four channels, alpha included, so it comes back
  // transparent and not opaque black.
  EXPECT_EQ(VGC::GetColoresCoche(8), (platform::Color{0, 0, 0, 0}));
}

// A value planted under clave, the getter that should find it and the answer expected. Two tests
// share the type: in the first guardado and esperado are equal, in the second they differ.
struct Lectura {
  const char* caso;
  std::string clave;
  int32_t guardado;
  std::function<int32_t()> leer;
  int32_t esperado;
};

// The getters read the store at the moment of use: a value put there behind their back
// is what they answer.
TEST_F(Progreso, CadaGetterLeeSuClaveSinCache) {
  // Each planted value differs from the getter's default, such as 0 for the body colour whose
  // default is 4. A getter that missed its key would return the default and fail.
  const Lectura casos[] = {
      {"creditos", "Creditos", 999999, [] { return VG::GetCreditos(); }, 999999},
      {"fichas", "Fichas", 42, [] { return VG::GetFichas(); }, 42},
      {"control", "Control", 1, [] { return VG::GetControlSeleccionadoGuardado(); }, 1},
      {"idioma", "Idioma", 0, [] { return VG::GetIdiomaSeleccionadoGuardado(); }, 0},
      {"idioma establecido", "IdiomaEstablecido", 1, [] { return int32_t{VG::GetIdiomaEstablecido()}; }, 1},
      {"desafio", "Desafio_0_Clase_3_Desbloqueado", 1,
       [] { return int32_t{VG::GetDesafioDesbloqueado(TipoClase::tres, 0)}; }, 1},
      {"desafio clase desconocida", "Desafio_2_Clase_4_Desbloqueado", 1,
       [] { return int32_t{VG::GetDesafioDesbloqueado(static_cast<TipoClase>(4), 2)}; }, 1},
      {"estrellas", "EstrellasConseguidasDesafio_9_Clase_2", 2,
       [] { return VG::GetEstrellasConseguidasDesafios(TipoClase::dos, 9); }, 2},
      {"coche", "Coche_1_Clase_3_Desbloqueado", 1, [] { return int32_t{VGC::GetCocheDesbloqueado(3, 1)}; }, 1},
      {"mejora", "NivelMejora_0_Coche_5_Clase_1", 7, [] { return VGC::GetNivelMejoraCoche(1, 5, 0); }, 7},
      {"carroceria", "Clase_2_Coche_0_Color_Carroceria", 0, [] { return VGC::GetIndiceColorCarroceriaCoche(2, 0); },
       0},
      {"llantas", "Clase_2_Coche_0_Color_Llantas", 3, [] { return VGC::GetIndiceColorLlantasCoche(2, 0); }, 3},
      {"neumaticos", "Clase_4_Coche_1_Textura_Neumaticos", 1, [] { return VGC::GetTexturaNeumaticosCoche(4, 1); },
       1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Written through the store and not through the setter, so a mistake in the key shared by
    // setter and getter cannot hide.
    Preferences::Get().SetInt(c.clave, c.guardado);
    EXPECT_EQ(c.leer(), c.esperado);
  }
}

// A store written by hand or by another program may hold anything; the game reads only what
// it can act on, the default for the rest, and leaves the row alone.
TEST_F(Progreso, UnValorFueraDeRangoSeLeeComoElDefectoYSeAvisaUnaVez) {
  // Each value lies outside what its getter accepts, mostly just past the limit: 4 stars where 3
  // is the most, level 11 where 10 is the most. The answer is the default and not the nearest
  // limit, so rims stored as -2 read as 9.
  const Lectura casos[] = {
      {"creditos negativos", "Creditos", -5, [] { return VG::GetCreditos(); }, 0},
      {"fichas negativas", "Fichas", -1, [] { return VG::GetFichas(); }, 0},
      {"carreras negativas", "CarrerasDisputadas", -3, [] { return VG::GetCarrerasDisputadas(); }, 0},
      {"control", "Control", 2, [] { return VG::GetControlSeleccionadoGuardado(); }, 0},
      {"idioma", "Idioma", 7, [] { return VG::GetIdiomaSeleccionadoGuardado(); }, 1},
      {"idioma establecido", "IdiomaEstablecido", 2, [] { return int32_t{VG::GetIdiomaEstablecido()}; }, 0},
      {"desafio", "Desafio_0_Clase_3_Desbloqueado", 5,
       [] { return int32_t{VG::GetDesafioDesbloqueado(TipoClase::tres, 0)}; }, 0},
      {"estrellas", "EstrellasConseguidasDesafio_9_Clase_2", 4,
       [] { return VG::GetEstrellasConseguidasDesafios(TipoClase::dos, 9); }, 0},
      {"coche", "Coche_1_Clase_3_Desbloqueado", -1, [] { return int32_t{VGC::GetCocheDesbloqueado(3, 1)}; }, 0},
      {"mejora", "NivelMejora_0_Coche_5_Clase_1", 11, [] { return VGC::GetNivelMejoraCoche(1, 5, 0); }, 0},
      {"carroceria", "Clase_2_Coche_0_Color_Carroceria", -1, [] { return VGC::GetIndiceColorCarroceriaCoche(2, 0); },
       4},
      {"llantas", "Clase_2_Coche_0_Color_Llantas", -2, [] { return VGC::GetIndiceColorLlantasCoche(2, 0); }, 9},
      {"neumaticos", "Clase_4_Coche_1_Textura_Neumaticos", 2, [] { return VGC::GetTexturaNeumaticosCoche(4, 1); },
       0},
  };
  platform::Log::SetQuiet(true);
  // Lines logged by earlier tests would otherwise be included in the count below.
  platform::Log::Clear();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Preferences::Get().SetInt(c.clave, c.guardado);
    EXPECT_EQ(c.leer(), c.esperado);
    // The second read must give the same answer without a second warning; the line count after the
    // loop proves it.
    EXPECT_EQ(c.leer(), c.esperado);
    // The bad value stays in the store: the getter replaces its answer, not the row.
    EXPECT_EQ(Preferences::Get().GetInt(c.clave), c.guardado);
  }
  // 13 rows read twice give 26 reads but only 13 lines. Counted before the colour checks, so that
  // anything they log does not matter.
  EXPECT_EQ(platform::Log::Lines().size(), std::size(casos));
  Preferences::Get().SetFloat("Color_3_RedColor", std::numeric_limits<float>::quiet_NaN());
  Preferences::Get().SetFloat("Color_3_GreenColor", 2.0f);
  Preferences::Get().SetFloat("Color_3_BlueColor", -0.5f);
  Preferences::Get().SetFloat("Color_3_AlphaColor", 0.5f);
  // Channels are judged one by one. NaN, 2 and -0.5 each become 0, while the valid alpha of 0.5 is
  // kept. The 2 is not clamped to 1.
  EXPECT_EQ(VGC::GetColoresCoche(3), (platform::Color{0, 0, 0, 0.5f}));
}

// Sums stop at the top of the 32-bit range, and a balance never goes below zero.
TEST_F(Progreso, LasSumasSeSaturanYLosSaldosNuncaSonNegativos) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  VG::SetCreditos(kMax - 1);
  // 2147483646 + 5 does not fit in 32 bits, so the balance stops at 2147483647.
  VG::SumarCreditos(5);
  EXPECT_EQ(VG::GetCreditos(), kMax);
  VG::SumarCreditos(kMax);
  EXPECT_EQ(VG::GetCreditos(), kMax);
  // The balance is exactly at the maximum, so this brings it to 0 without any clamping.
  VG::SumarCreditos(-kMax);
  EXPECT_EQ(VG::GetCreditos(), 0);
  VG::SetCreditos(100);
  // 100 - 250 would be -150; the balance ends at 0 and the sum is not refused.
  VG::SumarCreditos(-250);
  EXPECT_EQ(VG::GetCreditos(), 0) << "spending more than there is leaves none";
  VG::SetCreditos(-7);
  // Read from the store because GetCreditos would turn a stored -7 into 0 by itself. The default
  // of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Preferences::Get().GetInt("Creditos", -1), 0);

  VG::SetFichas(kMax);
  VG::SumarFichas(1);
  EXPECT_EQ(VG::GetFichas(), kMax);
  // The minimum has no positive counterpart in 32 bits, so negating it would overflow. The true
  // sum is 2147483647 - 2147483648 = -1, which is stored as an empty balance.
  VG::SumarFichas(std::numeric_limits<int32_t>::min());
  EXPECT_EQ(VG::GetFichas(), 0);

  // Planted directly, since reaching the limit one race at a time is not practical.
  Preferences::Get().SetInt("CarrerasDisputadas", kMax);
  VG::SumarCarreraDisputada();
  EXPECT_EQ(Preferences::Get().GetInt("CarrerasDisputadas"), kMax);
  Preferences::Get().SetInt("CarrerasDisputadas", 41);
  VG::SumarCarreraDisputada();
  EXPECT_EQ(VG::GetCarrerasDisputadas(), 42);
}

// The result is a double so that one type can hold the integer, bool and float answers. Each of
// them converts exactly.
struct Defecto {
  const char* caso;
  std::function<double()> leer;
  double esperado;
};

// A fresh installation: English, button controls, no money, cars in colour 4 with rims
// in colour 9. Reading must not create keys either.
TEST_F(Progreso, UnAlmacenVacioDaLosValoresPorDefectoSinCrearClaves) {
  // Not all defaults are zero: language is 1, body colour 4 and rims 9. A getter that returned 0
  // for a missing key would fail on those rows.
  const Defecto casos[] = {
      {"creditos", [] { return VG::GetCreditos(); }, 0},
      {"fichas", [] { return VG::GetFichas(); }, 0},
      {"control", [] { return VG::GetControlSeleccionadoGuardado(); }, 0},
      {"idioma", [] { return VG::GetIdiomaSeleccionadoGuardado(); }, 1},
      {"idioma establecido", [] { return VG::GetIdiomaEstablecido(); }, 0},
      {"desafio", [] { return VG::GetDesafioDesbloqueado(TipoClase::uno, 0); }, 0},
      {"estrellas", [] { return VG::GetEstrellasConseguidasDesafios(TipoClase::uno, 0); }, 0},
      {"coche", [] { return VGC::GetCocheDesbloqueado(1, 0); }, 0},
      {"mejora", [] { return VGC::GetNivelMejoraCoche(1, 0, 0); }, 0},
      {"carroceria", [] { return VGC::GetIndiceColorCarroceriaCoche(2, 0); }, 4},
      {"llantas", [] { return VGC::GetIndiceColorLlantasCoche(2, 0); }, 9},
      {"neumaticos", [] { return VGC::GetTexturaNeumaticosCoche(2, 0); }, 0},
      {"color rojo", [] { return VGC::GetColoresCoche(3).r; }, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(c.leer(), c.esperado);
  }
  // Checked after all the reads, so a getter that wrote its default back would leave a key and
  // fail.
  EXPECT_TRUE(Guardado().empty());
}

// The literals are repeated here on purpose: changing a key constant would leave values stored
// under the old name unread. Two defaults are texts, so the cookie notice starts as the string
// "false", not a bool.
TEST_F(Progreso, LasClavesQueOtrosLeenDirectamente) {
  EXPECT_STREQ(ClavesPreferencias::sensibilidad_controles, "SensibilidadControles");
  EXPECT_STREQ(ClavesPreferencias::ajustes_input_frenos, "AjustesInputFrenos");
  EXPECT_STREQ(ClavesPreferencias::aviso_cookies_aceptado, "AvisoCookiesAceptado");
  EXPECT_STREQ(ClavesPreferencias::nombre_piloto, "NombrePiloto");
  EXPECT_STREQ(ClavesPreferencias::carreras_disputadas, "CarrerasDisputadas");
  EXPECT_EQ(ClavesPreferencias::sensibilidad_controles_defecto, 2.5f);
  EXPECT_EQ(ClavesPreferencias::ajustes_input_frenos_defecto, 2.5f);
  EXPECT_STREQ(ClavesPreferencias::aviso_cookies_aceptado_defecto, "false");
  EXPECT_STREQ(ClavesPreferencias::nombre_piloto_defecto, "---");
  EXPECT_EQ(ClavesPreferencias::carreras_disputadas_defecto, 0);
}

TEST_F(Progreso, GuardarElControlTambienLoActivaEnLaPartida) {
  // Starts at 0 so that the 1 seen below can only come from the setter.
  VG::control_seleccionado = 0;
  VG::SetControlSeleccionadoGuardado(1);
  EXPECT_EQ(VG::control_seleccionado, 1);
  EXPECT_EQ(VG::GetControlSeleccionadoGuardado(), 1);
  VG::SetControlSeleccionadoGuardado(0);
  EXPECT_EQ(VG::control_seleccionado, 0);
  // With -1 as the fallback, a 0 here means that the key was written and not just missing.
  EXPECT_EQ(Preferences::Get().GetInt("Control", -1), 0);
}

// The two numberings of a class must not be mixed up: challenge keys never give 0, car
// operations get 0 for anything that is not a class.
TEST(NumeracionClases, ClaveDeDesafioYIndiceDeCoche) {
  // tipo is the raw enum value, numero_desafio the number used in challenge keys and indice_clase
  // the one used by car operations.
  struct Caso {
    int32_t tipo;
    int32_t numero_desafio;
    int32_t indice_clase;
  };
  // The two agree for the four real classes, each being the enum value plus one. Outside them they
  // part: 4, -1 and 100 give 4 for challenges, the same as class cuatro, but 0 for cars, which the
  // car catalogue treats as a class with no cars.
  const Caso casos[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 4, 4}, {4, 4, 0}, {-1, 4, 0}, {100, 4, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    const auto clase = static_cast<TipoClase>(c.tipo);
    EXPECT_EQ(ClavesPreferencias::NumeroClaseDesafio(clase), c.numero_desafio);
    EXPECT_EQ(VGC::IndiceClase(clase), c.indice_clase);
  }
}

}  // namespace
