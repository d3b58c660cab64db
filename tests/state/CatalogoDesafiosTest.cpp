// The challenge catalogue as the menus and the race scene ask it.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EstadoGlobalGuardado.h"
#include "state/VariablesGlobales.h"

namespace {

using VG = VariablesGlobales;
using M = TipoModoDesafio;
using E = TipoEscenarioDesafio;
using Par = std::array<int32_t, 2>;

// The countdown the race rules give a time trial.
int32_t Cuenta(const Par& d) { return (d[0] + 5 * d[1]) / 50; }

// Checks the challenge catalogue in VariablesGlobales: mode, scenery and pair of distances for a
// class and an index from 0 to 17, plus the buttons that pick the free-mode scenery.
// GetDistanciasDesafio writes into one shared array and returns a reference to it, so the tests
// look at both the values and the address. Mode and scenery are returned as values and fall back
// to a time trial in ciudad outside the catalogue. The fixture restores the shared fields after
// each test.
class CatalogoDesafios : public ::testing::Test {
  EstadoGlobalGuardado estado_;
};

// clase and indice pick the challenge; the other three are the answers expected from the three
// getters.
struct Fila {
  TipoClase clase;
  int32_t indice;
  M modo;
  E escenario;
  Par distancias;
};

// Rows sampled across each class, including the first and last rows and the four rows
// of class tres that the menus never unlock.
TEST_F(CatalogoDesafios, FilasDelCatalogo) {
  // Distances cannot be worked out from the mode: most races have {0, 0}, but tres/10 is a race
  // with {1043, 0} and tres/17 is a time trial with {0, 0}.
  const Fila filas[] = {
      {TipoClase::uno, 0, M::objetivo_cronometrado, E::ciudad, {4060, 0}},
      {TipoClase::uno, 1, M::objetivo_cronometrado, E::industrial, {2028, 572}},
      {TipoClase::uno, 2, M::versus, E::ciudad, {0, 0}},
      {TipoClase::uno, 11, M::objetivo_cronometrado, E::ciudad, {3476, 1894}},
      {TipoClase::uno, 13, M::versus, E::industrial, {0, 0}},
      {TipoClase::uno, 15, M::objetivo_cronometrado, E::industrial, {2480, 980}},
      {TipoClase::uno, 17, M::versus, E::industrial, {0, 0}},
      {TipoClase::dos, 0, M::objetivo_cronometrado, E::ciudad_esqueleto, {230, 960}},
      {TipoClase::dos, 1, M::versus, E::deposito_contenedores, {0, 0}},
      {TipoClase::dos, 10, M::objetivo_cronometrado, E::aeropuerto, {3300, 1000}},
      {TipoClase::dos, 13, M::versus, E::ciudad, {0, 0}},
      {TipoClase::dos, 17, M::objetivo_cronometrado, E::deposito_contenedores, {200, 2900}},
      {TipoClase::tres, 0, M::objetivo_cronometrado, E::puerto, {2230, 330}},
      {TipoClase::tres, 5, M::objetivo_cronometrado, E::aeropuerto, {1500, 0}},
      {TipoClase::tres, 9, M::objetivo_cronometrado, E::ciudad, {3476, 1596}},
      {TipoClase::tres, 10, M::versus, E::ciudad_esqueleto, {1043, 0}},
      {TipoClase::tres, 12, M::objetivo_cronometrado, E::puerto, {0, 250}},
      {TipoClase::tres, 15, M::versus, E::aeropuerto, {0, 0}},
      {TipoClase::tres, 16, M::versus, E::ciudad_esqueleto, {0, 0}},
      {TipoClase::tres, 17, M::objetivo_cronometrado, E::ciudad, {0, 0}},
  };
  for (const auto& f : filas) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(f.clase) << "/" << f.indice);
    // Something else in the buffer first, so a row that is missing shows.
    VG::array_distancias_desafios = {-7, -7};
    EXPECT_EQ(VG::GetModoDesafio(f.clase, f.indice), f.modo);
    EXPECT_EQ(VG::GetEscenarioDesafio(f.clase, f.indice), f.escenario);
    // Compared at once, since the next lookup reuses the same array.
    EXPECT_EQ(VG::GetDistanciasDesafio(f.clase, f.indice), f.distancias);
  }
}

