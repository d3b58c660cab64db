// Makes the two ad holders from their templates as its scene starts: "AdManager" and
// "AdVideo". Every scene that carries it makes them again; the copies go at once, so the
// holders made first live on for the whole process.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class GestionadorPublicidadVersiones : public platform::Component {
 public:
  static constexpr const char* kPlantillaAdManager = "Publicidad/AdManager";
  static constexpr const char* kPlantillaAdVideo = "Publicidad/AdVideo";

  std::string ad_manager = kPlantillaAdManager;  // template paths
  std::string ad_video = kPlantillaAdVideo;

  void OnCreate() override;
};
