// What the one race scene switches on for each challenge and free drive: the scenario
// world, the course group, the minimap picture, traffic, police, the ambient sound, and the
// HUD pieces the mode uses.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "race/GestionadorDesafios.h"
#include "race/GestionadorModoJuego.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/state/EstadoGlobalGuardado.h"

namespace {

using platform::SceneObject;
using E = TipoEscenarioDesafio;
using VG = VariablesGlobales;

// Every case registers its own builder under this one name and then loads it, so the latest
// registration is the one that counts.
constexpr const char* kEscena = "PRUEBAS_ENTORNO_DESAFIO";
constexpr int kDesafiosPorClase = 18;

// Each switched object starts in the state opposite to the one the case expects, so both
// switching on and switching off show.
struct Esperado {
  // Its numeric value also serves as an index into the scenario roots in Construir and Comprobar,
  // so both arrays must keep the order of the enum.
  E escenario;
  const char* textura;
  bool trafico;
  bool policia;
  int sonido;  // which ambient sound is switched on
};

// Each case builds its own scene with Cargar and then compares it with Comprobar. The two pointers
// at the end are rewritten by every build and refer to the scene loaded last.
class EntornoDesafioTest : public ::testing::Test {
 protected:
  EntornoDesafioTest() { platform::Log::SetQuiet(true); }

  // The globals that choose mode, class and challenge must be set before this call, because the
  // switching is over when LoadScene returns; no frame is run before the checks. The case is
  // captured by value, so the registered builder keeps its own copy.
  void Cargar(const Esperado& e) {
    platform::Scenes::Register(kEscena, [this, e](platform::Scene& s) { Construir(s, e); });
    ASSERT_TRUE(engine.LoadScene(kEscena));
  }

  SceneObject* Objeto(platform::Scene& s, const std::string& nombre, bool activo) {
    SceneObject* o = s.CreateObject(nombre);
    o->SetActive(activo);
    return o;
  }

  // Fields are assigned after AddComponent, which works because the scene's objects wake only once
  // the builder has finished. A manager built this way finds its references filled in.
  void Construir(platform::Scene& s, const Esperado& e) {
    SceneObject* camara = s.CreateObject("CamaraExterior");
    // The camera is never handed to the manager; Comprobar expects the manager to have found this
    // one by itself.
    camara->SetTag("MainCamera");
    camara_principal = camara->AddComponent<platform::Camera>();
    auto* g = s.CreateObject("GestionadorDesafios")->AddComponent<GestionadorDesafios>();
    gestionador = g;
    g->desafio_libre = Objeto(s, "DesafioLibre", false);
    for (auto* grupos : {&g->array_desafios_clase_1, &g->array_desafios_clase_2, &g->array_desafios_clase_3,
                         &g->array_desafios_clase_4}) {
      // All groups start off, so a group found on was switched on by the manager. Names repeat
      // across the four classes, so the groups can be told apart only by list and index.
      for (int i = 0; i < kDesafiosPorClase; ++i) grupos->push_back(Objeto(s, "Desafio" + std::to_string(i), false));
    }
    // Pointers to members let one loop fill the six roots in the order of the enum.
    const std::array<SceneObject* GestionadorDesafios::*, 6> raices = {
        &GestionadorDesafios::escenario_ciudad,           &GestionadorDesafios::escenario_puerto,
        &GestionadorDesafios::escenario_industrial,       &GestionadorDesafios::escenario_ciudad_esqueleto,
        &GestionadorDesafios::escenario_deposito_contenedores, &GestionadorDesafios::escenario_aeropuerto};
    for (int i = 0; i < 6; ++i) {
      // Starts inverted: for puerto, value 1, root 1 is off and the other five are on, so the
      // manager has to touch all six.
      g->*raices[i] = Objeto(s, "Escenario" + std::to_string(i), static_cast<int>(e.escenario) != i);
    }
    g->base_minimap = std::make_shared<platform::Material>("BaseMinimap");
    g->textura_ciudad = {"Minimap/Ciudad", 512, 512};
    g->textura_industrial = {"Minimap/Industrial", 512, 512};
    g->textura_aeropuerto = {"Minimap/Aeropuerto", 512, 512};
    g->textura_puerto = {"Minimap/Puerto", 512, 512};
    g->ia_ciudad = Objeto(s, "IACiudad", !e.trafico);
    g->ia_policia = Objeto(s, "IAPolicia", !e.policia);
    // Starts on in every case: without police it has to be switched off, and with police it has to
    // be left alone.
    g->elementos_minimap_policia = Objeto(s, "ElementosMinimapPolicia", true);
    // Both sounds start off, so the expected one must be switched on and the other left as it is.
    g->sonido_ambiental_0 = Objeto(s, "SonidoAmbiental0", false);
    g->sonido_ambiental_1 = Objeto(s, "SonidoAmbiental1", false);
  }

