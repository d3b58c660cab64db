// The game's window (SDL2 with an OpenGL 3.3 core context): any size and aspect ratio,
// resizable, F11 for full screen. It turns the desktop's events into the engine's input:
// real fingers and the mouse's left button (as one finger) become touches, key presses
// are reported by name, the keys and gamepad inputs held are handed each frame to the
// game, which binds them to its controls, and the screen size follows the window. While
// a scene has text input on, typed text goes to the input and the keyboard leaves the
// controls alone. While the window is open, web addresses open in the desktop's browser.
// One window at a time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/input/HeldInputs.h"
#include "platform/math/Math.h"
#include "platform/window/FingerIds.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Zorvek";
  // Wait for the display's refresh when showing a frame (where the display can; Xvfb cannot).
  bool vsync = true;
  // Hand web addresses to the desktop's browser while open; windowed tests turn it off,
  // so that nothing they press can start a browser.
  bool open_web_addresses = true;
};

class Window {
 public:
  // Null (and why) when no display or no OpenGL 3.3 core context can be had.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles every event since the last call, then hands the held inputs to the handler;
  // call once a frame before the input's frame begins.
  void PumpEvents();
  void SetHeldInputsHandler(std::function<void(const HeldInputs&)> handler) { held_handler_ = std::move(handler); }
  bool CloseRequested() const { return close_requested_; }
  void SwapBuffers();
  void ToggleFullscreen();
  bool Fullscreen() const { return fullscreen_; }
  // The drawable size in pixels (also the Screen size).
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  Window();
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleController(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  // Follows the input's text-input switch, as the scenes set it during the last frame.
  void FollowTextInput();
  void UpdateSize();
  // From window coordinates (top-left origin) to screen pixels from the lower left.
  Vector2 ToScreen(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  FingerIds ids_;
  HeldInputs held_;
  std::function<void(const HeldInputs&)> held_handler_;
  std::map<long long, int> fingers_;        // SDL finger id -> our finger id
  std::map<int, void*> controllers_;        // joystick instance id -> controller
  int mouse_finger_ = -1;
  int width_ = 0, height_ = 0;              // drawable pixels
  int window_width_ = 0, window_height_ = 0;  // window coordinates
  int windowed_width_ = 0, windowed_height_ = 0;  // to go back to from full screen
  bool close_requested_ = false;
  bool fullscreen_ = false;
  bool text_input_ = false;
};

}  // namespace platform
