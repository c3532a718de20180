// The program: one window, shown maximised, until it is closed. A file named on the
// command line ("perolanth FILE", as a file manager's "Open with" runs it) is opened
// once the window shows the built-in sample, so that a refused file leaves the sample.

#include <QStringList>
#include <QTimer>

#include "window/Application.h"
#include "window/FormMain.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  TApplication::setApplicationName(QStringLiteral("Perolanth"));
  TFormMain formMain;
  formMain.show();
  const QStringList arguments = TApplication::arguments();
  if (arguments.size() > 1)
    QTimer::singleShot(0, &formMain, [&formMain, file = arguments[1]] { formMain.OpenGivenFile(file); });
  return TApplication::exec();
}
