// Saves every cross-scene static field on construction and puts it back on destruction,
// so tests that change them leave the shared process as they found it.
#pragma once

#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

// Copies the static fields of VariablesGlobales and VariablesGlobalesCoches when built and assigns
// them back when destroyed. Copia and CopiaCoches fill two plain structs, and Restaurar and
// RestaurarCoches write those structs back. Held as a fixture member, it brackets each test. It
// covers memory only: the preferences store is not saved. A field that is not listed in the
// struct, the copy and the restore is not protected.
class EstadoGlobalGuardado {
 public:
  EstadoGlobalGuardado() : vg_(Copia()), vgc_(CopiaCoches()) {}
  // Runs however the test body ends, including an early return from a failed ASSERT.
  ~EstadoGlobalGuardado() {
    Restaurar(vg_);
    RestaurarCoches(vgc_);
  }
  // Copying is ruled out because a second object would write the same snapshot back again when it
  // died, undoing changes made since.
  EstadoGlobalGuardado(const EstadoGlobalGuardado&) = delete;
  EstadoGlobalGuardado& operator=(const EstadoGlobalGuardado&) = delete;

 private:
  using VG = VariablesGlobales;
  using VGC = VariablesGlobalesCoches;

  // The order of members must match the list in Copia, which fills them by position. Two
  // neighbours of the same type, such as the three times, could be swapped there without a compile
  // error.
  struct Campos {
    TipoModoDesafio tipo_modo_desafio;
    TipoEscenarioDesafio tipo_escenario_modo_libre;
    int32_t desafio_activo;
    float tiempo_empleado_desafio, tiempo_conseguir_dos_estrellas, tiempo_conseguir_tres_estrellas;
    int32_t posicion_player_ultima_carrera, estrellas_conseguidas_desafio;
    bool recompensa_mas_experiencia;
    int32_t fichas_conseguidas_desafio, creditos_conseguidos_desafio;
    bool abandonar_carrera;
    int32_t variable_contador_checkpoints, control_seleccionado;
    platform::Quaternion rotacion_camara_menus;
    bool reproducir_musica_menus, partida_por_liquidar;
    std::array<int32_t, 2> array_distancias_desafios;
  };
  // Filled by position as well, from CopiaCoches.
  struct CamposCoches {
    TipoClase tipo_clase_seleccionada;
    int32_t coche_seleccionado;
    std::array<int32_t, 2> array_costes_coches;
  };

  static Campos Copia() {
    // A member added at the end of Campos but forgotten here would be zero-initialised by the
    // language rules, and Restaurar would then write that zero into the game's field.
    return {VG::tipo_modo_desafio, VG::tipo_escenario_modo_libre, VG::desafio_activo,
            VG::tiempo_empleado_desafio, VG::tiempo_conseguir_dos_estrellas,
            VG::tiempo_conseguir_tres_estrellas, VG::posicion_player_ultima_carrera,
            VG::estrellas_conseguidas_desafio, VG::recompensa_mas_experiencia,
            VG::fichas_conseguidas_desafio, VG::creditos_conseguidos_desafio, VG::abandonar_carrera,
            VG::variable_contador_checkpoints, VG::control_seleccionado, VG::rotacion_camara_menus,
            VG::reproducir_musica_menus, VG::partida_por_liquidar, VG::array_distancias_desafios};
  }
  static CamposCoches CopiaCoches() {
    return {VGC::tipo_clase_seleccionada, VGC::coche_seleccionado, VGC::array_costes_coches};
  }
  // Assigns by name, so the order does not matter here, but each field of Campos needs its own
  // line.
  static void Restaurar(const Campos& c) {
    VG::tipo_modo_desafio = c.tipo_modo_desafio;
    VG::tipo_escenario_modo_libre = c.tipo_escenario_modo_libre;
    VG::desafio_activo = c.desafio_activo;
    VG::tiempo_empleado_desafio = c.tiempo_empleado_desafio;
    VG::tiempo_conseguir_dos_estrellas = c.tiempo_conseguir_dos_estrellas;
    VG::tiempo_conseguir_tres_estrellas = c.tiempo_conseguir_tres_estrellas;
    VG::posicion_player_ultima_carrera = c.posicion_player_ultima_carrera;
    VG::estrellas_conseguidas_desafio = c.estrellas_conseguidas_desafio;
    VG::recompensa_mas_experiencia = c.recompensa_mas_experiencia;
    VG::fichas_conseguidas_desafio = c.fichas_conseguidas_desafio;
    VG::creditos_conseguidos_desafio = c.creditos_conseguidos_desafio;
    VG::abandonar_carrera = c.abandonar_carrera;
    VG::variable_contador_checkpoints = c.variable_contador_checkpoints;
    // Assigned directly and not through SetControlSeleccionadoGuardado, which would also write the
    // Control key to the store.
    VG::control_seleccionado = c.control_seleccionado;
    VG::rotacion_camara_menus = c.rotacion_camara_menus;
    VG::reproducir_musica_menus = c.reproducir_musica_menus;
    VG::partida_por_liquidar = c.partida_por_liquidar;
    VG::array_distancias_desafios = c.array_distancias_desafios;
  }
  static void RestaurarCoches(const CamposCoches& c) {
    VGC::tipo_clase_seleccionada = c.tipo_clase_seleccionada;
    VGC::coche_seleccionado = c.coche_seleccionado;
    VGC::array_costes_coches = c.array_costes_coches;
  }

  // The arrays and the quaternion are held by value, so later changes to the static fields do not
  // reach the snapshot.
  Campos vg_;
  CamposCoches vgc_;
};
