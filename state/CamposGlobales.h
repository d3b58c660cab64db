// The cross-scene static fields by name, for the command line (--set FIELD=VALUE) and the
// exit report. Enums go by member name, the quaternion as x,y,z,w, two-cell arrays as a,b.
#pragma once

#include <string>

#include "platform/report/Json.h"

class CamposGlobales {
 public:
  // Sets the field `nombre` from its text. On failure the field keeps its value, the
  // answer is false and `error` holds one line saying what was wrong.
  static bool Establecer(const std::string& nombre, const std::string& valor, std::string& error);
  // Once every field is set: false, with one line in `error`, when the chosen car is not a
  // car of the chosen class.
  static bool ComprobarSeleccion(std::string& error);
  // Every static field of VariablesGlobales and VariablesGlobalesCoches by name.
  static platform::Json Estado();
};
