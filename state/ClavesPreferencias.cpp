/*
 * Builds the text of the store keys and reads integers through a range check. Getters and setters
 * elsewhere call the same builder, which keeps both sides on one spelling. The exact text is the
 * save format: changing a word, its order or a number leaves the values already stored under the
 * old key unread.
 */
#include "state/ClavesPreferencias.h"

#include "platform/store/Preferences.h"

namespace {

std::string Numero(int32_t n) { return std::to_string(n); }

}  // namespace

// An out-of-range value is replaced, not clamped: 7 stars against 0..3 with default 0 reads as 0,
// not 3.
int32_t ClavesPreferencias::LeerEntero(const std::string& clave, int32_t defecto, RangoEntero rango) {
  return platform::Preferences::Get().GetIntWithin(clave, defecto, rango.minimo, rango.maximo);
}

// The key number is the enum value plus one, so uno (0) is written as 1. Unknown values share
// number 4, and therefore their keys, with cuatro.
int32_t ClavesPreferencias::NumeroClaseDesafio(TipoClase clase) {
  switch (clase) {
    case TipoClase::uno: return 1;
    case TipoClase::dos: return 2;
    case TipoClase::tres: return 3;
    default: return 4;
  }
}

// (uno, 0) gives "Desafio_0_Clase_1_Desbloqueado".
std::string ClavesPreferencias::DesafioDesbloqueado(TipoClase clase, int32_t indice_desafio) {
  return "Desafio_" + Numero(indice_desafio) + "_Clase_" + Numero(NumeroClaseDesafio(clase)) +
         "_Desbloqueado";
}

std::string ClavesPreferencias::EstrellasConseguidasDesafio(TipoClase clase, int32_t indice_desafio) {
  return "EstrellasConseguidasDesafio_" + Numero(indice_desafio) + "_Clase_" +
         Numero(NumeroClaseDesafio(clase));
}

// Car before class: class 1, car 2 gives "Coche_2_Clase_1_Desbloqueado". The paint and tyre keys
// below put the class first.
std::string ClavesPreferencias::CocheDesbloqueado(int32_t indice_clase, int32_t indice_coche) {
  return "Coche_" + Numero(indice_coche) + "_Clase_" + Numero(indice_clase) + "_Desbloqueado";
}

std::string ClavesPreferencias::NivelMejora(int32_t indice_clase, int32_t indice_coche,
                                            int32_t indice_mejora) {
  return "NivelMejora_" + Numero(indice_mejora) + "_Coche_" + Numero(indice_coche) + "_Clase_" +
         Numero(indice_clase);
}

std::string ClavesPreferencias::ColorCarroceria(int32_t indice_clase, int32_t indice_coche) {
  return "Clase_" + Numero(indice_clase) + "_Coche_" + Numero(indice_coche) + "_Color_Carroceria";
}

std::string ClavesPreferencias::ColorLlantas(int32_t indice_clase, int32_t indice_coche) {
  return "Clase_" + Numero(indice_clase) + "_Coche_" + Numero(indice_coche) + "_Color_Llantas";
}

std::string ClavesPreferencias::TexturaNeumaticos(int32_t indice_clase, int32_t indice_coche) {
  return "Clase_" + Numero(indice_clase) + "_Coche_" + Numero(indice_coche) + "_Textura_Neumaticos";
}

// Channel keys carry only the palette index, no class or car, so a stored colour is shared by
// every car that uses that index.
std::string ClavesPreferencias::ColorRojo(int32_t indice_color) {
  return "Color_" + Numero(indice_color) + "_RedColor";
}

std::string ClavesPreferencias::ColorVerde(int32_t indice_color) {
  return "Color_" + Numero(indice_color) + "_GreenColor";
}

std::string ClavesPreferencias::ColorAzul(int32_t indice_color) {
  return "Color_" + Numero(indice_color) + "_BlueColor";
}

std::string ClavesPreferencias::ColorAlfa(int32_t indice_color) {
  return "Color_" + Numero(indice_color) + "_AlphaColor";
}
