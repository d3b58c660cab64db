// Input through the real window: SDL events pushed into its queue come out as the
// game's touches and key presses, with y flipped to the lower-left origin, the mouse and
// real fingers each counted once, and keys and gamepad inputs, bound by the game's table
// as the game binds them at start-up, held as touches on the on-screen controls wherever
// the layout puts them.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "RenderFixture.h"
#include "content/TeclasControles.h"
#include "platform/overlay/ScreenImage.h"

using platform::Input;
using platform::Rect;
using platform::ScreenImage;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

namespace {

// SDL copies the event into its queue, where it waits until the next Draw() pumps the window's
// events at the start of the frame. A failed ASSERT here leaves only this helper; the test itself
// runs on.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// Takes window pixels with y from the top, as SDL reports them. A `which` of 0 marks a real mouse,
// unlike SDL_TOUCH_MOUSEID, which marks clicks SDL makes from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = 0;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y from the top, so tests
// divide pixels by kWidth and kHeight.
SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Only the keycode is filled in; the scancode and modifiers stay zero.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event PadButton(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

// Sticks run from -32768 to 32767 and triggers from 0 to 32767, with 0 as rest for both, so a
// value of 0 serves as the release.
SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

}  // namespace

class WindowInputTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // GTEST_SKIP in the base SetUp returns from that method only. Without this check the next line
    // would use a window that was never opened.
    if (IsSkipped()) return;
    window().SetHeldInputsHandler([this](const platform::HeldInputs& held) { teclas.Actualizar(held); });
  }
  void TearDown() override {
    // The window outlives the test while the handler holds this fixture's `this`. Left in place,
    // it would be called on a destroyed object in the next test.
    if (!IsSkipped()) window().SetHeldInputsHandler({});
    RenderFixture::TearDown();
  }

  TeclasControles teclas;

  ScreenImage* Control(const std::string& name, Rect inset) {
    auto* image = scene().CreateObject(name)->AddComponent<ScreenImage>();
    image->pixel_inset = inset;
    return image;
  }

  // The one touch of this frame.
  Touch Only() {
    // An EXPECT, because a failing ASSERT returns without a value and so cannot be used in a
    // method that returns a Touch.
    EXPECT_EQ(Input::TouchCount(), 1);
    return Input::GetTouch(0);
  }
};

TEST_F(WindowInputTest, AMouseClickIsOneTouchFromBeganToEndedWithYFromTheBottom) {
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  // SDL also reports the click as a finger of the mouse's own touch device; it must not count twice.
  Push(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 100.0f / kWidth, 50.0f / kHeight));
  // Both events are read in this one frame, so counting the finger as well would give two touches.
  Draw();
  Touch t = Only();
  EXPECT_EQ(t.phase, TouchPhase::began);
  // Row 50 from the top of a 360-high window is 360 - 1 - 50 = 309 from the bottom.
  EXPECT_EQ(t.position, Vector2(100, kHeight - 1 - 50));

  Push(MouseMotion(130, 70));
  Draw();
  t = Only();
  EXPECT_EQ(t.phase, TouchPhase::moved);
  EXPECT_EQ(t.position, Vector2(130, kHeight - 1 - 70));

  Push(MouseButton(SDL_MOUSEBUTTONUP, 130, 70));
  Push(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 130.0f / kWidth, 70.0f / kHeight));
  Draw();
  EXPECT_EQ(Only().phase, TouchPhase::ended);
  // The ended phase lasts one frame; in the next the touch is gone.
  Draw();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowInputTest, ARealFingerIsOneTouchAndTheMouseClickSdlMakesOfItIsIgnored) {
  Push(Finger(SDL_FINGERDOWN, 7, 3, 0.25f, 0.5f));
  SDL_Event echo = MouseButton(SDL_MOUSEBUTTONDOWN, kWidth / 4, kHeight / 2);
  // This id is how SDL marks a mouse event made from a touch. Without it the echo, at the finger's
  // own place, would pass for a second, real press.
  echo.button.which = SDL_TOUCH_MOUSEID;
  Push(echo);
  Draw();
  Touch t = Only();
  EXPECT_EQ(t.phase, TouchPhase::began);
  EXPECT_NEAR(t.position.x, kWidth * 0.25f, 0.5f);
  EXPECT_NEAR(t.position.y, kHeight * 0.5f, 0.5f);
  Push(Finger(SDL_FINGERUP, 7, 3, 0.25f, 0.5f));
  Draw();
  EXPECT_EQ(Only().phase, TouchPhase::ended);
}

