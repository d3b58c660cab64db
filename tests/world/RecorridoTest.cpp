// Challenge courses laid on the three generated maps and the industrial zone, built whole as
// the race scene builds them, and the object-group component that puts a course into the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ai/Waypoint.h"
#include "content/world/MundoAeropuerto.h"
#include "content/world/MundoIndustrial.h"
#include "content/world/MundoPuerto.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Transform.h"
#include "race/GestionCheckPoints.h"
#include "state/CatalogoDesafios.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "tests/world/EscenaMundo.h"
#include "world/GestionadorCiudades.h"
#include "world/RecorridoDesafio.h"
#include "world/RedMundo.h"
#include "world/RutaIA.h"
#include "world/TrazadoRecorrido.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr Vector3 kOjos{0, 1.5f, 0};  // a driver's line of sight above the road
constexpr float kEnLinea = 0.05f;     // on a centre line
constexpr float kCarrilesIA[] = {0, -2, 2, -4, 4};  // the AI lanes across a waypoint, metres

using mundo::Escenario;

// The generated maps and the authored worlds, each on its own road network.
const std::vector<Escenario> kMapas = [] {
  // The shared list is copied so the three authored worlds can be added to it. The names end up in
  // the test names, so they must be unique and hold nothing but letters, digits and underscores,
  // as GoogleTest demands.
  std::vector<Escenario> mapas(std::begin(mundo::kEscenarios), std::end(mundo::kEscenarios));
  mapas.push_back({"industrial_zone", TipoEscenarioDesafio::industrial});
  mapas.push_back({"airport", TipoEscenarioDesafio::aeropuerto});
  mapas.push_back({"port", TipoEscenarioDesafio::puerto});
  return mapas;
}();

// A catalogue row together with the class and index it was found under. Trazar lays the course
// from those two, while the tests read the mode and the expected distances from the copied row.
struct Desafio {
  TipoClase clase;
  int indice;
  FilaDesafio fila;
  std::string Nombre() const {
    return "class " + std::to_string(static_cast<int>(clase)) + " #" + std::to_string(indice);
  }
};

// Every challenge of the catalogue played in `escenario`.
std::vector<Desafio> Desafios(TipoEscenarioDesafio escenario) {
  std::vector<Desafio> desafios;
  for (TipoClase clase : {TipoClase::uno, TipoClase::dos, TipoClase::tres}) {
    for (int i = 0; i < CatalogoDesafios::desafios_por_clase; ++i) {
      // Buscar may give null for an index, so the pointer is checked before its scenario is read.
      const FilaDesafio* fila = CatalogoDesafios::Buscar(clase, i);
      if (fila && fila->escenario == escenario) desafios.push_back({clase, i, *fila});
    }
  }
  return desafios;
}

// Whether a wall stands on the segment from a to b. It goes through all the hits and not just the
// nearest, so a wall behind some other collider still counts.
bool Muro(Vector3 a, Vector3 b) {
  for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(a, b - a, glm::length(b - a))) {
    if (hit.collider->object().Tag() == "Muro") return true;
  }
  return false;
}

// The way a point faces, as a vector: forward is +z, turned by the point's own rotation.
Vector3 Rumbo(const PuntoRecorrido& p) { return p.Rotacion() * Vector3(0, 0, 1); }

class RecorridoTest : public ::testing::TestWithParam<Escenario> {
 protected:
  // Builds the generated map and the three authored worlds in one scene whatever the parameter,
  // then hides those not under test so their walls and ground cannot answer the rays. The globals
  // are set before loading so that whatever reads them during the build finds this scenario.
  void SetUp() override {
    VariablesGlobales::tipo_modo_desafio = TipoModoDesafio::libre;
    VariablesGlobales::tipo_escenario_modo_libre = GetParam().tipo;
    SceneObject* industrial = nullptr;
    SceneObject* aeropuerto = nullptr;
    SceneObject* puerto = nullptr;
    escena.Cargar([&](Scene& scene) {
      mundo = MundoGenerado::Crear(scene);
      industrial = MundoIndustrial::Crear(scene);
      aeropuerto = MundoAeropuerto::Crear(scene);
      puerto = MundoPuerto::Crear(scene);
    });
    // Only the chosen scenario's root stays shown, as the race scene's environment leaves it,
    // and the generated map's street furniture only on its streets.
    const TipoEscenarioDesafio tipo = GetParam().tipo;
    const bool generado = tipo != TipoEscenarioDesafio::industrial && tipo != TipoEscenarioDesafio::aeropuerto &&
                          tipo != TipoEscenarioDesafio::puerto;
    SceneObject* raices[] = {mundo.escenario_ciudad, mundo.escenario_ciudad_esqueleto,
                             mundo.escenario_deposito_contenedores};
    for (SceneObject* raiz : raices) {
      // Both conditions are needed: in an authored world the three generated roots must all go
      // dark, whichever of them the manager names as its root.
      raiz->SetActive(generado && &raiz->transform() == mundo.gestionador->RaizEscenario());
    }
    industrial->SetActive(tipo == TipoEscenarioDesafio::industrial);
    aeropuerto->SetActive(tipo == TipoEscenarioDesafio::aeropuerto);
    puerto->SetActive(tipo == TipoEscenarioDesafio::puerto);
    mundo.elementos_ciudad->SetActive(generado);
    red = RedMundo::DelEscenario(GetParam().tipo, mundo.gestionador);
  }

