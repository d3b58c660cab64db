#include "content/TexturasMenu.h"

#include <string>

#include "content/Lienzo.h"

namespace {

platform::Texture Placa(const std::string& ruta) {
  Lienzo l(64, 64);
  l.Pintar(Lienzo::Rectangulo(1, 1, 63, 63, 8), platform::Color{0.5f, 0.5f, 0.55f, 0.9f});
  return l.Registrar(ruta);
}

TexturasMenu Dibujar() {
  TexturasMenu t;
  int n = 0;
  for (platform::Texture* p : {&t.fondo, &t.panel, &t.panel_claro, &t.boton, &t.boton_secundario, &t.boton_baldosa,
                               &t.icono_desafios, &t.icono_modo_libre, &t.icono_salir, &t.icono_logros, &t.icono_idioma,
                               &t.icono_atras, &t.icono_menu_principal, &t.icono_piloto, &t.icono_editar,
                               &t.icono_creditos, &t.icono_fichas, &t.icono_estrella_barra, &t.icono_mejoras,
                               &t.icono_pintura, &t.emblema_crono, &t.flecha_derecha, &t.flecha_izquierda,
                               &t.indicador_pagina, &t.estrella, &t.hueco_estrella, &t.candado, &t.barra_superior,
                               &t.barra_piloto, &t.borde_seleccion, &t.resaltado, &t.tecla, &t.barra_fondo,
                               &t.barra_base, &t.barra_mejora, &t.sombra_coche}) {
    *p = Placa("Menus/Provisional_" + std::to_string(n++));
  }
  for (auto& c : t.clase) c = Placa("Menus/Provisional_" + std::to_string(n++));
  for (auto& e : t.escenarios) {
    for (auto& c : e) c = Placa("Menus/Provisional_" + std::to_string(n++));
  }
  return t;
}

}  // namespace

const TexturasMenu& TexturasMenu::Get() {
  static const TexturasMenu texturas = Dibujar();
  return texturas;
}
