/*
 * Joins the fixed car catalogue with what the player has done to each car: unlocks, upgrade
 * levels, paint and tyres. Stored values are addressed by class index and car index, both put into
 * the key unchecked, and reads fall back to a default when the value is out of range. Prices and
 * figures come from CatalogoCoches and are never stored. Setters only record a value; they neither
 * check a price nor charge for it, so the caller handles payment through the balances.
 */
#include "state/VariablesGlobalesCoches.h"

#include "platform/store/Preferences.h"
#include "state/CatalogoCoches.h"
#include "state/ClavesPreferencias.h"

namespace {

// Palette indices a car wears until the player paints it.
constexpr int32_t kColorCarroceriaDefecto = 4;
constexpr int32_t kColorLlantasDefecto = 9;

platform::PreferencesStore& Store() { return platform::Preferences::Get(); }

}  // namespace

// Bridges the enum, which starts at 0, to the 1-based class index used by the catalogue and the
// car keys. An unknown value gives 0, a class with no cars, unlike NumeroClaseDesafio, which gives
// 4.
int32_t VariablesGlobalesCoches::IndiceClase(TipoClase clase) {
  switch (clase) {
    case TipoClase::uno: return 1;
    case TipoClase::dos: return 2;
    case TipoClase::tres: return 3;
    case TipoClase::cuatro: return 4;
    default: return 0;
  }
}

// Looks only at the stored flag, not at the price: even class 1, car 0, which costs {0, 0}, reads
// as locked until SetDesbloquearCoche has been called for it.
bool VariablesGlobalesCoches::GetCocheDesbloqueado(int32_t indice_clase, int32_t indice_coche) {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::CocheDesbloqueado(indice_clase, indice_coche), 0,
                                        ClavesPreferencias::rango_booleano) != 0;
}

void VariablesGlobalesCoches::SetDesbloquearCoche(int32_t indice_clase, int32_t indice_coche) {
  Store().SetInt(ClavesPreferencias::CocheDesbloqueado(indice_clase, indice_coche), 1);
}

int32_t VariablesGlobalesCoches::GetNivelMejoraCoche(int32_t indice_clase, int32_t indice_coche,
                                                     int32_t indice_mejora) {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::NivelMejora(indice_clase, indice_coche, indice_mejora), 0,
                                        ClavesPreferencias::rango_nivel_mejora);
}

// Expects 0..10. The value is stored as given, and a level of 11 would read back as 0, not as the
// maximum.
void VariablesGlobalesCoches::SetNivelMejoraCoche(int32_t indice_clase, int32_t indice_coche,
                                                  int32_t indice_mejora, int32_t nivel_mejora) {
  Store().SetInt(ClavesPreferencias::NivelMejora(indice_clase, indice_coche, indice_mejora), nivel_mejora);
}

// Four separate writes, one per channel, each expected in 0..1.
void VariablesGlobalesCoches::SetColoresCoche(int32_t indice_color, float r, float g, float b, float a) {
  Store().SetFloat(ClavesPreferencias::ColorRojo(indice_color), r);
  Store().SetFloat(ClavesPreferencias::ColorVerde(indice_color), g);
  Store().SetFloat(ClavesPreferencias::ColorAzul(indice_color), b);
  Store().SetFloat(ClavesPreferencias::ColorAlfa(indice_color), a);
}

// Each channel is checked on its own, and a missing or out-of-range one becomes 0: a stored red of
// 1.2 reads as 0 while the others survive. A colour never stored comes back as 0 in all four
// channels, alpha included, so it is fully transparent.
platform::Color VariablesGlobalesCoches::GetColoresCoche(int32_t indice_color) {
  const auto canal = [](const std::string& clave) {
    return Store().GetFloatWithin(clave, 0, ClavesPreferencias::canal_color_minimo,
                                  ClavesPreferencias::canal_color_maximo);
  };
  return {canal(ClavesPreferencias::ColorRojo(indice_color)), canal(ClavesPreferencias::ColorVerde(indice_color)),
          canal(ClavesPreferencias::ColorAzul(indice_color)), canal(ClavesPreferencias::ColorAlfa(indice_color))};
}

