#include "hud/GUICarrera.h"

#include <cmath>

#include "hud/HUDEfectoPuntuacionesInGame.h"
#include "platform/math/Math.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "race/Cronometro.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"
#include "vehicle/ControlCochePlayer.h"

using platform::Handle;
using platform::ScreenText;
using platform::Time;

namespace {

// The banner fades a hundredth of the text's alpha per physics step; the strip follows at
// half that rate, since an image at alpha 0.5 is already at its natural strength.
constexpr float kPasoAlfaTexto = 0.01f;
constexpr float kPasoAlfaFondo = 0.005f;
// A hundred float steps of 0.01 fall just short of 1; this keeps each fade at 100 steps.
constexpr float kToleranciaAlfa = 1e-4f;

constexpr double kEsperaCierrePuntuacion = 2.0;
constexpr double kRefrescoVelocimetro = 0.1;
constexpr double kRefrescoCrono = 1.0;
constexpr float kMsAKmh = 3.6f;
constexpr platform::Color kRojoCrono{1, 0, 0, 1};

constexpr const char* kEtiquetaDrift = "DRIFT HIGH SPEED:  ";
constexpr const char* kEtiquetaSalto = "JUMP:  ";
constexpr const char* kEtiquetaPirueta = "JUMP GIRO:  ";

void Escribir(ScreenText* texto, const std::string& contenido) {
  if (texto) texto->text = contenido;
}

}  // namespace

void GUICarrera::OnCreate() {
  objeto_gamelogic = platform::Objects::Find("GameLogic");
  Escribir(guitext_suma_creditos, "0");
  Escribir(guitext_suma_fichas, "0");
}

void GUICarrera::OnStart() {
  AjustarGUI();
  player = platform::Objects::FindWithTag("Player");
  if (objeto_gamelogic) script_cronometro = objeto_gamelogic->GetComponent<Cronometro>();
  if (player) script_control_coche_player = player->GetComponent<ControlCochePlayer>();
  if (!script_gestionar_salida) script_gestionar_salida = object().GetComponent<GestionarSalida>();
}

void GUICarrera::AjustarGUI() {
  if (!guitext_mensaje || !fondo_mensaje) return;
  fondo_mensaje->pixel_inset.y = guitext_mensaje->pixel_offset.y - fondo_mensaje->pixel_inset.height * 0.5f;
}

// ---- Banner ---------------------------------------------------------------------------

void GUICarrera::MostrarNuevoMensaje(const std::string& msj, float t) {
  if (!guitext_mensaje || !fondo_mensaje) return;
  duracion_mensaje = t;
  guitext_mensaje->text = msj;
  guitext_mensaje->color.a = 0;
  fondo_mensaje->color.a = 0;
  aumentar_alpha = true;
  // The hold of a message this one replaces must not cut this one's hold short.
  disminuir_alpha = false;
  ++mensaje_actual_;
  guitext_mensaje->SetEnabled(true);
  fondo_mensaje->SetEnabled(true);
}

platform::Sequence GUICarrera::DisminuirAlpha(float t, int mensaje) {
  co_await platform::WaitSeconds(t);
  if (mensaje == mensaje_actual_) disminuir_alpha = true;
}

void GUICarrera::OnPhysicsStep() {
  if (guitext_mensaje && fondo_mensaje && guitext_mensaje->Enabled()) FundidoMensaje();
}

void GUICarrera::FundidoMensaje() {
  platform::Color& texto = guitext_mensaje->color;
  platform::Color& fondo = fondo_mensaje->color;
  if (aumentar_alpha) {
    if (texto.a >= 1 - kToleranciaAlfa) {
      aumentar_alpha = false;
      StartSequence(DisminuirAlpha(duracion_mensaje, mensaje_actual_));
    } else {
      texto.a += kPasoAlfaTexto;
      fondo.a += kPasoAlfaFondo;
    }
  } else if (disminuir_alpha) {
    texto.a -= kPasoAlfaTexto;
    fondo.a -= kPasoAlfaFondo;
    if (texto.a <= kToleranciaAlfa) {
      disminuir_alpha = false;
      guitext_mensaje->SetEnabled(false);
      fondo_mensaje->SetEnabled(false);
    }
  }
}

void GUICarrera::MostrarPosicionFinal(int pos) {
  if (!guitext_final_carrera_versus) return;
  guitext_final_carrera_versus->text = std::to_string(pos) + "º";
  guitext_final_carrera_versus->SetEnabled(true);
}

