#include "text/FormatoNumeros.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text/TextoJuego.h"

std::string FormatoNumeros::Agrupado(int64_t valor) {
  const char separador = TextoJuego::indice_idioma == 0 ? '.' : ',';
  const std::string digitos = std::to_string(valor < 0 ? -(valor + 1) + 1ULL : static_cast<uint64_t>(valor));
  std::string texto = valor < 0 ? "-" : "";
  for (size_t i = 0; i < digitos.size(); ++i) {
    if (i > 0 && (digitos.size() - i) % 3 == 0) texto += separador;
    texto += digitos[i];
  }
  return texto;
}

// The hundredths come from the time in hundredths, cut once, so 59.999 s reads 00:59,99
// and not 00:59,100 or 01:00,00; times that no race can take (negative, not a number)
// read as nothing elapsed.
std::string FormatoNumeros::Tiempo(float segundos) {
  const double t = std::isfinite(segundos) && segundos > 0 ? static_cast<double>(segundos) : 0.0;
  const auto centesimas = static_cast<long long>(std::min(t * 100, 1e15));
  char texto[48];
  std::snprintf(texto, sizeof texto, "%02lld:%02lld,%02lld", centesimas / 6000, centesimas / 100 % 60,
                centesimas % 100);
  return texto;
}