  void Comprobar(const Esperado& e) {
    const GestionadorDesafios& g = *gestionador;
    const SceneObject* raices[] = {g.escenario_ciudad,           g.escenario_puerto,
                                   g.escenario_industrial,       g.escenario_ciudad_esqueleto,
                                   g.escenario_deposito_contenedores, g.escenario_aeropuerto};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(raices[i]->ActiveSelf(), static_cast<int>(e.escenario) == i) << i;
    EXPECT_EQ(g.base_minimap->GetTexture().name, e.textura);
    EXPECT_EQ(g.ia_ciudad->ActiveSelf(), e.trafico);
    EXPECT_EQ(g.ia_policia->ActiveSelf(), e.policia);
    EXPECT_EQ(g.elementos_minimap_policia->ActiveSelf(), e.policia) << "markers keep their state only in a race";
    EXPECT_EQ(g.sonido_ambiental_0->ActiveSelf(), e.sonido == 0);
    EXPECT_EQ(g.sonido_ambiental_1->ActiveSelf(), e.sonido == 1);
    EXPECT_EQ(g.camara, camara_principal);
    // The manager sets the same view distance whatever the scenario or mode.
    EXPECT_EQ(camara_principal->far_clip_plane, 2000);
  }

  // Counts by each group's own flag, not by whether its parents are active.
  int GruposActivos(const std::vector<SceneObject*>& grupos) const {
    int n = 0;
    for (const SceneObject* o : grupos) n += o->ActiveSelf() ? 1 : 0;
    return n;
  }

  EstadoGlobalGuardado estado;
  platform::Engine engine;
  GestionadorDesafios* gestionador = nullptr;
  platform::Camera* camara_principal = nullptr;
};

TEST_F(EntornoDesafioTest, FreeDriveShowsItsScenarioWithTrafficOnlyInTheCitiesAndNeverPolice) {
  // The scrapyard of containers and the skeleton city share the city's minimap picture, yet only
  // the skeleton city also gets traffic.
  const Esperado casos[] = {
      {E::ciudad, "Minimap/Ciudad", true, false, 0},
      {E::puerto, "Minimap/Puerto", false, false, 0},
      {E::industrial, "Minimap/Industrial", false, false, 0},
      {E::ciudad_esqueleto, "Minimap/Ciudad", true, false, 0},
      {E::deposito_contenedores, "Minimap/Ciudad", false, false, 0},
      {E::aeropuerto, "Minimap/Aeropuerto", false, false, 0},
  };
  for (const Esperado& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.escenario));
    VG::tipo_modo_desafio = TipoModoDesafio::libre;
    VG::tipo_escenario_modo_libre = caso.escenario;
    // A leftover challenge number, which free drive must ignore: no course group of the first or
    // last class may come on.
    VG::desafio_activo = 3;
    Cargar(caso);
    Comprobar(caso);
    EXPECT_TRUE(gestionador->desafio_libre->ActiveSelf());
    EXPECT_EQ(GruposActivos(gestionador->array_desafios_clase_1) + GruposActivos(gestionador->array_desafios_clase_4), 0);
  }
}

struct Desafio {
  TipoClase clase;
  int indice;
  Esperado esperado;
};

