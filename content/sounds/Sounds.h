// The game's sound clips, made in code at start-up and registered as resources under the
// paths below (the engine recordings under "MotorUsadosCochesJuego/SonidoCoche_0" to _3).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sound/AudioClip.h"

namespace sonidos {

inline constexpr const char* kGravilla = "Sonidos/Sonido_Gravilla";
inline constexpr const char* kFrenada = "Sonidos/Sonido_Frenada";
inline constexpr const char* kImpacto = "Sonidos/Sonido_Impacto";
inline constexpr const char* kNitro = "Sonidos/Sonido_Nitro";
inline constexpr const char* kPulsacion = "Sonidos/SonidoPulsacion";
inline constexpr const char* kEfectoHUD = "Sonidos/EfectoHUD";
inline constexpr const char* kCajero = "Sonidos/SonidoCajero";
inline constexpr const char* kSirena = "Sonidos/Sonido_Sirena";
inline constexpr const char* kSirenaPolicia = "Sonidos/Sonido_Sirena_Policia";
inline constexpr const char* kMusicaFondo = "Sonidos/MusicaFondo";
inline constexpr const char* kAmbiental0 = "Sonidos/Sonido_Ambiental_0";
inline constexpr const char* kAmbiental1 = "Sonidos/Sonido_Ambiental_1";

}  // namespace sonidos

struct MadeClip {
  std::string path;
  std::shared_ptr<platform::AudioClip> clip;
  bool loop;  // made to loop without a seam
};

// Every clip of the game, freshly synthesised.
std::vector<MadeClip> SynthesiseSounds();
// Synthesises and registers every clip once; later calls find them registered.
void RegisterSounds();
