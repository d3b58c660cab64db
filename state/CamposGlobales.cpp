/*
 * Lets the game's global variables be set from text and read back as JSON, by name. Each variable
 * has a row in one table, holding a reader, a writer that parses and checks the text, and a phrase
 * saying what it accepts; the small factory functions build the rows for each kind of value.
 * Establecer finds a row and writes through it, and Estado reads them all. A writer sees only its
 * own field, so ComprobarSeleccion has to be called after the last write to check the car against
 * the class.
 */
#include "state/CamposGlobales.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/scene/Log.h"
#include "state/CatalogoCoches.h"
#include "state/CatalogoDesafios.h"
#include "state/ClavesPreferencias.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

using platform::Json;
using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

// Member names in value order (values run from 0 without gaps).
constexpr std::array<const char*, 4> kClases = {"uno", "dos", "tres", "cuatro"};
constexpr std::array<const char*, 3> kModos = {"objetivo_cronometrado", "versus", "libre"};
constexpr std::array<const char*, 6> kEscenarios = {"ciudad",           "puerto",
                                                    "industrial",       "ciudad_esqueleto",
                                                    "deposito_contenedores", "aeropuerto"};

using Claves = ClavesPreferencias;
constexpr int32_t kMaximo = std::numeric_limits<int32_t>::max();
// 0 before any race, else the player's place among the five cars of a race.
constexpr RangoEntero kPosiciones = {0, 5};
constexpr RangoEntero kDesafios = {0, CatalogoDesafios::desafios_por_clase - 1};

// Every car index some class has; whether the chosen class has it is checked once all the
// fields are set, since the class may be set after the car.
RangoEntero CochesDeAlgunaClase() {
  int32_t coches = 0;
  for (int32_t clase = 1; clase <= 4; ++clase) coches = std::max(coches, CatalogoCoches::NumeroCoches(clase));
  // The largest count less one: classes of 3, 5, 4 and 2 cars would give 0 to 4.
  return {0, coches - 1};
}

struct Campo {
  const char* nombre;
  std::function<Json()> leer;
  // Writes the field only when the whole text parses.
  std::function<bool(const std::string&)> escribir;
  // Completes "expected ..." in the error message of Establecer, so it is worded as a noun phrase.
  std::string esperado;
};

// Splits at each comma and keeps empty pieces: "1,,2" gives "1", "" and "2", and an empty text
// gives one empty piece. Callers can therefore check the number of pieces and leave the empty ones
// for Numero to refuse.
std::vector<std::string> Partir(const std::string& texto) {
  std::vector<std::string> partes;
  size_t inicio = 0;
  for (size_t coma; (coma = texto.find(',', inicio)) != std::string::npos; inicio = coma + 1) {
    partes.push_back(texto.substr(inicio, coma - inicio));
  }
  partes.push_back(texto.substr(inicio));
  return partes;
}

template <typename T>
std::optional<T> Numero(const std::string& texto) {
  T valor{};
  const char* fin = texto.data() + texto.size();
  const auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
  // from_chars stops at the first character it cannot use, so the end pointer must be checked too:
  // "12x" would otherwise pass as 12. It also takes no leading space or plus sign, and reports a
  // number too large for T through ec.
  if (texto.empty() || ec != std::errc() || ptr != fin) return std::nullopt;
  // For floating-point types from_chars accepts "inf" and "nan", which are refused here.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(valor)) return std::nullopt;
  }
  return valor;
}

// The match is exact and case-sensitive, so "True" is refused.
std::optional<bool> Booleano(const std::string& texto) {
  if (texto == "true" || texto == "1") return true;
  if (texto == "false" || texto == "0") return false;
  return std::nullopt;
}

// Builds the row of a single-value field. leer_texto does both the parsing and the range check,
// and an empty result leaves the field as it was. The closures hold campo by reference, so it must
// outlive the table.
template <typename T>
Campo Escalar(const char* nombre, T& campo, std::string esperado,
              std::function<std::optional<T>(const std::string&)> leer_texto) {
  return {nombre, [&campo] { return Json(campo); },
          [&campo, leer_texto](const std::string& texto) {
            const auto valor = leer_texto(texto);
            if (valor) campo = *valor;
            return valor.has_value();
          },
          std::move(esperado)};
}

