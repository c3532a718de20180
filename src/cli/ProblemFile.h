#pragma once
// Problem files for the command-line programs: read with the application's reader
// and its messages, written only over a file the user allowed to be replaced.

#include <filesystem>
#include <memory>
#include <string>

#include "board/Board.h"

// The problem in the file, parsed into a new board; throws TUserError with the
// application's message ("FILE の N 行目：reason") when the file is refused.
std::unique_ptr<TBoard> ReadProblemFile(const std::filesystem::path& file);

// Why an existing file is left alone when --force was not given.
std::string ExistingFileRefusal(const std::filesystem::path& file);

// Writes the text to the file safely; throws TUserError with a Japanese message when
// anything lies at the name (a link to nowhere too) and force is not set, or when
// writing fails. Without force, of two programs writing one name at once exactly one
// succeeds.
void WriteNewFile(const std::filesystem::path& file, const std::string& text, bool force);
