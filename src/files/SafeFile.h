#pragma once
// Whole-file reading and writing. Reading takes regular files of a bounded size
// only; writing never leaves a half-written file behind: the bytes go to a
// temporary file in the target's folder, which then replaces the target by a rename.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The largest text file that is read, problem files and the record book alike. The
// largest board with a full move log is about 1 MB; anything past this limit was
// not written by the application.
inline constexpr std::size_t MaxTextFileBytes = 4 * 1024 * 1024;

// Writes through symbolic links to their final target and keeps the permissions of
// a file it replaces; a new file gets the usual ones (0666 less the umask). Throws
// TUserError with a Japanese message naming the file when anything fails; the old
// file, if any, is then left as it was.
void WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);

// The same for a file that must not replace anything: nothing is written and false
// is returned when anything lies at the name, a link to nowhere included. The test
// and the placing are one step, so of two writers racing for one name exactly one
// gets true.
bool WriteNewFileSafely(const std::filesystem::path& file, std::string_view bytes);

// Reads a whole regular file (links followed) of at most MaxTextFileBytes. Throws
// TUserError naming the file when it is missing, is not a regular file, is too
// large or cannot be read to its end.
std::string ReadWholeFile(const std::filesystem::path& file);
