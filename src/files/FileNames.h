#pragma once
// File names are bytes: a name is opened by the bytes it was given as, whatever their
// encoding, and only turned into text where a user reads it.

#include <filesystem>
#include <string>

// The name as a user reads it, in UTF-8: a UTF-8 name as it stands; any other, most
// often one from an older Japanese system, read as CP932, with U+FFFD for each byte
// that is not even that.
std::string ShownFileName(const std::filesystem::path& file);

// Whether anything lies at the name, a link to nowhere included: links are not
// followed. Throws TUserError naming the file when the system cannot tell.
bool SomethingAtName(const std::filesystem::path& file);
