// Open and Save on both panels: Tag 1 is the problem alone, for editing; Tag 2 the
// problem with its game, for solving. Relative names (the record book, the answer
// file) resolve in the folder of the file last chosen in a dialog.

#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <exception>
#include <filesystem>
#include <string>

#include "files/SafeFile.h"
#include "window/FormMain.h"

namespace {

constexpr int TagWithGame = 2;

bool IsWithGame(const QObject* sender) { return sender->property("Tag").toInt() == TagWithGame; }

std::filesystem::path PathOf(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

std::filesystem::path FolderOf(const QString& fileName) { return PathOf(QFileInfo(fileName).absolutePath()); }

QString TextOf(const std::filesystem::path& folder) { return QFile::decodeName(folder.string().c_str()); }

}  // namespace

void TFormMain::ButtonOpenClick(QObject* sender) {
  if (Game->Modified && !ConfirmWarning("保存してませんが，新しい問題を開きますか ? ")) return;
  OpenDialog.InitialFolder = TextOf(Game->Folder);
  if (!Dialogs->ExecuteFileDialog(OpenDialog)) return;
  RunReportingFailures([&] { OpenProblemFile(OpenDialog.FileName, IsWithGame(sender)); });
}

void TFormMain::ButtonSaveClick(QObject* sender) {
  const bool withGame = IsWithGame(sender);
  // A saved game is offered the problem's name with "_", which the record book
  // cuts off again, so the game leads back to the problem's record.
  SaveDialog.FileName = QString::fromStdString(Game->ProblemName + (withGame ? "_" : ""));
  SaveDialog.InitialFolder = TextOf(Game->Folder);
  if (!Dialogs->ExecuteFileDialog(SaveDialog)) return;
  RunReportingFailures([&] { SaveProblemFile(SaveDialog.FileName, withGame); });
}

void TFormMain::OpenProblemFile(const QString& fileName, bool withGame) {
  const std::string name = fileName.toStdString();
  TTextLines lines = TTextLines::FromText(ReadWholeFile(PathOf(fileName)));
  // The book is loaded from the file's folder before the text is checked; a text
  // that is refused must leave the book, the folder and the buffer as they were.
  // Refusing changes nothing else: the text is parsed aside before it is used.
  const TRecordBook keptRecords = Game->Records;
  const std::filesystem::path keptFolder = Game->Folder;
  TTextLines keptLines = Game->MondaiLines;
  try {
    Game->Folder = FolderOf(fileName);
    Game->LoadRecords();
    Game->MondaiLines = std::move(lines);
    Game->ReadProblem(withGame, name);
  } catch (...) {
    Game->Records = keptRecords;
    Game->Folder = keptFolder;
    Game->MondaiLines = std::move(keptLines);
    throw;
  }
  Game->SetProblemName(name);
  Game->Modified = false;
  if (!withGame) {
    Game->Board.Mode = ModeEditing;
    SetCommandButtons(MaskEditing);
  }
}

void TFormMain::SaveProblemFile(const QString& fileName, bool withGame) {
  // Relative names follow the saved file only once it is saved: after a failed save
  // the record book and the answer file still belong to the folder they were in.
  Game->WriteProblem(PathOf(fileName), withGame);
  Game->Folder = FolderOf(fileName);
  if (!withGame) Game->SetProblemName(fileName.toStdString());
}

void TFormMain::RunReportingFailures(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& failure) {
    ShowMessage(failure.what());
  }
}
