#include "window/HelpText.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QPlainTextEdit>
#include <QtMath>
#include <algorithm>

#include "window/FormMain.h"
#include "window/Panel.h"

namespace {

// A line of the help: its leading blanks, kept out of the translation, and its words.
struct THelpLine {
  int Indent;
  const char* Text;
};

constexpr THelpLine HelpLines[] = {
    {0, ""},
    {2, QT_TRANSLATE_NOOP("HelpText", "Quorbelパズル　Perolanth")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(1) すべての白マス（空地）を黄色（道）または緑色（藪）にして迷路を作る．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(2) ○をすべて通り，△は通らずにＳからＧに至るような道にする．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(3) 太線で区切られたブロックのマスは同じ色にする．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(4) 道はすべて縦横につながっていなければならない．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(5) 道にループができてはいけない．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(6) 道も藪も２×２の塊ができてはいけない．")},
    {0, ""},
    {2, QT_TRANSLATE_NOOP("HelpText", "問題作成時の操作")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(1) 左クリック（部屋の境界線を作る）．")},
    {6, QT_TRANSLATE_NOOP("HelpText", "(1.1) 線を左クリックすると，細線は太線，太線は細線に変わる．")},
    {6, QT_TRANSLATE_NOOP("HelpText", "(1.2) ボタンを押した箇所から放した箇所まで連続して変更する．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(2) 右クリック（記号ＳＧ○△を入れる）．")},
    {6, QT_TRANSLATE_NOOP("HelpText", "(2.1) マスを右クリックすると，記号のリストが現れるので，そこから選ぶ．")},
    {0, ""},
    {2, QT_TRANSLATE_NOOP("HelpText", "パズル実行時の操作")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(1) 左クリック：藪→空地→道　と変化する．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(2) 右クリック：道→空地→藪　と変化する．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(3) 条件(5)(6)に反するような変更はできない．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(4) 道に含まれるマスを左クリックすると・を書く．")},
    {8, QT_TRANSLATE_NOOP("HelpText", "ＳからＧに至る経路に含まれるマスに使うと便利である．")},
    {0, ""},
    {2, QT_TRANSLATE_NOOP("HelpText", "画面の操作")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(4) 爪を端まで移動すると，盤の端が中央にくる。")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(5) CTRLキーを押しながら盤をドラッグしても移動できる．")},
    {0, ""},
    {0, ""},
    {0, ""},
    {1, ""},
    {1, ""},
    {2, QT_TRANSLATE_NOOP("HelpText", "追加の機能")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(1) 検査：解の数とレベルを調べ，解がないときや二つ以上あるときは盤に示す．画像：問題または解答つきの盤を PNG か SVG で書き出す．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(2) 自動作成：押すと現れるサイズのリストから選ぶと，レベルとシードから問題を作る．同じサイズ・レベル・シードからは同じ問題ができる．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(3) ヒント：次に色が決まる部屋を示す．使うと最高記録にならない．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(4) 新しいパズル：サイズとレベルを選んで問題を作る．問題集：用意された問題から選ぶ．どちらも解けるように開く．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(5) 続きから：終わっていないゲームを選んで，その続きから解く．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(6) ホイールで上下，SHIFTを押しながら左右に移動，CTRLで拡大縮小（CTRL++ と CTRL+- でも）．矢印キーでも移動する（SHIFTで10マスずつ）．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(7) TABでマスのカーソルが現れ，矢印キーで動く．ESCで消える．パズル：ENTERは左クリック，SHIFT+ENTERは右クリックと同じ．")},
    {8, QT_TRANSLATE_NOOP("HelpText", "問題：CTRL+矢印キーでその側の線を変える．ENTERで記号のリストが現れ，0～4で選ぶ（0 か DELETE で消す）．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(8) CTRL+Z 一手戻る，CTRL+Y か CTRL+SHIFT+Z 戻した手をやり直す，スペース 中断・続行，F2 開始，CTRL+H ヒント．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(9) CTRL+O 開く，CTRL+S 保存，CTRL+N 新規作成，CTRL+Q 終了，F1 説明，CTRL+1 問題編集，CTRL+2 パズルを解く，ALT+1～4 サイズ．")},
    {4, QT_TRANSLATE_NOOP("HelpText", "(10) CTRL+K 検査，CTRL+G 自動作成，CTRL+E 画像，CTRL+SHIFT+N 新しいパズル，CTRL+SHIFT+O 問題集，CTRL+SHIFT+R 続きから．")},
};

}  // namespace

QStringList HelpTextLines() {
  QStringList lines;
  for (const THelpLine& line : HelpLines) {
    const QString words = *line.Text == 0 ? QString() : QCoreApplication::translate("HelpText", line.Text);
    lines << QString(line.Indent, u' ') + words;
  }
  return lines;
}

namespace {

// The text's place relative to the centre of the image panel, as the window's design
// has it.
constexpr QRect DesignImagePanel{0, 0, 576, 467};
constexpr QRect DesignMemoHelp{-121, -44, 801, 569};
// Still readable on the shortest screen that is worth supporting.
constexpr int MinimumHelpPixels = 8;

}  // namespace

// Every line whole in the given font, which the text takes: the widest line (of the
// first widthLines, when given) and the height of all lines as the text lays them out (a line holding glyphs of a fallback
// face is taller than the font's own spacing), with the document's margin and the
// frame around them.
QSize TFormMain::HelpTextSize(const QFont& font, int widthLines) {
  MemoHelp->setFont(font);
  const QTextDocument* text = MemoHelp->document();
  QAbstractTextDocumentLayout* layout = text->documentLayout();
  qreal widest = 0;
  qreal height = 0;
  for (QTextBlock block = text->firstBlock(); block.isValid(); block = block.next()) {
    height += layout->blockBoundingRect(block).height();
    if (block.layout()->lineCount() > 0 && (widthLines < 0 || block.blockNumber() < widthLines))
      widest = std::max(widest, block.layout()->lineAt(0).naturalTextWidth());
  }
  const int margins = 2 * (qCeil(text->documentMargin()) + MemoHelp->frameWidth());
  // One pixel more each way: the text cursor's column at a line's end, and the
  // rounding of fractional line heights.
  return {qCeil(widest) + margins + MemoHelp->cursorWidth() + 1, qCeil(height) + margins + 1};
}

// In the design's font where the window is large enough; in a smaller one the
// letters get smaller until every line fits.
void TFormMain::PlaceHelpText() {
  QFont font = HelpFont;
  QSize size = HelpTextSize(font);
  while ((size.height() > height() || size.width() > width()) && font.pixelSize() > MinimumHelpPixels) {
    font.setPixelSize(font.pixelSize() - 1);
    size = HelpTextSize(font);
  }
  const QPoint centre =
      PanelImage->geometry().center() + (DesignMemoHelp.center() - DesignImagePanel.center());
  const int left = std::clamp(centre.x() - size.width() / 2, 0, std::max(0, width() - size.width()));
  const int top = std::clamp(centre.y() - size.height() / 2, 0, std::max(0, height() - size.height()));
  MemoHelp->setGeometry(QRect(QPoint(left, top), size));
}

// Whichever button went down; the panel keeps the pointer while it is held, so the
// release hides the text wherever the pointer is then.
void TFormMain::ShowHelpText() {
  PlaceHelpText();
  MemoHelp->raise();
  MemoHelp->show();
}

void TFormMain::HideHelpText() { MemoHelp->hide(); }
