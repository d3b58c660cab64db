// Registers the container depot's eight module templates (0-7): container stacks, sheds and dirt
// yards; 4-7 make one big yard where they meet in the middle of the map. The depot has no street
// furniture.
#pragma once

class ModulosDepositoContenedores {
 public:
  static void Registrar();
};
