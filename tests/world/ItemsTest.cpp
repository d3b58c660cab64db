// Pick-ups as the race has them: the game's pick-up templates, a "GameLogic" with the race
// HUD's counters and an "EfectoHUD" sound, and bodies driven through them by the physics.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hud/GUICarrera.h"
#include "platform/overlay/ScreenText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Random.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "state/VariablesGlobales.h"
#include "tests/world/EscenaMundo.h"
#include "world/GestionadorItemsModuloCiudad.h"
#include "world/Item.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Drives a physics body in a straight line through a pick-up made from a template, then reads what
// the crossing left behind: the static totals in VariablesGlobales, the HUD texts, the sound
// source and the pick-up's active flag. Construir must come before Atravesar, since it loads the
// scene and fills the pointers the crossing uses. A second fixture leaves the physics aside: it
// loads a module with thousands of points, lets its component scatter pick-ups over them, and maps
// what it finds back to point numbers.
class ItemsTest : public ::testing::Test {
 protected:
  // The totals are static and outlive a test, so whatever the previous one collected has to be
  // cleared. This runs once per test, not once per pass of a loop inside it.
  void SetUp() override {
    VariablesGlobales::creditos_conseguidos_desafio = 0;
    VariablesGlobales::fichas_conseguidas_desafio = 0;
  }

  // The HUD and the sound the pick-ups report to, a pick-up of `ruta` at the origin, and a
  // body with `colliders` boxes tagged `etiqueta` 12 m away, heading through it at 15 m/s.
  void Construir(const char* ruta, const std::string& etiqueta, int colliders = 1) {
    escena.Cargar([&](Scene& scene) {
      SceneObject* game_logic = scene.CreateObject("GameLogic");
      gui = game_logic->AddComponent<GUICarrera>();
      gui->guitext_suma_creditos = scene.CreateObject("Creditos", game_logic)->AddComponent<platform::ScreenText>();
      gui->guitext_suma_fichas = scene.CreateObject("Fichas", game_logic)->AddComponent<platform::ScreenText>();
      sonido = scene.CreateObject("EfectoHUD")->AddComponent<platform::AudioSource>();
      // The clip holds 441000 samples at 44100 a second, ten seconds in one channel. The crossing
      // takes about 1.6 s (24 m at 15 m/s), so a one-shot started on the way is still playing when
      // the tests count it.
      sonido->SetClip(std::make_shared<platform::AudioClip>(std::vector<int16_t>(10 * 44100, 1000), 44100, "hud"));
      item = scene.Instantiate(ruta, Vector3(0, 1.2f, 0), platform::math::Identity());
      coche = scene.CreateObject("Coche");
      coche->SetTag(etiqueta);
      coche->transform().SetPosition({0, 1.2f, -12});
      cuerpo = coche->AddComponent<platform::RigidBody>(1200.0f);
      // The scene has no ground, so with gravity the body would drop below the pick-up's height
      // before arriving.
      cuerpo->SetUseGravity(false);
      for (int i = 0; i < colliders; ++i) {
        // With two boxes, the centres lie at z -0.5 and 0.5 and the front faces at 0.5 and 1.5.
        // They reach the pick-up one after the other, which would show up a pick-up that counts
        // per collider.
        coche->AddComponent<platform::BoxCollider>(Vector3(1.8f, 0.6f, 2.0f), Vector3(0, 0.4f * i, 1.0f * i - 0.5f));
      }
    });
    cuerpo->SetVelocity({0, 0, 15});
  }

  // Frames until the body has gone 12 m past the pick-up; after each, `cada_frame`.
  template <class F>
  void Atravesar(F cada_frame) {
    // The frame limit ends the loop if the body is stopped or turned back. Nothing fails here in
    // that case, so a test that depends on the full crossing has to check the position itself.
    for (int i = 0; i < 200 && coche->transform().Position().z < 12; ++i) {
      escena.Frames(1);
      cada_frame();
    }
  }
  void Atravesar() {
    Atravesar([] {});
  }

  mundo::EscenaMundo escena;
  GUICarrera* gui = nullptr;
  platform::AudioSource* sonido = nullptr;
  SceneObject* item = nullptr;
  SceneObject* coche = nullptr;
  platform::RigidBody* cuerpo = nullptr;
};

