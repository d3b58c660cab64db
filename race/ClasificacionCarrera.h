// The standings of a race against the AI, on "GameLogic". From the moment the start is given
// it measures how far along the AI route each car has come (its place projected on the
// route's line, searched near where it was, so a parallel street never counts), how far each
// opponent has driven and when each car crossed the finish; from that, the player's place
// as the race goes.
#pragma once

#include <array>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "race/ConfiguradorPartida.h"

class GameLogic;
class GestionarSalida;

class ClasificacionCarrera : public platform::Component {
 public:
  static constexpr const char* kPrimerWaypoint = "WaypointRutaIA_0";
  static constexpr int kCoches = ConfiguradorPartida::kNumeroCochesIA + 1;

  struct Rival {
    double distancia = 0;  // metres, its speed integrated over frame time
    double tiempo = -1;    // seconds from the start to its finish; -1 while racing
  };

  const std::array<Rival, ConfiguradorPartida::kNumeroCochesIA>& Rivales() const { return rivales_; }
  // Seconds from the start to the player's finish; -1 until the player is home.
  double TiempoPlayer() const { return tiempo_player_; }
  // The player's place: Puesto(0).
  int PosicionPlayer() const { return Puesto(0); }
  // Metres along the route: the player (index 0) and opponent i at index i + 1.
  float Avance(int coche) const { return avance_[coche].metros; }
  // Metres along the AI route from its first waypoint to the final one; 0 without a route.
  float LongitudRuta() const { return metros_ruta_.empty() ? 0 : metros_ruta_.back(); }
  // Seconds from the start to a car's finish (the player at index 0, opponent i at i + 1):
  // its time once home; while it races, the time it would take at its pace so far along the
  // route, so a race that ends with the player's finish still orders every car; -1 for a car
  // that has not moved.
  double TiempoPrevisto(int coche) const;
  // 1 + the cars ahead of this one: home before it (an opponent home in the same frame as
  // the player is ahead of him), home while it still races, or, while both race, further
  // along the route.
  int Puesto(int coche) const;

  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Progreso {
    size_t tramo = 0;  // the route segment the car was last placed on
    float metros = 0;
  };

  double Tiempo(int coche) const;  // its time once home, -1 before
  bool Delante(int a, int b) const;
  void LeerRuta();
  void Medir(int coche, platform::Vector3 posicion);

  platform::Handle<ConfiguradorPartida> configurador_;
  platform::Handle<GameLogic> reglas_;
  platform::Handle<GestionarSalida> salida_;
  platform::Handle<platform::SceneObject> player_;
  std::vector<platform::Vector3> ruta_;  // the route's points, start to finish
  std::vector<float> metros_ruta_;      // metres along the route at each point
  std::array<Progreso, kCoches> avance_{};
  std::array<Rival, ConfiguradorPartida::kNumeroCochesIA> rivales_{};
  double reloj_ = 0;
  double tiempo_player_ = -1;
};
