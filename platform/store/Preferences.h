// The preferences service: the one store the game reads and writes through.
#pragma once

#include <memory>

#include "platform/store/PreferencesStore.h"

namespace platform {

class Preferences {
 public:
  // The store in use; an in-memory store until one is installed.
  static PreferencesStore& Get();
  static void Install(std::unique_ptr<PreferencesStore> store);
};

}  // namespace platform
