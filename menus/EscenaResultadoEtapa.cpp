/*
 * Settles a finished run once and shows its result. OnStart reads the balances, lets Liquidar pay
 * if the run is still unsettled, reads them again, then fills the texts and starts the star
 * sequence. The run's figures come in through VariablesGlobales, and settling changes the credits
 * won there in place, so the order of the steps matters. A report section built by Informe exposes
 * the same figures while the screen is enabled, and a finished copy is handed over when it is
 * disabled.
 */
#include "menus/EscenaResultadoEtapa.h"

#include "hud/HUDEfectoZoomGUITexture.h"
#include "menus/HUDBarraSuperior.h"
#include "platform/math/Math.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/overlay/ScreenText.h"
#include "platform/report/ReportSections.h"
#include "platform/scene/SceneObject.h"
#include "state/CamposGlobales.h"
#include "state/VariablesGlobales.h"
#include "state/VariablesGlobalesCoches.h"
#include "text/FormatoNumeros.h"

using platform::Json;
using VG = VariablesGlobales;

namespace {

// Credits for one, two and three stars, by class (uno, dos, tres, cuatro): the off-road
// class pays as class A.
constexpr std::array<std::array<int32_t, 3>, 4> kRecompensas = {{
    {200, 350, 600},
    {400, 700, 1200},
    {800, 1400, 2400},
    {400, 700, 1200},
}};
constexpr std::array<const char*, 4> kNombresClases = {"B", "A", "S", "OFFROAD"};

void Escribir(platform::ScreenText* texto, const std::string& valor) {
  if (texto) texto->text = valor;
}

void Mostrar(platform::SceneObject* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}

TipoClase Clase() { return VariablesGlobalesCoches::tipo_clase_seleccionada; }

// The state's own spelling of a field, as the rest of the report writes it.
Json Campo(const char* nombre) {
  // The local copy keeps the pointer from Find valid until the value is copied out. A name that is
  // not found gives an empty Json.
  const Json estado = CamposGlobales::Estado();
  const Json* valor = estado.Find(nombre);
  return valor ? *valor : Json();
}

}  // namespace

std::string EscenaResultadoEtapa::FormatearNombreClase(TipoClase clase) {
  // The enum value is the index into the names, so their order must follow TipoClase. A negative
  // value becomes a huge size_t and fails the same bound check.
  const auto i = static_cast<size_t>(clase);
  return i < kNombresClases.size() ? kNombresClases[i] : "";
}

std::string EscenaResultadoEtapa::FormatearTiempo(float t) { return FormatoNumeros::Tiempo(t); }

int32_t EscenaResultadoEtapa::RecompensaEstrellas(TipoClase clase, int32_t estrellas_conseguidas) {
  const auto i = static_cast<size_t>(clase);
  // Checked before the subtraction below, since zero stars would otherwise index far outside the
  // row. Class index 1 with 3 stars reads row 1, column 2: 1200 credits.
  if (i >= kRecompensas.size() || estrellas_conseguidas < 1 || estrellas_conseguidas > 3) return 0;
  return kRecompensas[i][static_cast<size_t>(estrellas_conseguidas - 1)];
}

void EscenaResultadoEtapa::OnEnable() {
  // The callback captures this object, so the handle is kept to withdraw the section before the
  // object goes away.
  seccion_ = platform::ReportSections::Add(kSeccion, [this] { return Informe(); });
}

// The scene's end disables it: the run's report keeps what this screen paid.
void EscenaResultadoEtapa::OnDisable() {
  platform::ReportSections::Remove(seccion_);
  // Informe runs here and yields a finished value, so what is kept no longer calls into this
  // object.
  platform::ReportSections::Keep(kSeccion, Informe());
}

// A scene torn down with the engine drops its components without disabling them first.
EscenaResultadoEtapa::~EscenaResultadoEtapa() { platform::ReportSections::Remove(seccion_); }

