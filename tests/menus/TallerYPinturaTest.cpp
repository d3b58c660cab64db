// The car selection's upgrade workshop and paint panel as the game builds them, played with
// fingers: each upgrade bought at its price or refused when the credits fall short, the
// last level and beyond, both status panels and the top bar following a purchase; the
// paint stored per car at once and worn by the car on show and by the same car in the
// race, whose set-up also takes the bought levels.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content/Content.h"
#include "content/ModelosCoches.h"
#include "content/PinturaCoches.h"
#include "content/TeclasMenus.h"
#include "menus/EscenaSeleccionCoche.h"
#include "menus/Escenas.h"
#include "menus/NavegacionMenu.h"
#include "platform/input/HeldInputs.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Objects.h"
#include "platform/input/Screen.h"
#include "platform/store/Preferences.h"
#include "state/PotenciasCoches.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/menus/PantallasMenu.h"
#include "text/FormatoNumeros.h"
#include "vehicle/ParametrosCoche.h"

using namespace platform;
using VG = VariablesGlobales;
using VGC = VariablesGlobalesCoches;

namespace {

constexpr int32_t kPrecios[] = {1000, 3000, 8000, 15000, 30000, 40000, 55000, 60000, 68000, 75000};
const char* const kLecturas[] = {"LecturaVelocidadMaxima", "LecturaAceleracion", "LecturaAgarre", "LecturaNitro"};

class TallerYPinturaTest : public EscenaMenuConDedos {
 protected:
  TallerYPinturaTest() {
    RegisterContent();
    Preferences::Install(PreferencesStore::InMemory());
  }
  // Free mode on class `clase`'s car `coche`, bought.
  void Abrir(int clase = 1, int coche = 0) {
    VG::tipo_modo_desafio = TipoModoDesafio::libre;
    VGC::SetDesbloquearCoche(clase, coche);
    ASSERT_TRUE(engine.LoadScene(Escenas::seleccion_coche));
    Frames(1);
    Tocar("BotonClase_" + std::to_string(clase));
    for (int i = 0; i < coche; ++i) Tocar("BotonFlechaDerecha");
  }
  static std::string Texto(const std::string& nombre) {
    const ScreenText* t = TextoDe(nombre);
    return t ? t->text : "<" + nombre + " not shown>";
  }
  static std::string Mejora(const char* raiz, int m) { return raiz + std::to_string(m); }
  static bool Enmarcado(const std::string& marco) {
    const ScreenImage* i = ImagenDe(marco);
    return i && i->Enabled();
  }
  // The renderer named `pieza` on the car; the first one of its wheels'.
  static const Material* MaterialDe(const SceneObject& coche, const std::string& pieza) {
    for (const MeshRenderer* r : coche.GetComponentsInChildren<MeshRenderer>(true)) {
      if (r->object().Name() == pieza) return r->SharedMaterial().get();
    }
    return nullptr;
  }
  static Color Paleta(int i) { return PinturaCoches::Paleta()[static_cast<size_t>(i)]; }
};

// Each upgrade from a level with the credits it costs or one short of them, the last level
// with exactly its price, and an upgrade at 10 with credits to spare.
TEST_F(TallerYPinturaTest, AnUpgradeIsBoughtAtItsPriceAsTheFingerLandsAndRefusedWhenTheCreditsFallShort) {
  const struct {
    int mejora, nivel;
    int32_t creditos;
    bool compra;
  } casos[] = {
      {0, 0, 1000, true}, {1, 3, 20000, true}, {2, 5, 39999, false},
      {3, 9, 75000, true}, {3, 0, 999, false}, {1, 10, 1000000, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.mejora) + " from " + std::to_string(c.nivel));
    Preferences::Install(PreferencesStore::InMemory());
    VGC::SetNivelMejoraCoche(1, 2, c.mejora, c.nivel);
    VG::SetCreditos(c.creditos);
    Abrir(1, 2);
    Tocar("BotonUpgradeCar");
    Tocar(Mejora("BotonActivarPanelMejora_", c.mejora));
    const int32_t precio = c.nivel < 10 ? kPrecios[c.nivel] : 0;
    ASSERT_EQ(Texto(Mejora("TextoPrecioMejora_", c.mejora)), c.nivel < 10 ? FormatoNumeros::Agrupado(precio) : "MAX");
    for (int m = 0; m < 4; ++m) EXPECT_EQ(ImagenDe(Mejora("IconoMejora_", m)) != nullptr, m == c.mejora);
    const std::string lectura_antes = Texto(kLecturas[c.mejora]);
    Poner(Mejora("BotonComprarMejora_", c.mejora));
    const int nivel = c.nivel + (c.compra ? 1 : 0);
    const int32_t creditos = c.creditos - (c.compra ? precio : 0);
    EXPECT_EQ(VGC::GetNivelMejoraCoche(1, 2, c.mejora), nivel) << "at once, before the finger lifts";
    EXPECT_EQ(VG::GetCreditos(), creditos);
    EXPECT_EQ(Texto("TextoCreditos"), FormatoNumeros::Agrupado(creditos));
    EXPECT_EQ(Texto(Mejora("TextoNivelMejora_", c.mejora)), std::to_string(nivel) + "/10");
    EXPECT_EQ(Texto("TextoNivelMejoraPanelCentral"), std::to_string(nivel));
    EXPECT_EQ(Texto(Mejora("TextoPrecioMejora_", c.mejora)),
              nivel < 10 ? FormatoNumeros::Agrupado(kPrecios[nivel]) : "MAX");
    EXPECT_EQ(Texto(kLecturas[c.mejora]) != lectura_antes, c.compra) << "the upgrade panel's status readout";
    Levantar();
    // Further touches on a maxed upgrade do nothing.
    if (nivel == 10) {
      Tocar(Mejora("BotonComprarMejora_", c.mejora));
      EXPECT_EQ(VGC::GetNivelMejoraCoche(1, 2, c.mejora), 10);
      EXPECT_EQ(VG::GetCreditos(), creditos);
    }
    for (int m = 0; m < 4; ++m) {
      if (m != c.mejora) {
        EXPECT_EQ(VGC::GetNivelMejoraCoche(1, 2, m), 0) << "upgrade " << m;
      }
    }
    Tocar("BotonAtrasPanel");
    EXPECT_EQ(Texto(kLecturas[c.mejora]) != lectura_antes, c.compra) << "the car panel's status readout";
  }
}

