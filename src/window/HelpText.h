#pragma once
// The rules and the controls, shown while "説明を見る" is held down: the design's
// text, then what the window added to it.

#include <QStringList>

QStringList HelpTextLines();
// How many of the first lines are the design's text.
inline constexpr int DesignHelpLineCount = 34;
