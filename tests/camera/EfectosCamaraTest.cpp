#include <gtest/gtest.h>

#include <algorithm>

#include "camera/EfectosCamara.h"
#include "tests/camera/EscenaCamara.h"

using namespace prueba_camara;

namespace {

const Vector3 kPuntoInicial = {0.1f, kAlturaObjetivo, 0.4f};

class EfectosCamaraTest : public EscenaCamara {
 protected:
  EfectosCamaraTest() : coche(Coche()) {
    coche.objetivo->transform().SetLocalPosition(kPuntoInicial);
    efectos_camara = scene().CreateObject("EfectosCamara")->AddComponent<EfectosCamara>();
    efectos_camara->punto_objetivo_camara = coche.objetivo;
    Estado(false, true, 0);
    Segundos(1);
  }

  void Estado(bool saltando, bool sobre_suelo, float velocidad) {
    coche.efectos->saltando = saltando;
    coche.efectos->sobre_suelo = sobre_suelo;
    coche.control->velocidad_rigidbody = velocidad;
  }
  Vector3 Punto() const { return coche.objetivo->transform().LocalPosition(); }

  CochePrueba coche;
  EfectosCamara* efectos_camara = nullptr;
};

// In the air the point rises; landing faster than 20 m/s dips it up to half a metre below
// its start before it returns; a slower landing eases it straight back.
TEST_F(EfectosCamaraTest, AFastLandingDipsTheTargetPointAndASlowOneDoesNot) {
  struct Aterrizaje {
    float velocidad;      // m/s
    float bache_minimo;   // m below the start height, at least
    float bache_maximo;   // and at most
  };
  const Aterrizaje aterrizajes[] = {{15, 0, 0}, {30, 0.4f, 0.5f}};
  for (const Aterrizaje& a : aterrizajes) {
    SCOPED_TRACE(a.velocidad);
    Estado(true, false, a.velocidad);
    Segundos(1);
    EXPECT_GT(Punto().y, kPuntoInicial.y + 0.5f);
    Estado(false, true, a.velocidad);
    float mas_bajo = Punto().y;
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      mas_bajo = std::min(mas_bajo, Punto().y);
      ASSERT_EQ(Punto().x, kPuntoInicial.x);
      ASSERT_EQ(Punto().z, kPuntoInicial.z);
    }
    const float bache = kPuntoInicial.y - mas_bajo;
    EXPECT_GE(bache, a.bache_minimo - 1e-4f);
    EXPECT_LE(bache, a.bache_maximo + 1e-4f);
    EXPECT_NEAR(Punto().y, kPuntoInicial.y, 1e-3f);
  }
}

TEST_F(EfectosCamaraTest, AJumpThatNeverLeavesTheGroundDoesNotRaiseThePoint) {
  Estado(true, true, 30);
  Segundos(1);
  EXPECT_FLOAT_EQ(Punto().y, kPuntoInicial.y);
}

}  // namespace