TEST_F(ItemsTest, ThePlayerTakesCreditsAndTokensOnceAndTheHUDShowsThemInTheSameFrame) {
  struct Caso {
    const char* ruta;
    int creditos, fichas;
  };
  // One of the two amounts is zero in both rows; the text check below uses that to choose which
  // label to read.
  const Caso casos[] = {{MundoGenerado::kItemCreditos, 5, 0}, {MundoGenerado::kItemFichas, 0, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta);
    // Starting above zero tells adding from overwriting: 10 credits must become 15, and 2 tokens
    // must become 3. Both are set again per case because the first case changes them.
    VariablesGlobales::creditos_conseguidos_desafio = 10;
    VariablesGlobales::fichas_conseguidas_desafio = 2;
    Construir(c.ruta, "Player", 2);
    ASSERT_NE(item, nullptr);
    int frames_con_texto_atrasado = 0;
    Atravesar([&] {
      // A label still at "0" is let through, because it has not yet been written while the total
      // already stands at 10. After that a mismatch adds one: "5" beside a total of 15 would
      // count.
      frames_con_texto_atrasado += gui->guitext_suma_creditos->text != "0" &&
                                   gui->guitext_suma_creditos->text !=
                                       std::to_string(VariablesGlobales::creditos_conseguidos_desafio);
      frames_con_texto_atrasado += gui->guitext_suma_fichas->text != "0" &&
                                   gui->guitext_suma_fichas->text !=
                                       std::to_string(VariablesGlobales::fichas_conseguidas_desafio);
    });
    EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, 10 + c.creditos);
    EXPECT_EQ(VariablesGlobales::fichas_conseguidas_desafio, 2 + c.fichas);
    EXPECT_EQ(c.creditos ? gui->guitext_suma_creditos->text : gui->guitext_suma_fichas->text,
              std::to_string(c.creditos ? 10 + c.creditos : 2 + c.fichas));
    EXPECT_EQ(frames_con_texto_atrasado, 0);
    // The pick-up is switched off rather than destroyed, so the pointer can still be read here.
    EXPECT_FALSE(item->ActiveSelf());
    // One sound, although two colliders went through.
    EXPECT_EQ(sonido->PlayingOneShots(), 1);
  }
}

TEST_F(ItemsTest, OtherCarsLeaveThePickUpInPlace) {
  for (const char* etiqueta : {"PlayerIA", "PlayerIASimple", "Untagged"}) {
    SCOPED_TRACE(etiqueta);
    Construir(MundoGenerado::kItemCreditos, etiqueta);
    Atravesar();
    // Without this, a body that stopped short would satisfy the checks below without having
    // touched the pick-up.
    EXPECT_GT(coche->transform().Position().z, 12);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, 0);
    EXPECT_EQ(sonido->PlayingOneShots(), 0);
  }
}

TEST_F(ItemsTest, NitroPickUpsVanishWithTheSoundAndChangeNoTotal) {
  for (const char* ruta : {MundoGenerado::kItemNitro0, MundoGenerado::kItemNitro1}) {
    SCOPED_TRACE(ruta);
    Construir(ruta, "Player");
    Atravesar();
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_EQ(sonido->PlayingOneShots(), 1);
    // Nothing resets the totals between the two templates, so a change made by the first would
    // also fail the second pass.
    EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, 0);
    EXPECT_EQ(VariablesGlobales::fichas_conseguidas_desafio, 0);
    EXPECT_EQ(gui->guitext_suma_creditos->text, "0");
  }
}

TEST_F(ItemsTest, PickUpsWithoutHUDOrSoundStillCount) {
  // Built by hand because Construir creates the HUD and the sound. Here gui and sonido stay null
  // and must not be read.
  escena.Cargar([&](Scene& scene) {
    item = scene.Instantiate(MundoGenerado::kItemCreditos, Vector3(0, 1.2f, 0), platform::math::Identity());
    coche = scene.CreateObject("Coche");
    coche->SetTag("Player");
    coche->transform().SetPosition({0, 1.2f, -12});
    cuerpo = coche->AddComponent<platform::RigidBody>(1200.0f);
    cuerpo->SetUseGravity(false);
    coche->AddComponent<platform::BoxCollider>(Vector3(1.8f, 0.6f, 2.0f));
  });
  cuerpo->SetVelocity({0, 0, 15});
  Atravesar();
  EXPECT_EQ(VariablesGlobales::creditos_conseguidos_desafio, Item::kCreditos);
}

// ---------------------------------------------------------------- scattering

class DispersionTest : public ::testing::Test {
 protected:
  static constexpr int kPuntos = 4000;

  void SetUp() override {
    for (const char* nombre : {"Creditos", "Fichas"}) {
      // The name is captured by value, as the template is instantiated after this loop has ended.
      platform::Resources::RegisterTemplate(std::string("PruebaItems/") + nombre,
                                            [nombre](Scene& scene) { return scene.CreateObject(nombre); });
    }
  }

