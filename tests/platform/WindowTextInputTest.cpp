// The window's keyboard while a scene takes typed text, and its web addresses, on SDL's
// offscreen video driver, so that no display is needed and nothing shows. Without an
// OpenGL context there it skips.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/HeldInputs.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/window/WebAddress.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

class WindowTextInputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = 320;
    options.height = 180;
    options.vsync = false;
    options.open_web_addresses = false;
    window_ = Window::Open(options, error_).release();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
    unsetenv("SDL_VIDEODRIVER");
  }
  void SetUp() override {
    if (!window_) GTEST_SKIP() << "no offscreen window: " << error_;
    Input::Reset();
    window_->SetHeldInputsHandler([this](const HeldInputs& held) { held_ = held; });
    Frame();
  }
  void TearDown() override {
    if (!window_) return;
    window_->SetHeldInputsHandler({});
    Input::Reset();
    Frame();
  }

  void Frame() {
    window_->PumpEvents();
    Input::BeginFrame();
  }
  static bool Push(SDL_Event e) { return SDL_PushEvent(&e) == 1; }
  static SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
  }
  static SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return e;
  }

  static inline Window* window_ = nullptr;
  static inline std::string error_;
  HeldInputs held_;
};

TEST_F(WindowTextInputTest, TheDesktopsTextInputIsOnOnlyWhileTheInputAsksForIt) {
  EXPECT_FALSE(SDL_IsTextInputActive()) << "SDL opens with it on; no scene has asked";
  Input::StartTextInput();
  Frame();
  EXPECT_TRUE(SDL_IsTextInputActive());
  Input::StopTextInput();
  Frame();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

// A name with a "w" in it must not press the accelerator, and backspace comes as a key.
TEST_F(WindowTextInputTest, TypedKeysGiveTextAndKeyPressesButHoldNoControl) {
  Input::StartTextInput();
  Frame();
  ASSERT_TRUE(Push(Key(SDL_KEYDOWN, SDLK_w)));
  ASSERT_TRUE(Push(Text("w")));
  ASSERT_TRUE(Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE)));
  ASSERT_TRUE(Push(Text("ñ")));
  Frame();
  EXPECT_EQ(Input::TypedText(), "wñ");
  EXPECT_TRUE(Input::GetKeyDown("backspace"));
  EXPECT_FALSE(held_.Down("w"));
  EXPECT_FALSE(held_.Down("backspace"));
  ASSERT_TRUE(Push(Key(SDL_KEYUP, SDLK_w)));
  Input::StopTextInput();
  Frame();
  ASSERT_TRUE(Push(Key(SDL_KEYDOWN, SDLK_w)));
  Frame();
  EXPECT_TRUE(held_.Held("w")) << "once the text is done, keys drive again";
  EXPECT_EQ(Input::TypedText(), "");
  ASSERT_TRUE(Push(Key(SDL_KEYUP, SDLK_w)));
  Frame();
}

// A key already down when the text input starts still lets go of its control.
TEST_F(WindowTextInputTest, AKeyHeldFromBeforeTheTextStillLetsGo) {
  ASSERT_TRUE(Push(Key(SDL_KEYDOWN, SDLK_UP)));
  Frame();
  EXPECT_TRUE(held_.Held("up"));
  Input::StartTextInput();
  ASSERT_TRUE(Push(Key(SDL_KEYUP, SDLK_UP)));
  Frame();
  EXPECT_FALSE(held_.Held("up"));
}

TEST_F(WindowTextInputTest, AWindowToldNotToOpenWebAddressesOnlyNamesThem) {
  Log::SetQuiet(true);
  Log::Clear();
  EXPECT_TRUE(WebAddress::Open("https://zorvek.example/games"));
  EXPECT_EQ(Log::Lines(), std::vector<std::string>{"would open https://zorvek.example/games"});
  Log::Clear();
}

}  // namespace
