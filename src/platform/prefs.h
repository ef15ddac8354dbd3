#pragma once
// Device preferences: named strings kept as one JSON object in
// <data-dir>/preferences.json. Writes are atomic (temp file, fsync, rename,
// fsync of the folder) and keep the previous good file as .bak; an
// unreadable file is moved aside, logged, and the .bak tried.
#include <map>
#include <optional>
#include <string>

namespace plat {

class Prefs {
 public:
  // Points the preferences at a data folder and reads them; creates nothing.
  static void Open(const std::string& dataDir);
  static std::string Dir();
  static bool Has(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& value);
  static void Delete(const std::string& key);
  // Writes to disk. On failure the previous file stays and false is returned.
  static bool Save();

  // Test hook: stop a save after the temp file is written, before the rename,
  // as if the process had died there.
  static void FailBeforeRenameForTest(bool on);
  static std::string FilePath();
};

// Writes `bytes` to `path` atomically (temp file in the same folder, fsync,
// rename, fsync of the folder). Returns false and leaves `path` untouched on
// failure.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, bool keepBackup = false);
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace plat
