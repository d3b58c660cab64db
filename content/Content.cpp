#include "content/Content.h"

// The game's scenes and templates register here as they are built; until then a run
// without --scene plays an empty scene.
void RegisterContent() {}
