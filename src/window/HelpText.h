#pragma once
// The rules and the controls, shown while "説明を見る" is held down.

#include <QStringList>

QStringList HelpTextLines();
