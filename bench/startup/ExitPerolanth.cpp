// The application's exit as the user meets it: once the board has been drawn and the
// window has settled, 終了 is clicked; the program prints the real-time clock in
// nanoseconds at the click, so that the script can measure up to the moment the
// process has gone. With "tools", the engine's tools have run first: 検査 in the
// editor, then a game started with a ヒント, each answer closed as the user would.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <string_view>
#include <cstdio>
#include <ctime>

#include "window/Application.h"
#include "window/FormMain.h"
#include "window/RadioGroup.h"

namespace {

constexpr int SettleMilliseconds = 1000;

long long NanosecondsNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Answers every message box as it opens: OK, or "no" to a question.
void AnswerMessages() {
  auto* answerer = new QTimer(qApp);
  QObject::connect(answerer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    QAbstractButton* no = box->button(QMessageBox::No);
    (no ? no : box->button(QMessageBox::Ok))->click();
  });
  answerer->start(50);
}

}  // namespace

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  TApplication::setApplicationName(QStringLiteral("Perolanth"));
  TFormMain formMain;
  formMain.show();
  if (argc > 1 && std::string_view(argv[1]) == "tools") {
    AnswerMessages();
    auto press = [&formMain](const char* name) { formMain.findChild<QPushButton*>(QString::fromLatin1(name))->click(); };
    auto menu = [&formMain](int item) {
      formMain.findChild<TRadioGroup*>(QStringLiteral("RadioGroupMenu"))->Item(item)->click();
    };
    QTimer::singleShot(100, &formMain, [menu] { menu(0); });
    QTimer::singleShot(200, &formMain, [press] { press("ButtonCheck"); });
    QTimer::singleShot(400, &formMain, [menu] { menu(1); });
    QTimer::singleShot(500, &formMain, [press] { press("ButtonStart"); });
    QTimer::singleShot(700, &formMain, [press] { press("ButtonHint"); });
  }
  QTimer::singleShot(SettleMilliseconds, &formMain, [&formMain] {
    std::printf("%lld\n", NanosecondsNow());
    std::fflush(stdout);
    formMain.findChild<QPushButton*>(QStringLiteral("ButtonClose"))->click();
  });
  return TApplication::exec();
}
