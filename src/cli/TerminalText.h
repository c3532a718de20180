#pragma once
// Text the command-line programs print, made safe for a terminal: a file name or an
// argument may hold bytes that a terminal takes as commands (ESC starting a colour or
// a cursor move, BEL, a carriage return overwriting the line).

#include <string>
#include <string_view>

// The text with every control character written out: C0 bytes and DEL as \xHH, the
// C1 controls U+0080 to U+009F as \uHHHH. Everything else stays as it is; the window
// shows names unchanged.
std::string TerminalText(std::string_view text);
