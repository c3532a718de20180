// Files given from outside the dialogs: the one named on the command line and one
// dropped on the window. Both take the open command's way, with its question about
// unsaved work, and show the panel of the mode the file was opened for.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "window/FormMain.h"

namespace {

// The one problem file a drag carries, or an empty name.
QString ProblemFileOf(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QString file = url.toLocalFile();
  return file.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ? file : QString();
}

}  // namespace

void TFormMain::OpenGivenFile(const QString& fileName) {
  if (!TheGame->MayOpen()) return;
  // Relative names (the record book, the answer file) go to the file's own folder.
  const QString file = QFileInfo(fileName).absoluteFilePath();
  RunReportingFailures([&] {
    const bool forSolving = TheGame->OpenGivenProblem(QFile::encodeName(file).toStdString());
    ShowModePanel(forSolving ? 1 : 0);
  });
}

void TFormMain::dragEnterEvent(QDragEnterEvent* event) {
  if (TheGame->OpeningAllowed() && !ProblemFileOf(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* event) {
  const QString file = ProblemFileOf(event->mimeData());
  if (!TheGame->OpeningAllowed() || file.isEmpty()) return;
  event->acceptProposedAction();
  OpenGivenFile(file);
}
