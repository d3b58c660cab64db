/*
 * Passes a quit request to the current engine, which must exist.
 */
#include "platform/scene/Application.h"

#include "platform/scene/Engine.h"

namespace platform {

void Application::Quit() { Engine::Current().RequestQuit(); }

}  // namespace platform
