/*
 * Links the watch-video button to the ad holder by messages in both directions. Creation finds the
 * holder by name, registers the two replies and gives the button its action; each update then
 * feeds the touches to the button. A paid video starts a delayed sequence that swaps the notices
 * and sets the shared flag.
 */
#include "ads/GestionadorRecompensaVideo.h"

#include <variant>

#include "platform/input/Input.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "state/VariablesGlobales.h"

void GestionadorRecompensaVideo::OnCreate() {
  EstablecerTexturaBotonDesactivado(false);
  ad_video = platform::Objects::Find(kAdVideo);
  RegisterMessage("EstablecerTexturaBotonDesactivado", [this](const platform::MessageArgument& a) {
    // A message whose argument is not a bool is ignored and leaves the texture as it was.
    if (const bool* b = std::get_if<bool>(&a)) EstablecerTexturaBotonDesactivado(*b);
  });
  RegisterMessage("Recompensar", [this](const platform::MessageArgument&) { Recompensar(); });
  botones_.Anadir({boton_ver_video, [this] {
                     if (platform::SceneObject* holder = ad_video.get()) holder->SendMessage("ShowRewardBasedVideo");
                   }});
}

void GestionadorRecompensaVideo::OnUpdate() {
  const auto& toques = platform::Input::Touches();
  // Without touches the last position is kept rather than reset.
  if (!toques.empty()) input_position = toques.back().position;
  botones_.Pasar(toques, false);
}

void GestionadorRecompensaVideo::ControlOnOverBotones() { botones_.ControlOnOverBotones(platform::Input::Touches()); }

void GestionadorRecompensaVideo::EstablecerTexturaBotonDesactivado(bool b) {
  if (boton_ver_video) boton_ver_video->texture = b ? textura_desactivado : textura_activado;
}

void GestionadorRecompensaVideo::Recompensar() { StartSequence(EsperarYRecompensar()); }

platform::Sequence GestionadorRecompensaVideo::EsperarYRecompensar() {
  co_await platform::WaitSeconds(kEsperaRecompensa);
  // This is the screen's own setting, not the shared flag of the same name set below; when it is
  // off, the reward changes nothing.
  if (!recompensa_mas_experiencia) co_return;
  if (HUD_recompensa_efectuada) HUD_recompensa_efectuada->SetActive(true);
  if (HUD_informacion_recompensa) HUD_informacion_recompensa->SetActive(false);
  VariablesGlobales::recompensa_mas_experiencia = true;
}
