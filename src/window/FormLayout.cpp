// The component tree: the board display on the left, the control column docked on
// the right. Fixed sizes and places are those of the window's design; docked
// components follow the window.

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "board/Board.h"
#include "display/FontSetup.h"
#include "game/Captions.h"
#include "window/Appearance.h"
#include "window/FormMain.h"
#include "window/HelpText.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"
#include "window/ScrollBar.h"

namespace {

constexpr int ControlColumnWidth = 134;
constexpr int PanelInnerWidth = ControlColumnWidth - 2;  // inside a one-pixel bevel
constexpr int HeadingHeight = 27;

// The help text keeps its place relative to the centre of the image panel, whose
// design size this is.
constexpr int DesignImagePanelWidth = 576;
constexpr int DesignImagePanelHeight = 467;
constexpr QRect DesignMemoSetsumei{-121, -44, 801, 569};

// Windows' default "inactive caption" colour, the button panels' background.
constexpr TColor clInactiveCaption = 0xDBCDBF;

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect place) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(place);
  button->setFocusPolicy(Qt::NoFocus);
  button->setEnabled(false);
  return button;
}

QLabel* MakeHeading(QWidget* parent, const QString& caption) {
  auto* heading = new QLabel(caption, parent);
  heading->setGeometry(1, 1, PanelInnerWidth - 2, HeadingHeight);
  heading->setAlignment(Qt::AlignCenter);
  SetFontOf(heading, 16, true, FaceGothic, clBlack);
  return heading;
}

TPanel* MakeButtonPanel(QWidget* parent, int height) {
  auto* panel = new TPanel(parent);
  panel->setFixedHeight(height);
  SetBackground(panel, clInactiveCaption);
  panel->hide();
  return panel;
}

QString OpenDialogFilter() {
  return ConvertFilter(QStringLiteral(
      "Perolanth問題|Perolanth*.txt|Perolanth問題(中)|PerolanthG*.txt|Perolanth問題(大)|PerolanthH*.txt|"
      "Perolanth問題(特大)|PerolanthS*.txt|すべて|*.*"));
}

QString SaveDialogFilter() {
  return ConvertFilter(QStringLiteral(
      "Perolanth|Perolanth*.txt|Perolanth(中)|PerolanthG*.txt|Perolanth(大)|PerolanthH*.txt|"
      "Perolanth(特大)|PerolanthS*.txt|すべて|*.*"));
}

}  // namespace

void TFormMain::BuildComponents() {
  RegisterFontSubstitutes();
  setWindowTitle(QString::fromUtf8(ProgramTitle));
  SetFontOf(this, 12, false, FacePGothic, clYellow);

  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  BuildImagePanel();
  BuildControlColumn();
  columns->addWidget(PanelImage, 1);
  columns->addWidget(PanelMain);

  OpenDialog.Kind = TFileDialog::Open;
  OpenDialog.DefaultExtension = QStringLiteral("txt");
  OpenDialog.InitialFolder = QStringLiteral(".");
  OpenDialog.FileName = QStringLiteral("Perolanth");
  OpenDialog.Filter = OpenDialogFilter();
  SaveDialog.Kind = TFileDialog::Save;
  SaveDialog.DefaultExtension = QStringLiteral("txt");
  SaveDialog.InitialFolder = QStringLiteral(".");
  SaveDialog.FileName = QStringLiteral("Perolanth*");
  SaveDialog.Filter = SaveDialogFilter();
  SaveDialog.PromptOverwrite = true;

  Timer = new QTimer(this);
  Timer->setInterval(1000);
}

void TFormMain::BuildImagePanel() {
  PanelImage = new TPanel(this);
  ImageGrid = new QGridLayout(PanelImage);
  ImageGrid->setContentsMargins(0, 0, 0, 0);  // the bevel is the frame's
  ImageGrid->setSpacing(0);
  ImageGrid->setColumnStretch(1, 1);
  ImageGrid->setRowStretch(0, 1);

  TrackBarUnit = new QSlider(Qt::Vertical, PanelImage);
  TrackBarUnit->setFixedWidth(33);
  TrackBarUnit->setRange(3, 40);
  TrackBarUnit->setValue(20);
  TrackBarUnit->setPageStep(4);
  TrackBarUnit->setTickInterval(1);
  TrackBarUnit->setTickPosition(QSlider::TicksLeft);
  TrackBarUnit->setInvertedAppearance(true);  // the smallest zoom at the top
  TrackBarUnit->setToolTip(QStringLiteral("爪を移動すると拡大・縮小します"));

  ScrollBarTate = new TScrollBar(Qt::Vertical, PanelImage);
  ScrollBarTate->setFixedWidth(17);
  ScrollBarYoko = new TScrollBar(Qt::Horizontal, PanelImage);
  ScrollBarYoko->setFixedHeight(17);
  for (TScrollBar* bar : {ScrollBarTate, ScrollBarYoko}) {
    bar->setSingleStep(1);
    bar->setPageStep(5);
  }
  // The horizontal bar runs under the track bar and the vertical bar; the
  // drawing surface takes the middle cell when it is created.
  ImageGrid->addWidget(TrackBarUnit, 0, 0);
  ImageGrid->addWidget(ScrollBarTate, 0, 2);
  ImageGrid->addWidget(ScrollBarYoko, 1, 0, 1, 3);

  MemoSetsumei = new QPlainTextEdit(PanelImage);
  MemoSetsumei->setReadOnly(true);
  MemoSetsumei->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoSetsumei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoSetsumei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoSetsumei->setFocusPolicy(Qt::NoFocus);
  SetFontOf(MemoSetsumei, 19, true, FacePGothic, clBlack);
  MemoSetsumei->setPlainText(HelpTextLines().join(u'\n'));
  MemoSetsumei->hide();

  QStringList marks;
  marks << QString() << QStringLiteral("Ｓ") << QStringLiteral("Ｇ") << QStringLiteral("○") << QStringLiteral("△");
  RadioGroupMark = new TRadioGroup(PanelImage, QString(), marks);
  RadioGroupMark->resize(49, 137);
  SetFontOf(RadioGroupMark, 12, true, FaceGothic, clBlack);
  RadioGroupMark->hide();
}

