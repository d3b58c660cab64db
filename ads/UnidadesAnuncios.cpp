/*
 * Fixes both ad unit strings at compile time from macros that the build must define.
 */
#include "ads/UnidadesAnuncios.h"

const char* const kUnidadAnuncioIntersticial = ZORVEK_AD_UNIT_INTERSTITIAL;
const char* const kUnidadAnuncioVideo = ZORVEK_AD_UNIT_REWARDED;
