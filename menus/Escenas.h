// The names of the game's scenes, each loaded exactly as written: the one list of them.
#pragma once

struct Escenas {
  static constexpr const char* aviso_cookies = "ESCENA_AVISO_COOKIES";  // the first scene of the game
  static constexpr const char* promocion = "ESCENA_PROMOCION";
  static constexpr const char* idioma = "ESCENA_IDIOMA";
  static constexpr const char* menu_principal = "MENU_PRINCIPAL";
  static constexpr const char* seleccion_grupo_desafios = "ESCENA_SELECCION_GRUPO_DESAFIOS";
  static constexpr const char* seleccion_desafios = "ESCENA_SELECCION_DESAFIOS";
  static constexpr const char* seleccion_escenario_libre = "ESCENA_SELECCION_ESCENARIO_LIBRE";
  static constexpr const char* seleccion_coche = "ESCENA_SELECCION_COCHE";
  static constexpr const char* precarga = "ESCENA_PRECARGA";
  static constexpr const char* ciudad = "ESCENA_CIUDAD";
  static constexpr const char* intermedia_intersticial = "ESCENA_INTERMEDIA_INTERSTICIAL";
  static constexpr const char* resultado_partida = "ESCENA_RESULTADO_PARTIDA";
  static constexpr const char* introducir_nombre_sesion = "ESCENA_INTRODUCIR_NOMBRE_SESION";
  static constexpr const char* logros_y_estadisticas = "ESCENA_LOGROS_Y_ESTADISTICAS";
  static constexpr const char* capturas = "ESCENA_CAPTURAS";  // the showcase: opened directly, no scene loads it
};
