#include "hud/CuentaAtrasSalida.h"

#include <cmath>
#include <string>

#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "race/GestionarSalida.h"

namespace {

constexpr int kPrimeraCifra = 3;
// Game time is summed from frame times: a second that ends on a frame ends there, not a
// rounding error later, so the last digit goes in the frame the start is given.
constexpr double kTolerancia = 1e-6;
// Each digit starts opaque and fades to this by the end of its second, so a new one
// reads as a new beat even where its shape is close to the last.
constexpr float kAlfaFinalCifra = 0.35f;

}  // namespace

int CuentaAtrasSalida::Cifra(double segundos) {
  if (segundos <= kTolerancia || segundos > kPrimeraCifra + kTolerancia) return 0;
  return static_cast<int>(std::ceil(segundos - kTolerancia));
}

void CuentaAtrasSalida::OnStart() {
  if (guitext_sombra) alfa_sombra_ = guitext_sombra->color.a;
  if (script_gestionar_salida) return;
  if (platform::SceneObject* game_logic = platform::Objects::Find("GameLogic")) {
    script_gestionar_salida = game_logic->GetComponent<GestionarSalida>();
  }
}

void CuentaAtrasSalida::OnUpdate() {
  if (!guitext_cuenta) return;
  const double segundos = script_gestionar_salida ? script_gestionar_salida->SegundosParaSalida() : 0;
  const int cifra = Cifra(segundos);
  const float parte = static_cast<float>(cifra - segundos);  // 0 as the digit appears, 1 as it goes
  const float alfa = 1 - (1 - kAlfaFinalCifra) * parte;
  Mostrar(guitext_cuenta, cifra, alfa);
  Mostrar(guitext_sombra, cifra, alfa * alfa_sombra_);
}

void CuentaAtrasSalida::Mostrar(platform::ScreenText* texto, int cifra, float alfa) {
  if (!texto) return;
  texto->SetEnabled(cifra > 0);
  if (cifra == 0) return;
  texto->text = std::to_string(cifra);
  texto->color.a = alfa;
}
