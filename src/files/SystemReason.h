#pragma once
// Why the operating system refused a file operation, said in the application's
// language: the reasons a user meets in practice are given in Japanese, the rare
// rest in the system's own words.

#include <string>

// The reason for an errno value, without a trailing period.
std::string SystemReason(int error);
