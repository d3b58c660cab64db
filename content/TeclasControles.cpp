/*
 * Translates keys and gamepad inputs into fingers on the on-screen controls. Tabla pairs each
 * input with a control, and Actualizar walks it twice a frame: first to put fingers down and note
 * which controls still have an input held, then to lift the others. Release is decided per control
 * and not per input, because several inputs share one control.
 */
#include "content/TeclasControles.h"

#include <set>
#include <string>

namespace {

constexpr const char* kAcelerador = "ControlACELERADOR";
constexpr const char* kFreno = "ControlFRENAR";
constexpr const char* kIzquierda = "ControlIZQUIERDA";
constexpr const char* kDerecha = "ControlDERECHA";
constexpr const char* kMitadIzquierdaVolante = "ControlMITAD_IZQUIERDA_VOLANTE";
constexpr const char* kMitadDerechaVolante = "ControlMITAD_DERECHA_VOLANTE";
constexpr const char* kNitro = "ControlNITRO";
constexpr const char* kBotonCamara = "BotonCambioCamara";
constexpr const char* kBotonVoltear = "BotonVoltearCoche";
constexpr const char* kBotonPausa = "BotonMenuAjustes";
constexpr const char* kBotonContinuar = "BotonContinuar";

}  // namespace

const std::vector<TeclasControles::Tecla>& TeclasControles::Tabla() {
  static const std::vector<Tecla> tabla = {
      {"up", kAcelerador, ""},
      {"w", kAcelerador, ""},
      {"pad:righttrigger", kAcelerador, ""},
      {"pad:a", kAcelerador, ""},
      {"down", kFreno, ""},
      {"s", kFreno, ""},
      {"pad:lefttrigger", kFreno, ""},
      {"pad:b", kFreno, ""},
      {"left", kIzquierda, kMitadIzquierdaVolante},
      {"a", kIzquierda, kMitadIzquierdaVolante},
      {"pad:leftx-", kIzquierda, kMitadIzquierdaVolante},
      {"pad:dpleft", kIzquierda, kMitadIzquierdaVolante},
      {"right", kDerecha, kMitadDerechaVolante},
      {"d", kDerecha, kMitadDerechaVolante},
      {"pad:leftx+", kDerecha, kMitadDerechaVolante},
      {"pad:dpright", kDerecha, kMitadDerechaVolante},
      {"left shift", kNitro, ""},
      {"right shift", kNitro, ""},
      {"n", kNitro, ""},
      {"pad:x", kNitro, ""},
      {"pad:rightshoulder", kNitro, ""},
      {"c", kBotonCamara, ""},
      {"pad:y", kBotonCamara, ""},
      {"r", kBotonVoltear, ""},
      {"pad:back", kBotonVoltear, ""},
      {"escape", kBotonPausa, kBotonContinuar},
      {"pad:start", kBotonPausa, kBotonContinuar},
  };
  return tabla;
}

// An input pressed and let go since the last frame puts its finger down and lifts it at
// once: the input shows the touch for one frame, a tap.
void TeclasControles::Actualizar(const platform::HeldInputs& entradas) {
  dedos_.Update();
  std::set<std::string> sostenidos;
  for (const Tecla& t : Tabla()) {
    if (entradas.Down(t.entrada)) dedos_.Hold(t.control, t.alternativa);
    // With "up" and "w" both held, letting go of "w" leaves the accelerator in this set through
    // "up", so its finger stays down.
    if (entradas.Held(t.entrada)) sostenidos.insert(t.control);
  }
  // Needs the finished set, since a later row may still hold the same control. The release goes by
  // the row's main control name, also where the alternative may have been pressed.
  for (const Tecla& t : Tabla()) {
    if (!sostenidos.count(t.control)) dedos_.Release(t.control);
  }
}
