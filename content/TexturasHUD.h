// The race HUD's pictures, drawn in code: panels, counters' icons, the HUD buttons, the
// checkpoint pointer's pieces, the minimap frame and the pause menu's artwork. Registered
// under "HUD/..." the first time they are asked for.
#pragma once

#include <string>

#include "platform/overlay/Texture.h"

struct TexturasHUD {
  // Panels and strips.
  platform::Texture panel_velocidad;
  platform::Texture panel_contador;
  platform::Texture fondo_etiqueta;    // the checkpoint label's background
  platform::Texture barra_puntuacion;  // white, tinted by the pop-up's colours
  platform::Texture franja_mensaje;    // the banner strip, fading out at both ends
  // Icons and buttons.
  platform::Texture icono_creditos;
  platform::Texture icono_fichas;
  platform::Texture boton_pausa;
  platform::Texture boton_camara;
  platform::Texture boton_voltear;
  // The checkpoint pointer and the minimap.
  platform::Texture flecha_derecha;
  platform::Texture flecha_izquierda;
  platform::Texture linea;
  platform::Texture marca_linea;         // points down at the line under the label
  platform::Texture marca_linea_arriba;  // points up, above the label
  platform::Texture marco_minimapa;
  platform::Texture barra_nitro;
  // The pause menu.
  platform::Texture panel_menu;
  platform::Texture boton_menu;
  platform::Texture marca_eleccion;  // the tick of the chosen scheme
  platform::Texture esquema_botones;
  platform::Texture esquema_volante;
  platform::Texture titulo_direccion;  // steering-sensitivity caption
  platform::Texture titulo_frenos;     // brake-strength caption
  platform::Texture fila_opciones;     // three slots: low, middle, high
  platform::Texture opcion_elegida;    // the highlight over the chosen slot

  static const TexturasHUD& Get();
  // The credits coin at any size (the menus show it too).
  static platform::Texture DibujarMoneda(const std::string& ruta, int lado);
};
