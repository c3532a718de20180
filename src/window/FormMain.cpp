#include "window/FormMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <exception>

#include "display/BoardView.h"
#include "files/FailureText.h"
#include "window/EngineTools.h"
#include "window/Panel.h"
#include "window/SymbolList.h"

TFormMain::TFormMain(std::unique_ptr<TDialogs> dialogs, std::unique_ptr<TClock> clock)
    : Dialogs(dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>(this)),
      Clock(clock ? std::move(clock) : std::make_unique<TSystemClock>()),
      TheGame(std::make_unique<TGame>(*this, *Clock)) {
  setObjectName(QStringLiteral("FormMain"));
  BuildComponents();
  CommandButtons = {ButtonNew,   ButtonOpen,     ButtonSave,    ButtonStart,  ButtonUndo,
                    ButtonPause, ButtonContinue, ButtonSaveAll, ButtonOpenAll};
  ConnectHandlers();
  SetMinimumWindowSize();
  QIcon icon;
  const QDir icons(QStringLiteral(":/icon"));
  for (const QString& size : icons.entryList()) icon.addFile(icons.filePath(size));
  setWindowIcon(icon);
  setAcceptDrops(true);
  // Without a window manager a maximised state alone leaves the window small.
  setGeometry(screen()->availableGeometry());
  setWindowState(Qt::WindowMaximized);
}

TFormMain::~TFormMain() = default;

void TFormMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceHelpText();
}

// The drawing surface needs the drawing area's size, known once the window is shown;
// the built-in sample is the first thing on it.
void TFormMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (BoardView->HasSurface()) return;
  BoardView->CreateSurface();
  Tools->SurfaceCreated();
  TheGame->OpenSample();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  if (!TheGame->MayClose()) {
    event->ignore();
    return;
  }
  TheGame->KeepGameInProgress();
  event->accept();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  if (ScrollAreaMain && watched == ScrollAreaMain->verticalScrollBar() &&
      (event->type() == QEvent::Show || event->type() == QEvent::Hide))
    FitControlColumnWidth();
  // The column is never shorter than its shown members: its box scrolls it instead.
  if (watched == PanelMain && event->type() == QEvent::LayoutRequest)
    PanelMain->setMinimumHeight(PanelMain->layout()->minimumSize().height() + 2 * PanelMain->frameWidth());
  const bool keyDown = event->type() == QEvent::KeyPress;
  // A text field (the seed of 自動作成) keeps its keys: it is typed into.
  if ((keyDown || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this && !qobject_cast<QLineEdit*>(watched)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (keyDown && !RunShortcut(*key)) BoardView->KeyDown(key->key(), key->modifiers());
    // A held key repeats presses only.
    if (!key->isAutoRepeat()) {
      // The help shows while F1 is held, as while its panel is held down.
      if (key->key() == Qt::Key_F1) keyDown ? ShowHelpText() : HideHelpText();
      if (!keyDown) BoardView->KeyUp();
    }
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TFormMain::RunReportingFailures(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& failure) {
    ShowMessage(DescribeFailure(failure));
  }
}

// Each change of the board ends, once, what the engine's tools showed over it.
void TFormMain::RoomPainted(TCellPos cell) {
  Tools->BoardChanged();
  BoardView->DrawRoom(cell);
}

void TFormMain::MarkChanged(TCellPos cell) {
  Tools->BoardChanged();
  BoardView->DrawCell(cell);
}

void TFormMain::WallsChanged(std::span<const TLatticePos> edges) {
  Tools->BoardChanged();
  BoardView->DrawEdges(edges);
}

void TFormMain::BoardChanged() {
  Tools->BoardChanged();
  BoardView->DrawBoard();
}

void TFormMain::BoardCleared() {
  Tools->BoardChanged();
  BoardView->DrawFrame();
}

void TFormMain::FitToWindow() { BoardView->FitToWindow(); }

void TFormMain::ProcessPendingEvents() {
  // Enough to show what was drawn; the user's input waits until the command ends.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormMain::RepaintBoard() { BoardView->RepaintNow(); }

void TFormMain::HoldDrawing(bool held) { BoardView->HoldDrawing(held); }
void TFormMain::ShowRefusedRing(const std::vector<TCellPos>& ring) { Tools->FlashRefusedRing(ring); }

void TFormMain::ShowSymbolList() { SymbolList->ShowAt(ReleasePixel, BoardView->SurfaceArea()); }

void TFormMain::ShowMessage(const std::string& text) { Dialogs->ShowMessage(QString::fromStdString(text)); }

bool TFormMain::ConfirmWarning(const std::string& text) {
  return Dialogs->ConfirmWarning(QString::fromStdString(text));
}

void TFormMain::SetUndoEnabled(bool enabled) { ButtonUndo->setEnabled(enabled); }

void TFormMain::SetRedoEnabled(bool enabled) { RedoEnabled = enabled; }

void TFormMain::SetTimerEnabled(bool enabled) {
  // Enabling a running timer does not restart its second.
  if (!enabled)
    Timer->stop();
  else if (!Timer->isActive())
    Timer->start();
}

void TFormMain::ShowTime(const std::string& caption) { PanelTime->setText(QString::fromStdString(caption)); }

void TFormMain::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
