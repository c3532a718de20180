#pragma once
// Why the operating system refused a file operation, said in the application's
// language, whatever the machine's locale: the reasons opening, reading, writing,
// renaming and syncing can give have their own words, any other names its number.

#include <string>

// The reason for an errno value, without a trailing period.
std::string SystemReason(int error);
