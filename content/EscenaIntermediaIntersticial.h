// The scene "ESCENA_INTERMEDIA_INTERSTICIAL": the two-second stop between a race and its
// result screen, in which an interstitial ad may show.
#pragma once

inline constexpr const char* kNombreEscenaIntermediaIntersticial = "ESCENA_INTERMEDIA_INTERSTICIAL";

void RegistrarEscenaIntermediaIntersticial();