// Two fingers landing together buy two levels; the panel opened for another car shows
// that car's price and level, not the last one's.
TEST_F(TallerYPinturaTest, TwoFingersBuyTwoLevelsAndTheWorkshopFollowsTheCarShown) {
  VG::SetCreditos(10000);
  VGC::SetDesbloquearCoche(1, 1);
  Abrir();
  Tocar("BotonUpgradeCar");
  const Vector2 comprar = ImagenDe("BotonComprarMejora_0")->ScreenRect().Center();
  Input::FingerDown(1, comprar);
  Input::FingerDown(2, comprar);
  Frames(1);
  Input::FingerUp(1, comprar);
  Input::FingerUp(2, comprar);
  Frames(1);
  EXPECT_EQ(VGC::GetNivelMejoraCoche(1, 0, 0), 2);
  EXPECT_EQ(VG::GetCreditos(), 6000);
  Tocar("BotonAtrasPanel");
  Tocar("BotonFlechaDerecha");
  Tocar("BotonUpgradeCar");
  EXPECT_EQ(Texto("TextoPrecioMejora_0"), FormatoNumeros::Agrupado(1000));
  EXPECT_EQ(Texto("TextoNivelMejoraPanelCentral"), "0");
  EXPECT_EQ(Texto("TextoNivelMejora_0"), "0/10");
}

