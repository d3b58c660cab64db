// Every picture drawn in code keeps its pixels: each one's fingerprint as the menus, the
// race HUD and the driving controls drew it when it was made. Speeding the canvas up must
// not move a single pixel; a picture redrawn on purpose gets its new fingerprint here.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "content/PinturasHUD.h"
#include "content/TexturasHUD.h"
#include "content/TexturasMenu.h"
#include "platform/render/TextureImage.h"
#include "platform/scene/Resources.h"

namespace {

// One row of the table: the path under which Resources holds the picture, and the fingerprint
// HuellaDe must give for it.
struct Huella {
  const char* ruta;
  uint64_t huella;
};

// Rows are looked up one by one, so their order does not matter. A picture is covered only if it
// has a row here, so a new one needs its own. The class variants of a setting are separate
// pictures with separate fingerprints, so a change to what they share can call for several new
// rows.
const Huella kHuellas[] = {
    {"Menus/Fondo", 0xa69d3301d21925dbu},
    {"Menus/Panel", 0x9fd755dc59ac3c91u},
    {"Menus/PanelClaro", 0x19cf2dde4ba4bf83u},
    {"Menus/Boton", 0xe71ccf3a2b267003u},
    {"Menus/BotonSecundario", 0x6464faae9321ead3u},
    {"Menus/BotonBaldosa", 0xce916bfcf48f2c49u},
    {"Menus/IconoDesafios", 0x86729855d780e3e5u},
    {"Menus/IconoModoLibre", 0xf0b038fd5412fd25u},
    {"Menus/IconoSalir", 0xbfbe9ca2dc833a95u},
    {"Menus/IconoLogros", 0x5d9faf5c023cba65u},
    {"Menus/IconoIdioma", 0x3420a61d5283b1fdu},
    {"Menus/IconoAtras", 0x8fb805cdf861af69u},
    {"Menus/IconoMenuPrincipal", 0xa347cc03ce8e8ea0u},
    {"Menus/IconoPiloto", 0x1fd53b876532f185u},
    {"Menus/IconoEditar", 0x423bb07c886c0ea8u},
    {"Menus/IconoCreditos", 0x4ca8f5cfe4749171u},
    {"Menus/IconoFichas", 0x5a933c648a429778u},
    {"Menus/IconoEstrellaBarra", 0x42bcacda389fb795u},
    {"Menus/IconoMejoras", 0x2eeab032b7c88c49u},
    {"Menus/IconoPintura", 0x1a20413f0fa7b95eu},
    {"Menus/EmblemaCrono", 0x2db4979a513b1b15u},
    {"Menus/FlechaDerecha", 0xea305c4fb93ad128u},
    {"Menus/FlechaIzquierda", 0x86e9e3c7bf29af8cu},
    {"Menus/IndicadorPagina", 0xf16b5cceb5cc878du},
    {"Menus/Estrella", 0xd4799fc2c2d46a33u},
    {"Menus/HuecoEstrella", 0xff65d00126afb925u},
    {"Menus/Candado", 0x99d185f8a6d6f2a5u},
    {"Menus/BarraSuperior", 0x4355dfd4914bc44fu},
    {"Menus/BarraPiloto", 0xd01d580daf0ff16eu},
    {"Menus/BordeSeleccion", 0x89f8cef8fbc59abau},
    {"Menus/Resaltado", 0xfea5bb3356cc553au},
    {"Menus/Tecla", 0xce8f22a018d0f4f5u},
    {"Menus/BarraFondo", 0x99d65c9e0ff47a56u},
    {"Menus/BarraBase", 0xbcc6e62c0231192au},
    {"Menus/BarraMejora", 0x7000bc095f2bb072u},
    {"Menus/SombraCoche", 0x77ea09a6f875098au},
    {"Menus/ClaseB", 0xfaa123993716743bu},
    {"Menus/ClaseA", 0x30a2dee509b331a1u},
    {"Menus/ClaseS", 0x458ffa57afcd3815u},
    {"Menus/ClaseOffroad", 0xe07f0cb0e34da790u},
    {"Menus/MarcoClaseB", 0xc2d60866031bafaeu},
    {"Menus/MarcoClaseA", 0x83310dad65e837b9u},
    {"Menus/MarcoClaseS", 0x5bfd1f95ff672d40u},
    {"Menus/MarcoClaseOffroad", 0x6098d23e2d2cfb56u},
    {"Menus/EscenarioCiudad", 0xcb30b6814441d0eau},
    {"Menus/EscenarioCiudad_ClaseB", 0x4ea8f00e0ac3a811u},
    {"Menus/EscenarioCiudad_ClaseA", 0x53362b5f23392f42u},
    {"Menus/EscenarioCiudad_ClaseS", 0xb1ab9eb41cb56b59u},
    {"Menus/EscenarioCiudad_ClaseOffroad", 0x770936cb5f2baa39u},
    {"Menus/EscenarioPuerto", 0xc5b37918bb9ef0b0u},
    {"Menus/EscenarioPuerto_ClaseB", 0xc6ad86e62d55ee4au},
    {"Menus/EscenarioPuerto_ClaseA", 0x0efda8033f177dcfu},
    {"Menus/EscenarioPuerto_ClaseS", 0x69b13b616462e1a3u},
    {"Menus/EscenarioPuerto_ClaseOffroad", 0xa533958abe67f6deu},
    {"Menus/EscenarioIndustrial", 0xe926d256825b9fdcu},
    {"Menus/EscenarioIndustrial_ClaseB", 0x897214f519f266c6u},
    {"Menus/EscenarioIndustrial_ClaseA", 0xfcb1f87cbe90bab8u},
    {"Menus/EscenarioIndustrial_ClaseS", 0x5248181a8ef212e6u},
    {"Menus/EscenarioIndustrial_ClaseOffroad", 0x787b6d8f194ee26fu},
    {"Menus/EscenarioCiudadEsqueleto", 0xf3787c212f84b30fu},
    {"Menus/EscenarioCiudadEsqueleto_ClaseB", 0x22794a0527493413u},
    {"Menus/EscenarioCiudadEsqueleto_ClaseA", 0x07b233794ab62052u},
    {"Menus/EscenarioCiudadEsqueleto_ClaseS", 0x01457f7d34592b18u},
    {"Menus/EscenarioCiudadEsqueleto_ClaseOffroad", 0x2e3a3a18f1b1d778u},
    {"Menus/EscenarioDepositoContenedores", 0xab7af0edb59b0641u},
    {"Menus/EscenarioDepositoContenedores_ClaseB", 0xea3fbb84ef8063d3u},
    {"Menus/EscenarioDepositoContenedores_ClaseA", 0x513ea9be1635fef7u},
    {"Menus/EscenarioDepositoContenedores_ClaseS", 0xe620dbcc2939e6c4u},
    {"Menus/EscenarioDepositoContenedores_ClaseOffroad", 0x37b2a3ffef67f75cu},
    {"Menus/EscenarioAeropuerto", 0x5d3765820c515287u},
    {"Menus/EscenarioAeropuerto_ClaseB", 0x5e48df005ea3dce8u},
    {"Menus/EscenarioAeropuerto_ClaseA", 0x254f5f2055a053e2u},
    {"Menus/EscenarioAeropuerto_ClaseS", 0x67f847e56df78a49u},
    {"Menus/EscenarioAeropuerto_ClaseOffroad", 0x50b614302e94895eu},
    {"HUD/PanelVelocidad", 0x0f4bcd8c48c9fc22u},
    {"HUD/PanelContador", 0x8976d606070d96a6u},
    {"HUD/FondoEtiqueta", 0xebf2b7192dd977c5u},
    {"HUD/BarraPuntuacion", 0xd1bfc9f2c564d322u},
    {"HUD/FranjaMensaje", 0xf45f4113cc60e70au},
    {"HUD/IconoCreditos", 0xae800e686faf5975u},
    {"HUD/IconoFichas", 0xdfed695dbac02cb9u},
    {"HUD/BotonPausa", 0xd289d8375bcec589u},
    {"HUD/BotonCamara", 0x229c0750400e5d95u},
    {"HUD/BotonVoltear", 0x1ac6608d620865e0u},
    {"HUD/FlechaDerecha", 0x5ecb61840c35ab60u},
    {"HUD/FlechaIzquierda", 0x0b594df879393af8u},
    {"HUD/Linea", 0xdbecdf1733685ec5u},
    {"HUD/MarcaLinea", 0x88ddde9fd3f17bbdu},
    {"HUD/MarcaLineaArriba", 0xe3160e4c884d81fdu},
    {"HUD/MarcoMiniMapa", 0x3b514fdd54bff1bdu},
    {"HUD/BarraNitro", 0xf519b8cad916bafau},
    {"HUD/PanelMenu", 0x965ae46332844f50u},
    {"HUD/BotonMenu", 0xe297fa775c75c4aeu},
    {"HUD/MarcaEleccion", 0x18f99291ff2f74b8u},
    {"HUD/EsquemaBotones", 0x203f1c7d1bfe3361u},
    {"HUD/EsquemaVolante", 0x420c2ae77b0c0bddu},
    {"HUD/TituloDireccion", 0x1a1fffe8f1857857u},
    {"HUD/TituloFrenos", 0x55246a819149b63fu},
    {"HUD/FilaOpciones", 0x82f4f553b10ef0d6u},
    {"HUD/OpcionElegida", 0x0a600d2cc8266a15u},
    {"HUD/Controles/Acelerador", 0x5cfeeb2c4c1c6da5u},
    {"HUD/Controles/Freno", 0x842fdf52b6987225u},
    {"HUD/Controles/Nitro", 0x5c5ad31584176ab1u},
    {"HUD/Controles/Izquierda", 0x526a2e17670093a0u},
    {"HUD/Controles/Derecha", 0x349ef50f2f7b4d9cu},
    {"HUD/Controles/MitadIzquierdaVolante", 0xe71a60b21508c975u},
    {"HUD/Controles/MitadDerechaVolante", 0x671b9707d6bf4c75u},
    {"HUD/Controles/Volante", 0x68f0783cfef6ff0du},
};

// FNV-1a over the size and every byte of the pixels.
uint64_t HuellaDe(const platform::TextureImage& imagen) {
  // The hash starts from the standard 64-bit FNV offset, so a picture of no size still has a
  // definite fingerprint. Changing this start or the multiplier would invalidate the whole table
  // at once.
  uint64_t h = 0xcbf29ce484222325u;
  // Captures the running hash by reference, so each call carries on from the last. The byte is
  // mixed in before the multiplication, which is what makes it FNV-1a and not FNV-1. The product
  // wraps modulo 2^64, which is well defined for an unsigned type, and since each step depends on
  // the one before, two swapped bytes normally change the result.
  auto mezclar = [&h](uint8_t byte) { h = (h ^ byte) * 0x100000001b3u; };
  // The size goes in ahead of the pixels, so a 2x8 and an 8x2 picture with the same bytes get
  // different fingerprints. Each side is split into four bytes, lowest first, by shifting and not
  // by reading memory, so the result does not depend on the machine's byte order: 300 is 0x012C
  // and goes in as 0x2C, 0x01, 0, 0.
  for (const int lado : {imagen.width, imagen.height})
    for (int i = 0; i < 4; ++i) mezclar(static_cast<uint8_t>(lado >> (8 * i)));
  // Bytes are taken in storage order, alpha included, so even a change in a fully transparent
  // pixel's colour counts as a difference.
  for (const uint8_t byte : imagen.rgba) mezclar(byte);
  return h;
}

// One test: the three sets are drawn once in its process.
TEST(LienzoTest, EveryPictureDrawnInCodeKeepsItsPixels) {
  // The returned values are ignored: the three calls are here so that the pictures are drawn
  // before the loop asks Resources for them by path. They have to stay ahead of it.
  TexturasMenu::Get();
  TexturasHUD::Get();
  PinturasHUD::Get();
  for (const Huella& h : kHuellas) {
    const auto imagen = platform::Resources::Get<platform::TextureImage>(h.ruta);
    // A missing picture stops the test here, because the lines below dereference the pointer. A
    // wrong fingerprint does not stop it, so one run can list several changed pictures.
    ASSERT_NE(imagen, nullptr) << h.ruta;
    char fila[128];
    // Writes the row as it would stand in the table, with the fingerprint just computed, ready to
    // replace the old one after a deliberate redraw. The width of 16 keeps leading zeros, as in
    // 0x0f4bcd8c48c9fc22. The longest path in the table has 48 characters and makes a row of 74,
    // well within the buffer; snprintf would cut a longer one short and not overrun it.
    std::snprintf(fila, sizeof fila, "{\"%s\", 0x%016" PRIx64 "u},", h.ruta, HuellaDe(*imagen));
    EXPECT_EQ(HuellaDe(*imagen), h.huella) << fila;
  }
}

}  // namespace
