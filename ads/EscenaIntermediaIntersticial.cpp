#include "ads/EscenaIntermediaIntersticial.h"

#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioListener.h"

namespace {

constexpr double kEsperaAnuncio = 2.0;  // s in which the interstitial may show

}  // namespace

void EscenaIntermediaIntersticial::OnStart() { StartSequence(IrAResultado()); }

// A race left from the pause menu arrives here with time stopped and the sound off; the
// wait below would never end without time running again.
platform::Sequence EscenaIntermediaIntersticial::IrAResultado() {
  platform::Time::SetTimeScale(1);
  platform::AudioListener::SetVolume(1);
  co_await platform::WaitSeconds(kEsperaAnuncio);
  platform::Scenes::Load(kEscenaResultado);
}
