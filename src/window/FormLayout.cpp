// The component tree: the board display on the left, the control column docked on
// the right. Fixed sizes and places are those of the window's design; docked
// components follow the window.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "board/Board.h"
#include "display/BoardView.h"
#include "display/FontSetup.h"
#include "game/Captions.h"
#include "window/Appearance.h"
#include "window/Components.h"
#include "window/EngineTask.h"
#include "window/EngineTools.h"
#include "window/FormMain.h"
#include "window/HelpText.h"
#include "window/LanguageChoice.h"
#include "window/LanguageSettings.h"
#include "window/Panel.h"
#include "window/PuzzleSupply.h"
#include "window/RadioGroup.h"
#include "window/ResumeCommand.h"
#include "window/SymbolList.h"

namespace {

constexpr int ControlColumnWidth = 134;
// 134 - 2 = 132 pixels.
constexpr int PanelInnerWidth = ControlColumnWidth - 2;  // inside a one-pixel bevel
constexpr int HeadingHeight = 27;

// Windows' default "inactive caption" colour, the button panels' background.
constexpr TColor clInactiveCaption = 0xDBCDBF;

QLabel* MakeHeading(QWidget* parent, const char* name, const QString& caption) {
  auto* heading = Named(new QLabel(caption, parent), name);
  // Placed at (1, 1) and two pixels narrower than the inner width, 130 pixels.
  heading->setGeometry(1, 1, PanelInnerWidth - 2, HeadingHeight);
  heading->setAlignment(Qt::AlignCenter);
  SetFontOf(heading, 16, true, FaceGothic, clBlack);
  return heading;
}

TPanel* MakeButtonPanel(QWidget* parent, const char* name, int height) {
  auto* panel = Named(new TPanel(parent), name);
  panel->setFixedHeight(height);
  SetBackground(panel, clInactiveCaption);
  // Every button panel starts hidden, so the column shows none until one is shown.
  panel->hide();
  return panel;
}

// Name|pattern pairs under the TFormMain context, so a translation replaces the whole list; the
// last pair lists every file.
QString OpenDialogFilter() {
  return ConvertFilter(QCoreApplication::translate(
      "TFormMain",
      "Perolanth問題|Perolanth*.txt|Perolanth問題(中)|PerolanthG*.txt|Perolanth問題(大)|PerolanthH*.txt|"
      "Perolanth問題(特大)|PerolanthS*.txt|すべて|*.*"));
}

// SaveFilterOf picks filter k + 1 for size preset k, so the order of these pairs has to follow
// SizePresets.
QString SaveDialogFilter() {
  return ConvertFilter(QCoreApplication::translate(
      "TFormMain",
      "Perolanth|Perolanth*.txt|Perolanth(中)|PerolanthG*.txt|Perolanth(大)|PerolanthH*.txt|"
      "Perolanth(特大)|PerolanthS*.txt|すべて|*.*"));
}

}  // namespace

void TFormMain::BuildComponents() {
  // Comes before every SetFontOf call of the build.
  RegisterFontSubstitutes();
  setWindowTitle(QString::fromUtf8(ProgramTitle));
  SetFontOf(this, 12, false, FacePGothic, clYellow);

  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  // Makes BoardView, which the engine tools take by reference next.
  BuildImagePanel();
  // One task for the tools and the supply, parented to the window; the tools hand it on to the
  // picture export.
  auto* engineTask = new TEngineTask(this);
  Tools = new TEngineTools(*TheGame, *Dialogs, *BoardView, *engineTask, this);
  Supply = new TPuzzleSupply(*TheGame, *Dialogs, *engineTask, this);
  Resume = new TResumeCommand(*TheGame, *Dialogs, this);
  // Comes after the tools, the supply and the resume command exist, since the panels it builds ask
  // each of them for its controls.
  BuildControlColumn();
  // Stretch 1: the board takes every change of the window's width while the column keeps its fixed
  // width.
  columns->addWidget(PanelImage, 1);
  columns->addWidget(ScrollAreaMain);
  BuildDialogs();

  Timer = Named(new QTimer(this), "Timer");
  // One second, the clock's unit of minutes and seconds; nothing starts it here.
  Timer->setInterval(1000);
}

void TFormMain::BuildDialogs() {
  OpenDialog.Kind = TFileDialog::Open;
  OpenDialog.DefaultExtension = QStringLiteral("txt");
  OpenDialog.InitialFolder = QStringLiteral(".");
  OpenDialog.FileName = QStringLiteral("Perolanth");
  OpenDialog.Filter = OpenDialogFilter();
  SaveDialog.Kind = TFileDialog::Save;
  SaveDialog.DefaultExtension = QStringLiteral("txt");
  SaveDialog.InitialFolder = QStringLiteral(".");
  // SaveFile replaces this name with the problem's name before every save dialog.
  SaveDialog.FileName = QStringLiteral("Perolanth*");
  SaveDialog.Filter = SaveDialogFilter();
  SaveDialog.PromptOverwrite = true;
}