// Both limits are included: with {0, 5}, "0" and "5" are taken while "-1" and "6" are refused.
std::optional<int32_t> EnteroEntre(const std::string& texto, RangoEntero limites) {
  const auto valor = Numero<int32_t>(texto);
  if (!valor || *valor < limites.minimo || *valor > limites.maximo) return std::nullopt;
  return valor;
}

std::string UnEnteroEntre(RangoEntero limites) {
  const std::string minimo = std::to_string(limites.minimo);
  // A maximum of kMaximo is worded as having no upper limit: {0, 5} reads "an integer from 0 to
  // 5", but {0, kMaximo} reads "an integer, 0 or more".
  return limites.maximo == kMaximo ? "an integer, " + minimo + " or more"
                                   : "an integer from " + minimo + " to " + std::to_string(limites.maximo);
}

Campo Entero(const char* nombre, int32_t& campo, RangoEntero limites) {
  return Escalar<int32_t>(nombre, campo, UnEnteroEntre(limites),
                          [limites](const std::string& texto) { return EnteroEntre(texto, limites); });
}

// Times in seconds.
Campo Segundos(const char* nombre, float& campo) {
  return Escalar<float>(nombre, campo, "a finite number of seconds, 0 or more", [](const std::string& texto) {
    const auto valor = Numero<float>(texto);
    return valor && *valor >= 0 ? valor : std::nullopt;
  });
}

Campo Logico(const char* nombre, bool& campo) {
  return Escalar<bool>(nombre, campo, "true, false, 1 or 0", Booleano);
}

// The closures keep a reference to miembros as well as to campo, so the names must be an array
// that lives as long as the table, not a temporary.
template <typename T, size_t N>
Campo Enumerado(const char* nombre, T& campo, const std::array<const char*, N>& miembros) {
  std::string esperado = "one of";
  for (size_t i = 0; i < N; ++i) esperado += std::string(i ? ", " : " ") + miembros[i];
  return {nombre,
          [&campo, &miembros] {
            const auto valor = static_cast<int32_t>(campo);
            // A value outside the enumeration is shown as its number rather than hidden.
            return valor >= 0 && static_cast<size_t>(valor) < N ? Json(miembros[static_cast<size_t>(valor)])
                                                                : Json(valor);
          },
          [&campo, &miembros](const std::string& texto) {
            for (size_t i = 0; i < N; ++i) {
              if (texto == miembros[i]) {
                // The position in the names is the stored value, so "versus", second in kModos,
                // stores 1. Reordering a names array would change what gets written.
                campo = static_cast<T>(i);
                return true;
              }
            }
            return false;
          },
          std::move(esperado)};
}

Campo ParEnteros(const char* nombre, std::array<int32_t, 2>& campo) {
  return {nombre, [&campo] { return Json::Array().Push(campo[0]).Push(campo[1]); },
          [&campo](const std::string& texto) {
            const auto partes = Partir(texto);
            if (partes.size() != 2) return false;
            const auto a = EnteroEntre(partes[0], Claves::rango_cantidad);
            const auto b = EnteroEntre(partes[1], Claves::rango_cantidad);
            // Both halves are parsed before either is stored, so "5,x" leaves the old pair whole.
            if (!a || !b) return false;
            campo = {*a, *b};
            return true;
          },
          "two integers a,b, each 0 or more"};
}

// Stored normalised, since every reader treats it as a rotation.
Campo Rotacion(const char* nombre, platform::Quaternion& campo) {
  return {nombre, [&campo] { return Json::Array().Push(campo.x).Push(campo.y).Push(campo.z).Push(campo.w); },
          [&campo](const std::string& texto) {
            const auto partes = Partir(texto);
            if (partes.size() != 4) return false;
            std::array<float, 4> c{};
            for (size_t i = 0; i < 4; ++i) {
              const auto v = Numero<float>(partes[i]);
              if (!v) return false;
              c[i] = *v;
            }
            // The text gives w last but this constructor takes it first. "0,0,0,2" becomes w = 2
            // and, divided by its length of 2, is stored as the identity rotation.
            const platform::Quaternion q(c[3], c[0], c[1], c[2]);
            const float largo = glm::length(q);
            // Written as a negation so that a NaN length is refused as well as zero. Finite
            // components can still overflow when squared: four of 1e30 give an infinite length.
            if (!(largo > 0) || !std::isfinite(largo)) return false;
            campo = q / largo;
            return true;
          },
          "four numbers x,y,z,w of a non-zero quaternion"};
}

