// Every key the game keeps in the preferences store, spelled in one place, with the
// defaults of the keys that other components read directly and the range of values the
// game can use for each: a stored value outside its range reads as the default.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "state/CatalogoCoches.h"
#include "state/Tipos.h"

struct RangoEntero {
  int32_t minimo;
  int32_t maximo;
};

class ClavesPreferencias {
 public:
  static constexpr const char* creditos = "Creditos";
  static constexpr const char* fichas = "Fichas";
  static constexpr const char* control = "Control";
  static constexpr const char* idioma = "Idioma";
  static constexpr const char* idioma_establecido = "IdiomaEstablecido";
  static constexpr const char* sensibilidad_controles = "SensibilidadControles";
  static constexpr const char* ajustes_input_frenos = "AjustesInputFrenos";
  static constexpr const char* aviso_cookies_aceptado = "AvisoCookiesAceptado";
  static constexpr const char* nombre_piloto = "NombrePiloto";
  static constexpr const char* carreras_disputadas = "CarrerasDisputadas";
  static constexpr const char* escala_resolucion = "EscalaResolucion";  // menus/AjusteResolucion

  static constexpr float sensibilidad_controles_defecto = 2.5f;
  static constexpr float ajustes_input_frenos_defecto = 2.5f;
  static constexpr const char* aviso_cookies_aceptado_defecto = "false";
  static constexpr const char* nombre_piloto_defecto = "---";
  static constexpr int32_t carreras_disputadas_defecto = 0;

  // Credits, tokens and the race counter: never below zero, and sums stop at the top.
  static constexpr RangoEntero rango_cantidad = {0, std::numeric_limits<int32_t>::max()};
  // Flags stored as 1, and the two-way choices (control scheme, language).
  static constexpr RangoEntero rango_booleano = {0, 1};
  static constexpr RangoEntero rango_estrellas = {0, 3};
  static constexpr RangoEntero rango_nivel_mejora = {0, CatalogoCoches::nivel_mejora_maximo};
  // The palette's length belongs to the garage scene; an index can only be known to be bad
  // when it is negative.
  static constexpr RangoEntero rango_indice_color = {0, std::numeric_limits<int32_t>::max()};
  static constexpr RangoEntero rango_textura_neumaticos = {0, 1};
  static constexpr float canal_color_minimo = 0;
  static constexpr float canal_color_maximo = 1;
  // The three choices the settings menu offers for steering sensitivity and brake strength.
  static constexpr std::array<float, 3> valores_ajuste_input = {2.0f, 2.5f, 3.0f};

  // An int key of the store, read as `defecto` when what it holds lies outside `rango`.
  static int32_t LeerEntero(const std::string& clave, int32_t defecto, RangoEntero rango);

  // Challenge keys number the class from TipoClase: uno 1, dos 2, tres 3, anything else 4.
  static int32_t NumeroClaseDesafio(TipoClase clase);
  static std::string DesafioDesbloqueado(TipoClase clase, int32_t indice_desafio);
  static std::string EstrellasConseguidasDesafio(TipoClase clase, int32_t indice_desafio);

  // Car keys take the class index 1..4 from the caller and insert it unchanged.
  static std::string CocheDesbloqueado(int32_t indice_clase, int32_t indice_coche);
  static std::string NivelMejora(int32_t indice_clase, int32_t indice_coche, int32_t indice_mejora);
  static std::string ColorCarroceria(int32_t indice_clase, int32_t indice_coche);
  static std::string ColorLlantas(int32_t indice_clase, int32_t indice_coche);
  static std::string TexturaNeumaticos(int32_t indice_clase, int32_t indice_coche);

  // The four channels of a palette colour.
  static std::string ColorRojo(int32_t indice_color);
  static std::string ColorVerde(int32_t indice_color);
  static std::string ColorAzul(int32_t indice_color);
  static std::string ColorAlfa(int32_t indice_color);
};
