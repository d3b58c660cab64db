/*
 * Assembles the race's figures as JSON from the shared statics and from the rules, clock, course
 * and classification components. While enabled it is registered as a live section whose callback
 * builds the figures afresh; on disable a fixed copy takes the callback's place. OnStart looks up
 * the car, and from then on OnUpdate adds up the distance it drives. Informe does not need every
 * component to be present: it writes zeros or leaves keys out instead.
 */
#include "race/InformeCarrera.h"

#include <array>
#include <utility>

#include "platform/report/ReportSections.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "race/ClasificacionCarrera.h"
#include "race/ConfiguradorPartida.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "race/GestionCheckPoints.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "vehicle/ControlCochePlayer.h"

using platform::Json;

namespace {

// Member names in value order, as the rest of the report spells them.
constexpr std::array<const char*, 4> kClases = {"uno", "dos", "tres", "cuatro"};
constexpr std::array<const char*, 3> kModos = {"objetivo_cronometrado", "versus", "libre"};
constexpr std::array<const char*, 6> kEscenarios = {"ciudad",           "puerto",
                                                    "industrial",       "ciudad_esqueleto",
                                                    "deposito_contenedores", "aeropuerto"};

// The enum's value is the index into `nombres`, so each table must keep the order of its enum. A
// value beyond the table is written as its number, and a negative one too, because the cast to
// size_t makes it huge: mode 2 gives "libre", mode 7 gives 7.
template <class Enum, size_t N>
Json Nombre(Enum valor, const std::array<const char*, N>& nombres) {
  const auto i = static_cast<size_t>(valor);
  return i < N ? Json(nombres[i]) : Json(static_cast<int>(valor));
}

// Free drive plays the scenario chosen for it; a challenge, its catalogue's.
TipoEscenarioDesafio EscenarioActual() {
  if (VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::libre) return VariablesGlobales::tipo_escenario_modo_libre;
  return VariablesGlobales::GetEscenarioDesafio(VariablesGlobalesCoches::tipo_clase_seleccionada,
                                                VariablesGlobales::desafio_activo);
}

Json Acrobacias(const GameLogic::AcrobaciasCerradas& a) {
  Json j = Json::Object();
  j.Set("closed", a.veces);
  j.Set("points", a.puntos);
  return j;
}

}  // namespace

void InformeCarrera::OnEnable() {
  // The callback captures `this`, so the section has to be removed before the component is
  // destroyed; both OnDisable and the destructor do it.
  seccion_ = platform::ReportSections::Add(kSeccion, [this] { return Informe(); });
}

// The scene's end disables it: the run's report keeps the figures of the race it played.
void InformeCarrera::OnDisable() {
  platform::ReportSections::Remove(seccion_);
  // Informe runs here and its result is stored by value, so the kept section no longer depends on
  // this component or on the scene.
  platform::ReportSections::Keep(kSeccion, Informe());
}

// A scene torn down with the engine drops its components without disabling them first.
InformeCarrera::~InformeCarrera() { platform::ReportSections::Remove(seccion_); }

void InformeCarrera::OnStart() {
  reglas_ = object().GetComponent<GameLogic>();
  reloj_ = object().GetComponent<Cronometro>();
  if (const platform::SceneObject* coche = platform::Objects::FindWithTag("Player")) {
    // With no object tagged "Player" the handle stays empty and the distance remains 0.
    control_coche_ = coche->GetComponent<ControlCochePlayer>();
  }
}

// Speed over time, so a flip recovery's jump back to the road adds nothing.
void InformeCarrera::OnUpdate() {
  if (const ControlCochePlayer* control = control_coche_.get()) {
    // Speed times frame time: 30 m/s over a 0.02 s frame adds 0.6 m.
    distancia_recorrida_ += control->GetVelocidadRigidbody() * platform::Time::DeltaTime();
  }
}

const GameLogic* InformeCarrera::Reglas() const {
  // The lookup serves a report taken before OnStart has filled the handle. The result can still be
  // null, so callers check it.
  return reglas_ ? reglas_.get() : object().GetComponent<GameLogic>();
}

const Cronometro* InformeCarrera::Reloj() const { return reloj_ ? reloj_.get() : object().GetComponent<Cronometro>(); }

