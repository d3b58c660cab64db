// The city generator against stand-in module templates named after their numbers, so each
// test can read off which template went where.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/Resources.h"
#include "platform/scene/Transform.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/world/EscenaMundo.h"
#include "world/GestionadorCiudades.h"
#include "world/GestionadorElementosModuloCiudad.h"

using platform::Scene;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

constexpr const char* kPuntos = "PruebaCiudades/Puntos";
constexpr const char* kPuntosIncompletos = "PruebaCiudades/PuntosSinFarola3";
constexpr const char* kSinPuntos = "PruebaCiudades/SinPuntos";

// Furniture points at distinct places and headings, so each piece can be told apart.
void RegistrarPuntos(const char* ruta, bool con_ultima_farola) {
  // The flag is captured by value because the template runs later, when a scene asks for it, long
  // after this function has returned.
  platform::Resources::RegisterTemplate(ruta, [con_ultima_farola](Scene& scene) {
    SceneObject* raiz = scene.CreateObject("Puntos");
    // The counter runs on across the groups, so the points go from (1, 0, -1) at 10 degrees to (8,
    // 0, -8) at 80 degrees and no two pieces share a place or heading.
    float x = 1;
    for (auto [grupo, cantidad] : {std::pair{"Semaforos", 2}, {"Senales", 2}, {"Farolas", 4}}) {
      SceneObject* g = scene.CreateObject(grupo, raiz);
      for (int i = 0; i < cantidad; ++i) {
        // Leaves out only Punto_3 of the lamps. The group itself and its other three points
        // remain, so a lookup fails for that one index.
        if (!con_ultima_farola && std::string(grupo) == "Farolas" && i == 3) continue;
        SceneObject* p = scene.CreateObject("Punto_" + std::to_string(i), g);
        p->transform().SetLocalPosition({x, 0, -x});
        p->transform().SetLocalEulerAngles({0, x * 10, 0});
        x += 1;
      }
    }
    return raiz;
  });
}

std::string Modulo(const std::string& escenario, int n) {
  return "PruebaCiudades/" + escenario + "_" + std::to_string(n);
}

void RegistrarModulos(const std::string& escenario, int cantidad) {
  for (int n = 0; n < cantidad; ++n) {
    const std::string nombre = escenario + "_" + std::to_string(n);
    // The name is copied into the template, since the loop's own string is gone by the time a
    // module is made. The module keeps it, so a test can read the number back.
    platform::Resources::RegisterTemplate(Modulo(escenario, n), [nombre](Scene& scene) {
      SceneObject* raiz = scene.CreateObject(nombre);
      raiz->AddComponent<GestionadorElementosModuloCiudad>()->prefab_puntos_instanciar_elementos = kPuntos;
      return raiz;
    });
  }
}

void RegistrarPlantillas() {
  RegistrarPuntos(kPuntos, true);
  RegistrarPuntos(kPuntosIncompletos, false);
  // The counts are the sizes of the three template lists that Construir fills in, numbered from 0
  // to count - 1.
  RegistrarModulos("Ciudad", 11);
  RegistrarModulos("Esqueleto", 6);
  RegistrarModulos("Deposito", 8);
  platform::Resources::RegisterTemplate(kSinPuntos, [](Scene& scene) { return scene.CreateObject("SinPuntos"); });
  platform::Resources::RegisterTemplate("PruebaCiudades/Incompleto", [](Scene& scene) {
    SceneObject* raiz = scene.CreateObject("Incompleto");
    raiz->AddComponent<GestionadorElementosModuloCiudad>()->prefab_puntos_instanciar_elementos = kPuntosIncompletos;
    return raiz;
  });
  for (const char* mueble : {"Semaforo", "Senal", "Farola"}) {
    platform::Resources::RegisterTemplate(std::string("PruebaCiudades/") + mueble,
                                          [mueble](Scene& scene) { return scene.CreateObject(mueble); });
  }
}

// The position in the list is the number used in the map, so the order matters: entry 4 must be
// the path of the module named with a 4.
std::vector<std::string> Rutas(const std::string& escenario, int cantidad) {
  std::vector<std::string> rutas;
  for (int n = 0; n < cantidad; ++n) rutas.push_back(Modulo(escenario, n));
  return rutas;
}

