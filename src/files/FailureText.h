#pragma once
// What the user reads about a failure that ended a command, whatever threw it.

#include <exception>
#include <string>

// In Japanese: a file system error with its file and reason, a lack of memory as
// such; the application's own failures (user and range errors) carry their message.
std::string DescribeFailure(const std::exception& failure);
