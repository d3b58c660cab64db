/*
 * Holds one replaceable store, made on first use.
 */
#include "platform/store/Preferences.h"

namespace platform {

namespace {

std::unique_ptr<PreferencesStore>& Slot() {
  static std::unique_ptr<PreferencesStore> store;
  return store;
}

}  // namespace

PreferencesStore& Preferences::Get() {
  auto& store = Slot();
  if (!store) store = PreferencesStore::InMemory();
  return *store;
}

// The previous store is destroyed here, so references Get returned earlier end with it.
void Preferences::Install(std::unique_ptr<PreferencesStore> store) { Slot() = std::move(store); }

}  // namespace platform
