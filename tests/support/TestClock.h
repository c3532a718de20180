#pragma once
// A clock the test moves by hand.

#include <string>

#include "game/Clock.h"

class TTestClock : public TClock {
 public:
  double NowSeconds() const override { return Now; }
  std::string TodayText() const override { return Today; }
  double Now = 1000.0;
  std::string Today = "2026/12/17";
};
