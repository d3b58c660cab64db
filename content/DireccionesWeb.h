// The web pages the game links to: the privacy policy behind the consent notice and the
// page of the promotion button. Settings of the build (ZORVEK_PRIVACY_POLICY_URL and
// ZORVEK_PROMOTION_URL in CMake), opened through platform::WebAddress.
#pragma once

extern const char* const kDireccionPoliticaPrivacidad;
extern const char* const kDireccionPromocion;
