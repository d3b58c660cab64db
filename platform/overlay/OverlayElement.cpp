/*
 * Registers a screen element with the overlay for as long as it exists, stamped with a rising
 * creation number.
 */
#include "platform/overlay/OverlayElement.h"

#include "platform/overlay/Overlay.h"

namespace platform {

namespace {

uint64_t g_next_order = 0;

}  // namespace

OverlayElement::OverlayElement() : order_(g_next_order++) { Overlay::Add(this); }

OverlayElement::~OverlayElement() { Overlay::Remove(this); }

}  // namespace platform
