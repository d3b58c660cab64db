#include "content/EscenaCiudad.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "camera/CambioCamara.h"
#include "content/CamaraExterior.h"
#include "content/CheckPoints.h"
#include "content/CochePolicia.h"
#include "content/HUDCarrera.h"
#include "content/HUDControlesCoche.h"
#include "content/PinturaCoches.h"
#include "content/sounds/Sounds.h"
#include "content/world/AmbienteMundos.h"
#include "content/world/MundoAeropuerto.h"
#include "content/world/MundoGenerado.h"
#include "content/world/MundoIndustrial.h"
#include "content/world/MundoPuerto.h"
#include "content/world/TraficoCiudad.h"
#include "content/world/ViaMundo.h"
#include "hud/GUICarrera.h"
#include "hud/IndicadoresCheckpoints.h"
#include "platform/overlay/ScreenText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "race/ClasificacionCarrera.h"
#include "race/ConfiguradorPartida.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "race/GestionCheckPoints.h"
#include "race/GestionadorDesafios.h"
#include "race/GestionadorModoJuego.h"
#include "race/GestionarSalida.h"
#include "race/InformeCarrera.h"
#include "state/Tipos.h"
#include "vehicle/Agua.h"
#include "vehicle/SistemaVoltearCoche.h"
#include "world/PlanoMiniMapa.h"
#include "world/PlanoMiniMapaCiudad.h"
#include "world/RecorridoDesafio.h"
#include "world/RedMundo.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr TipoClase kClases[] = {TipoClase::uno, TipoClase::dos, TipoClase::tres, TipoClase::cuatro};
constexpr int kCochesIA = 4;

SceneObject* Inactivo(Scene& scene, const std::string& nombre) {
  SceneObject* o = scene.CreateObject(nombre);
  o->SetActive(false);
  return o;
}

SceneObject* Sonido(Scene& scene, const std::string& nombre, const char* clip, bool bucle) {
  SceneObject* objeto = scene.CreateObject(nombre);
  auto* fuente = objeto->AddComponent<platform::AudioSource>();
  fuente->SetClip(platform::Resources::Get<platform::AudioClip>(clip));
  fuente->SetLoop(bucle);
  fuente->SetPlayOnEnable(bucle);
  return objeto;
}

// A challenge's object group: its course layout runs first, when the group is switched
// on, and places the start points and the checkpoint placement points below it.
SceneObject* GrupoDesafio(Scene& scene, const std::string& nombre, TipoClase clase, int indice,
                          GestionadorCiudades* ciudades) {
  SceneObject* grupo = Inactivo(scene, nombre);
  auto* recorrido = grupo->AddComponent<RecorridoDesafio>();
  recorrido->clase = clase;
  recorrido->indice = indice;
  recorrido->gestionador = ciudades;
  scene.CreateObject("PuntoInstanciarPlayer", grupo);
  if (indice < 0) return grupo;
  for (int i = 0; i < kCochesIA; ++i) scene.CreateObject("PuntoInstanciarIA" + std::to_string(i), grupo);
  auto* checkpoints = scene.CreateObject("GestionCheckPointsRecorrido", grupo)->AddComponent<GestionCheckPoints>();
  checkpoints->prefab_checkpoint = CheckPoints::kPlantilla;
  checkpoints->prefab_checkpoint_versus = CheckPoints::kPlantillaVersus;
  return grupo;
}

void CrearDesafios(Scene& scene, GestionadorDesafios& desafios, GestionadorCiudades* ciudades) {
  desafios.desafio_libre = GrupoDesafio(scene, "DesafioLibre", TipoClase::uno, -1, ciudades);
  std::vector<SceneObject*>* grupos[] = {&desafios.array_desafios_clase_1, &desafios.array_desafios_clase_2,
                                         &desafios.array_desafios_clase_3, &desafios.array_desafios_clase_4};
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i < EscenaCiudad::kDesafiosPorClase; ++i) {
      const std::string nombre = "Desafio_Clase_" + std::to_string(c + 1) + "_" + std::to_string(i);
      grupos[c]->push_back(GrupoDesafio(scene, nombre, kClases[c], i, ciudades));
    }
  }
}