// Built on the first call and never changed afterwards, so the pointers Buscar returns stay valid.
// A new global variable needs just one row here to be settable, reported and listed among the
// known names.
const std::vector<Campo>& Campos() {
  static const std::vector<Campo> campos = {
      Enumerado("tipo_modo_desafio", VG::tipo_modo_desafio, kModos),
      Enumerado("tipo_escenario_modo_libre", VG::tipo_escenario_modo_libre, kEscenarios),
      Entero("desafio_activo", VG::desafio_activo, kDesafios),
      Segundos("tiempo_empleado_desafio", VG::tiempo_empleado_desafio),
      Segundos("tiempo_conseguir_dos_estrellas", VG::tiempo_conseguir_dos_estrellas),
      Segundos("tiempo_conseguir_tres_estrellas", VG::tiempo_conseguir_tres_estrellas),
      Entero("posicion_player_ultima_carrera", VG::posicion_player_ultima_carrera, kPosiciones),
      Entero("estrellas_conseguidas_desafio", VG::estrellas_conseguidas_desafio, Claves::rango_estrellas),
      Logico("recompensa_mas_experiencia", VG::recompensa_mas_experiencia),
      Entero("fichas_conseguidas_desafio", VG::fichas_conseguidas_desafio, Claves::rango_cantidad),
      Entero("creditos_conseguidos_desafio", VG::creditos_conseguidos_desafio, Claves::rango_cantidad),
      Logico("abandonar_carrera", VG::abandonar_carrera),
      Entero("variable_contador_checkpoints", VG::variable_contador_checkpoints, Claves::rango_cantidad),
      Entero("control_seleccionado", VG::control_seleccionado, Claves::rango_booleano),
      Rotacion("rotacion_camara_menus", VG::rotacion_camara_menus),
      Logico("reproducir_musica_menus", VG::reproducir_musica_menus),
      Logico("partida_por_liquidar", VG::partida_por_liquidar),
      ParEnteros("array_distancias_desafios", VG::array_distancias_desafios),
      Enumerado("tipo_clase_seleccionada", VGC::tipo_clase_seleccionada, kClases),
      Entero("coche_seleccionado", VGC::coche_seleccionado, CochesDeAlgunaClase()),
      ParEnteros("array_costes_coches", VGC::array_costes_coches),
  };
  return campos;
}

const Campo* Buscar(const std::string& nombre) {
  for (const Campo& campo : Campos()) {
    if (nombre == campo.nombre) return &campo;
  }
  return nullptr;
}

std::string NombresConocidos() {
  std::string nombres;
  for (const Campo& campo : Campos()) nombres += std::string(nombres.empty() ? "" : ", ") + campo.nombre;
  return nombres;
}

}  // namespace

// On failure returns false with the reason in error, and the field keeps its value; on success
// error is not touched.
bool CamposGlobales::Establecer(const std::string& nombre, const std::string& valor, std::string& error) {
  const Campo* campo = Buscar(nombre);
  if (campo == nullptr) {
    error = "unknown field '" + platform::Log::Excerpt(nombre) + "'; known fields: " + NombresConocidos();
    return false;
  }
  if (!campo->escribir(valor)) {
    error = "bad value '" + platform::Log::Excerpt(valor) + "' for " + nombre + ": expected " + campo->esperado;
    return false;
  }
  return true;
}

bool CamposGlobales::ComprobarSeleccion(std::string& error) {
  const int32_t clase = VGC::IndiceClase(VGC::tipo_clase_seleccionada);
  const int32_t coches = CatalogoCoches::NumeroCoches(clase);
  // Class indices start at 1 here, and 0 passes unchecked, which also keeps clase - 1 below from
  // going negative. Only the upper limit is tested, as the field's writer already refuses negative
  // cars. In a class of 5 cars, car 4 passes and car 5 is reported with "has cars 0 to 4".
  if (clase == 0 || VGC::coche_seleccionado < coches) return true;
  error = "bad value '" + std::to_string(VGC::coche_seleccionado) + "' for coche_seleccionado: class " +
          kClases[static_cast<size_t>(clase - 1)] + " has cars 0 to " + std::to_string(coches - 1);
  return false;
}

// The readers hold references, so this shows the variables as they are at the time of the call,
// including values set by the game itself.
Json CamposGlobales::Estado() {
  Json estado = Json::Object();
  for (const Campo& campo : Campos()) estado.Set(campo.nombre, campo.leer());
  return estado;
}
