// The floor of start-up: a minimal Qt Widgets program that opens one maximised
// window. Prints the milliseconds from its launch to the window's first paint.

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "FirstPaintReporter.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  QApplication application(argc, argv);
  QWidget window;
  TFirstPaintReporter reporter(argv[1], [&] { return &window; });
  application.installEventFilter(&reporter);
  window.setGeometry(window.screen()->availableGeometry());
  window.setWindowState(Qt::WindowMaximized);
  window.show();
  return QApplication::exec();
}
