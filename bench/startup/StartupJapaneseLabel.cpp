// The reference for start-up: a minimal Qt Widgets program that opens one maximised
// window showing one Japanese label, so that it pays for the Japanese font as the
// application does. Prints the milliseconds from its launch to the label's first
// paint and the memory it holds then.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "FirstPaintReporter.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  QApplication application(argc, argv);
  QWidget window;
  auto* label = new QLabel(QStringLiteral("問題を解いてください"), &window);
  label->setFont(QFont(QStringLiteral("IPAGothic"), 12));
  (new QVBoxLayout(&window))->addWidget(label);
  TFirstPaintReporter reporter(argv[1], [&] { return label; });
  application.installEventFilter(&reporter);
  window.setGeometry(window.screen()->availableGeometry());
  window.setWindowState(Qt::WindowMaximized);
  window.show();
  return QApplication::exec();
}
