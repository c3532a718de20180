#include "window/Application.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QWidget>
#include <exception>

#include "files/FailureText.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The whole interface is Japanese, Qt's own boxes and dialogs included.
  if (QtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&QtJapanese);
}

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
    report(QString::fromStdString(DescribeFailure(failure)));
    return false;
  }
}
