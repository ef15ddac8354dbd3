/*
 * Holds an exclusive flock on a file inside a data folder, keeping the descriptor and folder name
 * in two globals. Acquire locks the new folder before it releases the old one, so a failed attempt
 * does not cost the lock already held.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace plat {
namespace {
int g_fd = -1;
std::string g_dir;
}  // namespace

std::string FolderLock::PathFor(const std::string& dir) {
  return (std::filesystem::path(dir) / "boss-ladder.lock").string();
}

bool FolderLock::Acquire(const std::string& dir, std::string* error) {
  if (g_fd >= 0 && dir == g_dir) return true;
  std::string path = PathFor(dir);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (error) *error = "cannot open the lock file " + path + ": " + std::strerror(errno);
    return false;
  }
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK; only an interrupting signal
  // repeats the call.
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // The code is saved first because close can overwrite errno.
    int err = errno;
    ::close(fd);
    if (error)
      *error = err == EWOULDBLOCK ? "the data folder " + dir + " is in use by another running game"
                                  : "cannot lock the data folder " + dir + ": " + std::strerror(err);
    return false;
  }
  Release();
  g_fd = fd;
  g_dir = dir;
  return true;
}

void FolderLock::Release() {
  if (g_fd < 0) return;
  ::close(g_fd);  // closing the only descriptor drops the lock
  g_fd = -1;
  g_dir.clear();
}

}  // namespace plat
