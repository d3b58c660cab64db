// zorvek-dyno: measures every player car on the test ground and prints one JSON object a
// line per car. Options: --class N and --car N measure one car only; --dt S sets the frame
// time (default 0.02, one physics step a frame); --data-dir DIR measures the cars with the
// upgrades bought in that player's store (none without it).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/dyno/Dinamometro.h"
#include "content/Content.h"
#include "platform/input/Screen.h"
#include "platform/scene/Log.h"
#include "platform/store/Preferences.h"
#include "platform/store/PreferencesStore.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

struct Opciones {
  int clase = 0;  // 0: every class
  int coche = -1;  // -1: every car
  double dt = 0.02;
  std::string data_dir;
};

bool Leer(int argc, char** argv, Opciones& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    char* fin = nullptr;
    if (a == "--class") {
      o.clase = static_cast<int>(std::strtol(v, &fin, 10));
    } else if (a == "--car") {
      o.coche = static_cast<int>(std::strtol(v, &fin, 10));
    } else if (a == "--dt") {
      o.dt = std::strtod(v, &fin);
    } else if (a == "--data-dir") {
      o.data_dir = v;
      continue;
    } else {
      return false;
    }
    if (!fin || *fin != '\0') return false;
  }
  return o.dt > 0 && o.dt <= 0.1;
}

}  // namespace

int main(int argc, char** argv) {
  Opciones opciones;
  if (!Leer(argc, argv, opciones)) {
    std::fprintf(stderr, "usage: zorvek-dyno [--class 1..4] [--car N] [--dt SECONDS] [--data-dir DIR]\n");
    return 2;
  }
  if (!opciones.data_dir.empty()) {
    if (!std::filesystem::is_directory(opciones.data_dir)) {
      std::fprintf(stderr, "zorvek-dyno: no folder %s\n", opciones.data_dir.c_str());
      return 2;
    }
    platform::Preferences::Install(platform::PreferencesStore::Open(opciones.data_dir));
  }
  // The cars' sound sources play into OpenAL's silent output: a dyno has no one to hear them.
  setenv("ALSOFT_DRIVERS", "null", 0);
  platform::Log::SetQuiet(true);
  RegisterContent();
  platform::Screen::SetSize(1280, 720);
  const Dinamometro dinamometro(opciones.dt);
  for (int clase = 1; clase <= 4; ++clase) {
    if (opciones.clase != 0 && clase != opciones.clase) continue;
    for (int coche = 0; coche < VariablesGlobalesCoches::GetNumeroCochesClase(clase); ++coche) {
      if (opciones.coche >= 0 && coche != opciones.coche) continue;
      std::printf("%s\n", dinamometro.Medir(clase, coche).Json().c_str());
      std::fflush(stdout);
    }
  }
  return 0;
}