// ---- Stunt pop-ups --------------------------------------------------------------------

void GUICarrera::ActivarPuntuacionDrift(bool b, int p) {
  StartSequence(ActivarPuntuacion(script_efecto_puntuacion_drift, guitext_puntuacion_drifting, kEtiquetaDrift, b, p));
}

void GUICarrera::ActivarPuntuacionSalto(bool b, int p) {
  StartSequence(ActivarPuntuacion(script_efecto_puntuacion_salto, guitext_puntuacion_salto, kEtiquetaSalto, b, p));
}

void GUICarrera::ActivarPuntuacionPirueta(bool b, int p) {
  StartSequence(
      ActivarPuntuacion(script_efecto_puntuacion_pirueta, guitext_puntuacion_pirueta, kEtiquetaPirueta, b, p));
}

// While the stunt runs the pop-up opens (once) and shows the running score. Once it is
// over, the first end call with the pop-up open arms the close; the repeats that follow
// every frame find the close pending, or the pop-up shut, and do nothing.
platform::Sequence GUICarrera::ActivarPuntuacion(Handle<HUDEfectoPuntuacionesInGame> efecto, Handle<ScreenText> texto,
                                                 const char* etiqueta, bool b, int p) {
  if (!efecto || !texto) co_return;
  if (b) {
    if (!texto->Enabled() && !efecto->GetAparecer()) efecto->Aparecer();
    texto->text = etiqueta + std::to_string(p);
    co_return;
  }
  if (!texto->Enabled() || efecto->GetDesaparicionALaEspera()) co_return;
  efecto->SetDesaparicionALaEspera(true);
  co_await platform::WaitSeconds(kEsperaCierrePuntuacion);
  if (!efecto) co_return;
  efecto->SetDesaparicionALaEspera(false);
  efecto->Desaparecer();
  VariablesGlobales::creditos_conseguidos_desafio = platform::math::SaturatingAdd(VariablesGlobales::creditos_conseguidos_desafio, p);
  ActualizarGUITextCreditos();
}

void GUICarrera::ActualizarGUITextCreditos() {
  Escribir(guitext_suma_creditos, std::to_string(VariablesGlobales::creditos_conseguidos_desafio));
}

void GUICarrera::ActualizarGUITextFichas() {
  Escribir(guitext_suma_fichas, std::to_string(VariablesGlobales::fichas_conseguidas_desafio));
}

// ---- Readouts -------------------------------------------------------------------------

void GUICarrera::OnUpdate() {
  ActualizarVelocimetro();
  ActualizarMarcha();
  ActualizarCrono();
}

void GUICarrera::ActualizarVelocimetro() {
  if (!script_control_coche_player || Time::GameTime() <= tiempo_actualizar_velocimetro) return;
  const float kmh = script_control_coche_player->GetVelocidadRigidbody() * kMsAKmh;
  Escribir(hud_velocimetro, std::to_string(static_cast<int>(std::floor(kmh))));
  tiempo_actualizar_velocimetro = Time::GameTime() + kRefrescoVelocimetro;
}

void GUICarrera::ActualizarMarcha() {
  if (!script_control_coche_player) return;
  const int marcha = script_control_coche_player->GetMarchaActual();
  if (marcha == marcha_actual) return;
  marcha_actual = marcha;
  Escribir(hud_marchas, std::to_string(marcha + 1));
}

// The clock turns red only while it is on show: the race rules show it in the same step
// in which they start the countdown, so a clock still at its initial 0 (before that step
// has run this frame) is never taken for one that has run out.
void GUICarrera::ActualizarCrono() {
  if (!script_cronometro || Time::GameTime() <= tiempo_actualizar_crono) return;
  const bool salida = script_gestionar_salida && script_gestionar_salida->GetSalidaPermitida();
  const bool visible = hud_crono && hud_crono->object().ActiveInHierarchy();
  // A hidden clock is not refreshed, so the first refresh falls in the frame it is shown
  // and the countdown never opens on the 00:00 it read before the start.
  if (!visible) return;
  if (salida && script_cronometro->TiempoCronoNumerico() <= 0) hud_crono->color = kRojoCrono;
  const std::string texto = script_cronometro->TiempoCronoTexto();
  Escribir(hud_crono, texto);
  Escribir(hud_crono_sombra, texto);
  tiempo_actualizar_crono = Time::GameTime() + kRefrescoCrono;
}
