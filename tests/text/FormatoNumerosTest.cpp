/*
 * Checks number text against value tables: digit grouping runs under both languages, switching
 * TextoJuego's process-wide setting before each call, while times run under whichever language is
 * current.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "text/FormatoNumeros.h"
#include "text/TextoJuego.h"

namespace {

TEST(FormatoNumerosTest, GroupsDigitsInThreesWithTheLanguagesSeparator) {
  struct Caso {
    int64_t valor;
    const char* espanol;
    const char* ingles;
  };
  // The lowest int64_t is the hard case: its magnitude does not fit the type, so simply negating
  // it would overflow.
  const Caso casos[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {2550, "2.550", "2,550"},
      {1000000, "1.000.000", "1,000,000"},
      {2147483647, "2.147.483.647", "2,147,483,647"},
      {-1234, "-1.234", "-1,234"},
      {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808", "-9,223,372,036,854,775,808"},
  };
  for (const Caso& c : casos) {
    TextoJuego::EstablecerIdioma(0);
    EXPECT_EQ(FormatoNumeros::Agrupado(c.valor), c.espanol);
    TextoJuego::EstablecerIdioma(1);
    EXPECT_EQ(FormatoNumeros::Agrupado(c.valor), c.ingles);
  }
  TextoJuego::EstablecerIdioma(0);
}

TEST(FormatoNumerosTest, TimesAreCutNeverRoundedUp) {
  struct Caso {
    float segundos;
    const char* texto;
  };
  // 83.456 is 1 minute, 23 seconds and 45 whole hundredths. Negative and NaN input give zero, and
  // minutes may pass two digits: 6000 gives 100.
  const Caso casos[] = {
      {0, "00:00,00"},     {59.999f, "00:59,99"}, {60, "01:00,00"},     {83.456f, "01:23,45"},
      {600, "10:00,00"},   {-3, "00:00,00"},      {NAN, "00:00,00"},    {6000, "100:00,00"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FormatoNumeros::Tiempo(c.segundos), c.texto) << c.segundos;
}

}  // namespace