// The races of each class; every other challenge is a time trial.
TEST_F(CatalogoDesafios, CarrerasDeCadaClase) {
  const struct {
    TipoClase clase;
    std::vector<int32_t> carreras;
  } clases[] = {
      {TipoClase::uno, {2, 4, 7, 10, 12, 13, 17}},
      {TipoClase::dos, {1, 2, 13, 14, 15, 16}},
      {TipoClase::tres, {10, 11, 13, 14, 15, 16}},
  };
  for (const auto& c : clases) {
    // All 18 indices are visited, so a challenge missing from the list must be a time trial: 11 in
    // class uno, 12 in dos and 12 in tres.
    for (int32_t n = 0; n < 18; ++n) {
      const bool carrera = std::find(c.carreras.begin(), c.carreras.end(), n) != c.carreras.end();
      EXPECT_EQ(VG::GetModoDesafio(c.clase, n), carrera ? M::versus : M::objetivo_cronometrado)
          << static_cast<int>(c.clase) << "/" << n;
    }
  }
}

TEST_F(CatalogoDesafios, ElBufferDeDistanciasEsUnoSoloYSeConservaFueraDelCatalogo) {
  // Kept as a reference on purpose: the later checks depend on it following the shared buffer.
  Par& primero = VG::GetDistanciasDesafio(TipoClase::uno, 11);
  EXPECT_EQ(primero, (Par{3476, 1894}));
  // (3476 + 5 * 1894) / 50 = 12946 / 50, which integer division cuts to 258.
  EXPECT_EQ(Cuenta(primero), 258);

  // Each row leaves the catalogue in one way: the class without challenges, an index past 17, a
  // negative index, or an enum value above or below the real ones.
  const struct {
    TipoClase clase;
    int32_t indice;
  } fuera[] = {{TipoClase::cuatro, 0}, {TipoClase::uno, 18}, {TipoClase::dos, -1},
               {TipoClase::tres, 18}, {static_cast<TipoClase>(7), 0}, {static_cast<TipoClase>(-1), 3}};
  for (const auto& f : fuera) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(f.clase) << "/" << f.indice);
    Par& otro = VG::GetDistanciasDesafio(f.clase, f.indice);
    EXPECT_EQ(&otro, &primero);
    // The distances keep the last valid answer, while mode and scenery give fixed defaults. A
    // caller that ignores the bad index would see distances from another challenge.
    EXPECT_EQ(otro, (Par{3476, 1894}));
    EXPECT_EQ(VG::GetModoDesafio(f.clase, f.indice), M::objetivo_cronometrado);
    EXPECT_EQ(VG::GetEscenarioDesafio(f.clase, f.indice), E::ciudad);
  }

  Par& segundo = VG::GetDistanciasDesafio(TipoClase::dos, 3);
  EXPECT_EQ(&segundo, &VG::array_distancias_desafios);
  // The first reference now shows the second challenge's distances. Code that needs two challenges
  // at once must copy the pair before asking again.
  EXPECT_EQ(primero, (Par{1130, 550}));
}

TEST_F(CatalogoDesafios, LaClaseCuatroNoTieneDesafios) {
  for (int32_t n = 0; n < 18; ++n) {
    // These are the same answers as for a real challenge like uno/0, so mode and scenery alone do
    // not show that a class has none.
    EXPECT_EQ(VG::GetModoDesafio(TipoClase::cuatro, n), M::objetivo_cronometrado) << n;
    EXPECT_EQ(VG::GetEscenarioDesafio(TipoClase::cuatro, n), E::ciudad) << n;
  }
}

TEST_F(CatalogoDesafios, BotonesDelModoLibre) {
  // Position in the array is the button index passed to EstablecerEscenarioModoLibre.
  const E escenarios[] = {E::ciudad, E::ciudad_esqueleto, E::industrial, E::aeropuerto, E::deposito_contenedores,
                          E::puerto};
  for (int32_t i = 0; i < 6; ++i) {
    // Starts from a scenery other than the expected one, so a call that does nothing fails.
    // Industrial is the usual start, and puerto replaces it when industrial is the answer.
    VG::tipo_escenario_modo_libre = E::industrial == escenarios[i] ? E::puerto : E::industrial;
    VG::EstablecerEscenarioModoLibre(i);
    EXPECT_EQ(VG::tipo_escenario_modo_libre, escenarios[i]) << i;
  }
  for (int32_t fuera : {6, -1, 100}) {
    // An unknown button must keep the current choice and not fall back to a default.
    VG::tipo_escenario_modo_libre = E::aeropuerto;
    VG::EstablecerEscenarioModoLibre(fuera);
    EXPECT_EQ(VG::tipo_escenario_modo_libre, E::aeropuerto) << fuera;
  }
}

}  // namespace
