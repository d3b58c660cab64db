// Adds the "car" section to the exit report (--report) while the player's car exists: its
// speed, where it is and which way it heads, its gear and what it is doing.
#pragma once

#include "platform/report/Json.h"
#include "platform/scene/Component.h"

class InformeCochePlayer : public platform::Component {
 public:
  static constexpr const char* kSeccion = "car";

  ~InformeCochePlayer() override;

  platform::Json Informe() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int seccion_ = 0;
};
