// Open and Save on both panels: the problem panel's work on the problem alone, for
// editing; the puzzle panel's on the problem with its game, for solving.

#include <QFile>
#include <filesystem>

#include "window/FileNameBytes.h"
#include "window/FormMain.h"

namespace {

QString TextOf(const std::filesystem::path& folder) { return QFile::decodeName(folder.string().c_str()); }

// The save dialog's filters follow the size list, after which the problems are
// named: the open problem's size lists the files of its kind. The built-in sample,
// which has no file, and a size of no preset get the first filter, which lists
// every problem.
int SaveFilterOf(const TProblemFile& problem, const TBoard& board) {
  if (problem.Name.empty()) return 1;
  for (std::size_t k = 0; k < SizePresets.size(); ++k)
    if (SizePresets[k].RowCount == board.RowCount && SizePresets[k].ColCount == board.ColCount)
      return static_cast<int>(k) + 1;
  return 1;
}

}  // namespace

void TFormMain::OpenFile(bool withGame) {
  if (!TheGame->MayOpen()) return;
  OpenDialog.InitialFolder = TextOf(TheGame->Problem().Folder);
  if (!Dialogs->ExecuteFileDialog(OpenDialog)) return;
  RunReportingFailures([&] { TheGame->OpenProblem(FileOfDialogName(OpenDialog.FileName), withGame); });
}

void TFormMain::SaveFile(bool withGame) {
  // A saved game is offered the problem's name with "_", which the record book
  // cuts off again, so the game leads back to the problem's record.
  SaveDialog.FileName = QString::fromStdString(TheGame->Problem().Name + (withGame ? "_" : ""));
  SaveDialog.FilterIndex = SaveFilterOf(TheGame->Problem(), TheGame->Board());
  SaveDialog.InitialFolder = TextOf(TheGame->Problem().Folder);
  if (!Dialogs->ExecuteFileDialog(SaveDialog)) return;
  RunReportingFailures([&] { TheGame->SaveProblem(FileOfDialogName(SaveDialog.FileName), withGame); });
}
