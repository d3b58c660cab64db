/*
 * Opens a window and renderer, wires input, captures and drawing into the engine as callbacks,
 * then runs frames until last_frame says stop. Within a frame the start callback pumps window
 * events and feeds touches before input is read, and the drawer paints and writes any pictures;
 * the loop then swaps, measures and waits. The drawer and the loop ask the same last_frame
 * question, which is how the final picture matches the frame the run ends on.
 */
#include "app/WindowedRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "content/TeclasControles.h"
#include "content/TeclasMenus.h"
#include "platform/input/Input.h"
#include "platform/process/StopSignals.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/ResolutionScaler.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/window/FrameLimiter.h"
#include "platform/window/Window.h"

namespace {

// Reads the pixels back at the window's size. A failure is printed here, so callers need only
// decide whether it counts.
bool WritePicture(const platform::Renderer& renderer, const platform::Window& window, const std::string& path) {
  std::string error;
  if (platform::PngFile::Write(path, window.Width(), window.Height(), renderer.ReadPixels(window.Width(), window.Height()),
                               error)) {
    return true;
  }
  std::fprintf(stderr, "zorvek: %s\n", error.c_str());
  return false;
}

}  // namespace

int RunWindowed(const CommandLineOptions& options, const GameHooks& hooks) {
  std::string error;
  platform::WindowOptions window_options;
  window_options.width = options.screen_width;
  window_options.height = options.screen_height;
  // Declared before the renderer, so it is destroyed after it.
  std::unique_ptr<platform::Window> window = platform::Window::Open(window_options, error);
  platform::Renderer renderer;
  // The short circuit keeps the renderer from starting without a window; either failure leaves its
  // reason in error.
  if (!window || !renderer.Init(error)) {
    std::fprintf(stderr, "zorvek: %s (without a display, run with --headless or under xvfb-run)\n", error.c_str());
    return 1;
  }

  TeclasControles teclas;
  TeclasMenus teclas_menus;
  window->SetHeldInputsHandler([&](const platform::HeldInputs& entradas) {
    teclas.Actualizar(entradas);
    teclas_menus.Actualizar(entradas);
  });
  platform::Engine engine;
  double frame_seconds = options.dt_given ? options.dt : 1.0 / 60.0;
  engine.SetFrameStart([&] {
    window->PumpEvents();
    // The engine cuts a long frame to max_delta_time, so the look-ahead is cut alike; after a
    // stall, touches would otherwise be fed too early.
    hooks.feed_touches(engine.time().unscaled_time + std::min(frame_seconds, engine.time().max_delta_time));
    platform::Input::BeginFrame();
  });
  // Captures asked for during a frame are taken once that frame is drawn; the run's own
  // picture is the last frame, taken before it is shown.
  std::vector<std::string> captures;
  platform::ScreenCapture::SetHandler([&](const std::string& path) { captures.push_back(path); });
  bool picture_ok = true;
  // A stop signal is taken up once a frame, as it is drawn, so the frame it ends on is the
  // one in the picture.
  bool stop_signalled = false;
  auto last_frame = [&] {
    return hooks.limit_reached() || engine.QuitRequested() || window->CloseRequested() || stop_signalled;
  };
  engine.SetDrawer([&] {
    stop_signalled = platform::StopSignals::Received() != 0;
    renderer.Draw(window->Width(), window->Height());
    // The result is dropped on purpose of scope: a failed in-game capture prints its error but
    // leaves the exit status alone, unlike the --screenshot picture below.
    for (const std::string& path : captures) WritePicture(renderer, *window, path);
    captures.clear();
    if (!options.screenshot.empty() && last_frame()) picture_ok = WritePicture(renderer, *window, options.screenshot);
  });

  // Comes after the callbacks are set, so the first scene starts with input and drawing in place.
  hooks.start(engine);
  platform::FrameLimiter limiter;
  platform::ResolutionScaler scaler;
  using Clock = std::chrono::steady_clock;
  using Milliseconds = std::chrono::duration<double, std::milli>;
  Clock::time_point previous = Clock::now();
  while (!last_frame()) {
    scaler.Fix(platform::ResolutionScaler::Chosen());
    renderer.SetRenderScale(scaler.Scale());
    engine.Frame(frame_seconds);
    window->SwapBuffers();
    // Measured before the limiter's wait, so idle time is not mistaken for a heavy frame and does
    // not lower the scale.
    scaler.AddFrame(Milliseconds(Clock::now() - previous).count());
    limiter.Wait(platform::Time::TargetFrameRate());
    const Clock::time_point now = Clock::now();
    // The next frame advances by the time this one took, wait included; with --dt the step stays
    // fixed.
    if (!options.dt_given) frame_seconds = std::chrono::duration<double>(now - previous).count();
    hooks.frame_timed(Milliseconds(now - previous).count());
    previous = now;
  }
  // The handler refers to the local captures list, so it is removed before that list goes out of
  // scope.
  platform::ScreenCapture::SetHandler({});
  // Called while the engine still exists, and even after a failed picture, so the report is still
  // attempted.
  const bool report_ok = hooks.finish();
  return picture_ok && report_ok ? 0 : 1;
}
