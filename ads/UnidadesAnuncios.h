// The ad units of the game's advertising account: settings of the build
// (ZORVEK_AD_UNIT_INTERSTITIAL and ZORVEK_AD_UNIT_REWARDED in CMake).
#pragma once

extern const char* const kUnidadAnuncioIntersticial;
extern const char* const kUnidadAnuncioVideo;
