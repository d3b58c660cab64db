// The menu music and the race scenes' ambient beds: seamless loops whose note tails and
// noise wrap round from the end to the start.
#pragma once

#include "content/sounds/Synth.h"

synth::Buffer MenuMusicLoop();
// The street bed; the industrial one adds mains hum and distant clanks.
synth::Buffer AmbientLoop(bool industrial);
