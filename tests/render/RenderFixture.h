// One real window for the whole test program (Xvfb in CI) and, per test, a fresh engine
// and renderer drawing into it. Tests build a scene, run frames and read back what was
// drawn; without a display every test that needs one skips.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/window/Window.h"

// A drawn frame, RGBA; At() takes pixels from the lower-left corner like the screen.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // top row first

  platform::Color At(int x, int y) const {
    const size_t i = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return platform::Color{rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
  void Save(const std::string& name) const {
    std::filesystem::path dir = std::filesystem::path(ZORVEK_TEST_TMP) / "render";
    std::filesystem::create_directories(dir);
    std::string error;
    platform::PngFile::Write((dir / (name + ".png")).string(), width, height, rgba, error);
  }
};

inline bool Near(platform::Color a, platform::Color b, float tolerance = 0.06f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

namespace platform {
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
  PrintTo(c, &os);
  return os;
}
}  // namespace platform

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 360;
  static constexpr platform::Color kRed{1, 0, 0, 1};

  static void SetUpTestSuite() {
    if (window_ || !open_error_.empty()) return;
    platform::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    window_ = platform::Window::Open(options, open_error_).release();
  }

  void SetUp() override {
    if (!window_) GTEST_SKIP() << "no display to draw on: " << open_error_;
    platform::Log::SetQuiet(true);
    platform::Input::Reset();
    platform::RenderSettings::Reset();
    platform::Screen::SetSize(window_->Width(), window_->Height());
    std::string error;
    ASSERT_TRUE(renderer.Init(error)) << error;
    engine.SetFrameStart([] {
      window_->PumpEvents();
      platform::Overlay::BeginFrame();
      platform::Input::BeginFrame();
    });
    engine.SetDrawer([this] { renderer.Draw(window_->Width(), window_->Height()); });
  }

  // Runs one frame and returns what it drew.
  Frame Draw() {
    engine.Frame(1.0 / 60.0);
    Frame frame{window_->Width(), window_->Height(), renderer.ReadPixels(window_->Width(), window_->Height())};
    window_->SwapBuffers();
    return frame;
  }

  platform::Scene& scene() { return engine.scene(); }

  platform::Camera* AddCamera(platform::Vector3 position, platform::Vector3 euler_degrees) {
    platform::SceneObject* o = scene().CreateObject("Camara");
    o->SetTag("MainCamera");
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler_degrees);
    return o->AddComponent<platform::Camera>();
  }

  // A white light shining along `direction`, with no ambient light, so a face turned to
  // it shows its colour at full strength and a face turned away shows black.
  platform::Light* AddLight(platform::Vector3 direction) {
    platform::RenderSettings::Current().ambient_light = platform::Color{0, 0, 0, 1};
    platform::SceneObject* o = scene().CreateObject("Luz");
    o->transform().SetRotation(platform::math::LookRotation(direction));
    return o->AddComponent<platform::Light>();
  }

  platform::MeshRenderer* AddBox(const std::string& name, platform::Vector3 position, platform::Vector3 size,
                                 std::shared_ptr<platform::Material> material, bool is_static = false) {
    platform::SceneObject* o = scene().CreateObject(name);
    o->transform().SetPosition(position);
    return o->AddComponent<platform::MeshRenderer>(platform::MeshBuilder::Box(size), std::move(material), is_static);
  }

  static platform::Window& window() { return *window_; }

  platform::Engine engine;
  platform::Renderer renderer;

 private:
  inline static platform::Window* window_ = nullptr;
  inline static std::string open_error_;
};