class GestionadorCiudadesTest : public ::testing::Test {
 protected:
  // All three parts differ from zero, so a forgotten anchor shows. The height of 7 must not reach
  // the modules, which are expected at y = 0.12.
  static constexpr Vector3 kAncla{100, 7, -50};

  void SetUp() override {
    RegistrarPlantillas();
    // The member escena is built before SetUp runs, so the global state it keeps for restoring is
    // the one from before these writes.
    VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::libre;
    VariablesGlobales::tipo_escenario_modo_libre = TipoEscenarioDesafio::ciudad;
  }

  // The scene as the race scene has it: three roots, the furniture container and the
  // generator; `ajustar` changes the generator's fields before it wakes.
  void Construir(const std::function<void(GestionadorCiudades&)>& ajustar = {}) {
    escena.Cargar([&](Scene& scene) {
      ciudad = scene.CreateObject("Ciudad");
      ciudad->transform().SetPosition(kAncla);
      esqueleto = scene.CreateObject("CiudadEsqueleto");
      deposito = scene.CreateObject("DepositoContenedores");
      elementos = scene.CreateObject("ElementosCiudad");
      g = scene.CreateObject("GestionadorCiudades")->AddComponent<GestionadorCiudades>();
      g->array_prefabs_modulos_ciudad = Rutas("Ciudad", 11);
      g->array_prefabs_modulos_ciudad_esqueleto = Rutas("Esqueleto", 6);
      g->array_prefabs_modulos_deposito_contenedores = Rutas("Deposito", 8);
      g->prefab_semaforo = "PruebaCiudades/Semaforo";
      g->prefab_senal_trafico = "PruebaCiudades/Senal";
      g->prefab_farola = "PruebaCiudades/Farola";
      g->contenedor_elementos_ciudad = &elementos->transform();
      // Rows and columns alike: 8 builds the full 8 by 8 map, which is 64 cells.
      g->numero_elementos_ciudad = 8;
      g->ciudad = &ciudad->transform();
      g->ciudad_esqueleto = &esqueleto->transform();
      g->deposito_contenedores = &deposito->transform();
      // Runs last, so a test can override any of the values above, and still before the generator
      // wakes and builds the city.
      if (ajustar) ajustar(*g);
    });
  }

  // The module standing on a cell's centre, among the children of `raiz`.
  static SceneObject* ModuloEn(const SceneObject* raiz, Vector3 centro) {
    for (Transform* hijo : raiz->transform().Children()) {
      // Neighbouring cells are about 127 m apart, so a tolerance of one centimetre can match only
      // one cell. The result is null when the cell is empty.
      if (glm::length(hijo->Position() - centro) < 0.01f) return &hijo->object();
    }
    return nullptr;
  }

  mundo::EscenaMundo escena;
  SceneObject* ciudad = nullptr;
  SceneObject* esqueleto = nullptr;
  SceneObject* deposito = nullptr;
  SceneObject* elementos = nullptr;
  GestionadorCiudades* g = nullptr;
};

TEST_F(GestionadorCiudadesTest, EachCellSitsAtItsPitchAroundTheAnchor) {
  struct Caso {
    int fila, columna;
    float x, z;  // from the anchor
  };
  // The pitch is 127.16 and the first centre lies 3.5 pitches out, at 445.06. Columns grow towards
  // +x and rows towards -z: row 3, column 4 gives x = 4 * 127.16 - 445.06 = 63.58 and z = 445.06 -
  // 3 * 127.16 = 63.58.
  const Caso casos[] = {
      {0, 0, -445.06f, 445.06f}, {7, 7, 445.06f, -445.06f}, {0, 7, 445.06f, 445.06f},
      {7, 0, -445.06f, -445.06f}, {3, 4, 63.58f, 63.58f},   {4, 3, -63.58f, -63.58f},
  };
  Construir();
  EXPECT_FLOAT_EQ(g->factor_calculo_centro, 445.06f);
  for (const Caso& c : casos) {
    const Vector3 esperado(kAncla.x + c.x, 0.12f, kAncla.z + c.z);
    SCOPED_TRACE(testing::Message() << "row " << c.fila << " column " << c.columna);
    EXPECT_LT(glm::length(g->PosicionModulo(c.fila, c.columna) - esperado), 0.01f);
    // The formula alone is not enough: a module must also stand at the place it gives.
    EXPECT_NE(ModuloEn(ciudad, esperado), nullptr);
  }
  EXPECT_EQ(ciudad->transform().ChildCount(), 64);
}