  Recorrido Trazar(const Desafio& d) const { return TrazadoRecorrido::TrazarDesafio(red, d.clase, d.indice); }

  // Index of the first stretch at node a whose other end is b, or -1 when no stretch joins them.
  // Linea turns that -1 into a failure.
  int TramoEntre(int a, int b) const {
    for (int t : red.Nodos()[a].tramos) {
      if (red.Otro(t, a) == b) return t;
    }
    return -1;
  }

  float TramoLentoMasCorto() const {
    // Starting from the whole network's length gives the minimum a finite value to shrink from; a
    // network without slow stretches returns that total.
    float metros = red.Longitud();
    for (const RedViaria::Tramo& t : red.Tramos()) {
      if (TrazadoRecorrido::Lento(t)) metros = std::min(metros, t.longitud);
    }
    return metros;
  }

  bool EnLinea(Vector3 p) const { return glm::length(red.PuntoMasCercano(p) - p) < kEnLinea; }

  // Tag met by a ray that starts 20 m above p and reaches 10 m below it, so p itself may lie a
  // little above or below the surface.
  std::string Suelo(Vector3 p) const { return mundo::EtiquetaRayo(p + Vector3(0, 20, 0), {0, -1, 0}, 30); }

  // The course's line on the road: the start (on its centre line), the nodes between, the
  // finish. Checks it follows the network without driving a stretch twice or turning back.
  std::vector<Vector3> Linea(const Recorrido& r) const {
    std::vector<int> tramos;
    for (size_t i = 1; i < r.nodos.size(); ++i) {
      const int t = TramoEntre(r.nodos[i - 1], r.nodos[i]);
      // A missing road is reported with EXPECT because GoogleTest's fatal assertions cannot be
      // used in a function that returns a value; the walk goes on and the -1 joins the list.
      EXPECT_GE(t, 0) << "no road from node " << r.nodos[i - 1] << " to " << r.nodos[i];
      tramos.push_back(t);
    }
    // Sorting brings equal indices together, so one pass over neighbours finds a repeat: 7, 3, 7
    // becomes 3, 7, 7. The driving order is lost, which is harmless as the list is not used again.
    std::sort(tramos.begin(), tramos.end());
    EXPECT_EQ(std::adjacent_find(tramos.begin(), tramos.end()), tramos.end()) << "a stretch driven twice";
    // The start of a race stands in a lane, so it is moved to the centre line before distances are
    // measured from it.
    std::vector<Vector3> linea{red.PuntoMasCercano(r.salida.posicion)};
    // The first and last nodes are left out; the start and the last checkpoint take their places
    // as the ends of the line. The callers make sure beforehand that there is a last checkpoint.
    for (size_t i = 1; i + 1 < r.nodos.size(); ++i) linea.push_back(red.Nodos()[r.nodos[i]].posicion);
    linea.push_back(r.checkpoints.back().posicion);
    for (size_t i = 1; i + 1 < linea.size(); ++i) {
      // The angle is 0 going straight on, 90 at a square corner and 180 when turning back, so the
      // limit lets square corners through with 10 degrees to spare.
      EXPECT_LE(platform::math::Angle(linea[i] - linea[i - 1], linea[i + 1] - linea[i]), 100.0f)
          << "a U-turn at (" << linea[i].x << ", " << linea[i].z << ")";
    }
    return linea;
  }

