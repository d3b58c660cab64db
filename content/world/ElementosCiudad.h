// The street furniture the city generator puts on every module (traffic light, traffic sign,
// street lamp) and the pick-ups scattered over the roads (credits, tokens and the two nitro
// canisters), as templates. Furniture stands where its point is and faces the point's
// heading; each piece is a thin "Muro" post. Pick-ups spin in place inside a trigger.
#pragma once

class ElementosCiudad {
 public:
  static void Registrar();
};
