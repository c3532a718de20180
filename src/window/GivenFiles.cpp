// Files given from outside the dialogs: the one named on the command line and one
// dropped on the window. Both take the open command's way, with its question about
// unsaved work, and show the panel of the mode the file was opened for.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QByteArray>
#include <QMimeData>
#include <QUrl>

#include "window/FileNameBytes.h"
#include "window/FormMain.h"

namespace {

// The one problem file a drag carries, or an empty name.
std::filesystem::path ProblemFileOf(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  std::filesystem::path file = FileOfUrl(url);
  return QByteArray::fromStdString(file.extension().native()).toLower() == ".txt" ? file : std::filesystem::path();
}

}  // namespace

void TFormMain::OpenGivenFile(const std::filesystem::path& file) {
  if (!TheGame->MayOpen()) return;
  RunReportingFailures([&] {
    // Relative names (the record book, the answer file) go to the file's own folder.
    const bool forSolving = TheGame->OpenGivenProblem(std::filesystem::absolute(file));
    ShowModePanel(forSolving ? 1 : 0);
  });
}

void TFormMain::dragEnterEvent(QDragEnterEvent* event) {
  if (TheGame->OpeningAllowed() && !ProblemFileOf(event->mimeData()).empty())
    event->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* event) {
  const std::filesystem::path file = ProblemFileOf(event->mimeData());
  if (!TheGame->OpeningAllowed() || file.empty()) return;
  event->acceptProposedAction();
  OpenGivenFile(file);
}
