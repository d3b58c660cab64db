// Frames per second of the game's own scenes in a real window at 1280x720: the test ground
// "PISTA_PRUEBAS" with its HUD as a player first sees it, and the generated city of the race
// scene under the race's look (exponential fog, sky, sun) with the driving controls and a
// race clock that changes every frame. The city is seen from a chase camera at car height
// down a long straight street, and from high above its edge with most of the map in sight.
// Each view runs at full resolution and with the 3D world drawn at 70 % and stretched
// (the argument is the render scale in percent); the city race also with the scale the
// windowed game picks from the frame times (argument 0: the counter "scale" says where it
// ended). The main menu and the car selection
// (its showroom) are measured the same way, and so is the race scene itself at the start of a
// free drive in each of the six scenarios, from the chase camera with the minimap and the HUD
// (the first argument is the scenario in the game's order: city, port, industrial zone,
// skeleton city, container depot, airport). Needs a display: run under xvfb-run, with LP_NUM_THREADS=2 and
// `taskset -c 0,1` for Mesa's llvmpipe on the two cores the game must hold 60 fps on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/EscenaCiudad.h"
#include "content/HUDControlesCoche.h"
#include "content/PistaPruebas.h"
#include "content/world/MundoGenerado.h"
#include "menus/Escenas.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/ScreenText.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/ResolutionScaler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Preferences.h"
#include "platform/window/Window.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "world/ConfiguracionRenderSetting.h"
#include "world/GestionadorCiudades.h"

