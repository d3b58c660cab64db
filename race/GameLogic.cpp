/*
 * Runs a race frame by frame: OnUpdate applies the rules of the current mode, then scores drifts,
 * jumps and flips in that order, and last looks for a request to quit. Both ways of ending go
 * through Terminar, which starts FinalCarrera as a sequence that waits without blocking the
 * frames. Results and the checkpoint count live in VariablesGlobales, which OnCreate clears before
 * the race. The stunt methods share one pattern: while the stunt is alive they raise its score and
 * return, otherwise they report the score, record it and zero it.
 */
#include "race/GameLogic.h"

#include "ai/ControlCocheIA.h"
#include "camera/CarSmoothFollow.h"
#include "hud/GUICarrera.h"
#include "hud/HUDEfectoPuntuacionesInGame.h"
#include "platform/overlay/ScreenText.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "race/ConfiguradorPartida.h"
#include "race/Cronometro.h"
#include "race/GestionCheckPoints.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/EfectosCoche.h"
#include "vehicle/Nitro.h"

namespace {

constexpr int kFotogramasPorSegundo = 60;
// The time limit gives a second per 50 m of course, the second distance (the slow part)
// weighing five times the first.
constexpr int kPesoTramoLento = 5;
constexpr int kMetrosPorSegundo = 50;
constexpr float kVelocidadMinimaSalto = 10;  // m/s
constexpr float kTiempoMinimoSalto = 0.5f;   // s airborne before a jump scores
// Frame times in float overshoot 1/60 s, so thirty of them add up to a hair over half a
// second; a jump of exactly half a second must still score nothing.
constexpr float kMargenTiempoSalto = 1e-5f;
constexpr double kEsperaFinal = 4.0;         // s from the end to the next scene
constexpr double kEsperaDesacoplar = 0.5;    // s before the camera lets the car go
constexpr float kDragLlegada = 4;            // brakes the car that crossed the line
constexpr float kDuracionMensajeFinal = 2.0f;
constexpr const char* kMensajeFinal = "COMPLETADO";  // the same in both languages

// A pop-up on its way out ends the stunt it shows, even if the car is still drifting or flying, so
// the next points start a new score. With no pop-up the answer is false and scoring goes on
// without a HUD.
bool Cerrando(const platform::Handle<HUDEfectoPuntuacionesInGame>& efecto) {
  const HUDEfectoPuntuacionesInGame* e = efecto.get();
  return e && (e->GetDesaparecer() || e->GetDesaparicionALaEspera());
}

// The stunt methods call this on each frame without a live stunt, so the test for zero keeps idle
// frames from counting as closed stunts.
void Anotar(GameLogic::AcrobaciasCerradas& cerradas, int puntos) {
  if (puntos <= 0) return;
  ++cerradas.veces;
  cerradas.puntos += puntos;
}

}  // namespace

void GameLogic::OnCreate() {
  platform::Time::SetTargetFrameRate(kFotogramasPorSegundo);
  script_informacion_gui_carrera = object().GetComponent<GUICarrera>();
  script_cronometro = object().GetComponent<Cronometro>();
  script_gestionar_salida = object().GetComponent<GestionarSalida>();
  if (platform::SceneObject* camara = platform::Objects::Find("CamaraExterior")) {
    script_camara_exterior = camara->GetComponent<CarSmoothFollow>();
  }
  VariablesGlobales::reproducir_musica_menus = false;
  VariablesGlobales::variable_contador_checkpoints = 0;
  VariablesGlobales::estrellas_conseguidas_desafio = 0;
  VariablesGlobales::fichas_conseguidas_desafio = 0;
  VariablesGlobales::creditos_conseguidos_desafio = 0;
  VariablesGlobales::tiempo_empleado_desafio = 0;
  VariablesGlobales::tiempo_conseguir_tres_estrellas = 0;
  VariablesGlobales::tiempo_conseguir_dos_estrellas = 0;
  // Zero stands for no position: ComprobarEstrellas then leaves the stars alone outside a time
  // trial.
  VariablesGlobales::posicion_player_ultima_carrera = 0;
  VariablesGlobales::abandonar_carrera = false;
  VariablesGlobales::partida_por_liquidar = true;
}

