/*
 * Checks the menu's drawn textures on two levels. A table ties each single picture to the alpha it
 * must show, one helper adds the class badges and scenario pictures to make a flat list, and
 * another scans raw RGBA bytes for a pixel that meets a condition. The first test takes that list
 * through naming, registration, size and alpha, then asks for the menu textures again to see that
 * the same set comes back. The second compares colours and pixels between classes and between
 * scenarios.
 */
#include "content/TexturasMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/TextureImage.h"
#include "platform/scene/Resources.h"

namespace {

using platform::Texture;
using platform::TextureImage;

// What a picture's alpha must show: somewhere fully opaque, somewhere fully clear, and
// whether its opaque pixels are all white (the pictograms the game draws over anything).
struct Esperado {
  // Some pixel has alpha 255. The test compares for equality, so false demands that there is no
  // such pixel.
  bool opaco;
  // Some pixel has alpha 0, again checked in both directions.
  bool transparente;
  // Stays false when left out of the braces, and the white check is then skipped for that picture.
  bool blanco = false;
};
constexpr Esperado kOpaca{true, false};        // fills its whole rectangle
constexpr Esperado kRecortada{true, true};     // a shape with clear surroundings
constexpr Esperado kTranslucida{false, true};  // see-through everywhere
constexpr Esperado kPictograma{true, true, true};

// Holds a pointer to member rather than a texture, so the table can be built before any
// TexturasMenu exists and be applied to an instance later as t.*campo.
struct Campo {
  const char* nombre;
  Texture TexturasMenu::*campo;
  Esperado esperado;
};

const Campo kCampos[] = {
    {"fondo", &TexturasMenu::fondo, kOpaca},
    {"panel", &TexturasMenu::panel, kTranslucida},
    {"panel_claro", &TexturasMenu::panel_claro, kTranslucida},
    {"boton", &TexturasMenu::boton, kRecortada},
    {"boton_secundario", &TexturasMenu::boton_secundario, kRecortada},
    {"boton_baldosa", &TexturasMenu::boton_baldosa, kRecortada},
    {"icono_desafios", &TexturasMenu::icono_desafios, kPictograma},
    {"icono_modo_libre", &TexturasMenu::icono_modo_libre, kPictograma},
    {"icono_salir", &TexturasMenu::icono_salir, kPictograma},
    {"icono_logros", &TexturasMenu::icono_logros, kPictograma},
    {"icono_idioma", &TexturasMenu::icono_idioma, kPictograma},
    {"icono_atras", &TexturasMenu::icono_atras, kRecortada},
    {"icono_menu_principal", &TexturasMenu::icono_menu_principal, kRecortada},
    {"icono_piloto", &TexturasMenu::icono_piloto, kPictograma},
    {"icono_editar", &TexturasMenu::icono_editar, kPictograma},
    {"icono_creditos", &TexturasMenu::icono_creditos, kRecortada},
    {"icono_fichas", &TexturasMenu::icono_fichas, kRecortada},
    {"icono_estrella_barra", &TexturasMenu::icono_estrella_barra, kRecortada},
    {"icono_mejoras", &TexturasMenu::icono_mejoras, kPictograma},
    {"icono_pintura", &TexturasMenu::icono_pintura, kPictograma},
    {"emblema_crono", &TexturasMenu::emblema_crono, kRecortada},
    {"flecha_derecha", &TexturasMenu::flecha_derecha, kRecortada},
    {"flecha_izquierda", &TexturasMenu::flecha_izquierda, kRecortada},
    {"indicador_pagina", &TexturasMenu::indicador_pagina, kRecortada},
    {"estrella", &TexturasMenu::estrella, kRecortada},
    {"hueco_estrella", &TexturasMenu::hueco_estrella, kTranslucida},
    {"candado", &TexturasMenu::candado, kRecortada},
    {"barra_superior", &TexturasMenu::barra_superior, kOpaca},
    {"barra_piloto", &TexturasMenu::barra_piloto, kRecortada},
    {"borde_seleccion", &TexturasMenu::borde_seleccion, kRecortada},
    {"resaltado", &TexturasMenu::resaltado, kRecortada},
    {"tecla", &TexturasMenu::tecla, kRecortada},
    {"barra_fondo", &TexturasMenu::barra_fondo, kTranslucida},
    {"barra_base", &TexturasMenu::barra_base, kRecortada},
    {"barra_mejora", &TexturasMenu::barra_mejora, kRecortada},
    {"sombra_coche", &TexturasMenu::sombra_coche, kTranslucida},
};

// One picture ready to check; nombre is there for the failure trace and plays no part in the
// checks.
struct Dibujo {
  std::string nombre;
  Texture textura;
  Esperado esperado;
};

// Flattens three sources into one list. Badges are named like "clase 2" and scenario pictures like
// "escenario 1/3", scenario first and class second, so a failure says which array element it came
// from.
std::vector<Dibujo> TodosLosDibujos(const TexturasMenu& t) {
  std::vector<Dibujo> todos;
  for (const Campo& c : kCampos) todos.push_back({c.nombre, t.*c.campo, c.esperado});
  for (size_t i = 0; i < t.clase.size(); ++i) todos.push_back({"clase " + std::to_string(i), t.clase[i], kRecortada});
  for (size_t s = 0; s < t.escenarios.size(); ++s)
    for (size_t c = 0; c < t.escenarios[s].size(); ++c)
      todos.push_back({"escenario " + std::to_string(s) + "/" + std::to_string(c), t.escenarios[s][c], kRecortada});
  return todos;
}

// Steps four bytes at a time, so que sees one pixel with alpha at index 3. It stops at the first
// match, and an image with no pixels gives false. The condition is a plain function pointer, so
// the lambdas passed in must capture nothing.
bool Tiene(const TextureImage& imagen, bool (*que)(const uint8_t* rgba)) {
  for (size_t i = 0; i < imagen.rgba.size(); i += 4)
    if (que(&imagen.rgba[i])) return true;
  return false;
}

// Each test draws them all again in its own process, so the checks share one test.
TEST(TexturasMenuTest, EveryPictureIsRegisteredOnceUnderItsOwnPathOpaqueAndClearWhereItShouldBe) {
  const TexturasMenu& t = TexturasMenu::Get();
  std::set<std::string> rutas;
  for (const Dibujo& d : TodosLosDibujos(t)) {
    SCOPED_TRACE(d.nombre);
    // rfind with position 0 can only match at the very start, which makes this a prefix test.
    EXPECT_EQ(d.textura.name.rfind("Menus/", 0), 0u) << d.textura.name;
    // insert reports false in second when the path is already in the set, so the later of two
    // pictures sharing a path is the one that fails.
    EXPECT_TRUE(rutas.insert(d.textura.name).second) << "shared path " << d.textura.name;
    const auto registrada = platform::Resources::Get<Texture>(d.textura.name);
    // Has to be an ASSERT, because the next line dereferences the pointer; the same goes for
    // imagen below.
    ASSERT_NE(registrada, nullptr);
    EXPECT_EQ(*registrada, d.textura);
    const auto imagen = TextureImage::Find(d.textura);
    ASSERT_NE(imagen, nullptr);
    EXPECT_EQ(imagen->width, d.textura.width);
    EXPECT_EQ(imagen->height, d.textura.height);
    EXPECT_GE(std::min(imagen->width, imagen->height), 16);

    // Guards against a blank picture. For a translucent one, together with the next check, it
    // means the strongest alpha lies between 64 and 254.
    EXPECT_TRUE(Tiene(*imagen, [](const uint8_t* p) { return p[3] >= 64; }));
    EXPECT_EQ(Tiene(*imagen, [](const uint8_t* p) { return p[3] == 255; }), d.esperado.opaco);
    EXPECT_EQ(Tiene(*imagen, [](const uint8_t* p) { return p[3] == 0; }), d.esperado.transparente);
    if (d.esperado.blanco) {
      // White allows a little slack: an opaque pixel of 255, 255, 250 passes and one of 255, 255,
      // 249 fails. Partly transparent pixels, such as soft edges, are not looked at.
      EXPECT_FALSE(Tiene(*imagen, [](const uint8_t* p) { return p[3] == 255 && std::min({p[0], p[1], p[2]}) < 250; }));
    }
  }
  // Holding the shared pointer keeps the first image alive, so a redrawn one could not turn up at
  // the same address and pass the comparison below.
  const std::shared_ptr<TextureImage> fondo = TextureImage::Find(t.fondo);
  const TexturasMenu& otra_vez = TexturasMenu::Get();
  EXPECT_EQ(&otra_vez, &t);
  EXPECT_EQ(TextureImage::Find(otra_vez.fondo), fondo);  // not drawn and registered again
}

// The class letter is a text over the badge: the colour alone tells the classes apart, and
// each scenario's four pictures differ by their class's frame.
TEST(TexturasMenuTest, ClassesHaveTheirOwnColoursOnBadgesAndScenarios) {
  const TexturasMenu& t = TexturasMenu::Get();
  // Samples the single middle pixel, so the badge's own colour has to be what lies there.
  auto centro = [](const Texture& textura) {
    const auto imagen = TextureImage::Find(textura);
    return imagen->GetPixel(imagen->width / 2, imagen->height / 2);
  };
  // Starting b at a + 1 visits the six different pairs of four classes once each.
  for (size_t a = 0; a < 4; ++a)
    for (size_t b = a + 1; b < 4; ++b) {
      const platform::Color ca = centro(t.clase[a]), cb = centro(t.clase[b]);
      // Adds up the differences of the three channels: 0.2 in red and 0.2 in green give 0.4 and
      // pass, while 0.1 in each of the three stays at the limit and is not clearly enough.
      EXPECT_GT(std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b), 0.3f) << a << " vs " << b;
    }
  for (const auto& clases : t.escenarios)
    for (size_t a = 0; a < 4; ++a)
      for (size_t b = a + 1; b < 4; ++b)
        EXPECT_NE(TextureImage::Find(clases[a])->rgba, TextureImage::Find(clases[b])->rgba) << clases[a].name;
  // Compares pictures of the same class, so a difference here comes from the scenario and not from
  // the class frame.
  for (size_t s = 1; s < t.escenarios.size(); ++s)
    EXPECT_NE(TextureImage::Find(t.escenarios[s][0])->rgba, TextureImage::Find(t.escenarios[0][0])->rgba);
}

}  // namespace
