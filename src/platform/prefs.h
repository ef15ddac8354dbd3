#pragma once
// Device preferences: named strings kept as one JSON object in
// <data-dir>/preferences.json. Writes are atomic (see WriteFileAtomic) and
// keep the previous good file as .bak; an unreadable file is moved aside,
// logged, and the .bak tried.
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
  // The next Save leaves preferences.json.bak as it is instead of moving the
  // current file there: the current file held something unreadable that the
  // .bak may still hold readable.
  static void KeepBackupAtNextSave();
  // The value of `key` in preferences.json.bak, empty when the file or the
  // key is missing or the file is unreadable.
  static std::string BackupString(const std::string& key);

  // Test hook: stop a save after the temp file is written, before the rename,
  // as if the process had died there.
  static void FailBeforeRenameForTest(bool on);
  static std::string FilePath();
};

// The steps of WriteFileAtomic, in order, for fault injection.
enum class WriteStep {
  TempWritten,     // the new bytes are in a uniquely named temp file, synced
  BackupLinked,    // the current file is also linked under a temp name
  BackupReplaced,  // that link has been renamed over <path>.bak
  Replaced,        // the temp file has been renamed over <path>
};
// Tests: the next writes stop right after `step`, as if the process had died
// there (nothing is cleaned up); nullopt writes to the end again.
void StopWritesAfterForTest(std::optional<WriteStep> step);

// Writes `bytes` to `path` atomically: a temp file with a name of its own in
// the same folder, one fsync of it, rename over `path`, one fsync of the
// folder. With `keepBackup` the current file first becomes `path`.bak by a
// hard link renamed into place, so at every instant `path` is a complete old
// or new file and the .bak a complete earlier one. Returns false and leaves
// `path` untouched on failure.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, bool keepBackup = false);
std::optional<std::string> ReadFile(const std::string& path);
// Removes the temp files WriteFileAtomic left in `dir` when their writer
// process died before the rename (a live writer's files stay).
void RemoveDeadWritersTemps(const std::string& dir);

// Moves an unreadable file out of the way, to `path`.unreadable or, when that
// is taken, the first free `path`.unreadable.N (N from 2): an earlier kept
// copy is never replaced. Logs one line, `what` followed by the path, saying
// where the file went or why it stayed. Returns whether it was moved.
bool MoveAside(const std::string& path, const std::string& what);
// The first free name of that series.
std::string FreeAsideName(const std::string& path);

}  // namespace plat
