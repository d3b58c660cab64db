// The car and interface effects: loops (gravel, skid, the sirens) are seamless, the rest
// play once.
#pragma once

#include "content/sounds/Synth.h"

synth::Buffer GravelLoop();
synth::Buffer SkidLoop();
synth::Buffer SirenLoop();
synth::Buffer TwoToneSirenLoop();
synth::Buffer ImpactHit();
synth::Buffer NitroBurst();
synth::Buffer ButtonClick();
synth::Buffer HudChime();
synth::Buffer CashRegister();
