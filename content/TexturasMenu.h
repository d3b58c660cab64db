// The menu screens' pictures, drawn in code: backdrop, panels and buttons, the icons, stars and
// locks, the bars, the class badges and one picture per scenario and class. Captions are the
// game's texts over them. Registered under "Menus/..." the first time they are asked for.
#pragma once

#include <array>

#include "platform/overlay/Texture.h"

struct TexturasMenu {
  // Backdrop, panels and buttons.
  platform::Texture fondo;
  platform::Texture panel;
  platform::Texture panel_claro;  // list rows
  platform::Texture boton;
  platform::Texture boton_secundario;
  platform::Texture boton_baldosa;  // the main menu's big tiles
  // Icons: white on transparent, square.
  platform::Texture icono_desafios;
  platform::Texture icono_modo_libre;
  platform::Texture icono_salir;
  platform::Texture icono_logros;
  platform::Texture icono_idioma;
  platform::Texture icono_atras;           // a whole round button
  platform::Texture icono_menu_principal;  // a whole round button
  platform::Texture icono_piloto;
  platform::Texture icono_editar;
  platform::Texture icono_creditos;  // the race HUD's coin, drawn larger
  platform::Texture icono_fichas;
  platform::Texture icono_estrella_barra;
  platform::Texture icono_mejoras;
  platform::Texture icono_pintura;
  std::array<platform::Texture, 4> iconos_mejoras;  // top speed, acceleration, grip, nitro
  platform::Texture icono_carroceria;
  platform::Texture icono_llanta;
  platform::Texture flecha_panel;   // white, tinted by the game
  platform::Texture muestra_color;  // mid grey: a tint of a colour shows that colour
  platform::Texture emblema_crono;
  // Carousel and showroom.
  platform::Texture flecha_derecha;
  platform::Texture flecha_izquierda;
  platform::Texture indicador_pagina;  // white, tinted by the game
  // Stars and locks.
  platform::Texture estrella;
  platform::Texture hueco_estrella;
  platform::Texture candado;
  // Strips and rings.
  platform::Texture barra_superior;
  platform::Texture barra_piloto;
  platform::Texture borde_seleccion;  // the chosen option
  platform::Texture resaltado;        // the keyboard's highlighted button
  platform::Texture tecla;            // an on-screen keyboard key
  // The car's status bars.
  platform::Texture barra_fondo;
  platform::Texture barra_base;    // white, tinted by the game
  platform::Texture barra_mejora;  // the part an upgrade adds
  platform::Texture sombra_coche;
  // Per class (B, A, S, OFFROAD) and per scenario × class; the letter and names are texts.
  std::array<platform::Texture, 4> clase;
  std::array<std::array<platform::Texture, 4>, 6> escenarios;

  static const TexturasMenu& Get();
};
