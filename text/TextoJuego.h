// Every translated text of the game: each entry has its two-language table (0 Spanish,
// 1 English) and the copy in the current language that screens read when they start.
#pragma once

#include <array>
#include <string>

#include "state/Tipos.h"

class TextoJuego {
 public:
  using TextoDosIdiomas = std::array<std::string, 2>;

  // 0 Spanish, 1 English.
  static inline int indice_idioma = 0;

  static inline TextoDosIdiomas array_boton_jugar = {"Jugar", "Play"};
  static inline TextoDosIdiomas array_boton_continuar = {"Continuar", "Continue"};
  static inline TextoDosIdiomas array_boton_menu_principal = {"Menu Principal", "Main Menu"};
  static inline TextoDosIdiomas array_boton_abandonar = {"Abandonar", "Retire"};
  static inline TextoDosIdiomas array_boton_modificaciones = {"Modificaciones", "Settings"};
  static inline TextoDosIdiomas array_boton_mejoras = {"Mejoras", "Upgrades"};
  static inline TextoDosIdiomas array_boton_comprar = {"Comprar", "Buy"};
  static inline TextoDosIdiomas array_boton_desafios = {"Desafíos", "Challenges"};
  static inline TextoDosIdiomas array_boton_modo_libre = {"Modo libre", "Free Mode"};
  static inline TextoDosIdiomas array_boton_guardar = {"Guardar", "Save"};
  static inline TextoDosIdiomas array_velocidad_maxima = {"Velocidad máxima", "Top speed"};
  static inline TextoDosIdiomas array_aceleracion = {"Aceleración", "Acceleration"};
  static inline TextoDosIdiomas array_agarre = {"Agarre", "Grip"};
  static inline TextoDosIdiomas array_nitro = {"Nitro", "Nitro"};
  static inline TextoDosIdiomas array_desafio = {"Desafío", "Challenge"};
  static inline TextoDosIdiomas array_clase = {"Clase", "Class"};
  static inline TextoDosIdiomas array_cargando = {"Cargando...", "Loading..."};
  static inline TextoDosIdiomas array_desarrollador_independiente = {"Desarrollador independiente",
                                                                     "Indie game developer"};
  static inline TextoDosIdiomas array_creditos = {"Créditos", "Credits"};
  static inline TextoDosIdiomas array_fichas = {"Fichas", "Tokens"};
  static inline TextoDosIdiomas array_totales = {"Totales", "Total"};
  static inline TextoDosIdiomas array_tiempo = {"Tiempo", "Time"};
  static inline TextoDosIdiomas array_estrellas = {"Estrellas", "Stars"};
  // "at the end the stage" is how the game has always worded it.
  static inline TextoDosIdiomas array_info_ver_video = {
      "EXP x 2\nVea un anuncio y multiplique\nla experiencia al terminar la etapa",
      "EXP x 2\nWatch a video and multiply the experience\nat the end the stage"};
  static inline TextoDosIdiomas array_experiencia_x2 = {"Doble experiencia activada", "OK - Double EXP"};
  static inline TextoDosIdiomas array_boton_aceptar = {"Aceptar", "Accept"};
  static inline TextoDosIdiomas array_boton_mas_info = {"Mas info", "More info"};
  static inline TextoDosIdiomas array_texto_aviso_cookies = {
      "En esta aplicación se usan identificadores de dispositivo\n"
      "para personalizar el contenido y los anuncios."
      "\n\nAdemás, compartimos estos identificadores y\n"
      "otra información sobre su dispositivo con nuestros\n"
      "partners de publicidad.",
      "In this application device identifiers\n"
      "are used to personalize content and ads."
      "\n\nWe also share these identifiers and\n"
      " other information on your device with our\n"
      "advertising partners."};
  static inline TextoDosIdiomas array_mensaje_inicio_partida_0 = {
      "Completa los Checkpoints\nantes de que se acabe el tiempo",
      "Complete the checkpoints\nbefore the time runs out"};
  static inline TextoDosIdiomas array_mensaje_inicio_partida_1 = {"Gana la carrera", "Win the race"};
  static inline TextoDosIdiomas array_nombre_piloto = {"Nombre del piloto", "Pilot name"};
  static inline TextoDosIdiomas array_tecla_espacio = {"Espacio", "Space"};
  static inline TextoDosIdiomas array_tecla_borrar = {"Borrar", "Delete"};
  static inline TextoDosIdiomas array_estadisticas = {"Estadísticas", "Statistics"};
  static inline TextoDosIdiomas array_carreras_disputadas = {"Carreras disputadas", "Races run"};
  static inline TextoDosIdiomas array_coches_conseguidos = {"Coches conseguidos", "Cars owned"};
  static inline TextoDosIdiomas array_estrellas_por_desafio = {"Mejores estrellas por desafío",
                                                               "Best stars per challenge"};
  static inline TextoDosIdiomas array_escenario_ciudad = {"Ciudad", "City"};
  static inline TextoDosIdiomas array_escenario_puerto = {"Puerto", "Port"};
  static inline TextoDosIdiomas array_escenario_industrial = {"Zona industrial", "Industrial zone"};
  static inline TextoDosIdiomas array_escenario_ciudad_esqueleto = {"Ciudad esqueleto", "Skeleton city"};
  static inline TextoDosIdiomas array_escenario_deposito_contenedores = {"Depósito de contenedores",
                                                                       "Container depot"};
  static inline TextoDosIdiomas array_escenario_aeropuerto = {"Aeropuerto", "Airport"};
  static inline TextoDosIdiomas array_boton_ver_video = {"Ver vídeo", "Watch video"};
  static inline TextoDosIdiomas array_anuncio_titulo_clase = {"Descubre la Clase", "Discover Class"};
  static inline TextoDosIdiomas array_anuncio_texto_clase = {"Sus desafíos te esperan:\ngana tus primeras estrellas",
                                                             "Its challenges are waiting:\nwin your first stars"};
  static inline TextoDosIdiomas array_anuncio_texto_clase_cerrada = {"Reúne {n} estrellas\ny ábrela", "Collect {n} stars\nto open it"};
  static inline TextoDosIdiomas array_anuncio_titulo_coche = {"Nuevo coche de la Clase", "New car in Class"};
  static inline TextoDosIdiomas array_anuncio_texto_coche = {"Consíguelo en el garaje\ncon créditos o fichas",
                                                             "Get it in the garage\nwith credits or tokens"};
  static inline TextoDosIdiomas array_anuncio_titulo_escenario = {"Corre en", "Race in"};
  static inline TextoDosIdiomas array_anuncio_texto_escenario = {"Un escenario que aún no has probado",
                                                                 "A scenario you have not tried yet"};
  static inline TextoDosIdiomas array_anuncio_texto_video = {"Míralo hasta el final:\nexperiencia x2",
                                                             "Watch it to the end:\ndouble EXP"};
  static inline TextoDosIdiomas array_anuncio_saltar = {"Saltar »", "Skip »"};
  static inline TextoDosIdiomas array_creditos_dobles = {"Vídeo visto: créditos x2", "Video watched: credits x2"};
  static inline TextoDosIdiomas array_ajuste_resolucion = {"Resolución", "Resolution"};
  static inline TextoDosIdiomas array_resolucion_automatica = {"Automática", "Auto"};

