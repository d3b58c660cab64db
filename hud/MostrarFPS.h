// The frame-rate readout, for testing: F3 shows or hides it (in every scene, for the rest
// of the run). Every half second of real time it shows the frames per second and the mean
// frame time of that half second ("60 fps 16.4 ms"), in black, along the bottom of the
// screen. It measures the real frame time, not the game's, so a paused race still reads.
// Every scene of the game carries one (content/Content.cpp).
#pragma once

#include <string>

#include "platform/scene/Component.h"

class MostrarFPS : public platform::Component {
 public:
  static constexpr const char* kTecla = "f3";
  static constexpr double kIntervalo = 0.5;  // seconds between readings

  void OnUpdate() override;
  void OnOverlay() override;

  static bool Visible();
  const std::string& Lectura() const { return lectura_; }

 private:
  double acumulado_ = 0;  // real seconds of the frames of this interval
  int fotogramas_ = 0;
  std::string lectura_;
};
