/*
 * Instantiates both ad templates and names the results, since the watch-video button finds its
 * holder by name; a template that yields no object is skipped.
 */
#include "ads/GestionadorPublicidadVersiones.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

namespace {

void Instanciar(const std::string& plantilla, const char* nombre) {
  if (platform::SceneObject* o = platform::Objects::Instantiate(plantilla)) o->SetName(nombre);
}

}  // namespace

void GestionadorPublicidadVersiones::OnCreate() {
  Instanciar(ad_manager, "AdManager");
  Instanciar(ad_video, "AdVideo");
}