// A car never painted wears colour 4 on its body, 9 on its rims and tread 0; the choices
// are the shown car's alone, stored as they are made, and swatches frame what is chosen.
TEST_F(TallerYPinturaTest, PaintIsStoredPerCarAtOnceAndWornByTheCarOnShow) {
  Abrir(1, 1);
  const SceneObject& expuesto = *Objects::Find("CocheExposicion_1_1");
  Tocar("BotonModificacionesCoche");
  EXPECT_EQ(MaterialDe(expuesto, "Carroceria")->GetColor(), Paleta(4));
  EXPECT_EQ(MaterialDe(expuesto, "Caras")->GetColor(), Paleta(9));
  EXPECT_EQ(MaterialDe(expuesto, "Banda")->GetTexture(), ModelosCoches::TexturasNeumaticos(false)[0]);
  EXPECT_TRUE(Enmarcado("BordeSeleccionCarroceria"));
  EXPECT_FALSE(Enmarcado("BordeSeleccionLlantas"));
  EXPECT_TRUE(Enmarcado("BordeSeleccionColor_4"));
  EXPECT_EQ(ImagenDe("MuestraColor_6")->color, Paleta(6));

  Tocar("BordeSeleccionColor_2");
  EXPECT_EQ(VGC::GetIndiceColorCarroceriaCoche(1, 1), 2);
  EXPECT_EQ(MaterialDe(expuesto, "Carroceria")->GetColor(), Paleta(2));
  EXPECT_TRUE(Enmarcado("BordeSeleccionColor_2"));
  EXPECT_FALSE(Enmarcado("BordeSeleccionColor_4"));
  Tocar("BotonModificarLlantas");
  EXPECT_TRUE(Enmarcado("BordeSeleccionColor_9")) << "the rims' colour framed";
  EXPECT_TRUE(Enmarcado("BordeSeleccionLlantas"));
  Tocar("BordeSeleccionColor_13");
  EXPECT_EQ(VGC::GetIndiceColorLlantasCoche(1, 1), 13);
  EXPECT_EQ(VGC::GetIndiceColorCarroceriaCoche(1, 1), 2) << "only the rims repainted";
  EXPECT_EQ(MaterialDe(expuesto, "Caras")->GetColor(), Paleta(13));
  EXPECT_EQ(MaterialDe(expuesto, "Carroceria")->GetColor(), Paleta(2));
  Tocar("BotonCambiarTexturaNeumatico_1");
  EXPECT_EQ(VGC::GetTexturaNeumaticosCoche(1, 1), 1);
  EXPECT_EQ(MaterialDe(expuesto, "Banda")->GetTexture(), ModelosCoches::TexturasNeumaticos(false)[1]);
  Tocar("BotonModificarCarroceria");
  EXPECT_TRUE(Enmarcado("BordeSeleccionColor_2"));
  EXPECT_FALSE(Enmarcado("BordeSeleccionColor_13"));
  for (int coche : {0, 2}) {
    EXPECT_EQ(VGC::GetIndiceColorCarroceriaCoche(1, coche), 4);
    EXPECT_EQ(VGC::GetIndiceColorLlantasCoche(1, coche), 9);
    EXPECT_EQ(VGC::GetTexturaNeumaticosCoche(1, coche), 0);
  }

  // Reopened, the panel paints the body again; an off-road car takes the off-road treads.
  Tocar("BotonAtrasPanel");
  Tocar("BotonClase_4");
  Tocar("BotonModificacionesCoche");
  EXPECT_TRUE(Enmarcado("BordeSeleccionCarroceria"));
  EXPECT_TRUE(Enmarcado("BordeSeleccionColor_4"));
  Tocar("BotonCambiarTexturaNeumatico_1");
  EXPECT_EQ(MaterialDe(*Objects::Find("CocheExposicion_4_0"), "Banda")->GetTexture(),
            ModelosCoches::TexturasNeumaticos(true)[1]);
}

// On the desktop the keyboard's highlight reaches the swatches, whose frames mostly hide,
// and Enter paints with the one highlighted.
TEST_F(TallerYPinturaTest, TheKeyboardPaintsWithTheSwatchItHighlights) {
  Abrir();
  Tocar("BotonModificacionesCoche");
  NavegacionMenu* navegacion = NavegacionMenu::DeLaEscena();
  ASSERT_NE(navegacion, nullptr);
  const OverlayElement* muestra = ImagenDe("MuestraColor_6");
  for (int paso = 0; paso < 100 && navegacion->Resaltado() != muestra; ++paso) navegacion->Mover(1);
  ASSERT_EQ(navegacion->Resaltado(), muestra);
  TeclasMenus teclas;
  HeldInputs entradas;
  for (const bool abajo : {true, false}) {
    abajo ? entradas.Press("return") : entradas.Release("return");
    teclas.Actualizar(entradas);
    entradas.EndFrame();
    Frames(1);
  }
  EXPECT_EQ(VGC::GetIndiceColorCarroceriaCoche(1, 0), 6);
  EXPECT_TRUE(Enmarcado("BordeSeleccionColor_6"));
}

// The race car is the one painted and upgraded in the garage: its materials carry the
// paint and its set-up adds the levels bought to its drag divisor.
TEST_F(TallerYPinturaTest, TheRaceCarWearsThePaintAndTakesTheUpgradesBoughtInTheGarage) {
  VG::SetCreditos(4000);
  Abrir(1, 0);
  Tocar("BotonUpgradeCar");
  Tocar("BotonComprarMejora_0");
  Tocar("BotonComprarMejora_0");
  ASSERT_EQ(VGC::GetNivelMejoraCoche(1, 0, 0), 2);
  Tocar("BotonAtrasPanel");
  Tocar("BotonModificacionesCoche");
  Tocar("BordeSeleccionColor_10");
  Tocar("BotonModificarLlantas");
  Tocar("BordeSeleccionColor_1");
  Tocar("BotonCambiarTexturaNeumatico_1");

  // As in a new run of the game, the race's own painter puts the stored paint on.
  const MaterialesCoche materiales = ModelosCoches::Materiales(1, 0);
  materiales.carroceria->SetColor(Color{1, 1, 1, 1});
  materiales.llantas->SetColor(Color{1, 1, 1, 1});
  materiales.neumaticos->SetMainTexture(ModelosCoches::TexturasNeumaticos(false)[0]);
  VGC::tipo_clase_seleccionada = TipoClase::uno;
  VGC::coche_seleccionado = 0;
  ASSERT_TRUE(engine.LoadScene("ESCENA_CIUDAD"));
  Frames(2);
  const SceneObject* coche = Objects::FindWithTag("Player");
  ASSERT_NE(coche, nullptr);
  EXPECT_EQ(MaterialDe(*coche, "Carroceria")->GetColor(), Paleta(10));
  EXPECT_EQ(MaterialDe(*coche, "Caras")->GetColor(), Paleta(1));
  EXPECT_EQ(MaterialDe(*coche, "Banda")->GetTexture(), ModelosCoches::TexturasNeumaticos(false)[1]);
  EXPECT_FLOAT_EQ(coche->GetComponent<ParametrosCoche>()->GetDivisorDrag(), PotenciasCoches::tabla[0].divisor_drag + 2);
}