TEST_F(EntornoDesafioTest, AChallengeShowsItsCatalogueScenarioAndCourseWithPoliceInRacesAndCityTrafficInTrials) {
  // Traffic for ciudad_esqueleto is expected in free drive but not in its challenge here. The last
  // case has no catalogue entry and falls back to the city with traffic, while its course group,
  // number 5, is still switched on.
  const Desafio casos[] = {
      {TipoClase::uno, 0, {E::ciudad, "Minimap/Ciudad", true, false, 0}},              // time trial
      {TipoClase::uno, 2, {E::ciudad, "Minimap/Ciudad", false, true, 0}},              // race
      {TipoClase::uno, 1, {E::industrial, "Minimap/Industrial", false, false, 1}},
      {TipoClase::uno, 4, {E::industrial, "Minimap/Industrial", false, true, 1}},
      {TipoClase::dos, 0, {E::ciudad_esqueleto, "Minimap/Ciudad", false, false, 0}},
      {TipoClase::dos, 3, {E::deposito_contenedores, "Minimap/Ciudad", false, false, 0}},
      {TipoClase::dos, 2, {E::aeropuerto, "Minimap/Aeropuerto", false, true, 0}},
      {TipoClase::tres, 0, {E::puerto, "Minimap/Puerto", false, false, 0}},
      {TipoClase::cuatro, 5, {E::ciudad, "Minimap/Ciudad", true, false, 0}},  // outside the catalogue
  };
  for (const Desafio& caso : casos) {
    // Class value times 100 plus the challenge, enough room for 18 challenges per class: class
    // dos, challenge 3 reads 103.
    SCOPED_TRACE(static_cast<int>(caso.clase) * 100 + caso.indice);
    VariablesGlobalesCoches::tipo_clase_seleccionada = caso.clase;
    VG::desafio_activo = caso.indice;
    // The mode comes from the catalogue, as the scenario does, so the case table states only the
    // class, the challenge and what should be seen.
    VG::tipo_modo_desafio = VG::GetModoDesafio(caso.clase, caso.indice);
    Cargar(caso.esperado);
    Comprobar(caso.esperado);
    EXPECT_FALSE(gestionador->desafio_libre->ActiveSelf());
    const std::vector<SceneObject*>* por_clase[] = {
        &gestionador->array_desafios_clase_1, &gestionador->array_desafios_clase_2,
        &gestionador->array_desafios_clase_3, &gestionador->array_desafios_clase_4};
    // Looks at all four lists, so a group of the right number in the wrong class fails too: for
    // class tres, list 2 must have exactly one group on and the others none.
    for (int c = 0; c < 4; ++c) {
      const auto& grupos = *por_clase[c];
      const bool suya = c == static_cast<int>(caso.clase);
      EXPECT_EQ(GruposActivos(grupos), suya ? 1 : 0);
      if (suya) {
        EXPECT_TRUE(grupos[caso.indice]->ActiveSelf());
      }
    }
  }
}

// Which of the three HUD pieces should stay visible in a mode; free drive uses none of them.
struct HUDModo {
  TipoModoDesafio modo;
  bool crono, ia, checkpoints;
};

TEST_F(EntornoDesafioTest, EachModeHidesTheHUDPiecesItDoesNotUse) {
  const HUDModo casos[] = {
      {TipoModoDesafio::objetivo_cronometrado, true, false, true},
      {TipoModoDesafio::versus, false, true, true},
      {TipoModoDesafio::libre, false, false, false},
  };
  for (const HUDModo& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.modo));
    VG::tipo_modo_desafio = caso.modo;
    GestionadorModoJuego* g = nullptr;
    // The builder runs inside LoadScene and hands the component out through the captured
    // reference, so g is valid only after the load. The pieces are left as created: the manager's
    // part is to hide those the mode has no use for.
    platform::Scenes::Register(kEscena, [&g](platform::Scene& s) {
      SceneObject* crono = s.CreateObject("Crono");
      SceneObject* ia = s.CreateObject("IndicadorIA");
      SceneObject* checkpoints = s.CreateObject("IndicadoresCheckpoints");
      g = s.CreateObject("GestionadorModoJuego")->AddComponent<GestionadorModoJuego>();
      g->objeto_crono = crono;
      g->indicador_players_ia_versus = ia;
      g->indicador_checkpoints = checkpoints;
    });
    ASSERT_TRUE(engine.LoadScene(kEscena));
    EXPECT_EQ(g->objeto_crono->ActiveSelf(), caso.crono);
    EXPECT_EQ(g->indicador_players_ia_versus->ActiveSelf(), caso.ia);
    EXPECT_EQ(g->indicador_checkpoints->ActiveSelf(), caso.checkpoints);
  }
}

}  // namespace