TEST_F(WindowInputTest, KeysArePressedByTheirLowerCaseNames) {
  Push(Key(SDL_KEYDOWN, SDLK_F9));
  Draw();
  EXPECT_TRUE(Input::GetKeyDown("f9"));
  // No release was pushed, so the key is still down in this frame: GetKeyDown reports the moment
  // of pressing, not the holding.
  Draw();
  EXPECT_FALSE(Input::GetKeyDown("f9")) << "a key goes down once";
}

TEST_F(WindowInputTest, AHeldKeyOrPadInputIsATouchHeldOnItsControlThatFollowsTheLayout) {
  const struct {
    const char* name;
    SDL_Event press, release;
    const char* control;
  } cases[] = {
      {"up arrow", Key(SDL_KEYDOWN, SDLK_UP), Key(SDL_KEYUP, SDLK_UP), "ControlACELERADOR"},
      {"s", Key(SDL_KEYDOWN, SDLK_s), Key(SDL_KEYUP, SDLK_s), "ControlFRENAR"},
      {"left shift", Key(SDL_KEYDOWN, SDLK_LSHIFT), Key(SDL_KEYUP, SDLK_LSHIFT), "ControlNITRO"},
      {"escape", Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE), "BotonMenuAjustes"},
      {"pad a", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
       PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A), "ControlACELERADOR"},
      {"pad stick left", PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0),
       "ControlIZQUIERDA"},
      {"pad right trigger", PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32000),
       PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), "ControlACELERADOR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine.scene().Load("", nullptr);
    ScreenImage* control = Control(c.control, {500, 40, 80, 60});
    // A second control that no case names: the touch must land on the bound one, not on whichever
    // control exists.
    Control("Otro", {0, 0, 100, 100});
    Push(c.press);
    Draw();
    EXPECT_EQ(Only().phase, TouchPhase::began);
    // The touch sits at the control's centre: 500 + 80 / 2 = 540 and 40 + 60 / 2 = 70.
    EXPECT_EQ(Only().position, Vector2(540, 70));
    Draw();
    EXPECT_EQ(Only().phase, TouchPhase::stationary);
    // The key stays held while its control moves, so the touch must follow to 300 + 40 = 340 as
    // the same touch moving, not end and begin again.
    control->pixel_inset.x = 300;
    Draw();
    EXPECT_EQ(Only().phase, TouchPhase::moved);
    EXPECT_EQ(Only().position, Vector2(340, 70));
    // Letting go ends the touch and also leaves nothing held when the next case starts.
    Push(c.release);
    Draw();
    EXPECT_EQ(Only().phase, TouchPhase::ended);
    Draw();
    EXPECT_EQ(Input::TouchCount(), 0);
  }
}

TEST_F(WindowInputTest, SteeringKeysPressTheWheelHalvesWhenTheButtonsAreHidden) {
  // The steering button exists but is inactive, so the same key has to fall to the wheel half,
  // whose centre is (131.5, 152.5).
  Control("ControlIZQUIERDA", {20, 20, 90, 90})->object().SetActive(false);
  Control("ControlMITAD_IZQUIERDA_VOLANTE", {25, 25, 213, 255});
  Push(Key(SDL_KEYDOWN, SDLK_a));
  Draw();
  EXPECT_EQ(Only().position, Vector2(25 + 213 / 2.0f, 25 + 255 / 2.0f));
  // The window is shared between tests, so the key is let go before this one ends.
  Push(Key(SDL_KEYUP, SDLK_a));
  Draw();
}