  // Where each checkpoint lies along the line, metres from the start; -1 if off it.
  static std::vector<float> Distancias(const std::vector<Vector3>& linea, const Recorrido& r) {
    std::vector<float> distancias;
    float recorrido = 0;
    size_t i = 0;
    for (const PuntoRecorrido& c : r.checkpoints) {
      float d = -1;
      // The leg's length is added before the index moves on. A break skips both steps, so the next
      // checkpoint is tried on the same leg again.
      for (; i + 1 < linea.size(); recorrido += glm::length(linea[i + 1] - linea[i]), ++i) {
        const Vector3 u = linea[i + 1] - linea[i];
        // Position along the leg as a fraction, 0 at its start and 1 at its end. With legs of 100
        // m and 50 m, a checkpoint 20 m into the second has t = 0.4 and lies at 100 + 0.4 * 50 =
        // 120 m. The small slack on t keeps a checkpoint standing on a node from falling between
        // two legs.
        const float t = glm::dot(c.posicion - linea[i], u) / glm::dot(u, u);
        if (t < -1e-4f || t > 1 + 1e-4f || glm::length(linea[i] + u * t - c.posicion) > kEnLinea) continue;
        d = recorrido + t * glm::length(u);
        break;
      }
      distancias.push_back(d);
    }
    return distancias;
  }

  // Within the width of some road of the network.
  bool EnCalzada(Vector3 p) const {
    for (const RedViaria::Tramo& t : red.Tramos()) {
      const Vector3 a = red.Nodos()[t.a].posicion, b = red.Nodos()[t.b].posicion;
      if (DistanciaPlana(p, a, b) <= t.ancho / 2) return true;
    }
    return false;
  }

  // The race's object group as the race scene makes it, switched on as the environment does.
  static SceneObject* GrupoCarrera(const Desafio& d, GestionadorCiudades* gestionador) {
    SceneObject* grupo = platform::Objects::Create("Carrera " + d.Nombre());
    grupo->SetActive(false);
    auto* recorrido = grupo->AddComponent<RecorridoDesafio>();
    recorrido->clase = d.clase;
    recorrido->indice = d.indice;
    recorrido->gestionador = gestionador;
    platform::Objects::Create("PuntoInstanciarPlayer", grupo);
    for (int i = 0; i < 4; ++i) platform::Objects::Create("PuntoInstanciarIA" + std::to_string(i), grupo);
    grupo->SetActive(true);
    return grupo;
  }

  // The waypoints an AI car follows, from the one it looks up by name to the final one.
  static std::vector<const Waypoint*> Ruta() {
    std::vector<const Waypoint*> ruta;
    const SceneObject* primero = platform::Objects::Find(RutaIA::NombreWaypoint(0));
    for (const Waypoint* w = primero ? primero->GetComponent<Waypoint>() : nullptr; w && ruta.size() < 10000;
         w = w->waypoint_final ? nullptr : w->next) {
      ruta.push_back(w);
    }
    return ruta;
  }

  static float DistanciaPlana(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab{b.x - a.x, 0, b.z - a.z}, ap{p.x - a.x, 0, p.z - a.z};
    const float l2 = glm::dot(ab, ab);
    const float t = l2 > 0 ? std::clamp(glm::dot(ap, ab) / l2, 0.0f, 1.0f) : 0.0f;
    return glm::length(ap - ab * t);
  }

  mundo::EscenaMundo escena;
  MundoGenerado mundo;
  RedViaria red;
};

// A route's waypoints as a line: distance along it and the turn at each waypoint.
struct Trayecto {
  std::vector<Vector3> puntos;
  std::vector<float> arcos;
  std::vector<float> giros;

  explicit Trayecto(const std::vector<const Waypoint*>& ruta) {
    for (const Waypoint* w : ruta) {
      const Vector3 p = w->transform().Position();
      arcos.push_back(puntos.empty() ? 0 : arcos.back() + glm::length(p - puntos.back()));
      puntos.push_back(p);
    }
    giros.assign(puntos.size(), 0);
    for (size_t k = 1; k + 1 < puntos.size(); ++k) {
      giros[k] = platform::math::Angle(Plano(puntos[k] - puntos[k - 1]), Plano(puntos[k + 1] - puntos[k]));
    }
  }
  // Degrees turned at the waypoints from `desde` to `hasta` metres along.
  float Giro(float desde, float hasta) const {
    float grados = 0;
    for (size_t k = 0; k < puntos.size(); ++k) grados += arcos[k] >= desde && arcos[k] <= hasta ? giros[k] : 0;
    return grados;
  }
  static Vector3 Plano(Vector3 v) { return {v.x, 0, v.z}; }
};

