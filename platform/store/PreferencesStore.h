// The player's persistent key-value store: ints, floats and strings with a default on
// read, kept in DIR/prefs.sqlite. Every set is its own committed transaction, so a crash
// right after a set loses nothing. One process at a time keeps a folder's store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

  // Opens (or creates) DIR/prefs.sqlite and holds the folder's lock for the store's life.
  // A corrupt file is moved aside and play goes on with an empty store. A file that cannot
  // be written (read only, locked by another program, or a folder another process of the
  // game holds) is read as it stands into a store in memory that saves nothing. Each of
  // these cases writes one log line; Open never fails.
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
  // The same reads for values the caller can only use within [minimum, maximum]: anything
  // else (NaN included) reads as the default, and the first such read of a key writes one
  // log line. The stored row is left as it is.
  int32_t GetIntWithin(const std::string& key, int32_t default_value, int32_t minimum, int32_t maximum) const;
  float GetFloatWithin(const std::string& key, float default_value, float minimum, float maximum) const;

  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  // Every stored key in key order.
  std::vector<Entry> All() const;

  // Folds the write-ahead log into the database; called at scene loads, not mid-race.
  void Checkpoint();

  // The file the store saves to, empty when it lives in memory.
  const std::filesystem::path& FilePath() const;

  struct Impl;

 private:
  explicit PreferencesStore(std::unique_ptr<Impl> impl);
  static std::unique_ptr<PreferencesStore> CopyInMemory(const std::filesystem::path& file, const std::string& why);
  std::unique_ptr<Impl> impl_;
};

// The per-user data directory used when no --data-dir is given: $XDG_DATA_HOME/zorvek, else
// ~/.local/share/zorvek with the home folder from $HOME or the user database; none when
// neither names an absolute folder.
std::optional<std::filesystem::path> DefaultDataDirectory();

}  // namespace platform