void TFormMain::PlaceMemoSetsumei() {
  MemoSetsumei->setGeometry(DesignMemoSetsumei.translated((PanelImage->width() - DesignImagePanelWidth) / 2,
                                                          (PanelImage->height() - DesignImagePanelHeight) / 2));
}

void TFormMain::BuildControlColumn() {
  PanelMain = new TPanel(this);
  PanelMain->setFixedWidth(ControlColumnWidth);
  SetFontOf(PanelMain, 16, true, FaceGothic, clBlack);
  auto* column = new QVBoxLayout(PanelMain);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  RadioGroupMenu = new TRadioGroup(PanelMain, QStringLiteral("選んでください"),
                                   {QStringLiteral("問題編集"), QStringLiteral("パズルを解く")});
  RadioGroupMenu->setFixedHeight(80);
  BuildMondaiPanel();
  BuildPuzzlePanel();
  QStringList sizes;
  for (const TSizePreset& preset : SizePresets) sizes << QString::fromUtf8(preset.Caption);
  RadioGroupSize = new TRadioGroup(PanelMain, QStringLiteral("サイズ"), sizes);
  RadioGroupSize->setFixedHeight(113);
  SetFontOf(RadioGroupSize, 16, true, FaceGothicNoSpace, clBlack);
  RadioGroupSize->hide();
  BuildClosePanel();

  // Hidden members take no room: a shown size list sits right under whichever
  // button panel is shown.
  column->addWidget(RadioGroupMenu);
  column->addWidget(PanelMondai);
  column->addWidget(PanelPuzzle);
  column->addWidget(RadioGroupSize);
  column->addStretch(1);
  column->addWidget(PanelClose);
}

void TFormMain::BuildMondaiPanel() {
  PanelMondai = MakeButtonPanel(PanelMain, 136);
  LabelMondai = MakeHeading(PanelMondai, QStringLiteral("問題"));
  ButtonOpen = MakeButton(PanelMondai, QStringLiteral("開く"), {16, 26, 100, 28});
  ButtonNew = MakeButton(PanelMondai, QStringLiteral("新規作成"), {16, 63, 100, 28});
  ButtonSave = MakeButton(PanelMondai, QStringLiteral("保存"), {16, 99, 100, 28});
}

void TFormMain::BuildPuzzlePanel() {
  constexpr int height = 280;
  constexpr int timeHeight = 35;
  PanelPuzzle = MakeButtonPanel(PanelMain, height);
  LabelPuzzle = MakeHeading(PanelPuzzle, QStringLiteral("パズル"));
  ButtonOpenAll = MakeButton(PanelPuzzle, QStringLiteral("開く"), {16, 25, 100, 28});
  ButtonStart = MakeButton(PanelPuzzle, QStringLiteral("開始"), {16, 61, 100, 28});
  ButtonContinue = MakeButton(PanelPuzzle, QStringLiteral("続行"), {16, 97, 100, 28});
  ButtonUndo = MakeButton(PanelPuzzle, QStringLiteral("一手戻る"), {16, 133, 100, 28});
  ButtonPause = MakeButton(PanelPuzzle, QStringLiteral("中断"), {16, 169, 100, 28});
  ButtonSaveAll = MakeButton(PanelPuzzle, QStringLiteral("保存"), {16, 205, 100, 28});
  PanelTime = new TPanel(PanelPuzzle);
  PanelTime->setGeometry(1, height - 1 - timeHeight, PanelInnerWidth - 2, timeHeight);
  PanelTime->setText(QStringLiteral("  00分00秒"));
  // The clock is a panel of its own: it keeps a plain panel's face, untinted.
  QPalette face = PanelTime->palette();
  face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  PanelTime->setPalette(face);
  SetFontOf(PanelTime, 16, true, FaceGothic, clFuchsia);
}

void TFormMain::BuildClosePanel() {
  PanelClose = new TPanel(PanelMain, TPanel::NoBevel);
  PanelClose->setFixedHeight(82);
  PanelSetsumei = new TPanel(PanelClose);
  PanelSetsumei->setGeometry(0, 0, PanelInnerWidth, 41);
  PanelSetsumei->setText(QStringLiteral("説明を見る"));
  PanelSetsumei->setToolTip(QStringLiteral("押している間，説明を表示する"));
  ButtonClose = MakeButton(PanelClose, QStringLiteral("終了"), {30, 46, 81, 31});
  ButtonClose->setEnabled(true);
}
