/*
 * Publishes the state of the car it is attached to as a report section. Enabling registers a
 * callback, and disabling or destroying removes it through the id in seccion_. Informe reads the
 * car's other components afresh on each call, so nothing is cached.
 */
#include "content/InformeCochePlayer.h"

#include <cmath>

#include "platform/report/ReportSections.h"
#include "platform/scene/SceneObject.h"
#include "vehicle/ControlCochePlayer.h"
#include "vehicle/EfectosCoche.h"
#include "vehicle/Nitro.h"

using platform::Json;

namespace {

Json Vector(platform::Vector3 v) {
  Json a = Json::Array();
  for (int i = 0; i < 3; ++i) a.Push(v[i]);
  return a;
}

// 0 along +z, 90 along +x, in 0..360.
float Rumbo(platform::Vector3 adelante) {
  // Height is ignored. Facing -x, atan2 gives -90, which becomes 270.
  float grados = std::atan2(adelante.x, adelante.z) * platform::math::kRadToDeg;
  return grados < 0 ? grados + 360 : grados;
}

}  // namespace

// The callback captures this, so it must not outlive the component.
void InformeCochePlayer::OnEnable() {
  seccion_ = platform::ReportSections::Add(kSeccion, [this] { return Informe(); });
}

// The id is kept afterwards, so the destructor passes it to Remove again.
void InformeCochePlayer::OnDisable() { platform::ReportSections::Remove(seccion_); }

// A scene torn down with the engine drops its components without disabling them first.
InformeCochePlayer::~InformeCochePlayer() { platform::ReportSections::Remove(seccion_); }

// Without a ControlCochePlayer its keys stay, set to zero; without EfectosCoche or Nitro, theirs
// are left out.
Json InformeCochePlayer::Informe() const {
  Json car = Json::Object();
  car.Set("name", object().Name());
  const auto* control = object().GetComponent<ControlCochePlayer>();
  // From metres per second: 20 becomes 72 km/h.
  car.Set("speed_kmh", control ? control->GetVelocidadRigidbody() * 3.6f : 0.0f);
  car.Set("position", Vector(transform().Position()));
  car.Set("heading", Rumbo(transform().Forward()));
  car.Set("gear", control ? control->GetMarchaActual() : 0);
  car.Set("input_motor", control ? control->input_motor : 0);
  car.Set("input_giro", control ? control->input_giro : 0.0f);
  if (const auto* efectos = object().GetComponent<EfectosCoche>()) {
    car.Set("on_ground", efectos->GetSobreSuelo());
    car.Set("jumping", efectos->GetSaltando());
    car.Set("drifting", efectos->derrapando);
  }
  if (const auto* nitro = object().GetComponent<Nitro>()) {
    car.Set("nitro", nitro->GetNivelNitro());
    car.Set("nitro_active", nitro->GetNitroActivada());
  }
  return car;
}
