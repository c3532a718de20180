/*
 * Names the application, installs its language catalogues, and sends each event delivery through a
 * wrapper that turns an escaping std::exception into a critical message box.
 */
#include "window/Application.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

#include "files/FailureText.h"
#include "window/LanguageSettings.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Perolanth"));
  Catalogues.Install(ChosenLanguage(TUserSettings(), ProcessLocaleEnvironment()));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverReportingFailures([&] { return QApplication::notify(receiver, event); },
                                  [](const QString& message) {
                                    // The box is parented to whichever window is active when the
                                    // failure happens, which may be none.
                                    QMessageBox::critical(QApplication::activeWindow(),
                                                          QApplication::applicationDisplayName(), message);
                                  });
}

bool DeliverReportingFailures(const std::function<bool()>& deliver,
                              const std::function<void(const QString&)>& report) {
  try {
    return deliver();
  } catch (const std::exception& failure) {
    report(QString::fromStdString(DescribeFailure(failure)));
    // Exceptions not derived from std::exception are not caught here and go on propagating.
    return false;
  }
}