TEST_F(GestionadorCiudadesTest, TheThreeMapsPutTheirModulesInTheirCells) {
  struct Caso {
    TipoEscenarioDesafio escenario;
    int fila, columna, numero;
  };
  using E = TipoEscenarioDesafio;
  // Each row gives the map, the cell as row and column, and the number of the template that must
  // stand there.
  const Caso casos[] = {
      {E::ciudad, 0, 1, 4},
      {E::ciudad, 0, 4, 8},
      {E::ciudad, 3, 0, 9},
      {E::ciudad, 3, 3, 7},
      {E::ciudad, 2, 4, 5},
      {E::ciudad, 5, 4, 6},
      {E::ciudad, 4, 7, 10},
      {E::ciudad, 7, 4, 0},
      {E::ciudad, 1, 6, 0},
      {E::ciudad, 6, 0, 3},
      {E::deposito_contenedores, 3, 3, 4},
      {E::deposito_contenedores, 3, 4, 5},
      {E::deposito_contenedores, 4, 3, 6},
      {E::deposito_contenedores, 4, 4, 7},
      {E::deposito_contenedores, 0, 3, 3},
      {E::deposito_contenedores, 7, 7, 2},
      {E::ciudad_esqueleto, 4, 4, 3},
      {E::ciudad_esqueleto, 4, 5, 4},
      {E::ciudad_esqueleto, 4, 6, 5},
      {E::ciudad_esqueleto, 2, 6, 3},
      {E::ciudad_esqueleto, 0, 0, 1},
      {E::ciudad_esqueleto, 7, 7, 1},
  };
  for (E escenario : {E::ciudad, E::deposito_contenedores, E::ciudad_esqueleto}) {
    VariablesGlobales::tipo_escenario_modo_libre = escenario;
    // The scenario has to be chosen before the scene is built, because the generator reads it when
    // it wakes.
    Construir();
    const SceneObject* raiz = escenario == E::ciudad ? ciudad : escenario == E::ciudad_esqueleto ? esqueleto : deposito;
    const std::string prefijo = escenario == E::ciudad ? "Ciudad_" : escenario == E::ciudad_esqueleto ? "Esqueleto_"
                                                                                                     : "Deposito_";
    for (const Caso& c : casos) {
      // The table mixes the three maps; only the rows of the map just built can be checked against
      // it.
      if (c.escenario != escenario) continue;
      SCOPED_TRACE(testing::Message() << prefijo << " row " << c.fila << " column " << c.columna);
      const SceneObject* modulo = ModuloEn(raiz, g->PosicionModulo(c.fila, c.columna));
      ASSERT_NE(modulo, nullptr);
      EXPECT_EQ(modulo->Name(), prefijo + std::to_string(c.numero));
    }
  }
}

