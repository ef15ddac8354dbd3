#pragma once
// One running game per data folder: an exclusive flock on
// <data-dir>/boss-ladder.lock, held until the process ends. A second
// instance on the same folder would otherwise write into the first one's
// preferences.
#include <string>

namespace plat {

class FolderLock {
 public:
  // Takes the lock of `dir` (creating the lock file if needed), giving up
  // the folder held before. False, with one line in `error`, when another
  // process holds it or the lock file cannot be opened; the folder is then
  // left exactly as it was. Taking the folder already held is a no-op.
  static bool Acquire(const std::string& dir, std::string* error);
  static void Release();
  // The lock file of `dir`.
  static std::string PathFor(const std::string& dir);
};

}  // namespace plat
