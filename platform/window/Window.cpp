#include "platform/window/Window.h"

#include <SDL2/SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/Log.h"
#include "platform/window/WebAddress.h"

namespace platform {

namespace {

// A stick or trigger counts as pressed past the first value and released below the
// second, so a hand resting near the threshold does not chatter.
constexpr float kAxisPress = 0.5f;
constexpr float kAxisRelease = 0.35f;

std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

#if defined(__SANITIZE_ADDRESS__)
// The GL driver and the X libraries are unloaded when the window closes, and the leak
// checker then no longer sees the pointers their globals held: it would report as leaks
// what they still own. Checked builds keep every library loaded so far mapped until exit.
int KeepMapped(dl_phdr_info* info, size_t, void*) {
  if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}

void KeepLibrariesMapped() { dl_iterate_phdr(KeepMapped, nullptr); }
#else
void KeepLibrariesMapped() {}
#endif

bool OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Line("cannot open " + url + ": " + SDL_GetError());
  return false;
}

void SetAxis(HeldInputs& held, const std::string& name, float value) {
  if (value > kAxisPress) {
    held.Press(name);
  } else if (value < kAxisRelease) {
    held.Release(name);
  }
}

}  // namespace

Window::Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // Gamepads are a bonus: a system without the joystick subsystem still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("cannot get an OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  KeepLibrariesMapped();
  // Fails on displays without vertical sync (Xvfb); the frame limiter paces us then.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  w->UpdateSize();
  // SDL starts desktop windows with text input on; here it is on only while a scene asks.
  SDL_StopTextInput();
  if (options.open_web_addresses) WebAddress::SetOpener(OpenInBrowser);
  return w;
}

Window::~Window() {
  WebAddress::SetOpener({});
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
  FollowTextInput();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  if (held_handler_) held_handler_(held_);
  held_.EndFrame();
}

void Window::FollowTextInput() {
  if (Input::TextInputActive() == text_input_) return;
  text_input_ = Input::TextInputActive();
  if (text_input_) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

// Leaving full screen puts the window back at its old size itself: without a window
// manager (Xvfb), or with some, nobody else does.
void Window::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  if (fullscreen_) {
    SDL_GetWindowSize(window_, &windowed_width_, &windowed_height_);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowed_width_, windowed_height_);
  }
  UpdateSize();
}

void Window::UpdateSize() {
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  SDL_GetWindowSize(window_, &window_width_, &window_height_);
  Screen::SetSize(width_, height_);
}

Vector2 Window::ToScreen(int x, int y) const {
  const float sx = window_width_ > 0 ? static_cast<float>(width_) / static_cast<float>(window_width_) : 1;
  const float sy = window_height_ > 0 ? static_cast<float>(height_) / static_cast<float>(window_height_) : 1;
  return {std::floor(static_cast<float>(x) * sx), static_cast<float>(height_ - 1) - std::floor(static_cast<float>(y) * sy)};
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
      // Key releases made while another window has the focus never reach us.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) held_.ReleaseAll();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event);
      break;
    case SDL_TEXTINPUT:
      Input::TextTyped(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event);
      break;
    default:
      HandleController(event);
      break;
  }
}

// While text input is on, the keyboard is typing: no key pressed then holds a control, or
// a name with a "w" in it would drive the car. A key held from before still lets go.
void Window::HandleKey(const SDL_Event& event) {
  const std::string name = KeyName(event.key.keysym.sym);
  if (event.type == SDL_KEYUP) {
    held_.Release(name);
    return;
  }
  if (event.key.repeat) return;
  if (event.key.keysym.sym == SDLK_F11) ToggleFullscreen();
  Input::KeyPressed(name);
  if (!text_input_) held_.Press(name);
}

// Mouse events that SDL made up from a real touch are skipped: the finger events carry it.
void Window::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID || mouse_finger_ < 0) return;
    Input::FingerMove(mouse_finger_, ToScreen(event.motion.x, event.motion.y));
    return;
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  const Vector2 at = ToScreen(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN && mouse_finger_ < 0) {
    mouse_finger_ = ids_.Acquire();
    Input::FingerDown(mouse_finger_, at);
  } else if (event.type == SDL_MOUSEBUTTONUP && mouse_finger_ >= 0) {
    Input::FingerUp(mouse_finger_, at);
    ids_.Release(mouse_finger_);
    mouse_finger_ = -1;
  }
}

// Finger events that SDL made up from the mouse are skipped: the mouse events carry it.
void Window::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  if (f.touchId == SDL_MOUSE_TOUCHID) return;
  const Vector2 at(f.x * static_cast<float>(width_), (1 - f.y) * static_cast<float>(height_));
  const long long key = static_cast<long long>(f.fingerId);
  auto it = fingers_.find(key);
  if (event.type == SDL_FINGERDOWN) {
    if (it != fingers_.end()) return;
    const int id = ids_.Acquire();
    fingers_[key] = id;
    Input::FingerDown(id, at);
    return;
  }
  if (it == fingers_.end()) return;
  if (event.type == SDL_FINGERMOTION) {
    Input::FingerMove(it->second, at);
    return;
  }
  Input::FingerUp(it->second, at);
  ids_.Release(it->second);
  fingers_.erase(it);
}

void Window::HandleController(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) {
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_.find(event.cdevice.which);
      if (it == controllers_.end()) break;
      SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
      controllers_.erase(it);
      held_.ReleaseAll();
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      if (!name) break;
      const std::string input = std::string("pad:") + name;
      if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        held_.Press(input);
      } else {
        held_.Release(input);
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis));
      if (!name) break;
      const float value = static_cast<float>(event.caxis.value) / 32767.0f;
      const std::string input = std::string("pad:") + name;
      const bool trigger = event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
                           event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      if (trigger) {
        SetAxis(held_, input, value);
      } else {
        SetAxis(held_, input + "+", value);
        SetAxis(held_, input + "-", -value);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace platform

#if defined(__SANITIZE_ADDRESS__)
// The session bus library keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
