// The program: one window, shown maximised, until it is closed. A file named on the
// command line ("perolanth FILE", as a file manager's "Open with" runs it) is opened
// once the window shows the built-in sample, so that a refused file leaves the sample.

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "base/Version.h"
#include "window/Application.h"
#include "window/FormMain.h"
#include "window/LanguageCatalogues.h"
#include "window/LanguageSettings.h"

namespace {

constexpr const char* Usage = QT_TRANSLATE_NOOP(
    "Usage",
    "使い方: perolanth [ファイル]\n"
    "問題を作り，時間を計って解くパズルのウィンドウを開きます。\n"
    "ファイルを指定すると，保存ゲームは解くために，問題は編集のために開きます。\n"
    "\n"
    "  --help            この説明を表示する\n"
    "  --version         バージョンを表示する\n");

}  // namespace

int main(int argc, char** argv) {
  // Answered before the window's application object exists, so that they need no display.
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    const QCoreApplication application(argc, argv);
    TLanguageCatalogues catalogues;
    catalogues.Install(ChosenLanguage(TUserSettings(), ProcessLocaleEnvironment()));
    std::fputs(QCoreApplication::translate("Usage", Usage).toUtf8().constData(), stdout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("perolanth %s\n", PerolanthVersion);
    return 0;
  }
  TApplication application(argc, argv);
  TFormMain formMain;
  formMain.show();
  // The name's own bytes: Qt's decoding of the arguments loses those that are not
  // UTF-8. Qt has taken its own options out of argv by now.
  if (argc > 1) {
    QTimer::singleShot(0, &formMain, [&formMain, file = std::filesystem::path(argv[1])] { formMain.OpenGivenFile(file); });
  }
  return TApplication::exec();
}
