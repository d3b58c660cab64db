// The car catalogue and its prices as the garage asks them.

#include <gtest/gtest.h>

#include "EstadoGlobalGuardado.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

using VGC = VariablesGlobalesCoches;
using Par = std::array<int32_t, 2>;

// Checks the car catalogue in VariablesGlobalesCoches: cars per class, unlock prices, upgrade
// prices and the four figures of each car. Class numbers here run from 1 to 4, with 0 and 5 used
// as neighbours outside the catalogue. GetCosteDesbloqueoCoche answers through the shared
// array_costes_coches, so the price tests fill that array with a known value before each call. The
// fixture restores it afterwards.
class CatalogoCoches : public ::testing::Test {
  EstadoGlobalGuardado estado_;
};

TEST_F(CatalogoCoches, CochesPorClase) {
  // Position is the class number: 0 and 5 have no cars, classes 1 to 4 have 6, 6, 2 and 2.
  const int32_t esperado[] = {0, 6, 6, 2, 2, 0};
  for (int32_t clase = 0; clase < 6; ++clase) EXPECT_EQ(VGC::GetNumeroCochesClase(clase), esperado[clase]) << clase;
  EXPECT_EQ(VGC::GetNumeroCochesClase(-1), 0);
}

TEST_F(CatalogoCoches, PreciosDeDesbloqueo) {
  const struct {
    int32_t clase, coche;
    Par precio;
  } casos[] = {
      {1, 0, {0, 0}},           {1, 1, {15000, 250}},     {1, 5, {63000, 700}},    {2, 0, {75000, 700}},
      {2, 1, {120000, 1200}},   {2, 2, {100000, 1000}},   {2, 5, {220000, 2500}},  {3, 0, {210000, 2300}},
      {3, 1, {340000, 4000}},   {4, 0, {450000, 5000}},   {4, 1, {480000, 5100}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.clase << "/" << c.coche);
    // A marker no price uses. If the lookup found no row the marker would remain, which also tells
    // the real price {0, 0} of car 1/0 from a buffer left unwritten.
    VGC::array_costes_coches = {-7, -7};
    EXPECT_EQ(VGC::GetCosteDesbloqueoCoche(c.clase, c.coche), c.precio);
  }
}

// Every car the class has is priced, and the first index past the class is not.
TEST_F(CatalogoCoches, FueraDelCatalogoElBufferNoCambia) {
  // A reference to the shared buffer, kept to compare addresses with later calls.
  Par& buffer = VGC::GetCosteDesbloqueoCoche(2, 2);
  for (int32_t clase = -1; clase <= 5; ++clase) {
    const int32_t coches = VGC::GetNumeroCochesClase(clase);
    for (int32_t coche = 0; coche < coches; ++coche) {
      VGC::array_costes_coches = {-7, -7};
      EXPECT_NE(VGC::GetCosteDesbloqueoCoche(clase, coche), (Par{-7, -7})) << clase << "/" << coche;
    }
    // The count is the first index past the class. For a class without cars that is 0, so even its
    // first index must leave the buffer alone.
    for (int32_t coche : {coches, -1}) {
      VGC::array_costes_coches = {100000, 1000};
      Par& otro = VGC::GetCosteDesbloqueoCoche(clase, coche);
      // Outside the catalogue the call still returns the shared buffer, holding whatever was there
      // before, so a caller cannot tell from the result that the car does not exist.
      EXPECT_EQ(&otro, &buffer);
      EXPECT_EQ(otro, (Par{100000, 1000})) << clase << "/" << coche;
    }
  }
  EXPECT_EQ(&buffer, &VGC::array_costes_coches);
}

TEST_F(CatalogoCoches, PrecioDeLasMejorasSoloDependeDelNivel) {
  const int32_t precios[] = {1000, 3000, 8000, 15000, 30000, 40000, 55000, 60000, 68000, 75000};
  int32_t total = 0;
  for (int32_t nivel = 0; nivel < 10; ++nivel) {
    for (int32_t clase = 0; clase <= 5; ++clase) {
      // clase % 3 varies the car along with the class, and classes 0 and 5 are included, so
      // neither argument may affect the price or be checked against the catalogue.
      EXPECT_EQ(VGC::GetCosteMejora(clase, clase % 3, nivel), precios[nivel]) << clase << "/" << nivel;
    }
    total += VGC::GetCosteMejora(1, 0, nivel);
  }
  // The ten prices added up: 57000 for the first five levels and 298000 for the last five.
  EXPECT_EQ(total, 355000);
  // Levels run from 0 to 9; a level outside them costs 0, not the last price.
  for (int32_t fuera : {10, 11, -1}) EXPECT_EQ(VGC::GetCosteMejora(1, 0, fuera), 0) << fuera;
}

TEST_F(CatalogoCoches, CifrasDeCadaCoche) {
  const struct {
    int32_t clase, coche, parametro;
    float cifra;
  } casos[] = {
      {1, 0, 0, 255},  {1, 0, 1, 6.5f}, {1, 1, 2, 2.9f}, {1, 5, 0, 258}, {1, 5, 3, 80},  {2, 0, 0, 313},
      {2, 2, 1, 3.1f}, {2, 5, 3, 50},   {3, 0, 0, 340},  {3, 1, 1, 2.4f}, {4, 0, 3, 61}, {4, 1, 1, 4.4f},
      {3, 2, 0, 0},    {1, 6, 0, 0},    {0, 0, 0, 0},    {5, 0, 0, 0},    {1, 0, 4, 0},  {1, 0, -1, 0},
  };
  // The last six rows each step outside one limit (car, class or parameter) and expect 0.
  for (const auto& c : casos) {
    EXPECT_FLOAT_EQ(VGC::ModificadoresParametrosCoche(c.clase, c.coche, c.parametro), c.cifra)
        << c.clase << "/" << c.coche << "/" << c.parametro;
  }
}

TEST_F(CatalogoCoches, TodoCocheDelCatalogoTieneSusCuatroCifras) {
  for (int32_t clase = 1; clase <= 4; ++clase) {
    for (int32_t coche = 0; coche < VGC::GetNumeroCochesClase(clase); ++coche) {
      for (int32_t parametro = 0; parametro < 4; ++parametro) {
        // Zero is what an unknown car or parameter gives, so a positive figure shows the entry
        // exists.
        EXPECT_GT(VGC::ModificadoresParametrosCoche(clase, coche, parametro), 0)
            << clase << "/" << coche << "/" << parametro;
      }
    }
  }
}

}  // namespace
