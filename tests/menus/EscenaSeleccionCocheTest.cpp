// The car selection as the game builds it, showroom and all, played with fingers: buying
// with either currency or failing to, browsing round a class's ends, the class raced in
// free mode and in a challenge, the three panels and the ways back, the start, and the
// layout of the car panel on every screen shape.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camera/ModificadorAnguloCamara.h"
#include "content/CochesPlayer.h"
#include "content/EscenaSeleccionCoche.h"
#include "content/ExposicionCoche.h"
#include "content/sounds/Sounds.h"
#include "menus/BotonesMenu.h"
#include "menus/EscenaSeleccionCoche.h"
#include "menus/Escenas.h"
#include "menus/RuedaCochesExposicion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/menus/PantallasMenu.h"
#include "text/FormatoNumeros.h"

using namespace platform;
using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

namespace {

constexpr int kCochesPorClase[] = {6, 6, 2, 2};

class EscenaSeleccionCocheTest : public EscenaMenuConDedos {
 protected:
  EscenaSeleccionCocheTest() {
    RegisterSounds();
    CochesPlayer::Registrar();
    RegistrarEscenaSeleccionCoche();
    Scenes::Register(Escenas::menu_principal, [this](Scene&) { ++menus; });
    Scenes::Register(Escenas::precarga, [this](Scene&) { ++precargas; });
    Nueva();
  }
  // A fresh player's store, to fill before the scene opens.
  static void Nueva() { Preferences::Install(PreferencesStore::InMemory()); }
  // Free mode, or a challenge of `clase`.
  void Abrir(std::optional<TipoClase> desafio = std::nullopt) {
    VG::tipo_modo_desafio = desafio ? TipoModoDesafio::versus : TipoModoDesafio::libre;
    VGC::tipo_clase_seleccionada = desafio.value_or(TipoClase::cuatro);
    ASSERT_TRUE(engine.LoadScene(Escenas::seleccion_coche));
    Frames(1);
  }
  EscenaSeleccionCoche& Escena() { return *engine.scene().FindComponent<EscenaSeleccionCoche>(); }
  static bool Visto(const std::string& nombre) { return Objects::Find(nombre) != nullptr; }
  static std::string Modelo(int clase, int coche) {
    return "CocheExposicion_" + std::to_string(clase) + "_" + std::to_string(coche);
  }
  // The one car on show, as class * 10 + car; -1 when none or more than one shows.
  static int CocheExpuesto() {
    int visto = -1, cuantos = 0;
    for (int clase = 1; clase <= 4; ++clase) {
      for (int coche = 0; coche < kCochesPorClase[clase - 1]; ++coche) {
        if (!Visto(Modelo(clase, coche))) continue;
        visto = clase * 10 + coche;
        ++cuantos;
      }
    }
    return cuantos == 1 ? visto : -1;
  }