// Which map, which parent and whether the modules are dressed, by mode and scenario.
TEST_F(GestionadorCiudadesTest, TheSelectedScenarioChoosesMapParentAndFurniture) {
  struct Caso {
    const char* nombre;
    TipoModoDesafio modo;
    TipoEscenarioDesafio libre;
    TipoClase clase;
    int desafio;
    const char* raiz;
    int muebles;
  };
  using E = TipoEscenarioDesafio;
  using M = TipoModoDesafio;
  // In free mode the libre column decides, and class and challenge are ignored: class dos with
  // challenge 1 means the depot in a race but leaves the free city as it is. In the other modes
  // class and challenge decide, even though libre says city. Places without a map of their own use
  // the city's.
  const Caso casos[] = {
      {"free city", M::libre, E::ciudad, TipoClase::uno, 0, "Ciudad", 512},
      {"free skeleton city", M::libre, E::ciudad_esqueleto, TipoClase::uno, 0, "CiudadEsqueleto", 512},
      {"free depot", M::libre, E::deposito_contenedores, TipoClase::uno, 0, "DepositoContenedores", 0},
      {"free port", M::libre, E::puerto, TipoClase::uno, 0, "Ciudad", 512},
      {"free mode ignores the challenge", M::libre, E::ciudad, TipoClase::dos, 1, "Ciudad", 512},
      {"time trial in the skeleton city", M::objetivo_cronometrado, E::ciudad, TipoClase::dos, 0, "CiudadEsqueleto",
       512},
      {"race in the depot", M::versus, E::ciudad, TipoClase::dos, 1, "DepositoContenedores", 0},
      {"challenge at the airport", M::versus, E::ciudad, TipoClase::dos, 2, "Ciudad", 512},
      {"challenge in the industrial zone", M::objetivo_cronometrado, E::ciudad, TipoClase::uno, 1, "Ciudad", 512},
      {"challenge at the port", M::objetivo_cronometrado, E::ciudad, TipoClase::tres, 0, "Ciudad", 512},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VariablesGlobales::tipo_modo_desafio = c.modo;
    VariablesGlobales::tipo_escenario_modo_libre = c.libre;
    VariablesGlobalesCoches::tipo_clase_seleccionada = c.clase;
    VariablesGlobales::desafio_activo = c.desafio;
    Construir();
    for (const SceneObject* raiz : {ciudad, esqueleto, deposito}) {
      // Checks the two unused roots as well, so modules built under more than one parent would be
      // noticed.
      EXPECT_EQ(raiz->transform().ChildCount(), raiz->Name() == c.raiz ? 64 : 0) << raiz->Name();
    }
    EXPECT_EQ(elementos->transform().ChildCount(), c.muebles);
  }
}

TEST_F(GestionadorCiudadesTest, EveryDressedModuleGetsTwoLightsTwoSignsAndFourLampsAtItsPoints) {
  // With a count of 1 only cell (0, 0) is built, so every piece in the container belongs to that
  // one module.
  Construir([](GestionadorCiudades& gc) { gc.numero_elementos_ciudad = 1; });
  const SceneObject* modulo = ModuloEn(ciudad, g->PosicionModulo(0, 0));
  ASSERT_NE(modulo, nullptr);
  const auto* puntos = modulo->GetComponent<GestionadorElementosModuloCiudad>();
  ASSERT_EQ(elementos->transform().ChildCount(), 8);
  // The pieces are made in this order, lights, signs and then lamps, and the destinations below
  // must be listed in the same order to pair up.
  const char* esperados[] = {"Semaforo", "Semaforo", "Senal", "Senal", "Farola", "Farola", "Farola", "Farola"};
  const Transform* destinos[] = {puntos->GetPuntoSemaforo(0), puntos->GetPuntoSemaforo(1), puntos->GetPuntoSenal(0),
                                 puntos->GetPuntoSenal(1),    puntos->GetPuntoFarola(0),   puntos->GetPuntoFarola(1),
                                 puntos->GetPuntoFarola(2),   puntos->GetPuntoFarola(3)};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const Transform* pieza = elementos->transform().GetChild(i);
    ASSERT_NE(destinos[i], nullptr);
    EXPECT_EQ(pieza->object().Name(), esperados[i]);
    EXPECT_LT(glm::length(pieza->Position() - destinos[i]->Position()), 1e-3f);
    // Each point has its own heading, so this also catches a piece that has the right place but
    // another point's rotation.
    EXPECT_LT(platform::math::Angle(pieza->Rotation(), destinos[i]->Rotation()), 0.01f);
  }
  // After the build these two fields still point to the last piece and the last module made.
  EXPECT_EQ(g->elemento_ciudad, &elementos->transform().GetChild(7)->object());
  EXPECT_EQ(g->modulo_ciudad, modulo);
}

