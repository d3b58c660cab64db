/*
 * Checks what a car takes on when it is created and how its grip and gear lookups behave
 * afterwards. The two driver settings come from the preference store, so tests write the store
 * before creating the car, and the setters write back to it for the next car. Gear bounds, centre
 * of mass, friction and suspension are read right after creation. Grip tests then change the
 * wheels' stiffness on one living car, so the order of their rows matters.
 */
#include "vehicle/ParametrosCoche.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "state/ClavesPreferencias.h"
#include "state/ReglajesCoche.h"
#include "tests/vehicle/CocheConControles.h"

namespace nucleo {
namespace {

using platform::Preferences;
using platform::WheelFrictionCurve;

class ParametrosCocheTest : public CocheConControles {};

// Compares exactly, with no tolerance, so even a rounding change in a curve fails the test.
bool MismaCurva(const WheelFrictionCurve& a, const WheelFrictionCurve& b) {
  return a.extremum_slip == b.extremum_slip && a.extremum_value == b.extremum_value &&
         a.asymptote_slip == b.asymptote_slip && a.asymptote_value == b.asymptote_value &&
         a.stiffness == b.stiffness;
}

struct CasoAjuste {
  std::optional<float> guardado;  // none: the key is absent
  float leido;
};

// Anything but what the settings menu can store (2 to 3; a value between its three choices
// too) reads as 2.5: a NaN or a huge value would leave a car that cannot steer or brake.
TEST_F(ParametrosCocheTest, BothSettingsComeFromTheStoreWith25WhenAbsentOrUnusable) {
  // Values out of range go to 2.5 and not to the nearest bound: 0.5 does not become 2, nor 4
  // become 3. In range, 2.2 is kept as it is and not moved to a menu choice.
  const CasoAjuste casos[] = {
      {std::nullopt, 2.5f}, {2.0f, 2.0f}, {2.2f, 2.2f}, {3.0f, 3.0f},
      {std::numeric_limits<float>::quiet_NaN(), 2.5f}, {3e38f, 2.5f}, {-1e30f, 2.5f},
      {0.5f, 2.5f}, {4.0f, 2.5f}, {std::numeric_limits<float>::infinity(), 2.5f},
  };
  for (const CasoAjuste& caso : casos) {
    SCOPED_TRACE(caso.guardado ? std::to_string(*caso.guardado) : "absent");
    // Renewed for each row before anything is written, so a row does not read what the row before
    // stored.
    Preferences::Install(nullptr);
    if (caso.guardado) {
      // Both keys get the same value, so one expected number checks both settings. They must be
      // written before the car is created, which is when it reads them.
      Preferences::Get().SetFloat(ClavesPreferencias::sensibilidad_controles, *caso.guardado);
      Preferences::Get().SetFloat(ClavesPreferencias::ajustes_input_frenos, *caso.guardado);
    }
    Coche c = CrearCoche({0, 5, 0}, {.gravedad = false});
    EXPECT_FLOAT_EQ(c.parametros->GetSensibilidadControles(), caso.leido);
    EXPECT_FLOAT_EQ(c.parametros->GetInputFrenos(), caso.leido);
    scene().Destroy(c.objeto);
    Frames(1);
  }
}

TEST_F(ParametrosCocheTest, SettingsChangedInOneRaceHoldForTheNextCar) {
  Coche primero = CrearCoche({0, 5, 0}, {.gravedad = false});
  primero.parametros->SetSensibilidadControles(3);
  primero.parametros->SetInputFrenos(2.0f);
  EXPECT_FLOAT_EQ(Preferences::Get().GetFloat(ClavesPreferencias::sensibilidad_controles), 3);
  EXPECT_FLOAT_EQ(Preferences::Get().GetFloat(ClavesPreferencias::ajustes_input_frenos), 2.0f);
  // The first car is gone before the second is created, so the values can reach it only through
  // the store.
  scene().Destroy(primero.objeto);
  Frames(1);
  Coche segundo = CrearCoche({0, 5, 0}, {.gravedad = false});
  EXPECT_FLOAT_EQ(segundo.parametros->GetSensibilidadControles(), 3);
  EXPECT_FLOAT_EQ(segundo.parametros->GetInputFrenos(), 2.0f);
}

TEST_F(ParametrosCocheTest, CreationSetsGearBoundsCentreOfMassAndEveryWheel) {
  // The template bounds 1, 2, 3 are there to be replaced: creation must put the rally table in
  // their place.
  Coche c = CrearCoche({0, 5, 0}, {.gravedad = false, .topes_plantilla = {1, 2, 3}});
  const auto& topes = ReglajesCoche::array_reglajes_rally;
  // An assert, because the loop below indexes by the size of the rally table and a shorter array
  // must stop the test first.
  ASSERT_EQ(c.parametros->array_velocidad_maxima_marchas.size(), topes.size());
  for (int k = 0; k < static_cast<int>(topes.size()); ++k) {
    EXPECT_FLOAT_EQ(c.parametros->GetVelocidadMaximaMarcha(k), topes[static_cast<size_t>(k)]);
  }
  EXPECT_EQ(c.rb->CenterOfMass(), Vector3(0.1f, kCentroDeMasa, 0));

  const CurvaDeFriccion& f = c.parametros->curva_de_friccion;
  // The fields are filled by position: extremum slip and value, asymptote slip and value, then
  // stiffness. Swapping two floats would still compile.
  const WheelFrictionCurve frontal{f.forward_friction_extremum_slip, f.forward_friction_extremum_value,
                                   f.forward_friction_asymptote_slip, f.forward_friction_asymptote_value,
                                   f.forward_friction_stiffness_factor};
  const WheelFrictionCurve lateral{f.sideways_friction_extremum_slip, f.sideways_friction_extremum_value,
                                   f.sideways_friction_asymptote_slip, f.sideways_friction_asymptote_value,
                                   f.sideways_friction_stiffness_factor};
  // The wheels come in the order front right, front left, rear right, rear left.
  EXPECT_EQ(c.ruedas[0]->object().Name(), "FrontRightWheelColliderPlayer");
  EXPECT_EQ(c.ruedas[1]->object().Name(), "FrontLeftWheelColliderPlayer");
  EXPECT_EQ(c.ruedas[2]->object().Name(), "RearRightWheelColliderPlayer");
  EXPECT_EQ(c.ruedas[3]->object().Name(), "RearLeftWheelColliderPlayer");
  for (platform::WheelCollider* rueda : c.ruedas) {
    SCOPED_TRACE(rueda->object().Name());
    EXPECT_TRUE(MismaCurva(rueda->forward_friction, frontal));
    EXPECT_TRUE(MismaCurva(rueda->sideways_friction, lateral));
    EXPECT_FLOAT_EQ(rueda->suspension_distance, kSuspension);
  }
}

struct CasoAgarre {
  int efecto;
  // Held as an int so that a row can carry 7, which is neither asphalt nor dirt; the test casts it
  // to the enum.
  int superficie;
  float frontal, lateral;  // stiffness expected on every wheel
};

// The template's curve: forward stiffness 1, sideways 1.2; slippery factors 0.25 and 0.5.
TEST_F(ParametrosCocheTest, GripModesSetOnlyTheStiffness) {
  // The rows run in order on one car. Mode 1 takes the stiffness to 0 on any surface, and mode 0
  // sets it by surface: on 7, 1 * 0.25 = 0.25 forward and 1.2 * 0.5 = 0.6 sideways. The rows for
  // modes 2 and -1 expect those figures because the row before them set them, so moving rows
  // changes what they should expect.
  const CasoAgarre casos[] = {
      {1, 0, 0, 0},
      {0, 0, 1.0f, 1.2f},
      {1, 1, 0, 0},
      {0, 1, 1.0f, 1.2f},
      {0, 7, 0.25f, 0.6f},  // any surface but asphalt and dirt is slippery
      {2, 0, 0.25f, 0.6f},  // an unknown mode leaves the last stiffness alone
      {-1, 1, 0.25f, 0.6f},
      {1, 7, 0, 0},
      {0, 0, 1.0f, 1.2f},  // and normal grip on asphalt restores the initial stiffness exactly
  };
  Coche c = CrearCoche({0, 5, 0}, {.gravedad = false});
  // Copied before any mode is applied. The checks replace only the stiffness in these copies, so a
  // change to a slip or a value also fails.
  const WheelFrictionCurve frontal = c.ruedas[0]->forward_friction;
  const WheelFrictionCurve lateral = c.ruedas[0]->sideways_friction;
  for (const CasoAgarre& caso : casos) {
    SCOPED_TRACE(testing::Message() << "efecto " << caso.efecto << ", superficie " << caso.superficie);
    c.parametros->EstablecerParametrosWheelColliders(caso.efecto, static_cast<TipoSuperficie>(caso.superficie));
    for (platform::WheelCollider* rueda : c.ruedas) {
      WheelFrictionCurve f = frontal, l = lateral;
      f.stiffness = caso.frontal;
      l.stiffness = caso.lateral;
      EXPECT_TRUE(MismaCurva(rueda->forward_friction, f));
      EXPECT_TRUE(MismaCurva(rueda->sideways_friction, l));
    }
  }
}

// A template with too few gears must not read past its table.
TEST_F(ParametrosCocheTest, GearsBeyondTheTableReadItsLastEntry) {
  // With three ratios, index 1 reads 3 as usual, while index 6 is past the end and gives the last
  // one, 2.
  Coche c = CrearCoche({0, 5, 0}, {.gravedad = false, .marchas = {4, 3, 2}});
  EXPECT_FLOAT_EQ(c.parametros->GetGearRatio(1), 3);
  EXPECT_FLOAT_EQ(c.parametros->GetGearRatio(6), 2);
  c.parametros->array_gear_ratio.clear();
  // An empty table has no last entry to fall back on, so the ratio is 0.
  EXPECT_FLOAT_EQ(c.parametros->GetGearRatio(0), 0);
}

}  // namespace
}  // namespace nucleo
