#pragma once
// Fonts: the Japanese faces the program asks for by name and the face the board's
// symbols are written in.

// A Japanese face that shows the full-width symbols Ｓ Ｇ ○ △ ・.
inline constexpr const char* SymbolFontFamily = "IPAGothic";

// Maps the Japanese system font names to the IPA faces installed here. Safe to call
// more than once; only the first call registers.
void RegisterFontSubstitutes();
