/*
 * Steps the HUD's small animations frame by frame and compares what they leave on their text or
 * image with values worked out by hand. It covers zooms that shrink onto a resting size with a
 * sound, text that grows from nothing, a flip book, a pulsing alpha and the loading caption. Each
 * scene is built with the element's resting size or colour already set, because the effects take
 * that as their goal or base. Frames last 0.02 s, so a speed per second times 0.02 gives the
 * change in one frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EscenaHUDCarrera.h"
#include "content/sounds/Sounds.h"
#include "hud/EfectoAnimacionGUITexture.h"
#include "hud/EfectoTextoProgresivo.h"
#include "hud/GUILoading.h"
#include "hud/HUDEfectoZoomGUIText.h"
#include "hud/HUDEfectoZoomGUITexture.h"
#include "hud/IluminacionPeriodicaGUIText.h"
#include "hud/IluminacionPeriodicaGUITexture.h"
#include "platform/scene/Resources.h"
#include "platform/sound/AudioSource.h"
#include "text/TextoJuego.h"

using namespace platform;

namespace {

// A sound source on its own object, playing the game's cash-register clip.
AudioSource* Sonido(Scene& scene, const std::string& nombre) {
  // Comes first because the clip is fetched by name from the resources just below.
  RegisterSounds();
  auto* sonido = scene.CreateObject(nombre)->AddComponent<AudioSource>();
  sonido->SetClip(Resources::Get<AudioClip>(sonidos::kCajero));
  return sonido;
}

// Starts a text zoom from its own creation hook: a counter that changes while the screen
// is being created, before the zoom has had a frame.
class ContadorAlCrear : public Component {
 public:
  // Must be assigned before the creation hooks run, since OnCreate uses it unchecked; the test
  // does so inside its Build callback.
  HUDEfectoZoomGUIText* zoom = nullptr;
  void OnCreate() override { zoom->IniciarParametrosProgresion(); }
};

class EfectosHUDTest : public EscenaHUDCarrera {
 protected:
  // A counter text resting at `size` points, with the "SonidoCajero" object if asked for.
  void CrearZoomTexto(int size, float smooth, bool con_cajero = true) {
    Build([&](Scene& scene) {
      // The source is not handed to the zoom, which has to come by it through the object's name.
      // Leaving it out gives the silent case.
      cajero = con_cajero ? Sonido(scene, "SonidoCajero") : nullptr;
      texto = Texto(scene, "Creditos");
      texto->font_size = size;
      zoom_texto = texto->object().AddComponent<HUDEfectoZoomGUIText>();
      zoom_texto->smooth = smooth;
    });
    // The zoom gets one frame at rest here; the case where it is started before that has a test of
    // its own.
    Frames(1);
  }
  // Frames until the zoom stops (at most two seconds), each frame's font size in order.
  std::vector<int> HastaParar() {
    std::vector<int> sizes;
    // 100 frames of 0.02 s. A caller that needs to know the zoom really landed has to check
    // iniciar_progresion, as the loop also ends at the limit.
    for (int i = 0; i < 100 && zoom_texto->iniciar_progresion; ++i) {
      Frames(1);
      sizes.push_back(texto->font_size);
      // The sound is expected in the very frame that stops the zoom: 0 while it runs, 1 once it
      // has landed, and 0 throughout without a source.
      EXPECT_EQ(Sonidos(), cajero && !zoom_texto->iniciar_progresion ? 1 : 0) << "on landing only";
    }
    return sizes;
  }
  // Counts one-shots still playing, so two overlapping sounds would show as 2.
  int Sonidos() const { return cajero ? cajero->PlayingOneShots() : 0; }

  AudioSource* cajero = nullptr;
  ScreenText* texto = nullptr;
  HUDEfectoZoomGUIText* zoom_texto = nullptr;
};

TEST_F(EfectosHUDTest, TextZoomStartsAtThreeTimesAndShrinksOntoTheRestingSizeWithOneSound) {
  struct Caso {
    int size;
    float smooth;
    bool con_cajero;
  };
  // The distance to cover is twice the resting size. 20 points at 100 a second cover 40 points at
  // 2 a frame, 20 frames; 13 points at 70 cover 26 at 1.4 a frame, 19 frames.
  const Caso casos[] = {
      {20, 100, true},  // two points a frame: 60, 58 ... 20
      {20, 30, true},   // 0.6 a frame: truncated sizes, landing from just above 20
      {13, 70, true},
      {20, 100, false},  // no "SonidoCajero" in the scene: it lands all the same
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.size << " points at " << c.smooth << " a second");
    CrearZoomTexto(c.size, c.smooth, c.con_cajero);
    EXPECT_EQ(zoom_texto->size_fuente_definitiva, c.size);
    zoom_texto->IniciarParametrosProgresion();
    EXPECT_EQ(texto->font_size, 3 * c.size);
    const std::vector<int> sizes = HastaParar();
    // Tells a landing from the two-second limit, so the size and time checks below speak of a
    // finished zoom.
    ASSERT_FALSE(zoom_texto->iniciar_progresion);
    // Equal neighbours are allowed because sizes are whole points: at 0.6 a frame, 59.4, 58.8 and
    // 58.2 show as 59, 58 and 58.
    for (size_t i = 1; i < sizes.size(); ++i) EXPECT_LE(sizes[i], sizes[i - 1]);
    EXPECT_EQ(sizes.back(), c.size);
    const double segundos = 2.0 * c.size / c.smooth;
    // The last step may overshoot, so the time can be up to one frame longer: 40 points at 30 a
    // second take 1.333 s, and 67 frames make 1.34.
    EXPECT_NEAR(static_cast<double>(sizes.size()) * kPaso, segundos, kPaso + 1e-9);
    EXPECT_EQ(Sonidos(), c.con_cajero ? 1 : 0);
    Frames(10);
    EXPECT_EQ(texto->font_size, c.size) << "it rests";
    EXPECT_EQ(Sonidos(), c.con_cajero ? 1 : 0) << "one sound, not one per frame";
  }
}

// Covers a counter that changes again during its own zoom as well as after it.
TEST_F(EfectosHUDTest, RestartingATextZoomGoesBackToThreeTimesTheRestingSize) {
  CrearZoomTexto(20, 100);
  zoom_texto->IniciarParametrosProgresion();
  // Five frames at two points each: 60 down to 50.
  Frames(5);
  ASSERT_EQ(texto->font_size, 50);
  zoom_texto->IniciarParametrosProgresion();
  EXPECT_EQ(texto->font_size, 60) << "from the resting size, not from where it was";
  // 20 frames cover the full 40 points; carrying on from 50 would have taken 15.
  EXPECT_EQ(HastaParar().size(), 20u) << "the whole way again";
  EXPECT_EQ(texto->font_size, 20);
  EXPECT_EQ(cajero->PlayingOneShots(), 1) << "the interrupted zoom made no sound";
  zoom_texto->IniciarParametrosProgresion();
  EXPECT_EQ(texto->font_size, 60) << "and after it has landed";
}

// The result screen updates its counters while it is being created; the zoom must not take
// the enlarged size (or nothing) for its resting size.
TEST_F(EfectosHUDTest, ATextZoomStartedBeforeItsFirstFrameStillRestsAtTheSceneSize) {
  Build([&](Scene& scene) {
    cajero = Sonido(scene, "SonidoCajero");
    texto = Texto(scene, "Creditos");
    texto->font_size = 20;
    zoom_texto = texto->object().AddComponent<HUDEfectoZoomGUIText>();
    zoom_texto->smooth = 100;
    // The hook of this object starts the zoom during Build, so the text is already enlarged when
    // Build returns.
    scene.CreateObject("Resultado")->AddComponent<ContadorAlCrear>()->zoom = zoom_texto;
  });
  EXPECT_EQ(texto->font_size, 60);
  HastaParar();
  // Had the zoom read the size at its first frame it would have found the enlarged 60 and rested
  // there.
  EXPECT_EQ(zoom_texto->size_fuente_definitiva, 20);
  EXPECT_EQ(texto->font_size, 20);
  EXPECT_EQ(cajero->PlayingOneShots(), 1);
}

// The rectangle keeps x and y while width and height shrink together, so the picture closes in on
// its lower left corner and not on its centre.
TEST_F(EfectosHUDTest, ImageZoomShrinksSquareTowardItsCornerAndSnapsWhenNotEnlarged) {
  struct Caso {
    float multiplicador;
    int frames;  // until it rests
    bool con_sonido;
  };
  // The frame count is the distance over the step: (300 - 100) / 5 = 40. With nothing to shrink,
  // the zoom ends on its first frame, whichever side of 100 it starts from.
  const Caso casos[] = {
      {3, 40, true},    // 300 px to 100 px at 5 px a frame
      {1, 1, true},     // already at rest: snaps on the next frame
      {0.5f, 1, true},  // smaller than at rest: snaps up on the next frame
      {3, 40, false},   // no impact sound set: it lands all the same
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "multiplicador_inicial " << c.multiplicador << ", sound " << c.con_sonido);
    AudioSource* impacto = nullptr;
    ScreenImage* estrella = nullptr;
    HUDEfectoZoomGUITexture* zoom = nullptr;
    Build([&](Scene& scene) {
      impacto = Sonido(scene, "Impacto");
      estrella = Imagen(scene, "Estrella", {200, 300, 100, 100});
      zoom = estrella->object().AddComponent<HUDEfectoZoomGUITexture>();
      zoom->smooth = 250;
      zoom->multiplicador_inicial = c.multiplicador;
      // This zoom gets its sound through a field, unlike the text zoom, so the source exists in
      // the scene even in the silent case.
      if (c.con_sonido) zoom->sonido_efecto_impacto = impacto;
    });
    // Known straight after creation, before a frame has run.
    EXPECT_EQ(zoom->size_guitexture_definitiva, 100);
    Frames(1);
    zoom->IniciarParametrosProgresion();
    EXPECT_EQ(estrella->pixel_inset, (Rect{200, 300, 100 * c.multiplicador, 100 * c.multiplicador}));
    // Runs one frame fewer than the total, leaving the landing to the Frames call after it. For
    // the one-frame cases the body is skipped.
    for (int i = 1; i < c.frames; ++i) {
      Frames(1);
      const Rect& r = estrella->pixel_inset;
      EXPECT_EQ(r.width, r.height) << "square";
      EXPECT_GT(r.width, 100);
      EXPECT_EQ(impacto->PlayingOneShots(), 0);
    }
    Frames(1);
    EXPECT_FALSE(zoom->iniciar_progresion);
    EXPECT_EQ(estrella->pixel_inset, (Rect{200, 300, 100, 100})) << "the corner never moved";
    EXPECT_EQ(impacto->PlayingOneShots(), c.con_sonido ? 1 : 0);
  }
}

// Starting from 0 at creation keeps the title from flashing at full size before its first growing
// frame.
TEST_F(EfectosHUDTest, GrowingTextGrowsFromNothingAndStartsAgainWheneverItIsShown) {
  ScreenText* titulo = nullptr;
  EfectoTextoProgresivo* efecto = nullptr;
  Build([&](Scene& scene) {
    titulo = Texto(scene, "Titulo");
    titulo->font_size = 30;
    efecto = titulo->object().AddComponent<EfectoTextoProgresivo>();
    efecto->smooth = 300;  // six points a frame
  });
  EXPECT_EQ(titulo->font_size, 0) << "hidden from its creation";
  EXPECT_EQ(efecto->size_fuente_definitiva, 30);
  std::vector<int> sizes;
  // Five steps of 6 reach 30; the sixth frame shows that it stops there.
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    sizes.push_back(titulo->font_size);
  }
  EXPECT_EQ(sizes, (std::vector<int>{6, 12, 18, 24, 30, 30}));
  EXPECT_FALSE(efecto->iniciar_progresion);

  // Two ways to hide the effect, tried with the same steps, since switching off the object and
  // disabling the component must both restart it.
  struct Ocultar {
    const char* nombre;
    void (*mostrar)(EfectoTextoProgresivo&, bool);
  };
  const Ocultar formas[] = {
      {"its object switched off", [](EfectoTextoProgresivo& e, bool b) { e.object().SetActive(b); }},
      {"the component disabled", [](EfectoTextoProgresivo& e, bool b) { e.SetEnabled(b); }},
  };
  for (const Ocultar& forma : formas) {
    SCOPED_TRACE(forma.nombre);
    forma.mostrar(*efecto, false);
    forma.mostrar(*efecto, true);
    EXPECT_EQ(titulo->font_size, 0) << "shown again after it had grown";
    Frames(2);
    ASSERT_EQ(titulo->font_size, 12);
    forma.mostrar(*efecto, false);
    // Frames pass while it is hidden halfway at 12, and showing it again must still begin at 0.
    Frames(3);
    forma.mostrar(*efecto, true);
    EXPECT_EQ(titulo->font_size, 0) << "shown again while it was growing";
    EXPECT_EQ(efecto->aux, 0);
    Frames(1);
    EXPECT_EQ(titulo->font_size, 6);
    // More than the four frames still needed from 6 to 30, so this also checks that it rests.
    Frames(10);
    EXPECT_EQ(titulo->font_size, 30);
  }
}

TEST_F(EfectosHUDTest, FlipBookShowsItsPicturesInTurnRoundAndRound) {
  ScreenImage* imagen = nullptr;
  Build([&](Scene& scene) {
    imagen = Imagen(scene, "Rueda", {0, 0, 64, 64});
    auto* animacion = imagen->object().AddComponent<EfectoAnimacionGUITexture>();
    // The last character of each name is its place in the sequence, which is what the loop below
    // collects.
    for (const char* nombre : {"Rueda_0", "Rueda_1", "Rueda_2"}) animacion->array_texturas.push_back({nombre, 64, 64});
    animacion->retardo_animacion = 0.05f;
  });
  std::string vistas;
  // 15 frames cover one full round of three pictures at three frames each, plus six frames of the
  // next, enough to see it wrap from the last picture to the first.
  for (int i = 0; i < 15; ++i) {
    Frames(1);
    vistas += imagen->texture.name.back();
  }
  // The first frame past each wait changes the picture: every third frame of 0.02 s.
  EXPECT_EQ(vistas, "000111222000111");
}

// The phase comes from the game clock itself and not from when the element appeared, so pulses
// with the same speed swing together.
TEST_F(EfectosHUDTest, PulseSwingsTheAlphaAsASineOfGameTimeAroundTheSceneAlpha) {
  struct Caso {
    const char* nombre;
    bool texto;
    float alpha;
  };
  const Caso casos[] = {{"text", true, 1.0f}, {"image", false, 0.5f}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The text and image variants are handled through their common bases, so one set of checks
    // serves both.
    OverlayElement* elemento = nullptr;
    IluminacionPeriodica* pulso = nullptr;
    Build([&](Scene& scene) {
      if (c.texto) {
        elemento = Texto(scene, "Aviso");
        pulso = elemento->object().AddComponent<IluminacionPeriodicaGUIText>();
      } else {
        elemento = Imagen(scene, "Boton", {0, 0, 10, 10});
        pulso = elemento->object().AddComponent<IluminacionPeriodicaGUITexture>();
      }
      // Set while the scene is being built, because the pulse takes this alpha as the middle of
      // its swing.
      elemento->color = {0.2f, 0.4f, 0.6f, c.alpha};
      pulso->velocidad = 3;
      pulso->rango = 0.25f;
    });
    // 40 frames reach 0.8 s, past the peak near 0.52 s where 3t is a quarter turn. There the
    // text's alpha is about 1 + 0.25 = 1.25, so it must not be cut off at 1.
    for (int i = 0; i < 40; ++i) {
      Frames(1);
      const double t = engine.time().game_time;
      ASSERT_NEAR(elemento->color.a, std::sin(t * 3) * 0.25 + c.alpha, 1e-6) << "at " << t << " s";
    }
    // The base stays as the scene set it; taking the pulsing alpha as a new base would make the
    // swing drift.
    EXPECT_EQ(pulso->intensidad_inicial, c.alpha);
    EXPECT_EQ(elemento->color.r, 0.2f);
    EXPECT_EQ(elemento->color.g, 0.4f);
    EXPECT_EQ(elemento->color.b, 0.6f);
  }
}

TEST_F(EfectosHUDTest, LoadingCaptionShowsTheLoadingTextOfTheChosenLanguage) {
  for (int idioma : {0, 1}) {
    // Chosen before the scene is built, so the caption finds the language in place.
    TextoJuego::EstablecerIdioma(idioma);
    ScreenText* caption = nullptr;
    Build([&](Scene& scene) {
      caption = Texto(scene, "Cargando");
      caption->object().AddComponent<GUILoading>();
    });
    Frames(1);
    EXPECT_EQ(caption->text, TextoJuego::array_cargando[idioma]);
  }
  // The language is static and outlives the scene, so it goes back to 0 for the tests that run
  // later in this process.
  TextoJuego::EstablecerIdioma(0);
}

}  // namespace
