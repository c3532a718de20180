/*
 * Turns any exception into Japanese text for the user, naming the file and system reason when a
 * file system call failed.
 */
#include "files/FailureText.h"

#include <filesystem>
#include <new>

#include "files/FileNames.h"
#include "files/SystemReason.h"

std::string DescribeFailure(const std::exception& failure) {
  if (const auto* system = dynamic_cast<const std::filesystem::filesystem_error*>(&failure)) {
    return "「" + ShownFileName(system->path1()) + "」を調べられません：" + SystemReason(system->code().value());
  }
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return "メモリが足りません";
  // Other exceptions carry their own message.
  return failure.what();
}
