// Frames per second of a city in a real window at 1280x720: 2,000 static boxes in four
// materials along a grid of streets on a ground plane, lit, fogged and under the sky,
// plus a HUD of ten images and five texts, one of which changes every frame as a race
// clock does. Two views: a chase camera down a street, and an overview from above the
// roofs with the whole city in sight (the worst case: every block behind another is
// still rasterised). Needs a display (run under xvfb-run; LP_NUM_THREADS=2 for Mesa's
// llvmpipe as in CI).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureImage.h"
#include "platform/scene/Engine.h"
#include "platform/window/Window.h"

namespace {

using platform::Color;
using platform::Vector3;

constexpr int kGrid = 45;  // 45 × 45 ≈ 2,000 blocks
constexpr float kSpacing = 12;
constexpr float kBlock = 6;  // leaves 6 m streets

struct View {
  Vector3 position;
  Vector3 target;
};
constexpr View kStreet{{kSpacing / 2, 3, -5}, {kSpacing / 2, 1.5f, 60}};
constexpr View kOverview{{0, 25, -30}, {0, 0, 120}};

void BuildCity(platform::Scene& scene, const View& view) {
  const int variant = getenv("VARIANT") ? atoi(getenv("VARIANT")) : 9;
  platform::RenderSettings::Reset();
  platform::RenderSettings::Current().fog = true;
  platform::RenderSettings::Current().fog_density = 0.004f;
  platform::SceneObject* camera = scene.CreateObject("Camara");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition(view.position);
  camera->transform().LookAt(view.target);
  camera->AddComponent<platform::Camera>()->far_clip_plane = 1000;
  scene.CreateObject("Luz")->AddComponent<platform::Light>()->transform().SetEulerAngles(Vector3(50, 30, 0));
  const Color tints[] = {{0.8f, 0.3f, 0.3f, 1}, {0.3f, 0.7f, 0.4f, 1}, {0.4f, 0.5f, 0.9f, 1}, {0.9f, 0.8f, 0.5f, 1}};
  std::shared_ptr<platform::Material> materials[4];
  for (int i = 0; i < 4; ++i) materials[i] = std::make_shared<platform::Material>("Bloque" + std::to_string(i), tints[i]);
  auto box = platform::MeshBuilder::Box(Vector3(1));
  for (int i = 0; i < (variant >= 2 ? kGrid * kGrid : 0); ++i) {
    const int gx = i % kGrid, gz = i / kGrid;
    const float height = 3.0f + static_cast<float>((i * 7919) % 23);
    platform::SceneObject* block = scene.CreateObject("Bloque");
    block->transform().SetPosition(Vector3(static_cast<float>(gx - kGrid / 2) * kSpacing, height / 2,
                                           static_cast<float>(gz) * kSpacing));
    block->transform().SetLocalScale(Vector3(kBlock, height, kBlock));
    block->AddComponent<platform::MeshRenderer>(box, materials[i % 4], true);
  }
  auto ground = std::make_shared<platform::Material>("Asfalto", Color{0.3f, 0.3f, 0.32f, 1});
  if (variant >= 1) scene.CreateObject("Suelo")->AddComponent<platform::MeshRenderer>(
      platform::MeshBuilder::Plane({kGrid * kSpacing * 2, kGrid * kSpacing * 2}), ground, true);

  const platform::Texture button =
      platform::TextureImage::Register("Bench/Boton", std::make_shared<platform::TextureImage>(64, 64, Color{1, 1, 1, 1}));
  for (int i = 0; i < (variant >= 3 ? 10 : 0); ++i) {
    auto* image = scene.CreateObject("Boton")->AddComponent<platform::ScreenImage>();
    image->texture = button;
    image->pixel_inset = platform::Rect{20.0f + 120 * i, 20, 100, 100};
  }
  for (int i = 0; i < (variant >= 3 ? 5 : 1); ++i) {
    auto* text = scene.CreateObject(i == 0 ? "Crono" : "Texto")->AddComponent<platform::ScreenText>();
    text->text = "Posición " + std::to_string(i + 1) + "º";
    text->font_size = 28;
    text->anchor = platform::Vector2(0, 1);
    text->pixel_offset = platform::Vector2(20, -20.0f - 40 * i);
  }
}

// One window for every benchmark of the run.
platform::Window* TheWindow(std::string& error) {
  static std::unique_ptr<platform::Window> window = [&] {
    platform::WindowOptions options;
    options.vsync = false;
    return platform::Window::Open(options, error);
  }();
  return window.get();
}

void RunCity(benchmark::State& state, const View& view) {
  std::string error;
  platform::Window* window = TheWindow(error);
  platform::Renderer renderer;
  if (!window || !renderer.Init(error)) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  {
    platform::Engine engine;
    engine.SetFrameStart([&] {
      window->PumpEvents();
      platform::Overlay::BeginFrame();
      platform::Input::BeginFrame();
    });
    engine.SetDrawer([&] { renderer.Draw(window->Width(), window->Height()); });
    BuildCity(engine.scene(), view);
    auto* clock = engine.scene().Find("Crono")->GetComponent<platform::ScreenText>();
    engine.Frame(1.0 / 60);
    window->SwapBuffers();
    int frame = 0;
    for (auto _ : state) {
      ++frame;
      clock->text = "Tiempo " + std::to_string(frame / 60) + ":" + std::to_string(frame % 60);
      engine.Frame(1.0 / 60);
      window->SwapBuffers();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = renderer.Stats().draw_calls;
    state.counters["triangles"] = renderer.Stats().triangles;
  }
}
void BM_CityStreetViewAt1280x720(benchmark::State& state) { RunCity(state, kStreet); }
void BM_CityOverviewAt1280x720(benchmark::State& state) { RunCity(state, kOverview); }
BENCHMARK(BM_CityStreetViewAt1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_CityOverviewAt1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
