#pragma once
// The file name of a generated problem, "perolanth-17x17-L3-s1.txt": what it was made
// from can be read back from the name alone.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Generator.h"

std::string GeneratedFileName(const TGenerateRequest& request);

// The size, level and seed a generated problem's file name tells; nothing for any
// other name.
std::optional<TGenerateRequest> ParseGeneratedFileName(std::string_view name);
