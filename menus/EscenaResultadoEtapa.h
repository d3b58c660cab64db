// The result screen's script: settles the race just played and shows its summary. Before
// the first frame it adds the star reward to the credits won, keeps the stars if they
// beat the stored ones (not in a free drive), adds the credits and tokens won to the
// player's totals, fills in the summary and lets the stars won appear one after another.
//
// A race is settled once: only while VariablesGlobales::partida_por_liquidar is set (the
// race scene sets it as it starts), which the settling clears. Shown again (through the
// interstitial stop, say) the screen shows the same summary and pays nothing.
//
// A rewarded video watched on the pre-race screen (VariablesGlobales::
// recompensa_mas_experiencia) doubles the credits the race pays, star reward included, and
// the screen says so in guitext_creditos_dobles.
//
// Adds the section "result" to the exit report (--report) from the first frame and keeps
// it after the scene has gone:
//   stars_won                 the stars the race earned (estrellas_conseguidas_desafio)
//   stars_stored              the stars the store now holds for that class and challenge
//   credits_before/_after     the stored credits before and after this visit's settling,
//   tokens_before/_after      and the tokens (equal when it paid nothing)
//   credits_paid, tokens_paid what this visit paid: the race's credits with the star
//                             reward, and its tokens; 0 when it paid nothing (the store
//                             stops at its ceiling, so it may take less)
//   paid                      whether this visit settled the race
//   credits_doubled           whether a rewarded video watched before the race doubled the
//                             credits it paid
//   mode, class, challenge    the challenge shown
//   credits_paid_total, tokens_paid_total, results
//                             the credits and tokens paid and the number of result screens
//                             that paid, over the whole process
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/report/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "state/Tipos.h"

namespace platform {
class SceneObject;
class ScreenImage;
class ScreenText;
}  // namespace platform
class HUDBarraSuperior;

class EscenaResultadoEtapa : public platform::Component {
 public:
  static constexpr const char* kSeccion = "result";
  static constexpr double kEsperaPrimeraEstrella = 0.5;  // s
  static constexpr double kEsperaEntreEstrellas = 0.2;   // s

  platform::ScreenText* guitext_valor_numero_desafio = nullptr;
  platform::ScreenText* guitext_valor_clase_desafio = nullptr;
  platform::ScreenText* guitext_valor_tiempo_empleado_desafio = nullptr;
  platform::ScreenText* guitext_valor_tiempo_para_conseguir_dos_estrellas = nullptr;
  platform::ScreenText* guitext_valor_tiempo_para_conseguir_tres_estrellas = nullptr;
  platform::ScreenText* guitext_valor_creditos_ganados = nullptr;
  platform::ScreenText* guitext_valor_creditos_totales = nullptr;
  platform::ScreenText* guitext_valor_fichas_ganadas = nullptr;
  platform::ScreenText* guitext_valor_fichas_totales = nullptr;
  platform::ScreenText* guitext_valor_clase_desafio_modo_libre = nullptr;
  platform::ScreenText* guitext_valor_creditos_ganados_modo_libre = nullptr;
  platform::ScreenText* guitext_valor_creditos_totales_modo_libre = nullptr;
  platform::ScreenText* guitext_valor_fichas_ganadas_modo_libre = nullptr;
  platform::ScreenText* guitext_valor_fichas_totales_modo_libre = nullptr;
  platform::ScreenText* guitext_posicion_conseguida = nullptr;  // a race's finishing place
  platform::ScreenImage* guitexture_prueba_crono = nullptr;     // a time trial's emblem instead
  platform::ScreenText* guitext_creditos_dobles = nullptr;      // shown when a video doubled the credits
  // Hidden when the scene starts; each carries its HUDEfectoZoomGUITexture.
  std::array<platform::ScreenImage*, 3> estrellas{};
  platform::SceneObject* hud_resumen_partida = nullptr;
  platform::SceneObject* hud_resumen_partida_modo_libre = nullptr;
  HUDBarraSuperior* script_hud_barra_superior = nullptr;

  ~EscenaResultadoEtapa() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  // "B", "A", "S", "OFFROAD"; empty for a value outside the four classes.
  static std::string FormatearNombreClase(TipoClase clase);
  static std::string FormatearTiempo(float t);
  // The credits the stars of a challenge of that class earn.
  static int32_t RecompensaEstrellas(TipoClase clase, int32_t estrellas_conseguidas);

  platform::Json Informe() const;

 private:
  void EstablecerCreditosConseguidosDesafio();
  void DoblarCreditosConseguidosDesafio();
  void GuardarEstrellasConseguidosDesafio();
  void ActualizarCreditos_Y_Fichas();
  void EstablecerGUIText();
  void EstablecerGUITexturesEstrellasConseguidas();
  platform::Sequence MostrarEstrellas(int32_t cuantas);
  void MostrarEstrella(size_t i);
  void Liquidar(bool libre);

  struct Saldos {
    int32_t creditos = 0;
    int32_t fichas = 0;
  };
  Saldos antes_, despues_, pagado_;
  bool pagada_ = false;
  bool doblada_ = false;
  int seccion_ = 0;

  // Over the whole process, for the report.
  static inline int64_t creditos_pagados_total_ = 0;
  static inline int64_t fichas_pagadas_total_ = 0;
  static inline int32_t resultados_pagados_ = 0;
};