void TFormMain::BuildImagePanel() {
  PanelImage = Named(new TPanel(this), "PanelImage");
  auto* fill = new QVBoxLayout(PanelImage);
  fill->setContentsMargins(0, 0, 0, 0);  // the bevel is the frame's
  // The view is given the game's board.
  BoardView = new TBoardView(TheGame->Board(), PanelImage);
  fill->addWidget(BoardView);

  // A child of the window, so that a text larger than the board side still shows whole.
  MemoHelp = Named(new QPlainTextEdit(this), "MemoHelp");
  // Read-only, unwrapped, without scroll bars and without focus: the text is only shown.
  MemoHelp->setReadOnly(true);
  MemoHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoHelp->setFocusPolicy(Qt::NoFocus);
  SetFontOf(MemoHelp, 19, true, FacePGothic, clBlack);
  // The font as just set, kept in HelpFont.
  HelpFont = MemoHelp->font();
  MemoHelp->setPlainText(HelpTextLines().join(u'\n'));
  MemoHelp->hide();

  // Lies over the board, as a child of the image panel.
  SymbolList = Named(new TSymbolList(PanelImage), "RadioGroupMark");
}

void TFormMain::BuildControlColumn() {
  PanelMain = Named(new TPanel(this), "PanelMain");
  PanelMain->setFixedWidth(ControlColumnWidth);
  SetFontOf(PanelMain, 16, true, FaceGothic, clBlack);
  auto* column = new QVBoxLayout(PanelMain);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  RadioGroupMenu =
      Named(new TRadioGroup(PanelMain, tr("選んでください"), {tr("問題編集"), tr("パズルを解く")}), "RadioGroupMenu");
  RadioGroupMenu->setFixedHeight(80);
  RadioGroupMenu->Item(0)->setToolTip(tr("線と記号で問題を作ります（Ctrl+1）"));
  RadioGroupMenu->Item(1)->setToolTip(tr("問題を解きます（Ctrl+2）"));
  // Both button panels are built before the size list and added to the column in that order.
  BuildProblemPanel();
  BuildPuzzlePanel();
  QStringList sizes;
  for (const TSizePreset& preset : SizePresets) sizes << QString::fromUtf8(preset.Caption);
  RadioGroupSize = Named(new TRadioGroup(PanelMain, tr("サイズ"), sizes), "RadioGroupSize");
  RadioGroupSize->setFixedHeight(113);
  for (int k = 0; k < RadioGroupSize->ItemCount(); ++k)
    RadioGroupSize->Item(k)->setToolTip(tr("このサイズを選びます（Alt+%1）").arg(k + 1));
  SetFontOf(RadioGroupSize, 16, true, FaceGothicNoSpace, clBlack);
  // The size list stays hidden until it is shown.
  RadioGroupSize->hide();
  BuildClosePanel();

  // Hidden members take no room: a shown size list sits right under whichever
  // button panel is shown.
  column->addWidget(RadioGroupMenu);
  column->addWidget(PanelProblem);
  column->addWidget(PanelPuzzle);
  column->addWidget(RadioGroupSize);
  // The stretch takes the spare height, pushing the language choice and the close panel down to
  // the bottom.
  column->addStretch(1);
  // Under the design's controls at the top and over the close panel, which stays at the bottom.
  LanguageChoice = Named(new TLanguageChoice(PanelMain, std::make_unique<TUserSettings>(),
                                             [this](const QString& message) { Dialogs->ShowMessage(message); }),
                         "LanguageChoice");
  SetFontOf(LanguageChoice, 12, true, FaceGothic, clBlack);
  column->addWidget(LanguageChoice);
  column->addWidget(PanelClose);

  // Where the window is as tall as the column needs, the box shows the column as it
  // is; on a shorter screen it scrolls it, so that every control stays reachable.
  ScrollAreaMain = Named(new QScrollArea(this), "ScrollAreaMain");
  ScrollAreaMain->setFrameShape(QFrame::NoFrame);
  ScrollAreaMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollAreaMain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Lets the column grow to a viewport taller than it needs.
  ScrollAreaMain->setWidgetResizable(true);
  ScrollAreaMain->setWidget(PanelMain);
  FitControlColumnWidth();
}

void TFormMain::FitControlColumnWidth() {
  const QScrollBar* bar = ScrollAreaMain->verticalScrollBar();
  // Example: with the bar shown and a bar hint of 16 pixels the box is 150 wide, without it 134,
  // so the bar never takes room from the column's own width.
  ScrollAreaMain->setFixedWidth(ControlColumnWidth + (bar->isVisibleTo(ScrollAreaMain) ? bar->sizeHint().width() : 0));
}

