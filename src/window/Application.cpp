#include "window/Application.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverReportingFailures([&] { return QApplication::notify(receiver, event); },
                                  [](const QString& message) {
                                    QMessageBox::critical(QApplication::activeWindow(),
                                                          QApplication::applicationDisplayName(), message);
                                  });
}

bool DeliverReportingFailures(const std::function<bool()>& deliver,
                              const std::function<void(const QString&)>& report) {
  try {
    return deliver();
  } catch (const std::exception& failure) {
    report(QString::fromUtf8(failure.what()));
    return false;
  }
}
