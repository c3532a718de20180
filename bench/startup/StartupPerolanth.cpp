// The application's start-up, as its own entry runs it, up to the first paint of
// the drawn board. Prints the milliseconds from its launch to that paint.

#include "FirstPaintReporter.h"
#include "window/Application.h"
#include "window/FormMain.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  TApplication application(argc, argv);
  TApplication::setApplicationName(QStringLiteral("Perolanth"));
  // The board surface is created during start-up; it is found when it paints.
  TFormMain* form = nullptr;
  TFirstPaintReporter reporter(argv[1], [&]() -> QObject* { return form ? form->findChild<QObject*>(QStringLiteral("DrawingSurface")) : nullptr; });
  application.installEventFilter(&reporter);
  TFormMain formMain;
  form = &formMain;
  formMain.show();
  return TApplication::exec();
}
