// The --autopilot driver: plays a race as a player does, with one finger per on-screen
// control of the button scheme (accelerator, brake, left, right, nitro) and the flip button.
// Each frame, before the frame's touches are read, it looks at the player's car, the next
// checkpoints and the road network, keeps a way along the roads through them, and presses,
// holds or lifts its fingers: it steers for a point ahead on that way, brakes before bends,
// fires the nitro on long straights, backs out when stuck and asks for the flip when the car
// lies on its side or roof. Without checkpoints it cruises along the roads. In a scene
// without a player car it does nothing.
#pragma once

#include <vector>

#include "platform/input/ControlFingers.h"
#include "platform/math/Math.h"
#include "platform/scene/Handle.h"
#include "world/RedViaria.h"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

class ControlCochePlayer;
class EfectosCoche;
namespace platform {
class Engine;
}  // namespace platform

class GameLogic;
class GestionarSalida;
class GestionCheckPoints;
class Nitro;
class ParametrosCoche;

class Autopiloto {
 public:
  Autopiloto();
  // Once per frame, before the frame's touches are read (Input::BeginFrame).
  void Paso();
  // Has `engine` run Paso at the start of every frame, then read the touches: a headless
  // game played by the autopilot alone.
  void Conducir(platform::Engine& engine);

 private:
  enum class Boton { acelerador, freno, izquierda, derecha, nitro, voltear };
  static constexpr int kBotones = 6;

  // Drive on, back out of a jam, or put the car back on the road with the flip button.
  enum class Maniobra { conducir, marcha_atras, voltear };

  // What the driver needs of a stretch of the way: the road it can use, whether it is dirt,
  // and a speed not to pass on it (straight at a jump ramp).
  struct Firme {
    float ancho = 16;  // m the car may use (a whole road off the network)
    bool tierra = false;
    float limite = 0;  // m/s; 0: none
  };

  // Straight road before and after a stretch of a planned path, metres.
  struct Rectas {
    float antes = 0;
    float despues = 0;
  };

  // A polyline along road centre lines (moved over to a lane at jump ramps).
  struct Via {
    std::vector<platform::Vector3> puntos;
    std::vector<float> recorrido;  // metres from the first point to each point
    std::vector<Firme> firme;      // of the stretch that starts at each point
    size_t tramo = 0;              // the stretch the car is on
    float s_coche = 0;             // metres along the way to the car's nearest point
    float desvio = 0;              // metres from the car to that point

    bool Vacia() const { return puntos.size() < 2; }
    float Longitud() const { return recorrido.empty() ? 0 : recorrido.back(); }
    void Anadir(platform::Vector3 punto, const Firme& desde_ahi);
    platform::Vector3 PuntoEn(float s) const;
    size_t TramoEn(float s) const;
    // Follows the car along the way; returns its distance from the way.
    float Seguir(platform::Vector3 posicion);
  };

  // The scene pieces it reads, found again when the scene changes.
  struct Escena {
    platform::Handle<platform::SceneObject> coche;
    platform::Handle<ControlCochePlayer> control;
    platform::Handle<platform::RigidBody> cuerpo;
    platform::Handle<EfectosCoche> efectos;
    platform::Handle<ParametrosCoche> parametros;
    platform::Handle<Nitro> nitro;
    platform::Handle<GestionCheckPoints> checkpoints;
    platform::Handle<GameLogic> reglas;
    platform::Handle<GestionarSalida> salida;
  };

  bool BuscarEscena();
  void NuevaCarrera(RedViaria red);
  bool SalidaDada() const;

  // Planning.
  std::vector<platform::Vector3> Destinos();
  platform::Vector3 Crucero(platform::Vector3 posicion, platform::Vector3 rumbo) const;
  void Planificar(const std::vector<platform::Vector3>& destinos);
  RedViaria Unir(platform::Vector3 a, int tramo_a, platform::Vector3 b, int tramo_b, bool solo_adelante) const;
  void AnadirEtapa(Via& via, platform::Vector3 desde, platform::Vector3 hasta, bool solo_adelante) const;
  static Firme FirmeDe(const RedViaria::Tramo& tramo);
  void AnadirTramo(Via& via, platform::Vector3 hasta, const RedViaria::Tramo& tramo, const Rectas& rectas) const;
  void PasarRampa(Via& via, platform::Vector3 hasta, const Firme& firme, const Rectas& rectas) const;
  bool Alargar(const std::vector<platform::Vector3>& destinos);
  bool HayQueReplanificar(const std::vector<platform::Vector3>& destinos);

  // Driving.
  void Conducir();
  float Mirada(float velocidad) const;
  float GiroDeseado(float velocidad) const;
  float VelocidadEn(size_t punto, bool contar_curva) const;
  float VelocidadObjetivo(float velocidad) const;
  float GiroEn(size_t punto) const;
  bool RectaLarga(float velocidad) const;
  void Direccion(float giro_deseado);
  void Pedales(float velocidad, float objetivo);
  void UsarNitro(float velocidad);
  void VigilarAtasco(float velocidad, float giro_deseado);
  void MarchaAtras();
  void Voltear();
  void Empezar(Maniobra maniobra);

  // Fingers.
  static const char* Control(Boton boton);
  void Pulsar(Boton boton);
  void Soltar(Boton boton);
  void SoltarTodos();
  void Sostener(Boton boton, bool abajo) { abajo ? Pulsar(boton) : Soltar(boton); }
  bool Abajo(Boton boton) const;

  Escena escena_;
  RedViaria red_;
  platform::ControlFingers dedos_;

  Via via_;
  std::vector<platform::Vector3> destinos_planificados_;
  platform::Vector3 crucero_{0};  // where free driving is heading
  bool hay_crucero_ = false;
  float batalla_ = 2.6f;          // m between the axles
  Maniobra maniobra_ = Maniobra::conducir;
  float dt_ = 1.0f / 60;
  float error_giro_ = 0;           // steering wanted minus steering had, integrated over time
  float lado_giro_ = 1;            // the side last steered to
  float tiempo_lento_ = 0;         // s of throttle without getting anywhere
  float tiempo_volcado_ = 0;       // s on the side or the roof
  float tiempo_maniobra_ = 0;      // s into the current manoeuvre
  float tiempo_en_marcha_ = 0;     // s moving freely since the last jam
  int atascos_ = 0;                // jams in a row, without getting going in between
  float giro_marcha_atras_ = 1;    // +1 right, -1 left, while backing out
  int paso_volteo_ = 0;
};
