#include "display/FontSetup.h"

#include <QFont>

void RegisterFontSubstitutes() {
  static const bool registered = [] {
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"),  // a name in every language
                              QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳゴシック"),  // a name in every language
                              QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"),  // a name in every language
                              QStringLiteral("IPAPGothic"));
    return true;
  }();
  (void)registered;
}