// The player's car is looked up here and not in OnCreate, because ConfiguradorPartida instantiates
// it in its own OnCreate.
void GameLogic::OnStart() {
  VariablesGlobales::SumarCarreraDisputada();
  if (platform::SceneObject* coche = platform::Objects::FindWithTag("Player")) {
    player = coche;
    script_efectos_coche = coche->GetComponent<EfectosCoche>();
    script_control_coche_player = coche->GetComponent<ControlCochePlayer>();
    script_nitro = coche->GetComponent<Nitro>();
  }
  if (!script_configurador_partida) {
    if (platform::SceneObject* configurador = platform::Objects::Find("ConfiguradorPartida")) {
      script_configurador_partida = configurador->GetComponent<ConfiguradorPartida>();
    }
  }
  if (VariablesGlobales::tipo_modo_desafio != TipoModoDesafio::libre) {
    if (platform::SceneObject* recorrido = platform::Objects::Find("GestionCheckPointsRecorrido")) {
      script_gestion_checkpoints = recorrido->GetComponent<GestionCheckPoints>();
    }
  }
  // The pop-ups the HUD animates, unless the scene gave others.
  if (GUICarrera* gui = script_informacion_gui_carrera) {
    if (!script_efecto_puntuacion_drift) script_efecto_puntuacion_drift = gui->script_efecto_puntuacion_drift;
    if (!script_efecto_puntuacion_salto) script_efecto_puntuacion_salto = gui->script_efecto_puntuacion_salto;
    if (!script_efecto_puntuacion_pirueta) script_efecto_puntuacion_pirueta = gui->script_efecto_puntuacion_pirueta;
  }
  // In the other modes tiempo_crono keeps its 0, and FinalCarrera relies on that to choose how the
  // time is worked out.
  if (VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::objetivo_cronometrado) {
    tiempo_crono = CalcularTiempoCrono();
    CalcularTiemposConseguirEstrellas(tiempo_crono);
  }
}

void GameLogic::OnUpdate() {
  ReglasModo();
  PuntuarDerrape();
  PuntuarSalto();
  PuntuarPirueta();
  // Tested after the mode rules, so a finish in the same frame is started before the quit. Free
  // drive has no rules of its own, and this is how it ends.
  if (VariablesGlobales::abandonar_carrera && !final_carrera) Terminar(true);
}

// ---- Mode rules ---------------------------------------------------------------------

void GameLogic::ReglasModo() {
  switch (VariablesGlobales::tipo_modo_desafio) {
    case TipoModoDesafio::versus:
      ReglasVersus();
      break;
    case TipoModoDesafio::objetivo_cronometrado:
      ReglasContrarreloj();
      break;
    case TipoModoDesafio::libre:
      break;
  }
}

// The player's place is fixed the moment they cross the line: the AI cars already home
// are ahead of them, any that finish later are not.
void GameLogic::ReglasVersus() {
  if (final_carrera || !TodosLosCheckpointsPasados()) return;
  int por_delante = 0;
  if (const ConfiguradorPartida* configurador = script_configurador_partida.get()) {
    // Each driver adds 0 or 1, and an empty handle adds 0. With two opponents home the player is 2
    // + 1 = third, which earns one star; without a configurator the player is first.
    for (const auto& driver : configurador->GetScriptCocheIA()) por_delante += driver && driver->CarreraFinalizada();
  }
  // Must be written before Terminar, since FinalCarrera reads it for both the stars and the
  // message.
  VariablesGlobales::posicion_player_ultima_carrera = por_delante + 1;
  Terminar(false);
}

// The steps depend on their order: the clock is loaded with the limit once, when the start is
// allowed, then it ticks, then the finish is tested, then overtime is added. The loading frame
// already takes its own tick.
void GameLogic::ReglasContrarreloj() {
  const bool salida = script_gestionar_salida && script_gestionar_salida->GetSalidaPermitida();
  if (salida && !crono_iniciado) {
    crono_iniciado = true;
    if (script_informacion_gui_carrera && script_informacion_gui_carrera->hud_crono) {
      script_informacion_gui_carrera->hud_crono->object().SetActive(true);
    }
    if (script_cronometro) script_cronometro->IniciarCronometroRegresivo(tiempo_crono);
  }
  // Ticking before the finish test puts the finishing frame into the time used.
  if (salida && !final_carrera && script_cronometro) script_cronometro->CronometroRegresivo();
  if (!final_carrera && TodosLosCheckpointsPasados()) Terminar(false);
  // A clock at exactly 0 already counts as late. The frame that reaches zero adds its whole
  // length, so tiempo_extra stays exactly 0 for a player who is in time.
  if (salida && !final_carrera && script_cronometro && script_cronometro->TiempoCronoNumerico() <= 0) {
    tiempo_extra += platform::Time::DeltaTime();
  }
}

