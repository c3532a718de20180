#pragma once
// The words of the window's help text, each beside a word that would name the same
// thing another way: a text the program shows uses the first, never the second.

#include <array>
#include <string_view>

struct TWordChoice {
  std::string_view Stray;
  std::string_view HelpWord;
};

inline constexpr std::array<TWordChoice, 5> WordChoices = {{
    {"草むら", "藪"},
    {"種", "シード"},
    {"大きさ", "サイズ"},
    {"輪", "ループ"},
    {"升", "マス"},
}};
