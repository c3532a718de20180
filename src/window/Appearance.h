#pragma once
// Fonts and colours of the form's controls. The Japanese system faces are asked
// for by name; display/FontSetup maps them to the IPA faces installed here.

#include <QColor>
#include <QString>

#include "display/Colors.h"

class QWidget;

inline const QString FaceGothic = QStringLiteral("ＭＳ ゴシック");        // a name in every language
inline const QString FaceGothicNoSpace = QStringLiteral("ＭＳゴシック");  // a name in every language
inline const QString FacePGothic = QStringLiteral("ＭＳ Ｐゴシック");     // a name in every language

QColor ToQColor(TColor colour);

// Font height in pixels, weight, face and colour of a control's text; the
// control's children inherit them unless they set their own.
void SetFontOf(QWidget* control, int pixelHeight, bool bold, const QString& face, TColor colour);
void SetBackground(QWidget* control, TColor colour);