void VariablesGlobalesCoches::SetIndiceColorCarroceriaCoche(int32_t indice_clase, int32_t indice_coche,
                                                            int32_t indice_color) {
  Store().SetInt(ClavesPreferencias::ColorCarroceria(indice_clase, indice_coche), indice_color);
}

// An unpainted car answers 4, not 0, because 0 is itself a usable palette index. No upper limit is
// applied, so the caller must compare the result with the palette's length before indexing.
int32_t VariablesGlobalesCoches::GetIndiceColorCarroceriaCoche(int32_t indice_clase, int32_t indice_coche) {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::ColorCarroceria(indice_clase, indice_coche),
                                        kColorCarroceriaDefecto, ClavesPreferencias::rango_indice_color);
}

void VariablesGlobalesCoches::SetIndiceColorLlantasCoche(int32_t indice_clase, int32_t indice_coche,
                                                         int32_t indice_color) {
  Store().SetInt(ClavesPreferencias::ColorLlantas(indice_clase, indice_coche), indice_color);
}

// Same rule as the bodywork, with its own key and default 9, so painting one part leaves the other
// alone.
int32_t VariablesGlobalesCoches::GetIndiceColorLlantasCoche(int32_t indice_clase, int32_t indice_coche) {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::ColorLlantas(indice_clase, indice_coche),
                                        kColorLlantasDefecto, ClavesPreferencias::rango_indice_color);
}

void VariablesGlobalesCoches::SetTexturaNeumaticosCoche(int32_t indice_clase, int32_t indice_coche,
                                                        int32_t indice_textura) {
  Store().SetInt(ClavesPreferencias::TexturaNeumaticos(indice_clase, indice_coche), indice_textura);
}

// Only textures 0 and 1 are accepted; anything else stored reads as 0.
int32_t VariablesGlobalesCoches::GetTexturaNeumaticosCoche(int32_t indice_clase, int32_t indice_coche) {
  return ClavesPreferencias::LeerEntero(ClavesPreferencias::TexturaNeumaticos(indice_clase, indice_coche), 0,
                                        ClavesPreferencias::rango_textura_neumaticos);
}

int32_t VariablesGlobalesCoches::GetNumeroCochesClase(int32_t indice_clase) {
  return CatalogoCoches::NumeroCoches(indice_clase);
}

// Element 0 is credits, element 1 tokens. The array is shared and refilled by each call with a
// known car: (1, 1) gives {15000, 250}. For an unknown car it keeps the previous price, so check
// the index against GetNumeroCochesClase first and copy the values before asking for another car.
std::array<int32_t, 2>& VariablesGlobalesCoches::GetCosteDesbloqueoCoche(int32_t indice_clase,
                                                                         int32_t indice_coche) {
  if (const PrecioCoche* precio = CatalogoCoches::Precio(indice_clase, indice_coche)) {
    array_costes_coches = {precio->creditos, precio->fichas};
  }
  return array_costes_coches;
}

// Class and car are accepted but ignored, since one price list serves them all. `nivel_mejora` is
// the level the car has now, not the one being bought: going from 2 to 3 costs 8000, the entry for
// 2.
int32_t VariablesGlobalesCoches::GetCosteMejora(int32_t, int32_t, int32_t nivel_mejora) {
  return CatalogoCoches::CosteMejora(nivel_mejora);
}

// Returns the absolute figure, not a factor to multiply by: (2, 1, 0) is 321 km/h. An unknown car
// or parameter gives 0.
float VariablesGlobalesCoches::ModificadoresParametrosCoche(int32_t indice_clase, int32_t indice_coche,
                                                            int32_t parametro) {
  return CatalogoCoches::Figura(indice_clase, indice_coche, parametro);
}
