// The minimap plan on a small hand-made network: each kind of ground in its colour where
// the world has it, north up and east right, as the plate over the world shows it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "tests/world/EscenaMundo.h"
#include "tests/world/VistaPlanoMiniMapa.h"
#include "world/PlanoMiniMapa.h"
#include "world/RedViaria.h"

using platform::Color;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr int kCapa = 10;

// A long east-west avenue, a narrower street running north from its middle only, and a
// dirt track running south from its east end only: a picture turned or mirrored any way
// puts a road where there is none.
RedViaria Red() {
  RedViaria red;
  red.AnadirTramo({-100, 0, 0}, {100, 0, 0}, 16, TipoSuperficie::asfalto, false);
  red.AnadirTramo({0, 0, 0}, {0, 0, 150}, 10, TipoSuperficie::asfalto, false);
  red.AnadirTramo({100, 0, 0}, {100, 0, -80}, 8, TipoSuperficie::tierra, false);
  return red;
}

class PlanoMiniMapaTest : public ::testing::Test {
 protected:
  PlanoMiniMapaTest() {
    material_ = std::make_shared<platform::Material>("Base");
    mundo_.Cargar([this](platform::Scene& scene) {
      // The world stands off the origin, as a scenario root may.
      raiz_ = scene.CreateObject("Raiz");
      raiz_->transform().SetPosition(Vector3(30, 0, -20));
      limites_ = PlanoMiniMapa::Abarcar(red_, 20);
      textura_ = PlanoMiniMapa::Colocar(scene, raiz_->transform(), red_, limites_, manchas_, "Prueba/Plano", material_, kCapa);
    });
    material_->SetMainTexture(textura_);
    placa_ = mundo_.scene().Find("PlanoMiniMapa");
  }

  mundo::EscenaMundo mundo_;
  RedViaria red_ = Red();
  // A building east of the street, and water in the north-west out over the rim, part of it
  // under the street.
  std::vector<PlanoMiniMapa::Mancha> manchas_ = {
      {{{20, 20}, {60, 60}}, PlanoMiniMapa::kEdificio},
      {{{-128, 130}, {10, 175}}, PlanoMiniMapa::kAgua},
  };
  std::shared_ptr<platform::Material> material_;
  SceneObject* raiz_ = nullptr;
  SceneObject* placa_ = nullptr;
  PlanoMiniMapa::Limites limites_;
  platform::Texture textura_;
};

TEST_F(PlanoMiniMapaTest, TheBoundsHoldEveryRoadsWidthAndTheMargin) {
  EXPECT_FLOAT_EQ(limites_.min.x, -128);
  EXPECT_FLOAT_EQ(limites_.max.x, 128);
  EXPECT_FLOAT_EQ(limites_.min.y, -104);  // the dirt track's end, its half width and the margin
  EXPECT_FLOAT_EQ(limites_.max.y, 175);
  const Vector2 pixeles = PlanoMiniMapa::Pixeles(limites_);
  EXPECT_EQ(pixeles, Vector2(std::round(256.0f * 1024 / 279), 1024)) << "square pixels, the long side full";
  EXPECT_EQ(Vector2(textura_.width, textura_.height), pixeles);
  EXPECT_EQ(PlanoMiniMapa::Pixel(limites_, Vector3(-128, 0, 175)), Vector2(0, 0)) << "north-west at the top left";
  EXPECT_EQ(PlanoMiniMapa::Pixel(limites_, Vector3(128, 0, -104)), pixeles);
}

TEST_F(PlanoMiniMapaTest, ThePlateOverTheWorldShowsEachGroundInItsColour) {
  ASSERT_NE(placa_, nullptr);
  EXPECT_EQ(placa_->transform().Parent(), &raiz_->transform()) << "shown and hidden with its world";
  EXPECT_EQ(placa_->Layer(), kCapa);
  EXPECT_FLOAT_EQ(placa_->transform().Position().y, PlanoMiniMapa::kAlturaPlaca);
  struct Caso {
    const char* donde;
    Vector3 punto;
    Color color;
  };
  const Caso casos[] = {
      {"the avenue's centre line", {50, 0, 0}, PlanoMiniMapa::kAsfalto},
      {"near the avenue's kerb", {50, 0, 7}, PlanoMiniMapa::kAsfalto},
      {"a step past the kerb", {50, 0, 10}, PlanoMiniMapa::kManzana},
      {"the street north", {0, 0, 120}, PlanoMiniMapa::kAsfalto},
      {"where a street south would be", {0, 0, -49}, PlanoMiniMapa::kManzana},
      {"the track south-east", {100, 0, -60}, PlanoMiniMapa::kTierra},
      {"where a track south-west would be", {-100, 0, -60}, PlanoMiniMapa::kManzana},
      {"the rim round the built-up ground", {-109.5f, 0, 50}, PlanoMiniMapa::kBorde},
      {"beyond it", {-120, 0, 100}, PlanoMiniMapa::kSuelo},
      {"a building", {40, 0, 40}, PlanoMiniMapa::kEdificio},
      {"the water", {-60, 0, 150}, PlanoMiniMapa::kAgua},
      {"the water out past the rim", {-120, 0, 170}, PlanoMiniMapa::kAgua},
      {"the street over the water", {0, 0, 140}, PlanoMiniMapa::kAsfalto},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.donde);
    const std::optional<Color> visto = mundo::ColorEnPlaca(*placa_, c.punto);
    ASSERT_TRUE(visto.has_value());
    EXPECT_TRUE(mundo::MismoColor(*visto, c.color)) << visto->r << " " << visto->g << " " << visto->b;
  }
}

}  // namespace
