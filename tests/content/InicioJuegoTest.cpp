// The real program from its first scene, played by scripted touches where a player would
// put them: a first start accepts the notice and picks a language; a later start skips
// the notice after its pause and goes on to the presentation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/content/Programa.h"
#include "tests/menus/EscenasInicio.h"

namespace fs = std::filesystem;

namespace {

class InicioJuegoTest : public EscenasInicio {
 protected:
  // "TIME ID X Y PHASE" lines for a tap on the named button of `escena`, found where the
  // game lays it out on the program's screen (1280x720, the same as here).
  std::string Tap(const char* escena, const char* boton, double t) {
    Abrir(escena);
    const platform::Vector2 p = Centro(boton);
    const std::string donde = " 1 " + std::to_string(p.x) + " " + std::to_string(p.y) + " ";
    return std::to_string(t) + donde + "began\n" + std::to_string(t + 0.1) + donde + "ended\n";
  }
};

bool Tiene(const std::string& texto, const std::string& trozo) { return texto.find(trozo) != std::string::npos; }

TEST_F(InicioJuegoTest, AFirstStartAcceptsAndChoosesALanguageAndALaterOneSkipsTheNotice) {
  const fs::path dir = fs::path(ZORVEK_TEST_TMP) / "content" / "inicio";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "toques.txt") << Tap(Escenas::aviso_cookies, "BotonAceptarAviso", 0.5)
                                    << Tap(Escenas::idioma, "BotonIdiomaSpanish", 1.5)
                                    << Tap(Escenas::idioma, "BotonGuardarIdioma", 2.5);
  const std::string datos = " --report --data-dir " + dir.string();
  const std::string primera =
      programa::Correr("--headless --seconds 4 --touches " + (dir / "toques.txt").string() + datos + " 2>/dev/null");
  EXPECT_TRUE(Tiene(primera,
                    "\"scenes\":[{\"name\":\"ESCENA_AVISO_COOKIES\",\"time\":0},"
                    "{\"name\":\"ESCENA_IDIOMA\",\"time\":0.6"))
      << "left at once on the lift: " << primera;
  for (const char* guardado : {"\"AvisoCookiesAceptado\":\"true\"", "\"Idioma\":0", "\"IdiomaEstablecido\":1"}) {
    EXPECT_TRUE(Tiene(primera, guardado)) << guardado << " in " << primera;
  }

  const std::string segunda = programa::Correr("--headless --seconds 3.5" + datos + " 2>/dev/null");
  EXPECT_TRUE(Tiene(segunda,
                    "\"scenes\":[{\"name\":\"ESCENA_AVISO_COOKIES\",\"time\":0},"
                    "{\"name\":\"ESCENA_PROMOCION\",\"time\":3.0"))
      << segunda;
}

}  // namespace
