/*
 * Passes capture requests to the installed handler, or writes a black picture itself when there is
 * none.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/input/Screen.h"
#include "platform/render/PngFile.h"
#include "platform/scene/Log.h"

namespace platform {

namespace {

// Built on first use, so it is ready even if called while other statics are being constructed.
ScreenCapture::Handler& TheHandler() {
  static ScreenCapture::Handler handler;
  return handler;
}

void WriteBlackPicture(const std::string& path) {
  const int w = Screen::Width(), h = Screen::Height();
  std::vector<uint8_t> black(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  // Zeroed pixels have alpha 0; this makes the black opaque.
  for (size_t i = 3; i < black.size(); i += 4) black[i] = 255;
  std::string error;
  if (!PngFile::Write(path, w, h, black, error)) Log::Line(error);
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path) {
  if (TheHandler()) {
    TheHandler()(path);
  } else {
    WriteBlackPicture(path);
  }
}

void ScreenCapture::SetHandler(Handler handler) { TheHandler() = std::move(handler); }

}  // namespace platform
