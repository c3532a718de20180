#pragma once
// A small random source of our own (SplitMix64), so that a generated problem depends
// only on its size, level and seed, not on a standard library's distributions.

#include <cstdint>

class TRandom {
 public:
  explicit TRandom(uint64_t seed) : State(seed) {}

  uint64_t Next() {
    uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 ... bound - 1; bound must be positive.
  int Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }
  // True with the given chance in percent.
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  uint64_t State;
};
