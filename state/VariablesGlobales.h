// What one scene leaves for the next (the chosen challenge, mode and scenario, what the
// last race produced, a few per-race counters), the player's stored progress and the
// challenge catalogue. Exists once per process; nothing here is persisted by itself.
#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Math.h"
#include "state/Tipos.h"

class VariablesGlobales {
 public:
  static inline TipoModoDesafio tipo_modo_desafio = TipoModoDesafio::libre;
  static inline TipoEscenarioDesafio tipo_escenario_modo_libre = TipoEscenarioDesafio::ciudad;
  static inline int32_t desafio_activo = 0;
  static inline float tiempo_empleado_desafio = 0;
  static inline float tiempo_conseguir_dos_estrellas = 0;
  static inline float tiempo_conseguir_tres_estrellas = 0;
  static inline int32_t posicion_player_ultima_carrera = 0;
  static inline int32_t estrellas_conseguidas_desafio = 0;
  static inline bool recompensa_mas_experiencia = false;
  static inline int32_t fichas_conseguidas_desafio = 0;
  static inline int32_t creditos_conseguidos_desafio = 0;
  static inline bool abandonar_carrera = false;
  static inline int32_t variable_contador_checkpoints = 0;
  // 0 on-screen buttons, 1 on-screen steering wheel.
  static inline int32_t control_seleccionado = 0;
  static inline platform::Quaternion rotacion_camara_menus = platform::math::Identity();
  static inline bool reproducir_musica_menus = true;
  // Set as a race scene starts and cleared by the result screen that pays that race, so a
  // race is paid once however often its result is shown again.
  static inline bool partida_por_liquidar = false;
  // Shared result of GetDistanciasDesafio: every call refills and returns this same array.
  static inline std::array<int32_t, 2> array_distancias_desafios = {0, 0};

  // Progress kept in the preferences store, read and written at the moment of use.
  // Balances are never stored below zero; sums into them stop at the 32-bit maximum.
  static int32_t GetCreditos();
  static void SetCreditos(int32_t creditos);
  static void SumarCreditos(int32_t cantidad);
  static int32_t GetFichas();
  static void SetFichas(int32_t fichas);
  static void SumarFichas(int32_t cantidad);
  // Race scenes started ("CarrerasDisputadas"), counted up at each race start.
  static int32_t GetCarrerasDisputadas();
  static void SumarCarreraDisputada();
  static int32_t GetControlSeleccionadoGuardado();
  static void SetControlSeleccionadoGuardado(int32_t i);
  static int32_t GetIdiomaSeleccionadoGuardado();
  static void SetIdiomaSeleccionadoGuardado(int32_t i);
  static void SetIdiomaEstablecido();
  static bool GetIdiomaEstablecido();
  static bool GetDesafioDesbloqueado(TipoClase clase, int32_t indice_desafio);
  static void SetDesbloquearDesafio(TipoClase clase, int32_t indice_desafio);
  static int32_t GetEstrellasConseguidasDesafios(TipoClase clase, int32_t indice_desafio);
  static void SetEstrellasConseguidasDesafios(TipoClase clase, int32_t indice_desafio,
                                              int32_t estrellas_conseguidas);

  // The challenge catalogue. Outside it (class cuatro, an index outside 0..17) the answer
  // is a time trial in the city and the distance buffer keeps its previous contents.
  static TipoModoDesafio GetModoDesafio(TipoClase clase, int32_t indice_desafio);
  static TipoEscenarioDesafio GetEscenarioDesafio(TipoClase clase, int32_t indice_desafio);
  static std::array<int32_t, 2>& GetDistanciasDesafio(TipoClase clase, int32_t indice_desafio);
  // Free-mode button `indice` (0..5) chooses tipo_escenario_modo_libre; others change nothing.
  static void EstablecerEscenarioModoLibre(int32_t indice);
};
