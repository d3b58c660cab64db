// The game's shared enumerations. Their values are fixed: other code compares them with
// literals and uses them as indices, so a member never changes its number.
#pragma once

#include <cstdint>

enum class TipoClase : int32_t { uno = 0, dos = 1, tres = 2, cuatro = 3 };

enum class TipoModoDesafio : int32_t { objetivo_cronometrado = 0, versus = 1, libre = 2 };

enum class TipoEscenarioDesafio : int32_t {
  ciudad = 0,
  puerto = 1,
  industrial = 2,
  ciudad_esqueleto = 3,
  deposito_contenedores = 4,
  aeropuerto = 5,
};

enum class TipoItem : int32_t { creditos = 0, fichas = 1, nitro_0 = 2, nitro_1 = 3 };

enum class TipoSuperficie : int32_t { asfalto = 0, tierra = 1 };

enum class TipoEdificiosPerimetro : int32_t { tipo_0 = 0, tipo_1 = 1, tipo_2 = 2, tipo_3 = 3 };

enum class TipoFrenada : int32_t { leve = 0, media = 1, intensa = 2 };

enum class TipoEstadoCoche : int32_t { frenando = 0, acelerando = 1, marcha_atras = 2 };
