#pragma once
// A failure meant for the user: its message is complete Japanese text. The rule code
// catches it only where the failure is not the command's own (a record book that
// cannot be kept does not refuse its problem); the window shows it and the
// application goes on.

#include <stdexcept>

class TUserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