// A course without checkpoints has no finish line, rather than one crossed at the start.
bool GameLogic::TodosLosCheckpointsPasados() const {
  const GestionCheckPoints* recorrido = script_gestion_checkpoints.get();
  return recorrido && recorrido->GetNumeroCheckPoints() > 0 &&
         VariablesGlobales::variable_contador_checkpoints >= recorrido->GetNumeroCheckPoints();
}

// ---- Stunt scoring --------------------------------------------------------------------

void GameLogic::PuntuarDerrape() {
  const EfectosCoche* efectos = script_efectos_coche.get();
  GUICarrera* gui = script_informacion_gui_carrera;
  const bool vivo = efectos && efectos->GetDerrapandoVelocidadMinimaPuntuable() && !Cerrando(script_efecto_puntuacion_drift);
  if (vivo) {
    const double ahora = platform::Time::GameTime();
    // The first point comes at once and later ones more than 0.1 s apart. The gate is not reset
    // when a drift closes, so a new drift started right after it waits out the rest of that
    // interval.
    if (ahora > tiempo_suma_drifting) {
      ++puntuacion_drifting;
      tiempo_suma_drifting = ahora + retardo_suma_drifting;
      if (gui) gui->ActivarPuntuacionDrift(true, puntuacion_drifting);
    }
    // Charges on each frame of the drift, not just on those that add a point.
    if (Nitro* nitro = script_nitro.get()) nitro->CargarNitro(1.0f);
    return;
  }
  // The HUD and the tally need the final score, so both come before it is zeroed.
  if (gui) gui->ActivarPuntuacionDrift(false, puntuacion_drifting);
  Anotar(derrapes_cerrados, puntuacion_drifting);
  puntuacion_drifting = 0;
}

void GameLogic::PuntuarSalto() {
  const EfectosCoche* efectos = script_efectos_coche.get();
  const ControlCochePlayer* control = script_control_coche_player.get();
  GUICarrera* gui = script_informacion_gui_carrera;
  // Dropping to 10 m/s or less in mid-air closes the jump and clears its air time, so the half
  // second has to be earned again.
  const bool vivo = efectos && efectos->GetSaltando() && control &&
                    control->GetVelocidadRigidbody() > kVelocidadMinimaSalto && !Cerrando(script_efecto_puntuacion_salto);
  if (vivo) {
    tiempo_salto += platform::Time::DeltaTime();
    // At 60 frames a second, 30 frames give about 0.5 s and score nothing; the 31st, at about
    // 0.517 s, can score. Returning here keeps the air time without closing the jump.
    if (tiempo_salto <= kTiempoMinimoSalto + kMargenTiempoSalto) return;
    const double ahora = platform::Time::GameTime();
    if (ahora > tiempo_suma_salto) {
      ++puntuacion_salto;
      // Opens flip scoring, which PuntuarPirueta reads later in the same frame; clearing it below
      // closes the flips with the jump.
      puntuacion_salto_activa = true;
      tiempo_suma_salto = ahora + retardo_suma_salto;
      if (gui) gui->ActivarPuntuacionSalto(true, puntuacion_salto);
    }
    // The longer the car has been in the air, the faster the bar fills.
    if (Nitro* nitro = script_nitro.get()) nitro->CargarNitro(tiempo_salto);
    return;
  }
  if (gui) gui->ActivarPuntuacionSalto(false, puntuacion_salto);
  Anotar(saltos_cerrados, puntuacion_salto);
  puntuacion_salto = 0;
  puntuacion_salto_activa = false;
  tiempo_salto = 0;
}

// Every NumeroPiruetas call integrates the spin once more, so how many calls a frame makes
// (one, or three when a new flip shows) is part of how flips are counted.
void GameLogic::PuntuarPirueta() {
  EfectosCoche* efectos = script_efectos_coche.get();
  GUICarrera* gui = script_informacion_gui_carrera;
  const bool vivo = efectos && puntuacion_salto_activa && !Cerrando(script_efecto_puntuacion_pirueta);
  if (vivo) {
    if (efectos->NumeroPiruetas() > numero_piruetas_actual) {
      // The score is the number of flips in this jump, replaced and not added to.
      puntuacion_pirueta = efectos->NumeroPiruetas();
      if (gui) gui->ActivarPuntuacionPirueta(true, puntuacion_pirueta);
      numero_piruetas_actual = efectos->NumeroPiruetas();
    }
    return;
  }
  if (gui) gui->ActivarPuntuacionPirueta(false, puntuacion_pirueta);
  Anotar(piruetas_cerradas, puntuacion_pirueta);
  numero_piruetas_actual = 0;
  puntuacion_pirueta = 0;
  // Runs on each frame without a scoring jump, so the count starts afresh when the next one begins
  // to score.
  if (efectos) efectos->ResetearDatosPiruetas();
}

