/*
 * OnUpdate averages frame times into a text whether or not it is shown; OnOverlay only draws the
 * last finished text.
 */
#include "hud/MostrarFPS.h"

#include <cstdio>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/scene/Time.h"

namespace {
bool visible = false;  // the player's toggle outlives the scene
}

bool MostrarFPS::Visible() { return visible; }

void MostrarFPS::OnUpdate() {
  // Two of these components updating in one scene would each flip the shared flag and cancel out.
  if (platform::Input::GetKeyDown(kTecla)) visible = !visible;
  acumulado_ += platform::Time::UnscaledDeltaTime();
  ++fotogramas_;
  if (acumulado_ < kIntervalo) return;
  // The frame just counted keeps the divisor at least 1; 30 frames in 0.501 s give 16.7 ms, 60
  // fps.
  const double ms = acumulado_ * 1000 / fotogramas_;
  char texto[48];
  std::snprintf(texto, sizeof texto, "%.0f fps %.1f ms", 1000 / ms, ms);
  lectura_ = texto;
  acumulado_ = 0;
  fotogramas_ = 0;
}

// One fifth of the screen's width wide, 1/35 of it high, at 95 % of its height from the top.
void MostrarFPS::OnOverlay() {
  // The reading stays empty until this component's first interval ends.
  if (!visible || lectura_.empty()) return;
  const int ancho = platform::Screen::Width();
  const int alto = platform::Screen::Height();
  const platform::Rect caja{static_cast<float>(ancho / 2 - ancho / 10), static_cast<float>(alto * 95 / 100),
                            static_cast<float>(ancho / 5), static_cast<float>(ancho / 35)};
  platform::Overlay::Label(caja, lectura_, {ancho / 40, platform::Color{0, 0, 0, 1}, platform::TextAnchor::middle_center});
}
