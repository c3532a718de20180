#pragma once
// The window's modal boxes and file dialogs behind one small interface, so that the
// commands can be driven by a script in tests and by Qt's own dialogs in the program.

#include <QString>
#include <QStringList>
#include <QWidget>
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
};

// "desc|pattern|desc|pattern" into "desc (pattern);;desc (pattern)". A pattern of
// "*.*" becomes "*": files without an extension count as all files too.
QString ConvertFilter(const QString& barSeparated);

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
  // A plain box with a button per choice; the index of the chosen one, or nothing
  // when the box is closed.
  virtual std::optional<int> Choose(const QString& text, const QStringList& choices) = 0;
  // A whole number between least and most, starting at value, in steps of step;
  // nothing when the user cancels.
  virtual std::optional<int> AskNumber(const QString& text, int value, int least, int most, int step) = 0;
  // The system's beep: a command that is not available now was asked for.
  virtual void Beep() = 0;
};

// The real boxes and dialogs, modal to the given window.
class TQtDialogs : public TDialogs {
 public:
  explicit TQtDialogs(QWidget* owner) : Owner(owner) {}
  void ShowMessage(const QString& text) override;
  bool ConfirmWarning(const QString& text) override;
  bool ExecuteFileDialog(TFileDialog& dialog) override;
  std::optional<int> Choose(const QString& text, const QStringList& choices) override;
  std::optional<int> AskNumber(const QString& text, int value, int least, int most, int step) override;
  void Beep() override;

 private:
  QWidget* Owner;
};
