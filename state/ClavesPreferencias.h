// Every key the game keeps in the preferences store, spelled in one place, with the
// defaults of the keys that other components read directly.
#pragma once

#include <cstdint>
#include <string>

#include "state/Tipos.h"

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

  static constexpr float sensibilidad_controles_defecto = 2.5f;
  static constexpr float ajustes_input_frenos_defecto = 2.5f;
  static constexpr const char* aviso_cookies_aceptado_defecto = "false";
  static constexpr const char* nombre_piloto_defecto = "---";
  static constexpr int32_t carreras_disputadas_defecto = 0;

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
