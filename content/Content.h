// Registers every scene and template of the game with the engine's registries.
#pragma once

void RegisterContent();