TEST_F(GestionadorCiudadesTest, ModulesWithoutFurniturePointsStayBare) {
  // Number 1 is the commonest in the city map: every one of them goes undressed.
  Construir([](GestionadorCiudades& gc) { gc.array_prefabs_modulos_ciudad[1] = kSinPuntos; });
  int unos = 0;
  // Counted from the map itself, so the test still holds if the map changes; the comparison adds 1
  // for each match.
  for (int32_t n : GestionadorCiudades::kMapaCiudad) unos += n == 1;
  // Without a single 1 in the map no module would be bare and the test would prove nothing.
  ASSERT_GT(unos, 0);
  EXPECT_EQ(ciudad->transform().ChildCount(), 64);
  // The bare modules still stand, as the 64 above shows; each of them only takes its 8 pieces out
  // of the total.
  EXPECT_EQ(elementos->transform().ChildCount(), (64 - unos) * 8);
}

TEST_F(GestionadorCiudadesTest, AMissingPointLeavesOnlyThatPieceOut) {
  Construir([](GestionadorCiudades& gc) {
    gc.array_prefabs_modulos_ciudad[1] = "PruebaCiudades/Incompleto";
    gc.numero_elementos_ciudad = 1;  // cell (0, 0) holds a 1
  });
  const SceneObject* modulo = ModuloEn(ciudad, g->PosicionModulo(0, 0));
  ASSERT_NE(modulo, nullptr);
  const auto* puntos = modulo->GetComponent<GestionadorElementosModuloCiudad>();
  // The neighbouring lamp is still found, so the gap does not upset the points before it.
  EXPECT_NE(puntos->GetPuntoFarola(2), nullptr);
  EXPECT_EQ(puntos->GetPuntoFarola(3), nullptr);
  // Eight pieces less the one lamp without a point.
  EXPECT_EQ(elementos->transform().ChildCount(), 7);
}

TEST_F(GestionadorCiudadesTest, PointIndicesOutsideTheirRangeGiveNoPoint) {
  Construir([](GestionadorCiudades& gc) { gc.numero_elementos_ciudad = 1; });
  const auto* puntos = ModuloEn(ciudad, g->PosicionModulo(0, 0))->GetComponent<GestionadorElementosModuloCiudad>();
  // Lights and signs accept 0 and 1, lamps 0 to 3. The indices tried are the first past each end
  // and, for the lights, one below zero.
  EXPECT_EQ(puntos->GetPuntoSemaforo(-1), nullptr);
  EXPECT_EQ(puntos->GetPuntoSemaforo(2), nullptr);
  EXPECT_EQ(puntos->GetPuntoSenal(2), nullptr);
  EXPECT_EQ(puntos->GetPuntoFarola(4), nullptr);
  // The points object is the module's child, made when the module was.
  ASSERT_NE(puntos->elementos, nullptr);
  EXPECT_EQ(puntos->elementos->transform().Parent(), &puntos->transform());
}

TEST_F(GestionadorCiudadesTest, TheCountBuildsThatManyRowsAndColumnsUpToTheMap) {
  struct Caso {
    int numero, modulos;
  };
  // The count is used for both sides of a square, so 3 builds 9 modules with 72 pieces. Zero and
  // negative counts build nothing, and anything above 8 stops at the map's 64 cells.
  const Caso casos[] = {{0, 0}, {-3, 0}, {1, 1}, {3, 9}, {8, 64}, {9, 64}, {100, 64}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    Construir([&](GestionadorCiudades& gc) { gc.numero_elementos_ciudad = c.numero; });
    EXPECT_EQ(ciudad->transform().ChildCount(), c.modulos);
    EXPECT_EQ(elementos->transform().ChildCount(), c.modulos * 8);
  }
}

// A map number without a template leaves its cells empty; the rest of the city stands.
TEST_F(GestionadorCiudadesTest, AMapNumberWithoutATemplateLeavesOnlyItsCellsEmpty) {
  // Removes the template for number 10, which the city map uses once, at row 4, column 7. That
  // leaves 64 - 1 = 63 modules, and the cell beside it must still be filled.
  Construir([](GestionadorCiudades& gc) { gc.array_prefabs_modulos_ciudad.pop_back(); });
  EXPECT_EQ(ciudad->transform().ChildCount(), 63);
  EXPECT_EQ(ModuloEn(ciudad, g->PosicionModulo(4, 7)), nullptr);
  EXPECT_NE(ModuloEn(ciudad, g->PosicionModulo(4, 6)), nullptr);
}

}  // namespace
