/*
 * Turns a press of the capture key into one picture file, counting up until a number has no file
 * yet.
 */
#include "menus/TakeScreenshot.h"

#include <string>
#include <system_error>

#include "platform/input/Input.h"
#include "platform/render/ScreenCapture.h"
#include "platform/store/DataDirectory.h"

namespace fs = std::filesystem;

// With no data folder named there is nowhere the player keeps files: the key does nothing.
void TakeScreenshot::OnUpdate() {
  if (!platform::Input::GetKeyDown(kTecla)) return;
  const fs::path& carpeta = platform::DataDirectory::Get();
  if (carpeta.empty()) return;
  if (const auto captura = SiguienteCaptura(carpeta)) platform::ScreenCapture::CaptureScreenshot(captura->string());
}

std::optional<fs::path> TakeScreenshot::SiguienteCaptura(const fs::path& carpeta) {
  std::error_code error;
  while (true) {
    // The count stays where the search ended, so the next press goes on from there: with pictures
    // 1 and 2 on disk, the first press returns 3 and the next starts at 4.
    ++screenshotCount;
    fs::path captura = carpeta / ("screenshot" + std::to_string(screenshotCount) + ".png");
    const bool existe = fs::exists(captura, error);
    // Checked before the result, which is also false when the lookup fails.
    if (error) return std::nullopt;
    if (!existe) return captura;
  }
}
