#pragma once
// The application object. It speaks the language chosen in the window, else the
// desktop's, from before the first window is built. A failure that escapes an event
// handler (a range error, a refused file, anything derived from std::exception) ends
// that handler only: its message is shown and the application goes on.

#include <QApplication>
#include <QString>
#include <functional>

#include "window/LanguageCatalogues.h"

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  TLanguageCatalogues Catalogues;
};

// Runs one delivery of an event; a failure escaping it goes to report, and the
// event then counts as not handled.
bool DeliverReportingFailures(const std::function<bool()>& deliver,
                              const std::function<void(const QString&)>& report);
