// The program: one window, shown maximised, until it is closed. A file named on the
// command line ("perolanth FILE", as a file manager's "Open with" runs it) is opened
// once the window shows the built-in sample, so that a refused file leaves the sample.

#include <QTimer>
#include <filesystem>

#include "window/Application.h"
#include "window/FormMain.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  TApplication::setApplicationName(QStringLiteral("Perolanth"));
  TFormMain formMain;
  formMain.show();
  // The name's own bytes: Qt's decoding of the arguments loses those that are not
  // UTF-8. Qt has taken its own options out of argv by now.
  if (argc > 1) {
    QTimer::singleShot(0, &formMain, [&formMain, file = std::filesystem::path(argv[1])] { formMain.OpenGivenFile(file); });
  }
  return TApplication::exec();
}
