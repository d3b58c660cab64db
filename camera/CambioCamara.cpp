#include "camera/CambioCamara.h"

#include <array>

#include "camera/CarSmoothFollow.h"
#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/AudioListener.h"

namespace {

struct Vista {
  float altura;     // m above the target
  float distancia;  // m behind it
};

constexpr std::array<Vista, 3> kVistas = {{
    {1.0f, 4.5f},
    {0.5f, 5.0f},
    {1.2f, 5.0f},
}};

// The race opens on view 0, but a little further back than cycling back to it gives.
constexpr Vista kVistaSalida = {1.0f, 5.0f};
constexpr double kSilencio = 0.3;  // s

}  // namespace

void CambioCamara::OnCreate() { camara_exterior = platform::Objects::Find("CamaraExterior"); }

void CambioCamara::OnStart() {
  if (camara_exterior) {
    camara_exterior->SetActive(true);
    script_camara_exterior = camara_exterior->GetComponent<CarSmoothFollow>();
  }
  estado_camara = 0;
  if (!script_camara_exterior) return;
  script_camara_exterior->SetAltura(kVistaSalida.altura);
  script_camara_exterior->SetDistancia(kVistaSalida.distancia);
}

// The view changes on the touch that begins on the button, not on its release.
void CambioCamara::OnUpdate() {
  for (const platform::Touch& touch : platform::Input::Touches()) {
    if (touch.phase != platform::TouchPhase::began) continue;
    if (boton_cambio_camara && boton_cambio_camara->HitTest(touch.position)) boton_cambio_camara_pulsado = true;
  }
  if (!boton_cambio_camara_pulsado) return;
  boton_cambio_camara_pulsado = false;
  CambiarSiguienteVistaCamara();
}

void CambioCamara::CambiarSiguienteVistaCamara() {
  // A press during the hush of the last one restarts it, so every change gets its whole hush.
  StopAllSequences();
  StartSequence(DesactivarActivarAudioJuego());
  estado_camara = (estado_camara + 1) % static_cast<int>(kVistas.size());
  if (camara_exterior) camara_exterior->SetActive(true);
  if (!script_camara_exterior) return;
  script_camara_exterior->SetAltura(kVistas[estado_camara].altura);
  script_camara_exterior->SetDistancia(kVistas[estado_camara].distancia);
}

platform::Sequence CambioCamara::DesactivarActivarAudioJuego() {
  platform::AudioListener::SetVolume(0);
  co_await platform::WaitSeconds(kSilencio);
  platform::AudioListener::SetVolume(1);
}