void TFormMain::BuildProblemPanel() {
  // The tools start at 135, one pixel above the design's bottom, and the panel grows by their
  // height H to 136 + H, one pixel below them.
  constexpr int designHeight = 136;
  PanelProblem = MakeButtonPanel(PanelMain, "PanelProblem", designHeight);
  LabelProblem = MakeHeading(PanelProblem, "LabelProblem", tr("問題"));
  ButtonOpen = MakeButton(PanelProblem, "ButtonOpen", tr("開く"), {16, 26, 100, 28});
  ButtonNew = MakeButton(PanelProblem, "ButtonNew", tr("新規作成"), {16, 63, 100, 28});
  ButtonSave = MakeButton(PanelProblem, "ButtonSave", tr("保存"), {16, 99, 100, 28});
  ButtonOpen->setToolTip(tr("問題を開きます（Ctrl+O）"));
  ButtonNew->setToolTip(tr("空の盤から新しい問題を作ります（Ctrl+N）"));
  ButtonSave->setToolTip(tr("問題を保存します（Ctrl+S）"));
  // The engine's tools go below the panel's own buttons, which keep their places.
  PanelProblem->setFixedHeight(designHeight + Tools->BuildEditingTools(PanelProblem, designHeight - 1));
}

void TFormMain::BuildPuzzlePanel() {
  // Rows added below start at 241, under the save button, which ends at 233; the panel grows by
  // their heights.
  constexpr int height = 280;
  constexpr int timeHeight = 35;
  PanelPuzzle = MakeButtonPanel(PanelMain, "PanelPuzzle", height);
  LabelPuzzle = MakeHeading(PanelPuzzle, "LabelPuzzle", tr("パズル"));
  ButtonOpenAll = MakeButton(PanelPuzzle, "ButtonOpenAll", tr("開く"), {16, 25, 100, 28});
  ButtonStart = MakeButton(PanelPuzzle, "ButtonStart", tr("開始"), {16, 61, 100, 28});
  ButtonContinue = MakeButton(PanelPuzzle, "ButtonContinue", tr("続行"), {16, 97, 100, 28});
  ButtonUndo = MakeButton(PanelPuzzle, "ButtonUndo", tr("一手戻る"), {16, 133, 100, 28});
  ButtonPause = MakeButton(PanelPuzzle, "ButtonPause", tr("中断"), {16, 169, 100, 28});
  ButtonSaveAll = MakeButton(PanelPuzzle, "ButtonSaveAll", tr("保存"), {16, 205, 100, 28});
  ButtonOpenAll->setToolTip(tr("問題または保存したゲームを開きます（Ctrl+O）"));
  ButtonStart->setToolTip(tr("最初から解き始めます（F2）"));
  ButtonContinue->setToolTip(tr("中断したところから続けます（スペース）"));
  ButtonUndo->setToolTip(tr("最後の一手を取り消します（Ctrl+Z）"));
  ButtonPause->setToolTip(tr("時計を止めます（スペース）"));
  ButtonSaveAll->setToolTip(tr("解いている途中のゲームを保存します（Ctrl+S）"));
  // The engine's tools and the puzzle supply go below the panel's own buttons; the
  // clock stays at the bottom.
  const int toolsHeight = Tools->BuildPuzzleTools(PanelPuzzle, 241);
  const int supplyHeight = Supply->BuildControls(PanelPuzzle, 241 + toolsHeight);
  const int resumeHeight = Resume->BuildControls(PanelPuzzle, 241 + toolsHeight + supplyHeight);
  const int grownHeight = height + toolsHeight + supplyHeight + resumeHeight;
  PanelPuzzle->setFixedHeight(grownHeight);
  PanelTime = Named(new TPanel(PanelPuzzle), "PanelTime");
  // Example: with nothing added the panel is 280 high and the clock runs from 244 to 279, leaving
  // the bottom pixel row for the bevel.
  PanelTime->setGeometry(1, grownHeight - 1 - timeHeight, PanelInnerWidth - 2, timeHeight);
  PanelTime->setText(QStringLiteral("  00分00秒"));
  // The clock is a panel of its own: it keeps a plain panel's face, untinted.
  QPalette face = PanelTime->palette();
  // The application palette's window colour replaces the panel's own.
  face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  PanelTime->setPalette(face);
  SetFontOf(PanelTime, 16, true, FaceGothic, clFuchsia);
}

void TFormMain::BuildClosePanel() {
  PanelClose = Named(new TPanel(PanelMain, TPanel::NoBevel), "PanelClose");
  // 82 pixels hold the help panel, 41 high, on top and the close button from 46 down to 77.
  PanelClose->setFixedHeight(82);
  PanelHelp = Named(new TPanel(PanelClose), "PanelHelp");
  PanelHelp->setGeometry(0, 0, PanelInnerWidth, 41);
  PanelHelp->setText(tr("説明を見る"));
  PanelHelp->setToolTip(tr("押している間，説明を表示する"));
  ButtonClose = MakeButton(PanelClose, "ButtonClose", tr("終了"), {30, 46, 81, 31});
  ButtonClose->setToolTip(tr("終了します（Ctrl+Q）"));
  // The close button is enabled explicitly.
  ButtonClose->setEnabled(true);
}
