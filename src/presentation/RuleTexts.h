#pragma once
// The rules and the two shades in words: why a room takes its shade, and what a
// painting that breaks the rule does.

#include <cstdint>
#include <span>

#include "engine/Rules.h"

struct TRuleTexts {
  TRule Rule;
  const char* Name;    // why a room takes its shade
  const char* Broken;  // what a painting breaking the rule does
};

// One row per rule, in the order of TRule.
std::span<const TRuleTexts> RuleTextTable();
const TRuleTexts& TextsOf(TRule rule);
// The ring rule where the ring is a 2×2 block, in the words of the rule the player reads.
const char* BlockRingName();
// 道 or 藪.
const char* ShadeName(uint8_t shade);