// The star reward goes into the credits won before the totals are updated, so the texts
// show the credits won with it and the totals after the addition.
void EscenaResultadoEtapa::OnStart() {
  const bool libre = VG::tipo_modo_desafio == TipoModoDesafio::libre;
  Mostrar(hud_resumen_partida, !libre);
  Mostrar(hud_resumen_partida_modo_libre, libre);
  // The balances are read on both sides of the settlement; with nothing to settle, the two
  // readings match.
  antes_ = {VG::GetCreditos(), VG::GetFichas()};
  if (VG::partida_por_liquidar) Liquidar(libre);
  despues_ = {VG::GetCreditos(), VG::GetFichas()};
  EstablecerGUIText();
  if (guitext_creditos_dobles) Mostrar(&guitext_creditos_dobles->object(), doblada_);
  if (!libre) EstablecerGUITexturesEstrellasConseguidas();
  if (script_hud_barra_superior) script_hud_barra_superior->ActualizarEstrellas();
}

void EscenaResultadoEtapa::Liquidar(bool libre) {
  // Cleared before anything is paid, so opening the screen again for the same run shows the result
  // without paying twice.
  VG::partida_por_liquidar = false;
  pagada_ = true;
  EstablecerCreditosConseguidosDesafio();
  // Doubling follows the star reward and so covers it too: 150 credits won plus 600 for three
  // stars make 750, then 1500. Tokens are not doubled.
  if (VG::recompensa_mas_experiencia) DoblarCreditosConseguidosDesafio();
  if (!libre) GuardarEstrellasConseguidosDesafio();
  ActualizarCreditos_Y_Fichas();
  pagado_ = {VG::creditos_conseguidos_desafio, VG::fichas_conseguidas_desafio};
  creditos_pagados_total_ += pagado_.creditos;
  fichas_pagadas_total_ += pagado_.fichas;
  ++resultados_pagados_;
}

void EscenaResultadoEtapa::EstablecerCreditosConseguidosDesafio() {
  // The sum replaces the credits won, so a second call would add the reward again. Near the limit
  // of the type it stops there instead of wrapping.
  VG::creditos_conseguidos_desafio = platform::math::SaturatingAdd(
      VG::creditos_conseguidos_desafio, RecompensaEstrellas(Clase(), VG::estrellas_conseguidas_desafio));
}

void EscenaResultadoEtapa::DoblarCreditosConseguidosDesafio() {
  VG::creditos_conseguidos_desafio =
      platform::math::SaturatingAdd(VG::creditos_conseguidos_desafio, VG::creditos_conseguidos_desafio);
  doblada_ = true;
}

void EscenaResultadoEtapa::GuardarEstrellasConseguidosDesafio() {
  // Only a better result is written: 3 stars replace a stored 1, while 1 star leaves a stored 2
  // alone.
  if (VG::GetEstrellasConseguidasDesafios(Clase(), VG::desafio_activo) < VG::estrellas_conseguidas_desafio) {
    VG::SetEstrellasConseguidasDesafios(Clase(), VG::desafio_activo, VG::estrellas_conseguidas_desafio);
  }
}

void EscenaResultadoEtapa::ActualizarCreditos_Y_Fichas() {
  VG::SumarCreditos(VG::creditos_conseguidos_desafio);
  VG::SumarFichas(VG::fichas_conseguidas_desafio);
  // The payment is already made here, so a scene without the top bar still pays. The bar gets the
  // balances read back after the addition.
  if (!script_hud_barra_superior) return;
  script_hud_barra_superior->ActualizarCreditos(VG::GetCreditos());
  script_hud_barra_superior->ActualizarFichas(VG::GetFichas());
}