TEST_P(RecorridoTest, TimeTrialsRunTheirDistancesOnTheRoads) {
  for (const Desafio& d : Desafios(GetParam().tipo)) {
    if (d.fila.modo != TipoModoDesafio::objetivo_cronometrado) continue;
    SCOPED_TRACE(d.Nombre());
    const Recorrido r = Trazar(d);
    ASSERT_FALSE(r.checkpoints.empty());
    const std::vector<float> distancias = Distancias(Linea(r), r);
    EXPECT_NEAR(distancias.back(), r.longitud, 0.5f) << "the length is measured along the roads";
    // The row's two distances add up to the course's target; the second is the slow part. A sum of
    // zero sets no target, and the course then only has to stay within 1000 m.
    const float objetivo = static_cast<float>(d.fila.distancia_0 + d.fila.distancia_1);
    if (objetivo > 0) {
      EXPECT_NEAR(r.longitud, objetivo, 0.15f * objetivo);
    } else {
      EXPECT_LE(r.longitud, 1000) << "a short course";
    }
    EXPECT_NEAR(r.metros_lentos + r.metros_rapidos, r.longitud, 0.5f);
    const float lento = static_cast<float>(d.fila.distancia_1);
    // Winding metres count towards the slow part along with slow road, and the tolerance is a
    // share of the whole course: at 2000 m the sum may miss by 300 m.
    EXPECT_NEAR(r.metros_lentos + r.metros_sinuosos, lento, 0.15f * r.longitud) << "the slow part";
    EXPECT_LE(r.metros_lentos, lento + 100) << "no more slow road than asked for";
    if (lento > 0) {
      // Slow road comes in whole stretches here, so the floor is the shortest one, or the metres
      // asked for if fewer: for 300 m asked and a shortest stretch of 120 m, at least 120 m.
      EXPECT_GE(r.metros_lentos, std::min(lento, TramoLentoMasCorto())) << "slow road when asked for";
    }
    // Laying the same challenge again must give exactly equal results, so positions and headings
    // are compared without tolerance.
    const Recorrido otra = Trazar(d);
    EXPECT_EQ(otra.nodos, r.nodos) << "the same course every time";
    ASSERT_EQ(otra.checkpoints.size(), r.checkpoints.size());
    for (size_t k = 0; k < r.checkpoints.size(); ++k) {
      EXPECT_EQ(otra.checkpoints[k].posicion, r.checkpoints[k].posicion);
      EXPECT_EQ(otra.checkpoints[k].rumbo, r.checkpoints[k].rumbo);
    }
  }
}

// Every course of the scenario, races too: each gate stands across the road it is driven
// on, in view of the one before and no more than 200 m from it along the road.
TEST_P(RecorridoTest, EachCheckpointIsInViewOfTheLastAndNearEnough) {
  std::vector<Vector3> salidas;
  for (const Desafio& d : Desafios(GetParam().tipo)) {
    SCOPED_TRACE(d.Nombre());
    const Recorrido r = Trazar(d);
    ASSERT_FALSE(r.checkpoints.empty());
    // Compared with the starts of all earlier challenges in this scenario, across classes and
    // modes.
    for (const Vector3& otra : salidas) EXPECT_GT(glm::length(otra - r.salida.posicion), 30) << "a start of its own";
    salidas.push_back(r.salida.posicion);
    const std::vector<Vector3> linea = Linea(r);
    const std::vector<float> distancias = Distancias(linea, r);
    Vector3 anterior = linea.front();
    float distancia_anterior = 0;
    for (size_t k = 0; k < r.checkpoints.size(); ++k) {
      const PuntoRecorrido& c = r.checkpoints[k];
      SCOPED_TRACE("checkpoint " + std::to_string(k));
      EXPECT_NEAR(c.posicion.y, GestionadorCiudades::kAlturaModulos, 1e-3f);
      // The previous distance starts at 0, so this also catches the -1 of a checkpoint off the
      // line.
      ASSERT_GE(distancias[k], distancia_anterior) << "on the course, in order";
      EXPECT_LE(distancias[k] - distancia_anterior, TrazadoRecorrido::kSeparacionMaxima);
      EXPECT_FALSE(Muro(anterior + kOjos, c.posicion + kOjos)) << "out of sight of the one before";
      const std::string suelo = Suelo(c.posicion);
      EXPECT_TRUE(suelo == "Asfalto" || suelo == "Tierra") << suelo;
      if (k + 1 < r.checkpoints.size()) {
        // The straight line to the next gate may cut a corner: with both gates 50 m from a square
        // corner it runs 45 degrees off the road, which 60 still allows. The last checkpoint has
        // no next one to face.
        EXPECT_LT(platform::math::Angle(Rumbo(c), r.checkpoints[k + 1].posicion - c.posicion), 60.0f)
            << "facing the way the course goes";
      }
      anterior = c.posicion;
      distancia_anterior = distancias[k];
    }
  }
}

