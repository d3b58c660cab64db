// A scene change between two menu screens, headless: the main menu loaded, then the class
// selection in its place, back and forth, each change a load and the first frame of the new
// screen (what a tap waits for once its click has played).
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "menus/Escenas.h"
#include "platform/input/Input.h"
#include "platform/overlay/Overlay.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/store/Preferences.h"

namespace {

void BM_MenuSceneChange(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  RegisterContent();
  platform::Preferences::Install(platform::PreferencesStore::InMemory());
  platform::Engine engine;
  engine.SetFrameStart([] {
    platform::Overlay::BeginFrame();
    platform::Input::BeginFrame();
  });
  const char* escenas[] = {Escenas::menu_principal, Escenas::seleccion_grupo_desafios};
  int i = 0;
  for (auto _ : state) {
    if (!engine.LoadScene(escenas[i++ % 2])) state.SkipWithError("the menu scenes are not registered");
    engine.Frame(1.0 / 60);
  }
  state.counters["objects"] = static_cast<double>(engine.scene().ObjectCount());
}
BENCHMARK(BM_MenuSceneChange)->Unit(benchmark::kMillisecond);

}  // namespace
