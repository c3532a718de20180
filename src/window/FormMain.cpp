#include "window/FormMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include "display/BoardRenderer.h"
#include "display/MyImage.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"
#include "window/ScrollBar.h"

TFormMain::TFormMain(std::unique_ptr<TDialogs> dialogs, std::unique_ptr<TClock> clock)
    : Dialogs(dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>(this)),
      Clock(clock ? std::move(clock) : std::make_unique<TSystemClock>()),
      Game(std::make_unique<TGame>(*this, *Clock)) {
  BuildComponents();
  ConnectHandlers();
  FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate() {
  // Without a window manager a maximised state alone leaves the window small.
  setGeometry(screen()->availableGeometry());
  setWindowState(Qt::WindowMaximized);
  CollectButtons();
}

void TFormMain::ConnectHandlers() {
  connect(RadioGroupMenu, &TRadioGroup::Click, this, &TFormMain::RadioGroupMenuClick);
  connect(RadioGroupSize, &TRadioGroup::Click, this, &TFormMain::RadioGroupSizeClick);
  connect(RadioGroupMark, &TRadioGroup::Click, this, &TFormMain::RadioGroupMarkClick);
  connect(ButtonNew, &QPushButton::clicked, this, &TFormMain::ButtonNewClick);
  connect(ButtonClose, &QPushButton::clicked, this, &TFormMain::ButtonCloseClick);
  connect(PanelSetsumei, &TPanel::MouseDown, this, &TFormMain::PanelSetsumeiMouseDown);
  connect(PanelSetsumei, &TPanel::MouseUp, this, &TFormMain::PanelSetsumeiMouseUp);
  connect(TrackBarUnit, &QSlider::valueChanged, this, &TFormMain::TrackBarUnitChange);
  connect(ScrollBarTate, &TScrollBar::ScrollEnded, this, &TFormMain::ScrollBarTateScroll);
  connect(ScrollBarYoko, &TScrollBar::ScrollEnded, this, &TFormMain::ScrollBarTateScroll);
  ConnectPlayingHandlers();
  qApp->installEventFilter(this);
}

void TFormMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceMemoSetsumei();
  // The first one comes from showEvent, once the drawing area has its size.
  if (Image) FormResize();
}

void TFormMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!Image) FormResize();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  if (!Game->MayClose()) {
    event->ignore();
    return;
  }
  event->accept();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  const bool keyDown = event->type() == QEvent::KeyPress;
  if ((keyDown || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (keyDown)
      FormKeyDown(key->key(), key->modifiers());
    else if (!key->isAutoRepeat())  // a held key repeats presses only
      FormKeyUp();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TFormMain::DrawFrame() {
  TBoardRenderer(*Image, Game->Board(), ViewCentre).DrawFrame();
}

void TFormMain::DrawCell(int i, int j) {
  TBoardRenderer(*Image, Game->Board(), ViewCentre).DrawCell(i, j);
}

void TFormMain::DrawEdge(int i, int j) {
  TBoardRenderer(*Image, Game->Board(), ViewCentre).DrawEdge(i, j);
}

void TFormMain::DrawBoard() {
  TBoardRenderer(*Image, Game->Board(), ViewCentre).DrawBoard();
}

void TFormMain::ProcessPendingEvents() {
  // Enough to show what was drawn; the user's input waits until the command ends.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormMain::RepaintBoard() { Image->repaint(); }

void TFormMain::ShowMessage(const std::string& text) { Dialogs->ShowMessage(QString::fromStdString(text)); }

bool TFormMain::ConfirmWarning(const std::string& text) {
  return Dialogs->ConfirmWarning(QString::fromStdString(text));
}

void TFormMain::SetUndoEnabled(bool enabled) { ButtonUndo->setEnabled(enabled); }

void TFormMain::SetTimerEnabled(bool enabled) {
  // Enabling a running timer does not restart its second.
  if (!enabled)
    Timer->stop();
  else if (!Timer->isActive())
    Timer->start();
}

void TFormMain::ShowTime(const std::string& caption) { PanelTime->setText(QString::fromStdString(caption)); }

void TFormMain::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
