#include "text/TextoJuego.h"

namespace {

struct Entrada {
  const TextoJuego::TextoDosIdiomas* tabla;
  // The table is constant but the string pointed to is not, so it can be rewritten through this
  // pointer.
  std::string* actual;
};

using T = TextoJuego;

// Every entry once, in declaration order.
constexpr Entrada kEntradas[] = {
    {&T::array_boton_jugar, &T::boton_jugar},
    {&T::array_boton_continuar, &T::boton_continuar},
    {&T::array_boton_menu_principal, &T::boton_menu_principal},
    {&T::array_boton_abandonar, &T::boton_abandonar},
    {&T::array_boton_modificaciones, &T::boton_modificaciones},
    {&T::array_boton_mejoras, &T::boton_mejoras},
    {&T::array_boton_comprar, &T::boton_comprar},
    {&T::array_boton_desafios, &T::boton_desafios},
    {&T::array_boton_modo_libre, &T::boton_modo_libre},
    {&T::array_boton_guardar, &T::boton_guardar},
    {&T::array_velocidad_maxima, &T::velocidad_maxima},
    {&T::array_aceleracion, &T::aceleracion},
    {&T::array_agarre, &T::agarre},
    {&T::array_nitro, &T::nitro},
    {&T::array_desafio, &T::desafio},
    {&T::array_clase, &T::clase},
    {&T::array_cargando, &T::cargando},
    {&T::array_desarrollador_independiente, &T::desarrollador_independiente},
    {&T::array_creditos, &T::creditos},
    {&T::array_fichas, &T::fichas},
    {&T::array_totales, &T::totales},
    {&T::array_tiempo, &T::tiempo},
    {&T::array_estrellas, &T::estrellas},
    {&T::array_info_ver_video, &T::info_ver_video},
    {&T::array_experiencia_x2, &T::experiencia_x2},
    {&T::array_boton_aceptar, &T::boton_aceptar},
    {&T::array_boton_mas_info, &T::boton_mas_info},
    {&T::array_texto_aviso_cookies, &T::texto_aviso_cookies},
    {&T::array_mensaje_inicio_partida_0, &T::mensaje_inicio_partida_0},
    {&T::array_mensaje_inicio_partida_1, &T::mensaje_inicio_partida_1},
    {&T::array_nombre_piloto, &T::nombre_piloto},
    {&T::array_tecla_espacio, &T::tecla_espacio},
    {&T::array_tecla_borrar, &T::tecla_borrar},
    {&T::array_estadisticas, &T::estadisticas},
    {&T::array_carreras_disputadas, &T::carreras_disputadas},
    {&T::array_coches_conseguidos, &T::coches_conseguidos},
    {&T::array_estrellas_por_desafio, &T::estrellas_por_desafio},
    {&T::array_escenario_ciudad, &T::escenario_ciudad},
    {&T::array_escenario_puerto, &T::escenario_puerto},
    {&T::array_escenario_industrial, &T::escenario_industrial},
    {&T::array_escenario_ciudad_esqueleto, &T::escenario_ciudad_esqueleto},
    {&T::array_escenario_deposito_contenedores, &T::escenario_deposito_contenedores},
    {&T::array_escenario_aeropuerto, &T::escenario_aeropuerto},
    {&T::array_boton_ver_video, &T::boton_ver_video},
    {&T::array_anuncio_titulo_clase, &T::anuncio_titulo_clase},
    {&T::array_anuncio_texto_clase, &T::anuncio_texto_clase},
    {&T::array_anuncio_texto_clase_cerrada, &T::anuncio_texto_clase_cerrada},
    {&T::array_anuncio_titulo_coche, &T::anuncio_titulo_coche},
    {&T::array_anuncio_texto_coche, &T::anuncio_texto_coche},
    {&T::array_anuncio_titulo_escenario, &T::anuncio_titulo_escenario},
    {&T::array_anuncio_texto_escenario, &T::anuncio_texto_escenario},
    {&T::array_anuncio_texto_video, &T::anuncio_texto_video},
    {&T::array_anuncio_saltar, &T::anuncio_saltar},
    {&T::array_creditos_dobles, &T::creditos_dobles},
    {&T::array_ajuste_resolucion, &T::ajuste_resolucion},
    {&T::array_resolucion_automatica, &T::resolucion_automatica},
};

}  // namespace

void TextoJuego::EstablecerIdioma(int i) {
  // Zero picks the first column and any other value the second, so 5 or -1 also gives 1 and the
  // lookup stays inside the pair. FormatoNumeros::Agrupado reads this index too, for its
  // separator.
  indice_idioma = i != 0 ? 1 : 0;
  const auto columna = static_cast<size_t>(indice_idioma);
  // The strings are overwritten in place, so references to them stay valid and read the new text.
  for (const Entrada& entrada : kEntradas) *entrada.actual = (*entrada.tabla)[columna];
}

const std::string& TextoJuego::NombreEscenario(TipoEscenarioDesafio e) {
  switch (e) {
    case TipoEscenarioDesafio::puerto: return escenario_puerto;
    case TipoEscenarioDesafio::industrial: return escenario_industrial;
    case TipoEscenarioDesafio::ciudad_esqueleto: return escenario_ciudad_esqueleto;
    case TipoEscenarioDesafio::deposito_contenedores: return escenario_deposito_contenedores;
    case TipoEscenarioDesafio::aeropuerto: return escenario_aeropuerto;
    case TipoEscenarioDesafio::ciudad: break;
  }
  return escenario_ciudad;
}
