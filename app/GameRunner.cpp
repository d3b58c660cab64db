/*
 * Checks the options, then plays the game through one of two loops and writes the report. Prepare
 * does all the refusing before an engine or window exists; RunHeadless drives fixed steps itself,
 * while RunWindowed hands the same steps to the windowed loop as hooks. Both ways share StartGame,
 * FeedTouches, LimitReached and FinishGame, so the rules for starting and ending a run live here
 * alone. The limit test and the report read the current engine, so they must run while it is
 * alive.
 */
#include "app/GameRunner.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "app/WindowedRunner.h"
#include "content/Content.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/input/TouchScript.h"
#include "platform/process/StopSignals.h"
#include "platform/report/ReportSections.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Preferences.h"
#include "state/CamposGlobales.h"

using platform::Json;

namespace {

std::string KnownScenes() {
  std::string list;
  for (const auto& name : platform::Scenes::Names()) list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? "none" : list;
}

Json PrefsAsJson() {
  Json prefs = Json::Object();
  for (const auto& entry : platform::Preferences::Get().All()) {
    // The stored value is a variant; visiting it gives the report a value of the matching JSON
    // type.
    std::visit([&](const auto& v) { prefs.Set(entry.key, Json(v)); }, entry.value);
  }
  return prefs;
}

}  // namespace

int GameRunner::Run() {
  std::string error;
  if (!Prepare(error)) {
    std::fprintf(stderr, "zorvek: %s\n", error.c_str());
    return 2;
  }
  const int status = options_.headless ? RunHeadless() : RunWindowed();
  const int stop_signal = platform::StopSignals::Received();
  // A failed run keeps its own status; otherwise a signal shows as the shell reports it, so
  // SIGTERM (15) gives 143.
  return status == 0 && stop_signal != 0 ? 128 + stop_signal : status;
}

bool GameRunner::Prepare(std::string& error) {
  if (options_.headless && !options_.screenshot.empty()) {
    error = "--screenshot needs a window: leave out --headless (without a display, run under xvfb-run)";
    return false;
  }
  if (!options_.touches.empty() && !script_.Load(options_.touches, error)) return false;
  if (options_.data_dir.empty()) {
    const auto dir = platform::DefaultDataDirectory();
    if (!dir) {
      error = "no folder for the player's data: set HOME or XDG_DATA_HOME to an absolute path, or give --data-dir DIR";
      return false;
    }
    options_.data_dir = dir->string();
  }
  // Has to come before the scene check, which can find only registered scenes.
  RegisterContent();
  if (!options_.scene.empty() && !platform::Scenes::Find(options_.scene)) {
    error = "unknown scene \"" + platform::Log::Excerpt(options_.scene) + "\" (known scenes: " + KnownScenes() + ")";
    return false;
  }
  for (const auto& [field, value] : options_.sets) {
    if (!CamposGlobales::Establecer(field, value, error)) return false;
  }
  // Run after all the --set pairs, so it judges the final combination and not a half-applied one.
  if (!CamposGlobales::ComprobarSeleccion(error)) return false;
  // Without --seed each run draws a fresh seed; give one to repeat a run's random numbers.
  platform::Random::Seed(options_.seed ? *options_.seed : std::random_device{}());
  platform::Screen::SetSize(options_.screen_width, options_.screen_height);
  platform::ads::AdNetwork::SetMode(options_.ads);
  return true;
}

int GameRunner::RunHeadless() {
  // Sound runs on OpenAL's null output when there is no device to hear it.
  setenv("ALSOFT_DRIVERS", "null", 0);
  platform::Engine engine;
  const double dt = options_.dt;
  engine.SetFrameStart([&] {
    // Looks one step ahead, to the time this frame will reach, so that touches due within the
    // frame are fed before it.
    FeedTouches(engine.time().unscaled_time + dt);
    platform::Input::BeginFrame();
  });
  StartGame(engine);
  using Clock = std::chrono::steady_clock;
  // The limit is tested before the frame, so --frames 0 runs none.
  while (!engine.QuitRequested() && !LimitReached() && platform::StopSignals::Received() == 0) {
    const Clock::time_point start = Clock::now();
    engine.Frame(dt);
    // Times the engine's frame alone; the windowed loop's figure also takes in the buffer swap and
    // the limiter's wait.
    frame_times_.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return FinishGame() ? 0 : 1;
}

int GameRunner::RunWindowed() {
  // The leading :: picks the free function; without it the name would mean this method. The hooks
  // hold this, so the runner must outlive the call, which it does as the call blocks until the run
  // ends.
  return ::RunWindowed(options_, GameHooks{[this](platform::Engine& engine) { StartGame(engine); },
                                           [this](double now) { FeedTouches(now); }, [this] { return LimitReached(); },
                                           [this](double ms) { frame_times_.Add(ms); }, [this] { return FinishGame(); }});
}

// The script's touches first, then the autopilot's fingers, all before the frame reads them.
void GameRunner::FeedTouches(double now) {
  script_.Feed(now);
  if (autopiloto_) autopiloto_->Paso();
}

void GameRunner::StartGame(platform::Engine& engine) {
  platform::DataDirectory::Set(options_.data_dir);
  platform::Preferences::Install(platform::PreferencesStore::Open(options_.data_dir));
  platform::Input::Reset();
  if (options_.autopilot) autopiloto_.emplace();
  // Added before the first load, so the opening scene is recorded too.
  engine.AddLoadedListener([this, &engine](const std::string& name) {
    scenes_.Push(Json::Object().Set("name", name).Set("time", engine.time().game_time));
  });
  std::string first = options_.scene.empty() ? platform::Scenes::First() : options_.scene;
  if (first.empty()) {
    // With no scene registered, a nameless one is loaded instead.
    engine.scene().Load("", nullptr);
  } else {
    engine.LoadScene(first);
  }
}

// False, said in one line, when the report asked for cannot be written: a full disk, a
// closed standard output, a pipe whose reader has gone (SIGPIPE is ignored for this).
bool GameRunner::FinishGame() const {
  if (!options_.report) return true;
  const std::string text = Report().Dump() + "\n";
  // Cleared so that the message below cannot quote an error left by some earlier call.
  errno = 0;
  // fputs may only fill the buffer, so a full disk can first show up in the flush; both results
  // have to be checked.
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  std::fprintf(stderr, "zorvek: the report could not be written: %s\n", std::strerror(errno));
  return false;
}

bool GameRunner::LimitReached() const {
  const auto& time = platform::Engine::Current().time();
  if (options_.frames) return static_cast<long long>(time.frame_count) >= *options_.frames;
  // The small margin absorbs rounding: sixty steps of 1/60 s may add up to just under 1, and
  // --seconds 1 would then run one frame more. Unscaled time keeps counting when the game slows or
  // pauses its own clock.
  if (options_.seconds) return time.unscaled_time + 1e-9 >= *options_.seconds;
  return false;
}

Json GameRunner::Report() const {
  // Reads the live engine, scene and preferences, so the report shows the state at the moment of
  // the call.
  auto& engine = platform::Engine::Current();
  Json report = Json::Object();
  report.Set("scene", engine.scene().Name());
  report.Set("frames", static_cast<int64_t>(engine.time().frame_count));
  report.Set("time", engine.time().game_time);
  report.Set("state", CamposGlobales::Estado());
  report.Set("prefs", PrefsAsJson());
  report.Set("scenes", scenes_);
  report.Set("frame_ms", frame_times_.AsJson());
  platform::ReportSections::AppendTo(report);
  return report;
}