namespace {

using platform::Vector3;

constexpr const char* kCityScene = "BANCO_CIUDAD";
constexpr float kViewDistance = 2000;  // metres, the race's

// A city camera: where it stands and what it looks at, each snapped to the nearest road
// centre line and raised by the given height, so the views stay on a street whatever the
// modules hold. A road crosses the whole map along +z at x = 31.79 m.
struct CityView {
  Vector3 from;
  float from_height;
  Vector3 toward;
  float toward_height;
};
// Chase camera height behind a car, looking at the road well ahead of it.
constexpr CityView kStreet{{31.79f, 0, -420}, 2, {31.79f, 0, -390}, 1};
// Above the ring road at the southern edge, over the roofs toward the middle of the map.
constexpr CityView kAbove{{31.79f, 0, -560}, 60, {31.79f, 0, -250}, 0};

// One window for every benchmark of the run.
platform::Window* TheWindow(std::string& error) {
  static std::unique_ptr<platform::Window> window = [&] {
    platform::WindowOptions options;
    options.vsync = false;
    return platform::Window::Open(options, error);
  }();
  return window.get();
}

void RegisterOnce() {
  static const bool registered = [] {
    platform::Log::SetQuiet(true);
    RegisterContent();
    return true;
  }();
  (void)registered;
}

// The race scene's world without its race: the city of the free mode (the other scenarios
// hidden, and the race's view distance, as the race's challenge manager sets them), its sun
// and look, the driving controls and a clock.
void BuildCity(platform::Scene& scene) {
  VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::libre;
  VariablesGlobales::tipo_escenario_modo_libre = TipoEscenarioDesafio::ciudad;
  platform::Engine::Current().SetPhysics(std::make_unique<platform::PhysicsWorld>());
  const MundoGenerado world = MundoGenerado::Crear(scene);
  world.escenario_ciudad_esqueleto->SetActive(false);
  world.escenario_deposito_contenedores->SetActive(false);
  platform::SceneObject* sun = scene.CreateObject("Luz_1");
  sun->transform().SetEulerAngles(Vector3(50, 30, 0));
  sun->AddComponent<platform::Light>();
  scene.CreateObject("ConfiguracionRenderSetting")->AddComponent<ConfiguracionRenderSetting>();
  platform::SceneObject* camera = scene.CreateObject("CamaraExterior");
  camera->SetTag("MainCamera");
  camera->AddComponent<platform::Camera>()->far_clip_plane = kViewDistance;
  HUDControlesCoche::Crear(scene);
  auto* clock = scene.CreateObject("Crono")->AddComponent<platform::ScreenText>();
  clock->font_size = 28;
  clock->anchor = platform::Vector2(0, 1);
  clock->pixel_offset = platform::Vector2(20, -20);
}

void PlaceCityCamera(platform::Scene& scene, const CityView& view) {
  const RedViaria roads = scene.Find("GestionadorCiudades")->GetComponent<GestionadorCiudades>()->GetRedViaria();
  platform::Transform& camera = scene.Find("CamaraExterior")->transform();
  camera.SetPosition(roads.PuntoMasCercano(view.from) + Vector3(0, view.from_height, 0));
  camera.LookAt(roads.PuntoMasCercano(view.toward) + Vector3(0, view.toward_height, 0));
}

constexpr int kSettlingFrames =
    ((100 - platform::ResolutionScaler::kMinPercent) / platform::ResolutionScaler::kStepPercent + 1) *
    platform::ResolutionScaler::kWindow;

// Loads `scene_name`, lets `prepare` set the view, then draws and shows one frame per
// iteration with the 3D world at `scale_percent` of the window, or at the automatic scale
// for 0.
void RunScene(benchmark::State& state, int scale_percent, const char* scene_name,
              const std::function<void(platform::Scene&)>& prepare) {
  RegisterOnce();
  std::string error;
  platform::Window* window = TheWindow(error);
  platform::Renderer renderer;
  if (!window || !renderer.Init(error)) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  platform::ResolutionScaler scaler;
  if (scale_percent > 0) scaler.Fix(static_cast<float>(scale_percent) / 100);
  platform::Screen::SetSize(window->Width(), window->Height());
  {
    platform::Engine engine;
    engine.SetFrameStart([&] {
      window->PumpEvents();
      platform::Overlay::BeginFrame();
      platform::Input::BeginFrame();
    });
    engine.SetDrawer([&] { renderer.Draw(window->Width(), window->Height()); });
    engine.LoadScene(scene_name);
    prepare(engine.scene());
    platform::ScreenText* clock = nullptr;
    if (platform::SceneObject* o = engine.scene().Find("Crono")) clock = o->GetComponent<platform::ScreenText>();
    int frame = 0;
    using Clock = std::chrono::steady_clock;
    auto draw = [&] {
      const Clock::time_point start = Clock::now();
      ++frame;
      if (clock) clock->text = "Tiempo " + std::to_string(frame / 60) + ":" + std::to_string(frame % 60);
      renderer.SetRenderScale(scaler.Scale());
      engine.Frame(1.0 / 60);
      window->SwapBuffers();
      scaler.AddFrame(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    // The automatic scale is measured once it has had the frames to go all the way down.
    const int settling = scale_percent > 0 ? 1 : kSettlingFrames;
    for (int i = 0; i < settling; ++i) draw();
    for (auto _ : state) draw();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = renderer.Stats().draw_calls;
    state.counters["triangles"] = renderer.Stats().triangles;
    state.counters["scale"] = renderer.Stats().render_scale;
  }
}

int Scale(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_PistaPruebasWithHud(benchmark::State& state) {
  RunScene(state, Scale(state), PistaPruebas::kNombre, [](platform::Scene&) {});
}
void BM_CityStreetChaseCamera(benchmark::State& state) {
  platform::Scenes::Register(kCityScene, BuildCity);
  RunScene(state, Scale(state), kCityScene, [](platform::Scene& scene) { PlaceCityCamera(scene, kStreet); });
}
void BM_CityFromAbove(benchmark::State& state) {
  platform::Scenes::Register(kCityScene, BuildCity);
  RunScene(state, Scale(state), kCityScene, [](platform::Scene& scene) { PlaceCityCamera(scene, kAbove); });
}
void BM_MainMenu(benchmark::State& state) {
  RunScene(state, Scale(state), Escenas::menu_principal, [](platform::Scene&) {});
}
void BM_CarSelection(benchmark::State& state) {
  RunScene(state, Scale(state), Escenas::seleccion_coche, [](platform::Scene&) {});
}
// The race scene as a free drive starts: the car of class cuatro held at its start, the
// chase camera behind it, the minimap and the driving controls on top.
void BM_FreeDriveStart(benchmark::State& state) {
  platform::Preferences::Install(nullptr);
  VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::libre;
  VariablesGlobales::tipo_escenario_modo_libre = static_cast<TipoEscenarioDesafio>(state.range(0));
  VariablesGlobalesCoches::tipo_clase_seleccionada = TipoClase::cuatro;
  VariablesGlobalesCoches::coche_seleccionado = 0;
  RunScene(state, static_cast<int>(state.range(1)), EscenaCiudad::kNombre, [](platform::Scene&) {});
}

BENCHMARK(BM_MainMenu)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_CarSelection)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_PistaPruebasWithHud)->Arg(100)->Arg(70)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_CityStreetChaseCamera)->Arg(100)->Arg(70)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_CityFromAbove)->Arg(100)->Arg(70)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
// The race scene at the start of the first Class B race in the city: five cars on the grid,
// the place and the opponents in the HUD and on the minimap.
void BM_CityRaceStart(benchmark::State& state) {
  platform::Preferences::Install(nullptr);
  VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::versus;
  VariablesGlobalesCoches::tipo_clase_seleccionada = TipoClase::uno;
  VariablesGlobalesCoches::coche_seleccionado = 0;
  VariablesGlobales::desafio_activo = 2;
  RunScene(state, static_cast<int>(state.range(0)), EscenaCiudad::kNombre, [](platform::Scene&) {});
}

BENCHMARK(BM_CityRaceStart)->Arg(100)->Arg(70)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_FreeDriveStart)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {100, 70}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

}  // namespace
