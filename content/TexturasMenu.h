// The menu screens' pictures, drawn in code: backdrops, panels, buttons, icons, stars,
// the lock, the bars, the class badges and a picture of each scenario per class.
// Registered under "Menus/..." the first time they are asked for.
#pragma once

#include <array>

#include "platform/overlay/Texture.h"

struct TexturasMenu {
  platform::Texture fondo;
  platform::Texture panel;
  platform::Texture panel_claro;
  platform::Texture boton;
  platform::Texture boton_secundario;
  platform::Texture boton_baldosa;
  platform::Texture icono_desafios;
  platform::Texture icono_modo_libre;
  platform::Texture icono_salir;
  platform::Texture icono_logros;
  platform::Texture icono_idioma;
  platform::Texture icono_atras;
  platform::Texture icono_menu_principal;
  platform::Texture icono_piloto;
  platform::Texture icono_editar;
  platform::Texture icono_creditos;
  platform::Texture icono_fichas;
  platform::Texture icono_estrella_barra;
  platform::Texture icono_mejoras;
  platform::Texture icono_pintura;
  platform::Texture emblema_crono;
  platform::Texture flecha_derecha;
  platform::Texture flecha_izquierda;
  platform::Texture indicador_pagina;
  platform::Texture estrella;
  platform::Texture hueco_estrella;
  platform::Texture candado;
  platform::Texture barra_superior;
  platform::Texture barra_piloto;
  platform::Texture borde_seleccion;
  platform::Texture resaltado;
  platform::Texture tecla;
  platform::Texture barra_fondo;
  platform::Texture barra_base;
  platform::Texture barra_mejora;
  platform::Texture sombra_coche;
  std::array<platform::Texture, 4> clase;
  std::array<std::array<platform::Texture, 4>, 6> escenarios;

  static const TexturasMenu& Get();
};
