// The capture key: F9 saves the screen as "screenshot<N>.png" in the player's data folder,
// numbered from 1 and skipping every number whose file is already there, so no picture is
// ever overwritten. Every scene of the game carries one (content/Content.cpp).
#pragma once

#include <filesystem>
#include <optional>

#include "platform/scene/Component.h"

class TakeScreenshot : public platform::Component {
 public:
  static constexpr const char* kTecla = "f9";

  int screenshotCount = 0;  // the number of the last file name tried

  void OnUpdate() override;
  // The first free picture name in `carpeta` after the last one tried; none when the folder
  // cannot be looked into, since a name that cannot be checked might be a picture's.
  std::optional<std::filesystem::path> SiguienteCaptura(const std::filesystem::path& carpeta);
};