  int menus = 0, precargas = 0;
};

// Car 1 of class B costs 15,000 credits or 250 tokens.
TEST_F(EscenaSeleccionCocheTest, ABalanceAsLargeAsThePriceBuysTheCarAndAShortOneDoesNothing) {
  const struct {
    const char* nombre;
    const char* boton;
    int32_t creditos, fichas;
    bool compra;
    int32_t creditos_despues, fichas_despues;
  } casos[] = {
      {"credits, exactly", "BotonCosteCreditos", 15000, 40, true, 0, 40},
      {"credits, with change", "BotonCosteCreditos", 16234, 40, true, 1234, 40},
      {"tokens, exactly", "BotonCosteFichas", 90000, 250, true, 90000, 0},
      {"credits, one short", "BotonCosteCreditos", 14999, 5000, false, 14999, 5000},
      {"tokens, one short", "BotonCosteFichas", 99999, 249, false, 99999, 249},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Nueva();
    VG::SetCreditos(c.creditos);
    VG::SetFichas(c.fichas);
    Abrir();
    Tocar("BotonFlechaDerecha");
    ASSERT_EQ(TextoDe("TextoCosteCreditos")->text, FormatoNumeros::Agrupado(15000));
    ASSERT_EQ(TextoDe("TextoCosteFichas")->text, FormatoNumeros::Agrupado(250));
    Tocar(c.boton);
    EXPECT_EQ(VGC::GetCocheDesbloqueado(1, 1), c.compra);
    EXPECT_EQ(VG::GetCreditos(), c.creditos_despues);
    EXPECT_EQ(VG::GetFichas(), c.fichas_despues);
    EXPECT_EQ(TextoDe("TextoCreditos")->text, FormatoNumeros::Agrupado(c.creditos_despues));
    EXPECT_EQ(TextoDe("TextoFichas")->text, FormatoNumeros::Agrupado(c.fichas_despues));
    EXPECT_EQ(Visto("HUDComprar"), !c.compra);
    EXPECT_EQ(Visto("HUDJugar"), c.compra);
    EXPECT_FLOAT_EQ(Escena().boton_upgrade_car->color.a,
                    c.compra ? BotonesMenu::kAlfaNormal : BotonesMenu::kAlfaDesactivado);
  }
  Segundos(1);
  EXPECT_EQ(menus + precargas, 0);
}

TEST_F(EscenaSeleccionCocheTest, TheArrowsGoRoundEachClassesEnds) {
  Abrir();
  EXPECT_EQ(CocheExpuesto(), 10) << "free mode opens on the first car of class B";
  for (int clase = 1; clase <= 4; ++clase) {
    SCOPED_TRACE(clase);
    const int ultimo = kCochesPorClase[clase - 1] - 1;
    Tocar("BotonClase_" + std::to_string(clase));
    EXPECT_EQ(CocheExpuesto(), clase * 10);
    Tocar("BotonFlechaIzquierda");
    EXPECT_EQ(CocheExpuesto(), clase * 10 + ultimo);
    EXPECT_EQ(Escena().GetIndiceCocheActual(), ultimo);
    Tocar("BotonFlechaDerecha");
    EXPECT_EQ(CocheExpuesto(), clase * 10);
    Tocar("BotonFlechaDerecha");
    EXPECT_EQ(CocheExpuesto(), clase * 10 + 1);
    EXPECT_EQ(Visto("SombraOffroads"), clase == 4);
    EXPECT_EQ(Visto("SombraTurismos"), clase != 4);
  }
}

// The class buttons act as the finger lands; in free mode the class shown is the class
// raced, in a challenge only the challenge's class can start.
TEST_F(EscenaSeleccionCocheTest, AClassButtonSetsTheRacedClassInFreeModeOnlyAndAChallengeStartsOnlyItsOwnClass) {
  Abrir();
  Poner("BotonClase_3");
  EXPECT_EQ(VGC::tipo_clase_seleccionada, TipoClase::tres) << "at once, before the finger lifts";
  EXPECT_EQ(CocheExpuesto(), 30);
  Levantar();

  Nueva();
  VGC::SetDesbloquearCoche(2, 0);
  VGC::SetDesbloquearCoche(3, 0);
  Abrir(TipoClase::dos);
  ASSERT_TRUE(Visto("HUDJugar")) << "an owned car of the challenge's class may start";
  const Vector2 inicio = Sitio("BotonIniciarCarrera").Center();
  Tocar("BotonClase_3");
  EXPECT_EQ(VGC::tipo_clase_seleccionada, TipoClase::dos);
  EXPECT_EQ(CocheExpuesto(), 30);
  EXPECT_FALSE(Visto("HUDJugar")) << "owned, but not of the challenge's class";
  EXPECT_FALSE(Visto("HUDComprar"));
  Input::FingerDown(1, inicio);
  Frames(1);
  Input::FingerUp(1, inicio);
  Segundos(1);
  EXPECT_EQ(precargas, 0);
}

TEST_F(EscenaSeleccionCocheTest, StartingStoresTheCarShownAndLoadsThePreRaceScreen) {
  const struct {
    TipoClase clase;
    int coche;
  } casos[] = {{TipoClase::uno, 2}, {TipoClase::cuatro, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(VGC::IndiceClase(c.clase));
    Nueva();
    const int indice_clase = VGC::IndiceClase(c.clase);
    VGC::SetDesbloquearCoche(indice_clase, c.coche);
    Abrir();
    Tocar("BotonClase_" + std::to_string(indice_clase));
    for (int i = 0; i < c.coche; ++i) Tocar("BotonFlechaDerecha");
    VGC::coche_seleccionado = 0;
    const int antes = precargas;
    Tocar("BotonIniciarCarrera");
    EXPECT_EQ(VGC::coche_seleccionado, c.coche);
    EXPECT_EQ(VGC::tipo_clase_seleccionada, c.clase);
    Tocar("BotonIniciarCarrera");  // a second tap while the click plays changes nothing
    Segundos(1);
    EXPECT_EQ(precargas, antes + 1);
  }
}

// A car of the challenge's class not yet bought: the paint panel opens, the upgrade panel
// does not, and the upgrade button stays dimmed while a finger is elsewhere on the screen.
TEST_F(EscenaSeleccionCocheTest, ALockedCarCanBePaintedButNotUpgraded) {
  Abrir(TipoClase::dos);
  ASSERT_TRUE(Visto("HUDComprar"));
  const ScreenImage* mejoras = ImagenDe("BotonUpgradeCar");
  EXPECT_FLOAT_EQ(mejoras->color.a, BotonesMenu::kAlfaDesactivado);
  Poner("PanelEstadoCoche");
  EXPECT_FLOAT_EQ(mejoras->color.a, BotonesMenu::kAlfaDesactivado);
  Levantar();
  Tocar("BotonUpgradeCar");
  EXPECT_TRUE(Visto("PanelPrincipal"));
  EXPECT_FALSE(Visto("PanelMejoras"));
  VGC::coche_seleccionado = 3;
  Tocar("BotonModificacionesCoche");
  EXPECT_TRUE(Visto("PanelModificaciones"));
  EXPECT_FALSE(Visto("PanelPrincipal"));
  EXPECT_EQ(VGC::coche_seleccionado, 0);
  EXPECT_TRUE(Escena().script_modificador_angulo_camara->modificaciones_coche_activada);
}

// Each side panel in turn, left by each of the two back buttons.
TEST_F(EscenaSeleccionCocheTest, BackLeavesASidePanelForTheCarPanelAndTheCarPanelForTheMainMenu) {
  const struct {
    const char* boton;
    const char* panel;
    bool angulo_camara;
    bool menu_principal;  // the main-menu button takes touches over it
  } paneles[] = {
      {"BotonUpgradeCar", "PanelMejoras", false, true},
      {"BotonModificacionesCoche", "PanelModificaciones", true, false},
  };
  VGC::SetDesbloquearCoche(2, 0);
  Abrir(TipoClase::dos);
  for (const auto& p : paneles) {
    for (const char* atras : {"BotonAtras", "BotonAtrasPanel"}) {
      SCOPED_TRACE(std::string(p.panel) + ", " + atras);
      Tocar(p.boton);
      ASSERT_TRUE(Visto(p.panel));
      EXPECT_TRUE(Visto("BotonAtrasPanel"));
      EXPECT_EQ(Escena().script_modificador_angulo_camara->modificaciones_coche_activada, p.angulo_camara);
      if (!p.menu_principal) {
        Tocar("BotonMenuPrincipal");
        Segundos(1);
        ASSERT_EQ(menus, 0) << "the main-menu button is off while the paint panel shows";
      }
      Tocar(atras);
      Segundos(1);
      EXPECT_TRUE(Visto("PanelPrincipal"));
      EXPECT_FALSE(Visto(p.panel));
      EXPECT_FALSE(Visto("BotonAtrasPanel"));
      EXPECT_FALSE(Escena().script_modificador_angulo_camara->modificaciones_coche_activada);
      EXPECT_EQ(menus, 0);
    }
  }
  Tocar("BotonAtras");
  Segundos(1);
  EXPECT_EQ(menus, 1);
}

TEST_F(EscenaSeleccionCocheTest, TheMainMenuButtonLeadsToTheMainMenuFromTheCarPanel) {
  Abrir();
  Tocar("BotonMenuPrincipal");
  Segundos(1);
  EXPECT_EQ(menus, 1);
}

// The status panel hangs under the top bar; its bar backgrounds start 0.8 of their height
// over its foot and follow one another upward every 1.6 heights, top speed highest. The
// pieces of the car panel keep clear of each other and their captions stay on them.
TEST_F(EscenaSeleccionCocheTest, TheCarPanelKeepsItsPiecesApartOnEveryScreen) {
  const std::vector<std::string> botones = {
      "BotonAtras",      "BotonMenuPrincipal", "BotonFlechaIzquierda", "BotonFlechaDerecha", "BotonClase_1",
      "BotonClase_2",    "BotonClase_3",       "BotonClase_4",         "BotonUpgradeCar",    "BotonModificacionesCoche",
      "PanelEstadoCoche"};
  const char* kFondos[] = {"FondoBarraNitro", "FondoBarraAgarre", "FondoBarraAceleracion", "FondoBarraVelocidadMaxima"};
  for (const PantallaMenu& p : kPantallasMenu) {
    for (const bool compra : {false, true}) {
      SCOPED_TRACE(std::string(p.nombre) + (compra ? ", prices" : ", start"));
      Screen::SetSize(p.w, p.h);
      Nueva();
      compra ? Abrir(TipoClase::dos) : Abrir();
      Segundos(2);  // the bars have grown
      const Rect panel = Sitio("PanelEstadoCoche");
      EXPECT_FLOAT_EQ(panel.YMax(), static_cast<float>(p.h) - Sitio("BarraSuperior").height);
      const float h0 = Sitio(kFondos[0]).height;
      EXPECT_NEAR(Sitio(kFondos[0]).y, panel.y + 0.8f * h0, 0.01f);
      for (int k = 1; k < 4; ++k) EXPECT_NEAR(Sitio(kFondos[k]).y, Sitio(kFondos[k - 1]).y + 1.6f * h0, 0.01f);
      for (const char* f : kFondos) EXPECT_TRUE(Dentro(Sitio(f), panel)) << f;
      for (const char* pieza : {"EtiquetaVelocidadMaxima", "LecturaVelocidadMaxima", "BarraVelocidadMaxima",
                                "BarraVelocidadMaximaMejora", "LecturaNitro"}) {
        EXPECT_TRUE(Dentro(Sitio(pieza), panel)) << pieza;
      }
      EXPECT_GT(Sitio("BarraVelocidadMaxima").width, 0);
      std::vector<std::string> todos = botones;
      for (const char* b : {"BotonCosteCreditos", "BotonCosteFichas", "TextoComprar"}) {
        if (compra) todos.emplace_back(b);
      }
      if (!compra) todos.emplace_back("BotonIniciarCarrera");
      for (size_t i = 0; i < todos.size(); ++i) {
        for (size_t k = 0; k < i; ++k)
          EXPECT_FALSE(Solapan(Sitio(todos[i]), Sitio(todos[k]))) << todos[i] << " / " << todos[k];
      }
      for (const char* b : {"BotonUpgradeCar", "BotonModificacionesCoche", "BotonClase_4"}) {
        EXPECT_TRUE(Dentro(Sitio(std::string(b) + "Texto"), Sitio(b))) << b;
      }
      if (compra) {
        EXPECT_TRUE(Dentro(Sitio("TextoCosteCreditos"), Sitio("BotonCosteCreditos")));
      }
      VerificarEnPantalla(p);
    }
  }
}

TEST_F(EscenaSeleccionCocheTest, TheSidePanelsStayOnEveryScreenWithTheirWayBackOnThem) {
  for (const PantallaMenu& p : kPantallasMenu) {
    SCOPED_TRACE(p.nombre);
    Screen::SetSize(p.w, p.h);
    Nueva();
    Abrir();
    for (const auto& [boton, panel] :
         {std::pair{"BotonUpgradeCar", "PanelMejoras"}, std::pair{"BotonModificacionesCoche", "PanelModificaciones"}}) {
      Tocar(boton);
      Frames(1);
      EXPECT_TRUE(Dentro(Sitio("BotonAtrasPanel"), Sitio(panel))) << panel;
      EXPECT_FALSE(Solapan(Sitio(panel), Sitio("BarraSuperior"))) << panel;
      VerificarEnPantalla(p);
      Tocar("BotonAtrasPanel");
    }
  }
}

// Each car on show is its race template's look on the floor of the showroom: every part of
// it drawn, its wheels standing on the floor where its physics wheels put them, and
// nothing left of what drives, sounds or reports the race car.
TEST_F(EscenaSeleccionCocheTest, EachCarOnShowIsTheRaceCarStandingOnItsWheelsWithNothingThatDrivesIt) {
  const struct { int clase, coche; } casos[] = {{1, 0}, {2, 5}, {4, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(Modelo(c.clase, c.coche));
    Nueva();
    Abrir();
    Tocar("BotonClase_" + std::to_string(c.clase));
    for (int i = 0; i < c.coche; ++i) Tocar("BotonFlechaDerecha");
    Segundos(2);
    SceneObject* expuesto = Objects::Find(Modelo(c.clase, c.coche));
    ASSERT_TRUE(expuesto);
    EXPECT_FALSE(expuesto->CompareTag("Player"));
    EXPECT_EQ(expuesto->transform().Position(), Vector3(0)) << "held where it stands";
    const auto ruedas = expuesto->GetComponentsInChildren<RuedaCochesExposicion>();
    ASSERT_EQ(ruedas.size(), 4u);
    for (const RuedaCochesExposicion* r : ruedas) {
      EXPECT_NEAR(r->transform().Position().y, r->wheel_collider_rueda->radius, 1e-3f) << "on the floor";
    }
    for (const Component* k : expuesto->GetComponentsInChildren<Component>()) {
      const bool de_exposicion = dynamic_cast<const MeshRenderer*>(k) || dynamic_cast<const Collider*>(k) ||
                                 dynamic_cast<const RigidBody*>(k) || dynamic_cast<const WheelCollider*>(k) ||
                                 dynamic_cast<const RuedaCochesExposicion*>(k);
      EXPECT_TRUE(de_exposicion) << typeid(*k).name() << " on " << k->object().Name();
    }
    SceneObject* carrera = engine.scene().Instantiate("Coches_Player/Clase_" + std::to_string(c.clase) +
                                                      "/Coche_Player_" + std::to_string(c.coche));
    EXPECT_EQ(expuesto->GetComponentsInChildren<MeshRenderer>(true).size(),
              carrera->GetComponentsInChildren<MeshRenderer>(true).size());
    engine.scene().Destroy(carrera);
  }
}

// The camera circles the car from where the last menu screen left it, always looking at
// it, and the arrows stand level with the car's middle on screen.
TEST_F(EscenaSeleccionCocheTest, TheCameraCirclesTheCarFromWhereTheLastMenuLeftItWithTheArrowsLevelWithIt) {
  for (const PantallaMenu& p : kPantallasMenu) {
    SCOPED_TRACE(p.nombre);
    Screen::SetSize(p.w, p.h);
    VG::rotacion_camara_menus = math::Euler(0, 200, 0);
    Abrir();
    const Transform& contenedor = Objects::Find("ContenedorCamara")->transform();
    EXPECT_NEAR(contenedor.EulerAngles().y, 200 + 6 * kPaso, 1e-3f);
    const Camera* camara = Camera::Main();
    ASSERT_TRUE(camara);
    for (int paso = 0; paso < 4; ++paso) {
      const Vector3 coche = camara->WorldToScreenPoint(Vector3(0, 0.6f, 0));
      EXPECT_NEAR(coche.x, static_cast<float>(p.w) * 0.5f, 0.5f);
      EXPECT_NEAR(coche.y / static_cast<float>(p.h), ExposicionCoche::AlturaCocheEnPantalla(), 1e-3f);
      EXPECT_NEAR(Sitio("BotonFlechaIzquierda").Center().y, coche.y, 0.5f);
      EXPECT_NEAR(Sitio("BotonFlechaDerecha").Center().y, coche.y, 0.5f);
      Segundos(5);
    }
    EXPECT_NEAR(contenedor.EulerAngles().y, 200 + 6 * (20 + kPaso), 1e-2f);
  }
}

}  // namespace