  // A module with kPuntos points on a line, turned and moved so no point is at the origin.
  void Cargar() {
    escena.Cargar([&](Scene& scene) {
      modulo = scene.CreateObject("Modulo");
      modulo->transform().SetPosition({300, 5, -40});
      modulo->transform().SetEulerAngles({0, 30, 0});
      items = modulo->AddComponent<GestionadorItemsModuloCiudad>();
      items->prefab_item_creditos = "PruebaItems/Creditos";
      items->prefab_item_fichas = "PruebaItems/Fichas";
      for (int i = 0; i < kPuntos; ++i) {
        SceneObject* p = scene.CreateObject("Punto_" + std::to_string(i), modulo);
        // The local x is the point's number, which is how Reparto recovers it. Point 10 stands at
        // world x 300 + 10 cos 30° = 308.66 and height 6.2.
        p->transform().SetLocalPosition({static_cast<float>(i), 1.2f, 0});
        items->array_puntos.push_back(&p->transform());
      }
    });
    escena.Frames(1);
  }

  // The stand-in pick-ups (untagged roots named after their kind).
  std::vector<SceneObject*> Recogibles() {
    std::vector<SceneObject*> encontrados;
    for (SceneObject* o : escena.scene().FindAllWithTag("Untagged")) {
      // The module and its points carry no tag either, so the name is what separates the pick-ups
      // from them.
      if (o->Name() == "Creditos" || o->Name() == "Fichas") encontrados.push_back(o);
    }
    return encontrados;
  }

  // Which kind stands at each point, by point number.
  std::map<int, std::string> Reparto() {
    std::map<int, std::string> reparto;
    for (SceneObject* o : Recogibles()) {
      const Vector3 local = modulo->transform().InverseTransformPoint(o->transform().Position());
      // Rounding absorbs the float error of the trip through world space. Two pick-ups on one
      // point would share an entry, and empty points have none.
      reparto[static_cast<int>(std::lround(local.x))] = o->Name();
    }
    return reparto;
  }

  mundo::EscenaMundo escena;
  SceneObject* modulo = nullptr;
  GestionadorItemsModuloCiudad* items = nullptr;
};

TEST_F(DispersionTest, EachPointHoldsATokenOneTimeInTwentyCreditsNineTimesAndIsEmptyOtherwise) {
  // A fixed seed makes the draw repeatable, so the limits below cannot fail now and then by
  // chance.
  platform::Random::Seed(12345);
  Cargar();
  int fichas = 0, creditos = 0;
  for (const auto& [punto, nombre] : Reparto()) (nombre == "Fichas" ? fichas : creditos)++;
  // Binomial spreads: tokens 200 +- 14, credits 1800 +- 31.
  EXPECT_GT(fichas, 150);
  // The limits lie more than three spreads from the mean: 50 / 14 for tokens and 120 / 31 for
  // credits.
  EXPECT_LT(fichas, 250);
  EXPECT_GT(creditos, 1680);
  EXPECT_LT(creditos, 1920);
}

TEST_F(DispersionTest, PickUpsStandOnTheirPointsUnturnedAndOnTheirOwn) {
  platform::Random::Seed(7);
  Cargar();
  int vistos = 0;
  for (SceneObject* o : Recogibles()) {
    ++vistos;
    EXPECT_EQ(o->transform().Parent(), nullptr);
    // The module is turned 30 degrees, so a pick-up that took over its rotation would fail.
    EXPECT_LT(platform::math::Angle(o->transform().Rotation(), platform::math::Identity()), 1e-3f);
    const Vector3 local = modulo->transform().InverseTransformPoint(o->transform().Position());
    // Looser than the other two axes because x runs up to 3999, where floats are coarser.
    EXPECT_NEAR(local.x, std::round(local.x), 1e-2f);
    EXPECT_NEAR(local.y, 1.2f, 1e-3f);
    EXPECT_NEAR(local.z, 0, 1e-3f);
  }
  // With no pick-ups the loop would check nothing and still pass.
  EXPECT_GT(vistos, 0);
}

TEST_F(DispersionTest, EveryLoadDrawsAgain) {
  platform::Random::Seed(99);
  Cargar();
  const auto primero = Reparto();
  // No new seed before this load: the generator carries on from where the first one left it. The
  // first layout is kept as numbers and names, not object pointers, so it can be compared after
  // the reload.
  Cargar();
  EXPECT_NE(Reparto(), primero);
}

}  // namespace