// An authored world's plan, drawn only when that world is played.
platform::Texture PlanoPropio(Scene& scene, SceneObject* raiz, TipoEscenarioDesafio escenario, const char* plantilla,
                              const char* nombre, const GestionadorDesafios& desafios) {
  if (!raiz || RedMundo::EscenarioActual() != escenario) return {nombre, 0, 0};
  const RedViaria red = RedViaria::Desde(raiz->transform());
  const TablasMundo* tablas = TablasRegistradas(plantilla);
  const std::vector<PlanoMiniMapa::Mancha> manchas = tablas ? ManchasPlano(*tablas) : std::vector<PlanoMiniMapa::Mancha>{};
  return PlanoMiniMapa::Colocar(scene, raiz->transform(), red, PlanoMiniMapa::Abarcar(red, PlanoMiniMapaCiudad::kMargen),
                                manchas, nombre, desafios.base_minimap, HUDCarrera::kCapaMiniMapa);
}

// The minimap shows its scenario's plan on a plate over the world, painted with this base
// material; the generated maps' plan is drawn once the city is built, before the
// environment puts it on the material, an authored world's when it is played.
void CrearMiniMapa(Scene& scene, PlanoMiniMapaCiudad& plano, GestionadorDesafios& desafios,
                   GestionadorCiudades* ciudades) {
  desafios.base_minimap = std::make_shared<platform::Material>("BaseMinimap");
  desafios.base_minimap->shading = platform::Material::Shading::unlit;
  plano.ciudades = ciudades;
  plano.base_minimap = desafios.base_minimap;
  plano.textura = &desafios.textura_ciudad;
  plano.capa = HUDCarrera::kCapaMiniMapa;
  desafios.textura_industrial = PlanoPropio(scene, desafios.escenario_industrial, TipoEscenarioDesafio::industrial,
                                            MundoIndustrial::kPlantilla, "Minimap/Industrial", desafios);
  desafios.textura_aeropuerto = PlanoPropio(scene, desafios.escenario_aeropuerto, TipoEscenarioDesafio::aeropuerto,
                                            MundoAeropuerto::kPlantilla, "Minimap/Aeropuerto", desafios);
  desafios.textura_puerto =
      PlanoPropio(scene, desafios.escenario_puerto, TipoEscenarioDesafio::puerto, MundoPuerto::kPlantilla,
                  "Minimap/Puerto", desafios);
}

// The traffic and the police lay themselves out on the played map when their groups wake;
// the police markers are on, for a race keeps them as they are.
void CrearGruposIA(Scene& scene, GestionadorDesafios& desafios) {
  desafios.ia_ciudad = Inactivo(scene, "IACiudad");
  TraficoCiudad::Poner(*desafios.ia_ciudad);
  desafios.ia_policia = Inactivo(scene, "IAPolicia");
  desafios.elementos_minimap_policia = scene.CreateObject("ElementosMiniMapPolicia");
  CochePolicia::Poner(scene, *desafios.ia_policia, *desafios.elementos_minimap_policia);
  desafios.sonido_ambiental_0 = Sonido(scene, "SonidoAmbiental_0", sonidos::kAmbiental0, true);
  desafios.sonido_ambiental_1 = Sonido(scene, "SonidoAmbiental_1", sonidos::kAmbiental1, true);
  desafios.sonido_ambiental_0->SetActive(false);
  desafios.sonido_ambiental_1->SetActive(false);
}

void CrearEntorno(Scene& scene, const MundoGenerado& mundo, SceneObject* industrial, SceneObject* aeropuerto,
                  SceneObject* puerto, SceneObject* game_logic, const HUDCarrera& hud) {
  SceneObject* entorno = scene.CreateObject("GestionadorDesafios");
  // The plan wakes first: it is drawn before the environment shows it.
  PlanoMiniMapaCiudad* plano = entorno->AddComponent<PlanoMiniMapaCiudad>();
  auto* desafios = entorno->AddComponent<GestionadorDesafios>();
  desafios->escenario_ciudad = mundo.escenario_ciudad;
  desafios->escenario_ciudad_esqueleto = mundo.escenario_ciudad_esqueleto;
  desafios->escenario_deposito_contenedores = mundo.escenario_deposito_contenedores;
  desafios->escenario_puerto = puerto;
  desafios->escenario_industrial = industrial;
  desafios->escenario_aeropuerto = aeropuerto;
  CrearMiniMapa(scene, *plano, *desafios, mundo.gestionador);
  CrearGruposIA(scene, *desafios);
  CrearDesafios(scene, *desafios, mundo.gestionador);
  auto* modo = game_logic->AddComponent<GestionadorModoJuego>();
  modo->indicador_checkpoints = hud.indicadores ? &hud.indicadores->object() : nullptr;
  modo->objeto_crono = hud.gui && hud.gui->hud_crono ? &hud.gui->hud_crono->object() : nullptr;
  modo->indicador_players_ia_versus = hud.indicador_rivales;
}