// Races line the five cars up behind the start, two lanes, facing the course; free mode
// starts on a long open straight near the middle of the map.
TEST_P(RecorridoTest, RacesStartOnAGridAndFreeModeOnALongStraight) {
  for (const Desafio& d : Desafios(GetParam().tipo)) {
    if (d.fila.modo != TipoModoDesafio::versus) continue;
    SCOPED_TRACE(d.Nombre());
    const Recorrido r = Trazar(d);
    ASSERT_EQ(r.parrilla_ia.size(), 4u);
    EXPECT_NEAR(r.longitud, TrazadoRecorrido::kLongitudCarrera, 0.1f * TrazadoRecorrido::kLongitudCarrera);
    std::vector<PuntoRecorrido> coches = r.parrilla_ia;
    coches.push_back(r.salida);
    const Vector3 u = Rumbo(r.salida);
    // Ordered from the rearmost car to the foremost along the start's heading, so that neighbours
    // in the list are neighbours on the grid.
    std::sort(coches.begin(), coches.end(), [&](const PuntoRecorrido& a, const PuntoRecorrido& b) {
      return glm::dot(a.posicion, u) < glm::dot(b.posicion, u);
    });
    int derecha = 0;
    for (size_t i = 0; i < coches.size(); ++i) {
      const Vector3 p = coches[i].posicion;
      EXPECT_EQ(Suelo(p), "Asfalto");
      EXPECT_NEAR(glm::length(red.PuntoMasCercano(p) - p), TrazadoRecorrido::kCarril, 0.05f) << "in a lane";
      EXPECT_NEAR(coches[i].rumbo, r.salida.rumbo, 0.01f);
      EXPECT_GT(glm::dot(r.checkpoints.front().posicion - p, u), 0) << "behind the first checkpoint";
      // The vector (u.z, 0, -u.x) points to the right of the heading: facing +z it gives +x. Each
      // car on that side of the centre line adds one, and five cars in two lanes leave two or
      // three there.
      derecha += glm::dot(p - red.PuntoMasCercano(p), Vector3(u.z, 0, -u.x)) > 0;
      if (i > 0) {
        const float hueco = glm::dot(p - coches[i - 1].posicion, u);
        EXPECT_GE(hueco, 5);
        EXPECT_LE(hueco, 8);
      }
    }
    EXPECT_TRUE(derecha == 2 || derecha == 3) << "both lanes";
  }
  const Recorrido libre = TrazadoRecorrido::Trazar(red, 0, 0, TipoModoDesafio::libre, 0);
  const Vector3 p = libre.salida.posicion;
  // Unlike the cars of a race, which stand in a lane, the free-mode start lies on the centre line.
  EXPECT_TRUE(EnLinea(p));
  EXPECT_EQ(Suelo(p), "Asfalto");
  EXPECT_LT(glm::length(p), 200) << "near the middle of the map";
  EXPECT_FALSE(Muro(p + kOjos, p + kOjos + Rumbo(libre.salida) * 400.0f)) << "a long straight ahead";
  EXPECT_TRUE(EnLinea(p + Rumbo(libre.salida) * 60.0f)) << "facing along the road";
  EXPECT_TRUE(libre.checkpoints.empty());
}