// On every screen shape each panel's pieces stay on the panel, the buttons and swatch
// frames apart from one another and from the way back.
TEST_F(TallerYPinturaTest, TheWorkshopAndThePaintPanelKeepTheirPiecesApartOnEveryScreen) {
  std::vector<std::string> mejoras = {"BotonComprarMejora_0", "PanelCentralMejoras"};
  for (int m = 0; m < 4; ++m) mejoras.push_back(Mejora("BotonActivarPanelMejora_", m));
  std::vector<std::string> pintura = {"BotonModificarCarroceria", "BotonModificarLlantas",
                                      "BotonCambiarTexturaNeumatico_0", "BotonCambiarTexturaNeumatico_1"};
  for (size_t i = 0; i < PinturaCoches::Paleta().size(); ++i) pintura.push_back("BordeSeleccionColor_" + std::to_string(i));
  for (const PantallaMenu& p : kPantallasMenu) {
    SCOPED_TRACE(p.nombre);
    Screen::SetSize(p.w, p.h);
    Preferences::Install(PreferencesStore::InMemory());
    Abrir();
    for (const auto& [boton, panel, piezas] : {std::tuple{"BotonUpgradeCar", "PanelMejoras", &mejoras},
                                               std::tuple{"BotonModificacionesCoche", "PanelModificaciones", &pintura}}) {
      Tocar(boton);
      std::vector<std::string> todas = *piezas;
      todas.emplace_back("BotonAtrasPanel");
      for (size_t i = 0; i < todas.size(); ++i) {
        EXPECT_TRUE(Dentro(Sitio(todas[i]), Sitio(panel))) << todas[i];
        for (size_t k = 0; k < i; ++k) {
          const bool central = todas[i] == "PanelCentralMejoras" || todas[k] == "PanelCentralMejoras";
          const bool comprar = todas[i].starts_with("BotonComprar") || todas[k].starts_with("BotonComprar");
          if (central && comprar) continue;  // the buy button stands on the central panel
          EXPECT_FALSE(Solapan(Sitio(todas[i]), Sitio(todas[k]))) << todas[i] << " / " << todas[k];
        }
      }
      for (int m = 0; m < 4 && piezas == &mejoras; ++m) {
        EXPECT_TRUE(Dentro(Sitio(Mejora("TextoNivelMejora_", m)), Sitio(Mejora("BotonActivarPanelMejora_", m))));
        EXPECT_TRUE(Dentro(Sitio(Mejora("TextoNombreMejora_", m)), Sitio(Mejora("BotonActivarPanelMejora_", m))));
      }
      VerificarEnPantalla(p);
      Tocar("BotonAtrasPanel");
    }
  }
}

// A race started before the garage ever stored its palette finds no colours behind the
// stored indices: the car keeps the paint it has instead of turning transparent black.
TEST_F(TallerYPinturaTest, ARaceBeforeThePaletteIsStoredKeepsTheCarsPaint) {
  const MaterialesCoche materiales = ModelosCoches::Materiales(1, 3);
  const Color fabrica = ModelosCoches::Pintura(1, 3);
  materiales.carroceria->SetColor(fabrica);
  VG::tipo_modo_desafio = TipoModoDesafio::libre;
  VGC::tipo_clase_seleccionada = TipoClase::uno;
  VGC::coche_seleccionado = 3;
  ASSERT_TRUE(engine.LoadScene("ESCENA_CIUDAD"));
  Frames(2);
  const SceneObject* coche = Objects::FindWithTag("Player");
  ASSERT_NE(coche, nullptr);
  EXPECT_EQ(MaterialDe(*coche, "Carroceria")->GetColor(), fabrica);
}

}  // namespace
