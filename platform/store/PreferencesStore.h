// The player's persistent key-value store: ints, floats and strings with a default on
// read, kept in DIR/prefs.sqlite. Every set is its own committed transaction, so a crash
// right after a set loses nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class PreferencesStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };

  // Opens (or creates) DIR/prefs.sqlite. A corrupt or unreadable file is moved aside and
  // play goes on with an empty store; an unwritable directory gives a store in memory.
  // Either case writes one log line and never fails.
  static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& data_dir);
  // A store that lives in memory only.
  static std::unique_ptr<PreferencesStore> InMemory();

  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  // Absent keys, and keys stored with another kind, read as the default.
  int32_t GetInt(const std::string& key, int32_t default_value = 0) const;
  float GetFloat(const std::string& key, float default_value = 0) const;
  std::string GetString(const std::string& key, const std::string& default_value = "") const;
  bool HasKey(const std::string& key) const;

  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  // Every stored key in key order.
  std::vector<Entry> All() const;

  // Folds the write-ahead log into the database; called at scene loads, not mid-race.
  void Checkpoint();

  // The file in use, empty when the store lives in memory.
  const std::filesystem::path& FilePath() const;

  struct Impl;

 private:
  explicit PreferencesStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The per-user data directory used when no --data-dir is given.
std::filesystem::path DefaultDataDirectory();

}  // namespace platform
