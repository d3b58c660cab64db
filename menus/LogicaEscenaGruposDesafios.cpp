/*
 * Opens challenge classes by total stars and leads the chosen class to its challenge list. OnStart
 * works in a fixed order: the total is read, the class flags are derived from it, and the flags
 * then decide which challenges are unlocked. The same flags serve as press conditions through
 * Abierta, so a closed class's button is refused. The class chosen is left in
 * VariablesGlobalesCoches, where the car selection also reads it.
 */
#include "menus/LogicaEscenaGruposDesafios.h"

#include <string>

#include "menus/Escenas.h"
#include "menus/HUDBarraSuperior.h"
#include "platform/overlay/ScreenText.h"
#include "platform/scene/SceneObject.h"
#include "state/CatalogoDesafios.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"

namespace {

// Button, text and threshold positions 0 to 3 follow this order.
constexpr TipoClase kClase[LogicaEscenaGruposDesafios::kClases] = {TipoClase::uno, TipoClase::dos, TipoClase::tres,
                                                                   TipoClase::cuatro};
// Totals of stars (inclusive) that open classes dos, tres and cuatro. No total the game
// can award (three stars for each of the 72 challenges) reaches class cuatro's.
constexpr int32_t kEstrellasParaAbrir[LogicaEscenaGruposDesafios::kClases] = {0, 40, 96, 1620};

// The challenges a class gives when it opens: how many of them, from index 0.
struct Desbloqueo {
  TipoClase clase;
  int32_t desafios;
};
// Each table repeats the lower classes' rows, so applying one table is enough whatever was
// unlocked before.
constexpr Desbloqueo kConClaseUno[] = {{TipoClase::uno, 18}};
constexpr Desbloqueo kConClaseDos[] = {{TipoClase::uno, 18}, {TipoClase::dos, 18}};
// The last row covers 14 challenges, indices 0 to 13, rather than the full 18.
constexpr Desbloqueo kConClaseTres[] = {{TipoClase::uno, 18}, {TipoClase::dos, 18}, {TipoClase::tres, 14}};

template <size_t N>
void Desbloquear(const Desbloqueo (&filas)[N]) {
  for (const Desbloqueo& f : filas) {
    for (int32_t i = 0; i < f.desafios; ++i) VariablesGlobales::SetDesbloquearDesafio(f.clase, i);
  }
}

// Exactly one of the pair is active after the call when both exist; a null one is skipped.
void Mostrar(platform::SceneObject* bloqueada, platform::SceneObject* desbloqueada, bool abierta) {
  if (bloqueada) bloqueada->SetActive(!abierta);
  if (desbloqueada) desbloqueada->SetActive(abierta);
}

}  // namespace

void LogicaEscenaGruposDesafios::OnStart() {
  EstrellasTotalesConseguidas();
  ComprobarClaseDesbloqueada();
  DesbloquearDesafios();
  EstablecerEstrellasTotalesClase();
  botones_.Anadir({boton_menu_principal, [this] { CargarEscena(Escenas::menu_principal); }});
  botones_.Anadir({boton_atras, [this] { CargarEscena(Escenas::menu_principal); }});
  for (int32_t i = 0; i < kClases; ++i) {
    // i is captured by value, so each button tests and opens its own class.
    botones_.Anadir(
        {array_botones_grupos[static_cast<size_t>(i)], [this, i] { Elegir(i); }, [this, i] { return Abierta(i); }});
  }
}

void LogicaEscenaGruposDesafios::EstrellasTotalesConseguidas() {
  estrellas_totales_conseguidas = HUDBarraSuperior::EstrellasTotales();
}

// Needs estrellas_totales_conseguidas to be set already. With 95 stars class dos is open (95 >=
// 40) and tres is not (95 < 96); one more star opens it.
void LogicaEscenaGruposDesafios::ComprobarClaseDesbloqueada() {
  clase_dos_desbloqueada = estrellas_totales_conseguidas >= EstrellasParaAbrir(TipoClase::dos);
  clase_tres_desbloqueada = estrellas_totales_conseguidas >= EstrellasParaAbrir(TipoClase::tres);
  clase_cuatro_desbloqueada = estrellas_totales_conseguidas >= EstrellasParaAbrir(TipoClase::cuatro);
  Mostrar(hud_clase_dos_bloqueada, hud_clase_dos_desbloqueada, clase_dos_desbloqueada);
  Mostrar(hud_clase_tres_bloqueada, hud_clase_tres_desbloqueada, clase_tres_desbloqueada);
  Mostrar(hud_clase_cuatro_bloqueada, hud_clase_cuatro_desbloqueada, clase_cuatro_desbloqueada);
}

// Written again at every visit; nothing is ever locked again.
void LogicaEscenaGruposDesafios::DesbloquearDesafios() {
  // Class cuatro has no table of its own and gives the same challenges as class tres.
  if (clase_cuatro_desbloqueada || clase_tres_desbloqueada) {
    Desbloquear(kConClaseTres);
  } else if (clase_dos_desbloqueada) {
    Desbloquear(kConClaseDos);
  } else {
    Desbloquear(kConClaseUno);
  }
}

void LogicaEscenaGruposDesafios::EstablecerEstrellasTotalesClase() {
  // Three stars for each of 18 challenges gives 54, so a class with 12 stars reads "12/54".
  const int32_t posibles = 3 * CatalogoDesafios::desafios_por_clase;
  for (int32_t i = 0; i < kClases; ++i) {
    platform::ScreenText* texto = array_guitext_estrellas_clases[static_cast<size_t>(i)];
    if (texto) texto->text = std::to_string(EstrellasClase(kClase[i])) + "/" + std::to_string(posibles);
  }
}

int32_t LogicaEscenaGruposDesafios::EstrellasParaAbrir(TipoClase clase) {
  const auto i = static_cast<int32_t>(clase);
  // The enum's value serves as the row index; a value outside the table yields 0, which any total
  // meets.
  return i >= 0 && i < kClases ? kEstrellasParaAbrir[i] : 0;
}

int32_t LogicaEscenaGruposDesafios::EstrellasClase(TipoClase clase) {
  int32_t estrellas = 0;
  for (int32_t i = 0; i < CatalogoDesafios::desafios_por_clase; ++i) {
    estrellas += VariablesGlobales::GetEstrellasConseguidasDesafios(clase, i);
  }
  return estrellas;
}

// Class uno is open with no stars at all, and an index outside 0 to 3 counts as closed.
bool LogicaEscenaGruposDesafios::Abierta(int32_t i) const {
  switch (i) {
    case 0:
      return true;
    case 1:
      return clase_dos_desbloqueada;
    case 2:
      return clase_tres_desbloqueada;
    case 3:
      return clase_cuatro_desbloqueada;
    default:
      return false;
  }
}

// A class chosen after a scene change has begun changes nothing: that change goes on.
void LogicaEscenaGruposDesafios::Elegir(int32_t i) {
  if (cargando_escena) return;
  // kClase is indexed without a check, so i must be 0 to 3, which the loop in OnStart guarantees.
  // The class is stored before the scene change is requested.
  VariablesGlobalesCoches::tipo_clase_seleccionada = kClase[i];
  CargarEscena(Escenas::seleccion_desafios);
}
