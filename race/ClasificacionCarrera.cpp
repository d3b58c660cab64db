#include "race/ClasificacionCarrera.h"

#include <algorithm>
#include <limits>
#include <set>

#include "ai/ControlCocheIA.h"
#include "ai/Waypoint.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "race/GameLogic.h"
#include "race/GestionarSalida.h"

using platform::Vector3;

namespace {

// How many segments either side of the last one a car is looked for: a car covers far less
// than that in a frame, and a route that passes the same street twice is never confused.
constexpr size_t kVentana = 3;

}  // namespace

void ClasificacionCarrera::OnStart() {
  reglas_ = object().GetComponent<GameLogic>();
  salida_ = object().GetComponent<GestionarSalida>();
  if (platform::SceneObject* configurador = platform::Objects::Find("ConfiguradorPartida")) {
    configurador_ = configurador->GetComponent<ConfiguradorPartida>();
  }
  player_ = platform::Objects::FindWithTag("Player");
  LeerRuta();
}

// The chain from the first waypoint to the final one (a loop is cut where it closes).
void ClasificacionCarrera::LeerRuta() {
  const platform::SceneObject* primero = platform::Objects::Find(kPrimerWaypoint);
  std::set<const Waypoint*> vistos;
  for (const Waypoint* w = primero ? primero->GetComponent<Waypoint>() : nullptr; w && vistos.insert(w).second;
       w = w->next) {
    const Vector3 p = w->transform().Position();
    metros_ruta_.push_back(ruta_.empty() ? 0 : metros_ruta_.back() + glm::distance(ruta_.back(), p));
    ruta_.push_back(p);
  }
}

void ClasificacionCarrera::Medir(int coche, Vector3 posicion) {
  if (ruta_.size() < 2) return;
  Progreso& a = avance_[coche];
  const size_t desde = a.tramo > kVentana ? a.tramo - kVentana : 0;
  const size_t hasta = std::min(ruta_.size() - 1, a.tramo + kVentana + 1);
  float mejor = std::numeric_limits<float>::max();
  for (size_t i = desde; i < hasta; ++i) {
    const Vector3 u = ruta_[i + 1] - ruta_[i];
    const float l2 = std::max(glm::dot(u, u), 1e-6f);
    // Before the first waypoint (the grid) and past the last, the line goes on.
    const float antes = i == 0 ? -std::numeric_limits<float>::max() : 0.0f;
    const float despues = i + 2 == ruta_.size() ? std::numeric_limits<float>::max() : 1.0f;
    const float t = std::clamp(glm::dot(posicion - ruta_[i], u) / l2, antes, despues);
    const float d = glm::distance(posicion, ruta_[i] + u * t);
    if (d < mejor) {
      mejor = d;
      a.tramo = i;
      a.metros = metros_ruta_[i] + t * std::sqrt(l2);
    }
  }
}

double ClasificacionCarrera::Tiempo(int coche) const {
  return coche == 0 ? tiempo_player_ : rivales_[static_cast<size_t>(coche - 1)].tiempo;
}

bool ClasificacionCarrera::Delante(int a, int b) const {
  const double ta = Tiempo(a), tb = Tiempo(b);
  if (ta >= 0 && tb >= 0) return ta < tb || (ta == tb && a > b);
  if (ta >= 0 || tb >= 0) return ta >= 0;
  return avance_[static_cast<size_t>(a)].metros > avance_[static_cast<size_t>(b)].metros;
}

int ClasificacionCarrera::Puesto(int coche) const {
  int puesto = 1;
  for (int otro = 0; otro < kCoches; ++otro) puesto += otro != coche && Delante(otro, coche);
  return puesto;
}

double ClasificacionCarrera::TiempoPrevisto(int coche) const {
  const double tiempo = Tiempo(coche);
  if (tiempo >= 0) return tiempo;
  const double metros = avance_[static_cast<size_t>(coche)].metros;
  if (metros <= 0 || reloj_ <= 0) return -1;
  return reloj_ + std::max(LongitudRuta() - metros, 0.0) * reloj_ / metros;
}

// The cars are placed along the route from the first frame, the grid included; the clock
// runs from the start, and a car's time is taken in the frame it is first seen home.
void ClasificacionCarrera::OnUpdate() {
  const bool salida = salida_ && salida_->GetSalidaPermitida();
  const double dt = salida ? platform::Time::DeltaTime() : 0.0;
  reloj_ += dt;
  const GameLogic* reglas = reglas_.get();
  if (salida && tiempo_player_ < 0 && reglas && reglas->GetFinalCarrera() && !reglas->GetCarreraAbandonada()) {
    tiempo_player_ = reloj_;
  }
  if (tiempo_player_ < 0 && player_) Medir(0, player_->transform().Position());
  const ConfiguradorPartida* configurador = configurador_.get();
  if (!configurador) return;
  for (size_t i = 0; i < rivales_.size(); ++i) {
    const ControlCocheIA* driver = configurador->GetScriptCocheIA()[i].get();
    if (!driver || rivales_[i].tiempo >= 0) continue;
    rivales_[i].distancia += driver->GetVelocidadRigidbody() * dt;
    Medir(static_cast<int>(i) + 1, driver->transform().Position());
    if (salida && driver->CarreraFinalizada()) rivales_[i].tiempo = reloj_;
  }
}