void EscenaResultadoEtapa::EstablecerGUIText() {
  const std::string clase = "Clase " + FormatearNombreClase(Clase());
  const std::string creditos_ganados = FormatoNumeros::Agrupado(VG::creditos_conseguidos_desafio);
  const std::string creditos_totales = FormatoNumeros::Agrupado(VG::GetCreditos());
  const std::string fichas_ganadas = FormatoNumeros::Agrupado(VG::fichas_conseguidas_desafio);
  const std::string fichas_totales = FormatoNumeros::Agrupado(VG::GetFichas());
  // Each value is formatted once and written to the challenge panel and, where there is one, to
  // its free-mode copy; Escribir skips the null entries. The challenge index counts from zero, so
  // index 0 shows as 1.
  const struct {
    platform::ScreenText* texto;
    platform::ScreenText* copia_modo_libre;
    std::string valor;
  } valores[] = {
      {guitext_valor_numero_desafio, nullptr, std::to_string(VG::desafio_activo + 1)},
      {guitext_valor_clase_desafio, guitext_valor_clase_desafio_modo_libre, clase},
      {guitext_valor_tiempo_empleado_desafio, nullptr, FormatearTiempo(VG::tiempo_empleado_desafio)},
      {guitext_valor_tiempo_para_conseguir_dos_estrellas, nullptr, FormatearTiempo(VG::tiempo_conseguir_dos_estrellas)},
      {guitext_valor_tiempo_para_conseguir_tres_estrellas, nullptr,
       FormatearTiempo(VG::tiempo_conseguir_tres_estrellas)},
      {guitext_valor_creditos_ganados, guitext_valor_creditos_ganados_modo_libre, creditos_ganados},
      {guitext_valor_creditos_totales, guitext_valor_creditos_totales_modo_libre, creditos_totales},
      {guitext_valor_fichas_ganadas, guitext_valor_fichas_ganadas_modo_libre, fichas_ganadas},
      {guitext_valor_fichas_totales, guitext_valor_fichas_totales_modo_libre, fichas_totales},
  };
  for (const auto& v : valores) {
    Escribir(v.texto, v.valor);
    Escribir(v.copia_modo_libre, v.valor);
  }
  // The finishing position shows only in versus; every other mode shows the time-trial image
  // instead.
  const bool carrera = VG::tipo_modo_desafio == TipoModoDesafio::versus;
  Escribir(guitext_posicion_conseguida, std::to_string(VG::posicion_player_ultima_carrera) + "º");
  if (guitext_posicion_conseguida) Mostrar(&guitext_posicion_conseguida->object(), carrera);
  if (guitexture_prueba_crono) Mostrar(&guitexture_prueba_crono->object(), !carrera);
}

void EscenaResultadoEtapa::EstablecerGUITexturesEstrellasConseguidas() {
  StartSequence(MostrarEstrellas(VG::estrellas_conseguidas_desafio));
}

platform::Sequence EscenaResultadoEtapa::MostrarEstrellas(int32_t cuantas) {
  co_await platform::WaitSeconds(kEsperaPrimeraEstrella);
  // No stars hides all the images, after the first wait. With one or more, the images beyond the
  // count are left as they are.
  if (cuantas <= 0) {
    for (platform::ScreenImage* estrella : estrellas) {
      if (estrella) estrella->SetEnabled(false);
    }
    co_return;
  }
  // For 2 stars: the first wait, star 0, the shorter-named wait between stars, star 1, end. The
  // size bound also stops a count larger than the number of images.
  for (size_t i = 0; i < estrellas.size() && static_cast<int32_t>(i) < cuantas; ++i) {
    if (i > 0) co_await platform::WaitSeconds(kEsperaEntreEstrellas);
    MostrarEstrella(i);
  }
}

void EscenaResultadoEtapa::MostrarEstrella(size_t i) {
  platform::ScreenImage* estrella = estrellas[i];
  // A missing image is skipped, but the wait before it has already passed, so later stars keep
  // their timing.
  if (!estrella) return;
  estrella->SetEnabled(true);
  if (auto* zoom = estrella->object().GetComponent<HUDEfectoZoomGUITexture>()) zoom->IniciarParametrosProgresion();
}

Json EscenaResultadoEtapa::Informe() const {
  Json r = Json::Object();
  // Read from the store at the time of the call, whereas the balances below are the readings
  // OnStart took. Before OnStart has run, those still hold their initial values.
  r.Set("stars_stored", VG::GetEstrellasConseguidasDesafios(Clase(), VG::desafio_activo));
  r.Set("stars_won", VG::estrellas_conseguidas_desafio);
  r.Set("credits_before", antes_.creditos);
  r.Set("credits_after", despues_.creditos);
  r.Set("tokens_before", antes_.fichas);
  r.Set("tokens_after", despues_.fichas);
  // The amounts as settled, copied by Liquidar, so later changes to the global counters do not
  // alter them.
  r.Set("credits_paid", pagado_.creditos);
  r.Set("tokens_paid", pagado_.fichas);
  r.Set("mode", Campo("tipo_modo_desafio"));
  r.Set("class", Campo("tipo_clase_seleccionada"));
  r.Set("challenge", VG::desafio_activo);
  r.Set("paid", pagada_);
  r.Set("credits_doubled", doblada_);
  r.Set("credits_paid_total", creditos_pagados_total_);
  r.Set("tokens_paid_total", fichas_pagadas_total_);
  r.Set("results", resultados_pagados_);
  return r;
}