TEST_F(WindowInputTest, AKeyTappedBetweenTwoFramesStillTouchesForAFrame) {
  Control("BotonCambioCamara", {10, 300, 40, 40});
  Push(Key(SDL_KEYDOWN, SDLK_c));
  // Press and release are read in the same frame, so the key is already up when the held inputs
  // are looked at. The tap must still give a began frame, with ended following directly and no
  // stationary frame between.
  Push(Key(SDL_KEYUP, SDLK_c));
  Draw();
  EXPECT_EQ(Only().phase, TouchPhase::began);
  EXPECT_EQ(Only().position, Vector2(30, 320));
  Draw();
  EXPECT_EQ(Only().phase, TouchPhase::ended);
}

TEST_F(WindowInputTest, TheScreenSizeFollowsTheWindowWhenItIsResized) {
  SDL_Window* w = SDL_GL_GetCurrentWindow();
  ASSERT_NE(w, nullptr);
  SDL_SetWindowSize(w, 800, 400);
  // The window system may apply a resize some time after the call, so frames are run to pump its
  // events, for up to 100 rounds of at least 10 ms. Running out is not an error here; the size
  // checks after the loop report it.
  for (int i = 0; i < 100 && platform::Screen::Width() != 800; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Draw();
  }
  EXPECT_EQ(platform::Screen::Width(), 800);
  EXPECT_EQ(platform::Screen::Height(), 400);
  AddCamera(platform::Vector3(0, 0, -5), platform::Vector3(0));
  auto red = std::make_shared<platform::Material>("Rojo", kRed);
  red->shading = platform::Material::Shading::unlit;
  AddBox("Caja", platform::Vector3(0), platform::Vector3(1), red);
  // The box lies straight ahead of the camera, so it appears at the middle of the drawing area: x
  // = 400 at the new size, but 320 if drawing had stayed at 640.
  const Frame frame = Draw();
  frame.Save("resized");
  EXPECT_EQ(frame.width, 800);
  EXPECT_TRUE(Near(frame.At(frame.width / 2, frame.height / 2), kRed)) << "the frame fills the new size";
  // Later tests use this same window and reckon with kWidth and kHeight, so the size is put back
  // and waited for.
  SDL_SetWindowSize(w, kWidth, kHeight);
  for (int i = 0; i < 100 && platform::Screen::Width() != kWidth; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Draw();
  }
  ASSERT_EQ(platform::Screen::Width(), kWidth);
}

// Whether the desktop really grows the window needs a window manager, which Xvfb lacks;
// what is checked is the switch, the screen size the game sees, and the way back.
TEST_F(WindowInputTest, F11TogglesFullScreenAndTheScreenSizeFollows) {
  SDL_DisplayMode display;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
  // Runs frames until the screen reaches `width` or 100 rounds have passed. It reports nothing
  // itself, so a size check follows each call.
  auto settle = [&](int width) {
    for (int i = 0; i < 100 && platform::Screen::Width() != width; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Draw();
    }
  };
  Push(Key(SDL_KEYDOWN, SDLK_F11));
  Push(Key(SDL_KEYUP, SDLK_F11));
  Draw();
  // The switch is checked after a single frame, apart from the size, which may take more frames to
  // arrive. Press and release together must toggle once: a second toggle on release would leave
  // the window as it was.
  EXPECT_TRUE(window().Fullscreen());
  settle(display.w);
  EXPECT_EQ(platform::Screen::Width(), display.w);
  EXPECT_EQ(platform::Screen::Height(), display.h);
  Push(Key(SDL_KEYDOWN, SDLK_F11));
  Push(Key(SDL_KEYUP, SDLK_F11));
  Draw();
  EXPECT_FALSE(window().Fullscreen());
  settle(kWidth);
  EXPECT_EQ(platform::Screen::Width(), kWidth);
  EXPECT_EQ(platform::Screen::Height(), kHeight);
  AddCamera(platform::Vector3(0, 0, -5), platform::Vector3(0));
  auto red = std::make_shared<platform::Material>("Rojo", kRed);
  red->shading = platform::Material::Shading::unlit;
  AddBox("Caja", platform::Vector3(0), platform::Vector3(1), red);
  // Drawn only after the size has settled, so the middle of the frame shows whether the drawing
  // area came back along with the window.
  const Frame back = Draw();
  EXPECT_TRUE(Near(back.At(back.width / 2, back.height / 2), kRed)) << "back in the window, frames fill it again";
}