  // The current language; Spanish until EstablecerIdioma is called.
  static inline std::string boton_jugar = array_boton_jugar[0];
  static inline std::string boton_continuar = array_boton_continuar[0];
  static inline std::string boton_menu_principal = array_boton_menu_principal[0];
  static inline std::string boton_abandonar = array_boton_abandonar[0];
  static inline std::string boton_modificaciones = array_boton_modificaciones[0];
  static inline std::string boton_mejoras = array_boton_mejoras[0];
  static inline std::string boton_comprar = array_boton_comprar[0];
  static inline std::string boton_desafios = array_boton_desafios[0];
  static inline std::string boton_modo_libre = array_boton_modo_libre[0];
  static inline std::string boton_guardar = array_boton_guardar[0];
  static inline std::string velocidad_maxima = array_velocidad_maxima[0];
  static inline std::string aceleracion = array_aceleracion[0];
  static inline std::string agarre = array_agarre[0];
  static inline std::string nitro = array_nitro[0];
  static inline std::string desafio = array_desafio[0];
  static inline std::string clase = array_clase[0];
  static inline std::string cargando = array_cargando[0];
  static inline std::string desarrollador_independiente = array_desarrollador_independiente[0];
  static inline std::string creditos = array_creditos[0];
  static inline std::string fichas = array_fichas[0];
  static inline std::string totales = array_totales[0];
  static inline std::string tiempo = array_tiempo[0];
  static inline std::string estrellas = array_estrellas[0];
  static inline std::string info_ver_video = array_info_ver_video[0];
  static inline std::string experiencia_x2 = array_experiencia_x2[0];
  static inline std::string boton_aceptar = array_boton_aceptar[0];
  static inline std::string boton_mas_info = array_boton_mas_info[0];
  static inline std::string texto_aviso_cookies = array_texto_aviso_cookies[0];
  static inline std::string mensaje_inicio_partida_0 = array_mensaje_inicio_partida_0[0];
  static inline std::string mensaje_inicio_partida_1 = array_mensaje_inicio_partida_1[0];
  static inline std::string nombre_piloto = array_nombre_piloto[0];
  static inline std::string tecla_espacio = array_tecla_espacio[0];
  static inline std::string tecla_borrar = array_tecla_borrar[0];
  static inline std::string estadisticas = array_estadisticas[0];
  static inline std::string carreras_disputadas = array_carreras_disputadas[0];
  static inline std::string coches_conseguidos = array_coches_conseguidos[0];
  static inline std::string estrellas_por_desafio = array_estrellas_por_desafio[0];
  static inline std::string escenario_ciudad = array_escenario_ciudad[0];
  static inline std::string escenario_puerto = array_escenario_puerto[0];
  static inline std::string escenario_industrial = array_escenario_industrial[0];
  static inline std::string escenario_ciudad_esqueleto = array_escenario_ciudad_esqueleto[0];
  static inline std::string escenario_deposito_contenedores = array_escenario_deposito_contenedores[0];
  static inline std::string escenario_aeropuerto = array_escenario_aeropuerto[0];
  static inline std::string boton_ver_video = array_boton_ver_video[0];
  static inline std::string anuncio_titulo_clase = array_anuncio_titulo_clase[0];
  static inline std::string anuncio_texto_clase = array_anuncio_texto_clase[0];
  static inline std::string anuncio_texto_clase_cerrada = array_anuncio_texto_clase_cerrada[0];
  static inline std::string anuncio_titulo_coche = array_anuncio_titulo_coche[0];
  static inline std::string anuncio_texto_coche = array_anuncio_texto_coche[0];
  static inline std::string anuncio_titulo_escenario = array_anuncio_titulo_escenario[0];
  static inline std::string anuncio_texto_escenario = array_anuncio_texto_escenario[0];
  static inline std::string anuncio_texto_video = array_anuncio_texto_video[0];
  static inline std::string anuncio_saltar = array_anuncio_saltar[0];
  static inline std::string creditos_dobles = array_creditos_dobles[0];
  static inline std::string ajuste_resolucion = array_ajuste_resolucion[0];
  static inline std::string resolucion_automatica = array_resolucion_automatica[0];

  // Non-zero selects English, zero Spanish; copies that column into every current field.
  // Changes no screen by itself and stores nothing.
  static void EstablecerIdioma(int i);

  // A scenario's name in the current language.
  static const std::string& NombreEscenario(TipoEscenarioDesafio e);
};
