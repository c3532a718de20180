#pragma once
// Where the player's puzzles live: the player's own folder, made on first use, and
// the collection that comes with the program.

#include <filesystem>

// "Perolanth" in the user's documents folder, made when it is missing; throws
// TUserError naming the folder when it cannot be made.
std::filesystem::path PlayerFolder();

// The installed collection, <prefix>/share/perolanth/collection beside the program's
// <prefix>/bin; for a program run from its build folder, the source tree's.
std::filesystem::path CollectionFolder();
