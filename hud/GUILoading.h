// The "loading" caption: writes the text of the current language into the text on its
// object before the first frame.
#pragma once

#include "platform/scene/Component.h"

class GUILoading : public platform::Component {
 public:
  void OnStart() override;
};
