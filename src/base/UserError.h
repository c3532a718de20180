#pragma once
// A failure meant for the user: its message is complete Japanese text. Nothing in
// the rule code catches it; the window shows it and the application goes on.

#include <stdexcept>

class TUserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