// A race's group carries the route its AI cars drive, the chain of waypoints they find by
// name: from just ahead of the grid through every checkpoint to a final waypoint at the
// finish, close enough together that the 30 m arrival radius never skips a bend, its lanes
// on the road, braking marked before the sharp bends and nowhere on the straights.
TEST_P(RecorridoTest, RacesLayTheAIRouteThroughEveryCheckpoint) {
  for (const Desafio& d : Desafios(GetParam().tipo)) {
    if (d.fila.modo != TipoModoDesafio::versus) continue;
    SCOPED_TRACE(d.Nombre());
    const Recorrido r = Trazar(d);
    platform::Log::Clear();
    SceneObject* grupo = GrupoCarrera(d, mundo.gestionador);
    const std::vector<const Waypoint*> ruta = Ruta();
    ASSERT_GE(ruta.size(), 2u) << "a route from WaypointRutaIA_0";
    ASSERT_TRUE(ruta.back()->waypoint_final) << "connected to a final waypoint";
    for (const std::string& aviso : platform::Log::Lines()) {
      EXPECT_TRUE(aviso.find(Waypoint::kSinSiguiente) == std::string::npos ||
                  aviso.find("(" + ruta.back()->object().Name() + ")") != std::string::npos)
          << "woken before it was wired: " << aviso;
    }
    for (size_t k = 0; k < ruta.size(); ++k) {
      EXPECT_EQ(ruta[k]->object().Name(), RutaIA::NombreWaypoint(k));
      EXPECT_EQ(ruta[k]->waypoint_final, k + 1 == ruta.size());
      EXPECT_TRUE(grupo->transform().Find(std::string(RecorridoDesafio::kRuta) + "/" + RutaIA::NombreWaypoint(k)))
          << "under the race's group";
    }
    const Trayecto t(ruta);

    // The start: every AI car on its grid spot, the strongest at the front, in a lane and
    // facing the way, its own lane of the first waypoint ahead of it.
    const int por_ritmo[] = {3, 0, 1, 2};
    for (size_t hueco = 0; hueco < 4; ++hueco) {
      const int i = por_ritmo[hueco];
      const platform::Transform* punto = grupo->transform().Find("PuntoInstanciarIA" + std::to_string(i));
      EXPECT_LT(glm::length(punto->Position() - r.parrilla_ia[hueco].posicion), 1e-3f) << "car " << i;
      EXPECT_NEAR(glm::length(red.PuntoMasCercano(punto->Position()) - punto->Position()), TrazadoRecorrido::kCarril,
                  0.05f);
      const Vector3 objetivo = punto->InverseTransformPoint(ruta[0]->transform().TransformPoint({kCarrilesIA[i], 0, 0}));
      EXPECT_GT(objetivo.z, 0) << "car " << i << " starts with its target ahead";
      EXPECT_LT(glm::length(objetivo), 40) << "car " << i << " starts near the route";
    }

    // The course: through every checkpoint in order, ending at the finish, as long as it.
    size_t tramo = 0;
    for (size_t k = 0; k < r.checkpoints.size(); ++k) {
      const Vector3 c = r.checkpoints[k].posicion;
      while (tramo + 1 < t.puntos.size() && DistanciaPlana(c, t.puntos[tramo], t.puntos[tramo + 1]) > 3) ++tramo;
      ASSERT_LT(tramo + 1, t.puntos.size()) << "passes checkpoint " << k << ", in order";
    }
    EXPECT_LT(glm::length(t.puntos.back() - r.checkpoints.back().posicion), 0.5f) << "ends at the finish";
    const std::vector<Vector3> linea = Linea(r);
    for (size_t i = 1; i + 1 < linea.size(); ++i) {
      if (platform::math::Angle(linea[i] - linea[i - 1], linea[i + 1] - linea[i]) < 1) continue;
      float cerca = std::numeric_limits<float>::max();
      for (size_t k = 0; k + 1 < t.puntos.size(); ++k) {
        cerca = std::min(cerca, DistanciaPlana(linea[i], t.puntos[k], t.puntos[k + 1]));
      }
      EXPECT_LT(cerca, 0.1f) << "cuts the turn at (" << linea[i].x << ", " << linea[i].z << ")";
    }
    EXPECT_NEAR(t.arcos.back(), r.longitud, 0.03f * r.longitud);

    // Spacing and lanes.
    for (size_t k = 0; k < ruta.size(); ++k) {
      SCOPED_TRACE(RutaIA::NombreWaypoint(k));
      if (k > 0) {
        EXPECT_LE(t.arcos[k] - t.arcos[k - 1], 45);
      }
      for (float carril : kCarrilesIA) {
        const Vector3 p = ruta[k]->transform().TransformPoint({carril, 0, 0});
        EXPECT_TRUE(EnCalzada(p)) << "lane " << carril << " at (" << p.x << ", " << p.z << ") off the road";
      }
      if (k + 1 < ruta.size()) {
        EXPECT_LT(platform::math::Angle(ruta[k]->transform().Forward(), t.puntos[k + 1] - t.puntos[k]), 0.5f)
            << "facing the next waypoint";
      }
    }

    // Braking: a bend turning more than 60 degrees within 40 m is braked for at the waypoint
    // where it starts or one or two before, hard for a right angle, and still at the one
    // after it (a car aims 30 m ahead, so it would be on the gas before turning in); nowhere
    // is braking marked with less than 20 degrees of turn from just behind the waypoint to
    // the end of the approach to a bend and the bend.
    int frenadas = 0, curvas = 0;
    for (size_t k = 1; k + 1 < ruta.size(); ++k) {
      const bool frena = ruta[k]->waypoint_punto_frenada;
      frenadas += frena;
      if (frena) {
        EXPECT_GE(t.Giro(t.arcos[k] - RutaIA::kSalidaCurva, t.arcos[k] + RutaIA::kAproximacion + RutaIA::kVentanaCurva), 20)
            << "braking on a straight at " << k;
      }
      if (t.giros[k] < 1 || t.Giro(t.arcos[k], t.arcos[k] + 40) <= 60 || t.giros[k - 1] >= 1) continue;
      ++curvas;
      const float curva = t.Giro(t.arcos[k], t.arcos[k] + 40);
      bool frenada = false, intensa = false;
      for (size_t j = k >= 2 ? k - 2 : 0; j <= k; ++j) {
        frenada = frenada || ruta[j]->waypoint_punto_frenada;
        intensa = intensa || (ruta[j]->waypoint_punto_frenada && ruta[j]->tipo_frenada == TipoFrenada::intensa);
      }
      EXPECT_TRUE(frenada) << "no braking before the " << curva << " degree bend at " << k;
      EXPECT_TRUE(ruta[k + 1]->waypoint_punto_frenada) << "back on the gas in the " << curva << " degree bend at " << k;
      if (curva >= 90) {
        EXPECT_TRUE(intensa) << "gentle braking for the " << curva << " degree bend at " << k;
      }
    }
    EXPECT_GT(curvas, 0);
    EXPECT_GT(frenadas, 0);

    // The same course gives the same route.
    const std::vector<PuntoRutaIA> otra = RutaIA::Trazar(red, Trazar(d));
    ASSERT_EQ(otra.size(), ruta.size());
    for (size_t k = 0; k < otra.size(); ++k) {
      EXPECT_EQ(otra[k].punto.posicion, t.puntos[k]);
      EXPECT_EQ(otra[k].punto_frenada, ruta[k]->waypoint_punto_frenada);
      EXPECT_EQ(otra[k].tipo_frenada, ruta[k]->tipo_frenada);
    }
    grupo->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Mapas, RecorridoTest, ::testing::ValuesIn(kMapas),
                         [](const ::testing::TestParamInfo<Escenario>& p) { return std::string(p.param.nombre); });

// The challenge's object group as the race scene holds it: switched off until the
// environment switches it on, the layout on the group itself, the checkpoint manager below.
struct Grupo {
  const char* caso;
  TipoModoDesafio modo;
  TipoClase clase;
  int indice;
  TipoEscenarioDesafio escenario_libre;
  bool trazado;
};
const Grupo kGrupos[] = {
    {"race in the depot", TipoModoDesafio::versus, TipoClase::dos, 1, TipoEscenarioDesafio::ciudad, true},
    {"free drive in the skeleton city", TipoModoDesafio::libre, TipoClase::uno, -1,
     TipoEscenarioDesafio::ciudad_esqueleto, true},
    {"time trial in the industrial zone", TipoModoDesafio::objetivo_cronometrado, TipoClase::uno, 1,
     TipoEscenarioDesafio::ciudad, true},
    {"free drive in the industrial zone", TipoModoDesafio::libre, TipoClase::uno, -1,
     TipoEscenarioDesafio::industrial, true},
    {"race at the airport, in a scene that builds no airport", TipoModoDesafio::versus, TipoClase::dos, 2,
     TipoEscenarioDesafio::ciudad, false},
};

constexpr const char* kPuerta = "PruebaRecorrido/Puerta";
constexpr const char* kPuertaVersus = "PruebaRecorrido/PuertaVersus";

TEST(RecorridoDesafioTest, PlacesTheGroupBeforeItsCheckpointsAreBuilt) {
  for (const Grupo& g : kGrupos) {
    SCOPED_TRACE(g.caso);
    mundo::EscenaMundo escena;
    for (const char* plantilla : {kPuerta, kPuertaVersus}) {
      platform::Resources::RegisterTemplate(plantilla, [plantilla](Scene& s) { return s.CreateObject(plantilla); });
    }
    VariablesGlobales::tipo_modo_desafio = g.modo;
    VariablesGlobales::desafio_activo = g.indice;
    VariablesGlobales::tipo_escenario_modo_libre = g.escenario_libre;
    VariablesGlobalesCoches::tipo_clase_seleccionada = g.clase;
    SceneObject* grupo = nullptr;
    RecorridoDesafio* recorrido = nullptr;
    GestionCheckPoints* checkpoints = nullptr;
    escena.Cargar([&](Scene& scene) {
      const MundoGenerado m = MundoGenerado::Crear(scene);
      MundoIndustrial::Crear(scene);
      grupo = scene.CreateObject("Grupo");
      grupo->SetActive(false);
      recorrido = grupo->AddComponent<RecorridoDesafio>();
      recorrido->clase = g.clase;
      recorrido->indice = g.indice;
      recorrido->gestionador = m.gestionador;
      scene.CreateObject("PuntoInstanciarPlayer", grupo);
      if (g.indice < 0) return;
      for (int i = 0; i < 4; ++i) scene.CreateObject("PuntoInstanciarIA" + std::to_string(i), grupo);
      checkpoints = scene.CreateObject("GestionCheckPointsRecorrido", grupo)->AddComponent<GestionCheckPoints>();
      checkpoints->prefab_checkpoint = kPuerta;
      checkpoints->prefab_checkpoint_versus = kPuertaVersus;
    });
    grupo->SetActive(true);
    const Recorrido& r = recorrido->GetRecorrido();
    const platform::Transform* player = grupo->transform().Find("PuntoInstanciarPlayer");
    if (!g.trazado) {
      EXPECT_TRUE(r.Vacio());
      EXPECT_EQ(player->Position(), Vector3(0));
      EXPECT_EQ(checkpoints->GetNumeroCheckPoints(), 0);
      continue;
    }
    ASSERT_FALSE(r.Vacio());
    EXPECT_LT(glm::length(player->Position() - r.salida.posicion), 1e-3f);
    EXPECT_LT(platform::math::Angle(player->Rotation(), r.salida.Rotacion()), 0.01f);
    EXPECT_EQ(grupo->transform().Find(RecorridoDesafio::kRuta) != nullptr, g.modo == TipoModoDesafio::versus)
        << "an AI route in races only";
    if (!checkpoints) continue;
    for (size_t i = 0; i < r.parrilla_ia.size(); ++i) {
      const platform::Transform* ia = grupo->transform().Find("PuntoInstanciarIA" + std::to_string(i));
      EXPECT_TRUE(std::any_of(r.parrilla_ia.begin(), r.parrilla_ia.end(), [&](const PuntoRecorrido& p) {
        return glm::length(ia->Position() - p.posicion) < 1e-3f;
      })) << "AI " << i << " on a grid spot";
    }
    ASSERT_FALSE(r.checkpoints.empty());
    ASSERT_EQ(checkpoints->GetNumeroCheckPoints(), static_cast<int>(r.checkpoints.size()));
    EXPECT_EQ(checkpoints->longitud_recorrido, r.longitud) << "the race reports the course it plays";
    const char* puerta = g.modo == TipoModoDesafio::versus ? kPuertaVersus : kPuerta;
    int puertas = 0;
    for (const platform::Transform* hijo : checkpoints->transform().Children()) {
      puertas += hijo->object().Name() == puerta;
    }
    EXPECT_EQ(puertas, checkpoints->GetNumeroCheckPoints()) << "one gate of the mode per checkpoint, under the manager";
    for (size_t k = 0; k < r.checkpoints.size(); ++k) {
      ASSERT_NE(checkpoints->GetCheckPoints()[k], nullptr);
      EXPECT_LT(glm::length(checkpoints->GetCheckPoints()[k]->transform().Position() - r.checkpoints[k].posicion),
                1e-3f);
    }
  }
}

}  // namespace
