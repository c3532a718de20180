#pragma once
// Whole-file writing that never leaves a half-written file behind: the bytes go to
// a temporary file in the same folder, which then replaces the target by a rename.

#include <filesystem>
#include <string_view>

// Throws TUserError with a Japanese message naming the file when anything fails;
// the old file, if any, is then left as it was.
void WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);

// Reads a whole file; throws TUserError naming the file when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);
