// 画像: the problem, or the problem with its solution, as a picture in one of the
// formats of the picture painter. The chosen filter says both what and how: one
// filter per kind and format, the problem's kinds first.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <iterator>

#include "window/PictureExport.h"

#include "display/BoardExport.h"
#include "engine/BoardAdapter.h"
#include "game/Game.h"
#include "game/ProblemPicture.h"
#include "presentation/CheckTexts.h"
#include "service/BoardCheck.h"
#include "window/EngineTask.h"

namespace {

constexpr int DefaultCellSize = 40;

struct TPictureKind {
  const char* Caption;     // before the format's name in the filter
  // After the problem's name in the suggested file name: a file is named alike in every
  // language, as the problem and answer files are.
  const char* NameSuffix;
};
constexpr TPictureKind PictureKinds[] = {{QT_TRANSLATE_NOOP("TPictureExport", "問題の画像"), ""},
                                         {QT_TRANSLATE_NOOP("TPictureExport", "解答つきの画像"), "_解答"}};

int FormatOf(int filterIndex) { return (filterIndex - 1) % static_cast<int>(PictureFormats.size()); }
int KindOf(int filterIndex) { return (filterIndex - 1) / static_cast<int>(PictureFormats.size()); }

QString ExtensionOf(const TPictureFormat& format) { return QString::fromLatin1(format.Extension); }

// The file takes the extension of the chosen format: one of another format is
// replaced, any other kept before it.
QString WithExtension(const QString& file, const TPictureFormat& format) {
  const QFileInfo info(file);
  const QString extension = ExtensionOf(format);
  if (info.suffix().compare(extension, Qt::CaseInsensitive) == 0) return file;
  for (const TPictureFormat& other : PictureFormats)
    if (info.suffix().compare(ExtensionOf(other), Qt::CaseInsensitive) == 0)
      return file.left(file.size() - info.suffix().size()) + extension;
  return file + u'.' + extension;
}

// The filters of the kinds the board allows: the problem's always, the solution's
// only for a problem with one solution.
QString ExportFilter(bool withSolution) {
  QStringList filters;
  for (std::size_t kind = 0; kind < (withSolution ? std::size(PictureKinds) : 1); ++kind)
    for (const TPictureFormat& format : PictureFormats)
      filters << QStringLiteral("%1 %2|*.%3")
                     .arg(QCoreApplication::translate("TPictureExport", PictureKinds[kind].Caption),
                          QString::fromLatin1(format.Name), ExtensionOf(format));
  return ConvertFilter(filters.join(u'|'));
}

}  // namespace

TPictureExport::TPictureExport(TGame& game, TDialogs& dialogs, TEngineTask& task, QObject* parent)
    : QObject(parent), Game(game), Dialogs(dialogs), Task(task) {
  ExportDialog.Kind = TFileDialog::Save;
  ExportDialog.PromptOverwrite = true;
}

// The solution is sought first: a problem without exactly one is told so before the
// user chooses anything, and its dialog offers the problem's picture alone.
void TPictureExport::Export() {
  std::shared_ptr<TBoard> picture = ProblemPicture(Game.Board());
  Task.Run(tr("解答を求めています…"), NodesText,
           [this, picture](const TEngineControl& control) -> TEngineTask::TCompletion {
             auto result = std::make_shared<TCheckResult>(CheckBoard(*picture, control).Result);
             return [this, picture, result] {
               const bool solved = result->Count == TSolutionCount::One;
               if (!solved) Dialogs.ShowMessage(tr("解が一つに決まらないので，解答つきの画像は作れません"));
               ExportPicture(*picture, solved ? &result->Solution : nullptr);
             };
           });
}

void TPictureExport::ExportPicture(TBoard& picture, const std::vector<uint8_t>* solution) {
  const std::optional<int> cellSize = Dialogs.AskNumber(tr("マスのサイズ（ドット）"), DefaultCellSize, 8, 200, 2);
  if (!cellSize) return;
  // A problem without a name of its own (the sample) is offered a new problem's name.
  const std::string problemName = Game.Problem().Name.empty() ? std::string("Perolanth") : Game.Problem().Name;
  const QString name = QString::fromStdString(problemName);
  ExportDialog.Filter = ExportFilter(solution != nullptr);
  if (!solution && KindOf(ExportDialog.FilterIndex) > 0) ExportDialog.FilterIndex = FormatOf(ExportDialog.FilterIndex) + 1;
  ExportDialog.NameForFilter = [name](int filterIndex) {
    return name + QString::fromUtf8(PictureKinds[KindOf(filterIndex)].NameSuffix) + u'.' +
           ExtensionOf(PictureFormats[FormatOf(filterIndex)]);
  };
  ExportDialog.DefaultExtension = ExtensionOf(PictureFormats[FormatOf(ExportDialog.FilterIndex)]);
  ExportDialog.FileName = ExportDialog.NameForFilter(ExportDialog.FilterIndex);
  ExportDialog.InitialFolder = QFile::decodeName(Game.Problem().Folder.string().c_str());
  if (!Dialogs.ExecuteFileDialog(ExportDialog)) return;
  const TPictureFormat& format = PictureFormats[FormatOf(ExportDialog.FilterIndex)];
  const QString file = WithExtension(ExportDialog.FileName, format);
  // The dialog asked about the name it was given; a name that changed is asked about here.
  if (file != ExportDialog.FileName && QFileInfo::exists(file) &&
      !Dialogs.ConfirmWarning(tr("「%1」はすでにあります．置き換えますか ? ").arg(file)))
    return;
  if (solution && KindOf(ExportDialog.FilterIndex) > 0) WritePainting(*solution, picture);
  WritePicture(format, picture, *cellSize, name, file);
}

void TPictureExport::WritePicture(const TPictureFormat& format, const TBoard& board, int cellSize, const QString& title,
                                const QString& file) {
  if (format.Write(board, cellSize, title, file))
    Dialogs.ShowMessage(tr("画像を書き込みました：") + file);
  else
    Dialogs.ShowMessage(tr("画像を書き込めませんでした：") + file);
}
