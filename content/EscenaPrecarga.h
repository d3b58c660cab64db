// The scene "ESCENA_PRECARGA": the pre-race screen. A picture of the challenge's scenario
// with the class on a strip along its foot, over it the stars already earned, what the
// challenge asks and its number and kind, and under it the continue button that starts
// the race behind the loading caption. On its right the rewarded-video offer: the watch-
// video button under what the offer is, which gives way to the reward's notice once a
// video has paid out.
// Buttons a player presses: "BotonContinuar", "BotonVerVideo".
#pragma once

void RegistrarEscenaPrecarga();