// The rules, in the order they must wake: the start gate and the clock before the referee
// takes them; the report last.
// Each root, in the scenarios' order, gets its world's light and air.
void Ambientar(std::initializer_list<SceneObject*> raices) {
  int escenario = 0;
  for (SceneObject* raiz : raices) AmbienteMundos::Poner(*raiz, static_cast<TipoEscenarioDesafio>(escenario++));
}

// Under every world, well below its lowest ground: a car thrown over the edge of the map (a
// tumble off a ramp can clear a perimeter fence) falls into it and is put back where it last
// stood safely, as the port's sea does.
void CrearFondo(Scene& scene) {
  constexpr float kLado = 20000, kHondo = 40, kTecho = -30;  // m
  SceneObject* fondo = scene.CreateObject("FondoMundo");
  fondo->transform().SetPosition(Vector3(0, kTecho - kHondo / 2, 0));
  fondo->AddComponent<platform::BoxCollider>(Vector3(kLado, kHondo, kLado))->is_trigger = true;
  fondo->AddComponent<Agua>();
}

SceneObject* CrearGameLogic(Scene& scene, const HUDControlesCoche& controles) {
  SceneObject* game_logic = scene.CreateObject("GameLogic");
  game_logic->AddComponent<GestionarSalida>();
  game_logic->AddComponent<Cronometro>();
  game_logic->AddComponent<SistemaVoltearCoche>()->boton_voltear_coche = controles.boton_voltear_coche;
  game_logic->AddComponent<CambioCamara>();
  return game_logic;
}

void Construir(Scene& scene) {
  ConfiguradorPartida::ComprobarSeleccion();
  platform::Engine::Current().SetPhysics(std::make_unique<platform::PhysicsWorld>());
  CamaraExterior::Crear(scene);
  // The city is built as it wakes, before anything below looks at the world.
  const MundoGenerado mundo = MundoGenerado::Crear(scene);
  SceneObject* industrial = MundoIndustrial::Crear(scene);
  SceneObject* aeropuerto = MundoAeropuerto::Crear(scene);
  SceneObject* puerto = MundoPuerto::Crear(scene);
  Ambientar({mundo.escenario_ciudad, puerto, industrial, mundo.escenario_ciudad_esqueleto,
             mundo.escenario_deposito_contenedores, aeropuerto});
  // The street furniture stands on the generated map's streets: a world of its own would
  // have traffic lights in its yards.
  if (RedMundo::Buscar(RedMundo::EscenarioActual())) mundo.elementos_ciudad->SetActive(false);
  CrearFondo(scene);
  Sonido(scene, "EfectoHUD", sonidos::kEfectoHUD, false);
  const HUDControlesCoche controles = HUDControlesCoche::Crear(scene);
  SceneObject* game_logic = CrearGameLogic(scene, controles);
  const HUDCarrera hud = HUDCarrera::Crear(scene, game_logic, controles);
  game_logic->AddComponent<GameLogic>();
  game_logic->AddComponent<ClasificacionCarrera>();
  game_logic->AddComponent<InformeCarrera>();
  // The checkpoint indicator is already up when the course builds its gates.
  CrearEntorno(scene, mundo, industrial, aeropuerto, puerto, game_logic, hud);
  scene.CreateObject("ConfiguradorPartida")->AddComponent<ConfiguradorPartida>();
  PinturaCoches::Crear(scene, false);
}

}  // namespace

void EscenaCiudad::Registrar() {
  CheckPoints::Registrar();
  platform::Scenes::Register(kNombre, Construir);
}
