#pragma once
// The window's modal boxes and file dialogs behind one small interface, so that the
// commands can be driven by a script in tests and by Qt's own dialogs in the program.

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

// What a file dialog shows and, once a file was chosen, what the user chose.
struct TFileDialog {
  enum TKind { Open, Save };
  TKind Kind = Open;
  QString DefaultExtension;  // without the dot; added when the typed name has none
  QString InitialFolder;
  QString FileName;          // preset before the dialog, the chosen path after it
  QString Filter;            // Qt's form: "desc (pattern);;desc (pattern)"
  int FilterIndex = 1;       // 1-based; the chosen filter after the dialog
  bool PromptOverwrite = false;
  // The name offered with each filter (by its 1-based index), when it depends on
  // the filter: a name still as offered follows the filter the user picks.
  std::function<QString(int filterIndex)> NameForFilter;
};

// "desc|pattern|desc|pattern" into "desc (pattern);;desc (pattern)". A pattern of
// "*.*" becomes "*": files without an extension count as all files too.
QString ConvertFilter(const QString& barSeparated);

// A kept game as the list of 続きから shows it: its lines of text and its board.
struct TKeptGameRow {
  QString Text;
  QImage Picture;
};

// What 新しいパズル makes: a size preset (0 to 3) and a level (1 to 5).
struct TPuzzleChoice {
  int Preset = 1;
  int Level = 3;
};

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // A plain message box with one OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // A warning box with Yes and Cancel; true for Yes. Closing the box is Cancel.
  virtual bool ConfirmWarning(const QString& text) = 0;
  // Runs the dialog; true when a file was chosen, which then stands in
  // dialog.FileName (with dialog.FilterIndex the filter in use).
  virtual bool ExecuteFileDialog(TFileDialog& dialog) = 0;
  // An answer about the board: a plain message box with one OK button, placed so that
  // it covers as little as the screen allows of keepClear (screen rectangles: what the
  // answer points at).
  virtual void ShowAnswer(const QString& text, const QList<QRect>& keepClear) = 0;
  // A plain box with a button per choice, placed as ShowAnswer places its box; the
  // index of the chosen one, or nothing when the box is closed.
  virtual std::optional<int> Choose(const QString& text, const QStringList& choices, const QList<QRect>& keepClear) = 0;
  // A whole number between least and most, starting at value, in steps of step;
  // nothing when the user cancels.
  virtual std::optional<int> AskNumber(const QString& text, int value, int least, int most, int step) = 0;
  // The system's beep: a command that is not available now was asked for.
  virtual void Beep() = 0;
  // The size and level of a new puzzle, offered first as given; nothing when the
  // user cancels.
  virtual std::optional<TPuzzleChoice> AskNewPuzzle(const TPuzzleChoice& offered) = 0;
  // A list of the collection's problems, a row of columns under the headers for
  // each; the chosen row, or nothing when the list is closed.
  virtual std::optional<int> ChooseCollected(const QStringList& headers, const QList<QStringList>& rows) = 0;
  // The list of kept games; the chosen one, or nothing when the list is closed.
  virtual std::optional<int> ChooseKeptGame(const QList<TKeptGameRow>& rows) = 0;
};

// The real boxes and dialogs, modal to the given window.
class TQtDialogs : public TDialogs {
 public:
  explicit TQtDialogs(QWidget* owner) : Owner(owner) {}
  void ShowMessage(const QString& text) override;
  bool ConfirmWarning(const QString& text) override;
  bool ExecuteFileDialog(TFileDialog& dialog) override;
  void ShowAnswer(const QString& text, const QList<QRect>& keepClear) override;
  std::optional<int> Choose(const QString& text, const QStringList& choices, const QList<QRect>& keepClear) override;
  std::optional<int> AskNumber(const QString& text, int value, int least, int most, int step) override;
  void Beep() override;
  // In SupplyDialogs.cpp.
  std::optional<TPuzzleChoice> AskNewPuzzle(const TPuzzleChoice& offered) override;
  std::optional<int> ChooseCollected(const QStringList& headers, const QList<QStringList>& rows) override;
  std::optional<int> ChooseKeptGame(const QList<TKeptGameRow>& rows) override;

 private:
  QWidget* Owner;
};
