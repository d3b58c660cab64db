// The initial tyre friction of a car's four wheels: one forward and one sideways friction
// curve, five numbers each, written into every physics wheel when the car is created.
#pragma once

struct CurvaDeFriccion {
  float forward_friction_extremum_slip = 0;
  float forward_friction_extremum_value = 0;
  float forward_friction_asymptote_slip = 0;
  float forward_friction_asymptote_value = 0;
  float forward_friction_stiffness_factor = 0;  // the base grip along the wheel
  float sideways_friction_extremum_slip = 0;
  float sideways_friction_extremum_value = 0;
  float sideways_friction_asymptote_slip = 0;
  float sideways_friction_asymptote_value = 0;
  float sideways_friction_stiffness_factor = 0;  // the base lateral grip
};