Json InformeCarrera::Informe() const {
  Json race = Json::Object();
  race.Set("mode", Nombre(VariablesGlobales::tipo_modo_desafio, kModos));
  race.Set("scenario", Nombre(EscenarioActual(), kEscenarios));
  race.Set("class", Nombre(VariablesGlobalesCoches::tipo_clase_seleccionada, kClases));
  race.Set("challenge", VariablesGlobales::desafio_activo);
  const GameLogic* reglas = Reglas();
  // The course is reached through the rules, so without rules its figures are written as 0 too.
  const GestionCheckPoints* recorrido = reglas ? reglas->script_gestion_checkpoints.get() : nullptr;
  race.Set("checkpoints", VariablesGlobales::variable_contador_checkpoints);
  race.Set("checkpoints_total", recorrido ? recorrido->GetNumeroCheckPoints() : 0);
  race.Set("course_m", recorrido ? recorrido->longitud_recorrido : 0.0f);
  const Cronometro* reloj = Reloj();
  race.Set("time_limit", reglas ? reglas->tiempo_crono : 0.0f);
  race.Set("clock", reloj ? reloj->TiempoCronoNumerico() : 0.0f);
  race.Set("overtime", reglas ? reglas->tiempo_extra : 0.0f);
  race.Set("time_used", VariablesGlobales::tiempo_empleado_desafio);
  race.Set("stars", VariablesGlobales::estrellas_conseguidas_desafio);
  race.Set("position", VariablesGlobales::posicion_player_ultima_carrera);
  const bool final = reglas && reglas->GetFinalCarrera();
  const bool abandonada = reglas && reglas->GetCarreraAbandonada();
  // The rules may report an abandoned race as ended as well, so "finished" excludes it: the two
  // flags are never both true.
  race.Set("finished", final && !abandonada);
  race.Set("abandoned", abandonada);
  // Without rules the "stunts" key is left out altogether, unlike the figures above, which fall
  // back to 0.
  if (reglas) {
    Json acrobacias = Json::Object();
    acrobacias.Set("drift", Acrobacias(reglas->derrapes_cerrados));
    acrobacias.Set("jump", Acrobacias(reglas->saltos_cerrados));
    acrobacias.Set("flip", Acrobacias(reglas->piruetas_cerradas));
    race.Set("stunts", std::move(acrobacias));
  }
  race.Set("credits_won", VariablesGlobales::creditos_conseguidos_desafio);
  race.Set("tokens_won", VariablesGlobales::fichas_conseguidas_desafio);
  race.Set("distance_m", distancia_recorrida_);
  if (VariablesGlobales::tipo_modo_desafio == TipoModoDesafio::versus) Rivales(race);
  return race;
}

// A race against the AI: the player's time to the line, and each opponent by name with how
// far it drove, its time once home or else the time its pace so far gives, and its place.
void InformeCarrera::Rivales(Json& race) const {
  const ClasificacionCarrera* clasificacion = object().GetComponent<ClasificacionCarrera>();
  const ConfiguradorPartida* configurador = nullptr;
  if (const platform::SceneObject* o = platform::Objects::Find("ConfiguradorPartida")) {
    configurador = o->GetComponent<ConfiguradorPartida>();
  }
  // Leaves before anything is written, so without a classification the section has no race time,
  // route or opponents.
  if (!clasificacion) return;
  const double tiempo_player = clasificacion->TiempoPlayer();
  // A negative time means the line has not been reached; the key is still written, with an empty
  // value.
  race.Set("race_time", tiempo_player >= 0 ? Json(tiempo_player) : Json());
  race.Set("route_m", clasificacion->LongitudRuta());
  // Index 0 is the player in the classification's calls, and opponents follow from 1.
  race.Set("route_progress_m", clasificacion->Avance(0));
  Json rivales = Json::Array();
  for (size_t i = 0; i < clasificacion->Rivales().size(); ++i) {
    const ClasificacionCarrera::Rival& r = clasificacion->Rivales()[i];
    // Opponent i is matched to its car by position, so array_coches_ia must have the same order as
    // Rivales() and at least as many entries.
    const platform::SceneObject* coche = configurador ? configurador->array_coches_ia[i].get() : nullptr;
    Json rival = Json::Object();
    rival.Set("name", coche ? Json(coche->Name()) : Json());
    rival.Set("finished", r.tiempo >= 0);
    rival.Set("time", r.tiempo >= 0 ? Json(r.tiempo) : Json());
    // Rivales() counts opponents from 0 but the calls below take the player as 0, so opponent 0 is
    // asked for as 1.
    const int indice = static_cast<int>(i) + 1;
    const double previsto = clasificacion->TiempoPrevisto(indice);
    // Filled only while the opponent is still driving and a forecast exists. With r.tiempo at -1
    // and a forecast of 95, "time" is empty and this is 95; once home in 92, "time" is 92 and this
    // is empty.
    rival.Set("projected_time", r.tiempo < 0 && previsto >= 0 ? Json(previsto) : Json());
    rival.Set("place", clasificacion->Puesto(indice));
    rival.Set("distance_m", r.distancia);
    rival.Set("route_progress_m", clasificacion->Avance(indice));
    rivales.Push(std::move(rival));
  }
  race.Set("opponents", std::move(rivales));
}