// ---- Time limit and stars -------------------------------------------------------------

float GameLogic::CalcularTiempoCrono() const {
  const std::array<int32_t, 2>& distancias =
      VariablesGlobales::GetDistanciasDesafio(VariablesGlobalesCoches::tipo_clase_seleccionada, VariablesGlobales::desafio_activo);
  const int32_t d0 = distancias[0];
  const int32_t d1 = distancias[1];
  // The division is between integers and drops the remainder before the cast: distances 1000 and
  // 232 give 2160 / 50 = 43 s, not 43.2.
  return static_cast<float>((d0 + kPesoTramoLento * d1) / kMetrosPorSegundo);
}

// A limit of 43 s gives three stars up to 43 s and sets the two-star time at 53 s with the default
// margin.
void GameLogic::CalcularTiemposConseguirEstrellas(float tiempo_minimo) {
  VariablesGlobales::tiempo_conseguir_tres_estrellas = tiempo_minimo;
  VariablesGlobales::tiempo_conseguir_dos_estrellas = tiempo_minimo + segundos_extra_dos_estrellas;
}

void GameLogic::ComprobarEstrellas(bool aband) {
  int32_t& estrellas = VariablesGlobales::estrellas_conseguidas_desafio;
  if (VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::objetivo_cronometrado) {
    // Comparing a float with 0 is exact here, because nothing is added to it until the clock runs
    // out. With the default margin, 9.9 s over earns two stars and 10 s earns one.
    if (tiempo_extra == 0) {
      estrellas = 3;
    } else if (tiempo_extra < segundos_extra_dos_estrellas) {
      estrellas = 2;
    } else {
      estrellas = 1;
    }
  } else {
    // No position (free drive) leaves the stars as they are.
    const int32_t posicion = VariablesGlobales::posicion_player_ultima_carrera;
    if (posicion == 1) {
      estrellas = 3;
    } else if (posicion == 2) {
      estrellas = 2;
    } else if (posicion >= 3) {
      estrellas = 1;
    }
  }
  // Comes last so that quitting overrides whatever the branches above gave.
  if (aband) estrellas = 0;
}

// ---- End of race ----------------------------------------------------------------------

void GameLogic::Terminar(bool abandonar) { StartSequence(FinalCarrera(abandonar)); }

platform::Sequence GameLogic::FinalCarrera(bool abandonar) {
  // The flag is tested and set before the first wait, so a second sequence returns at once and
  // cannot rewrite the result or load the scene again.
  if (final_carrera) co_return;
  final_carrera = true;
  carrera_abandonada_ = abandonar;
  if (abandonar) {
    ComprobarEstrellas(true);
    StartSequence(DesacoplarControlVehiculo(true));
  } else {
    // Past the limit the clock is negative, so limit − clock is the limit plus the overtime.
    const float reloj = script_cronometro ? script_cronometro->TiempoCronoNumerico() : 0;
    // With a limit of 43 s and the clock at -2.5, the time used is 45.5 s. In a race against the
    // AI both terms of the other branch are 0, so the time stays 0.
    VariablesGlobales::tiempo_empleado_desafio = tiempo_crono > 0 ? tiempo_crono - reloj : tiempo_crono + tiempo_extra;
    ComprobarEstrellas(false);
    StartSequence(DesacoplarControlVehiculo(false));
    if (GUICarrera* gui = script_informacion_gui_carrera) {
      if (VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::versus) {
        gui->MostrarPosicionFinal(VariablesGlobales::posicion_player_ultima_carrera);
      } else {
        gui->MostrarNuevoMensaje(kMensajeFinal, kDuracionMensajeFinal);
      }
    }
  }
  // The uncoupling sequence runs alongside this wait and needs only its first half second.
  co_await platform::WaitSeconds(kEsperaFinal);
  VariablesGlobales::reproducir_musica_menus = true;
  platform::Scenes::Load(kEscenaSiguiente);
}

platform::Sequence GameLogic::DesacoplarControlVehiculo(bool des) {
  co_await platform::WaitSeconds(kEsperaDesacoplar);
  // The handles are read after the wait, so the null tests hold for the objects as they are at
  // that moment.
  if (CarSmoothFollow* camara = script_camara_exterior.get()) camara->SetTarget(nullptr);
  if (des) co_return;
  if (platform::SceneObject* coche = player.get()) {
    if (auto* cuerpo = coche->GetComponent<platform::RigidBody>()) cuerpo->SetDrag(kDragLlegada);
  }
}
