/*
 * Turns file names into readable UTF-8 and tells whether anything lies at a name, without
 * following links.
 */
#include "files/FileNames.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/UserError.h"
#include "files/Cp932.h"
#include "files/SystemReason.h"

std::string ShownFileName(const std::filesystem::path& file) {
  const std::string& bytes = file.native();
  return IsUtf8(bytes) ? bytes : Cp932ToUtf8(bytes);
}

bool SomethingAtName(const std::filesystem::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0) return true;
  // Only a missing name counts as absent; any other failure throws.
  if (errno == ENOENT) return false;
  throw TUserError("「" + ShownFileName(file) + "」を調べられません：" + SystemReason(errno));
}
