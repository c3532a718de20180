// The program: one window, shown maximised, until it is closed.

#include "window/Application.h"
#include "window/FormMain.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  TApplication::setApplicationName(QStringLiteral("Perolanth"));
  TFormMain formMain;
  formMain.show();
  return TApplication::exec();
}
