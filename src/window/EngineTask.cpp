#include "window/EngineTask.h"

#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

namespace {
// Often enough to show that the work goes on, seldom enough to cost it nothing.
constexpr std::chrono::milliseconds ReportInterval{100};
}  // namespace

TEngineTask::TEngineTask(QWidget* owner) : QObject(owner), Owner(owner) {}

TEngineTask::~TEngineTask() {
  if (Worker.joinable()) {
    Worker.request_stop();
    Worker.join();
  }
}

void TEngineTask::Run(const QString& label, std::function<QString(const TProgress&)> progressText, TWork work) {
  if (Running) return;
  Running = true;
  Cancelled = false;
  Label = label;
  LastReport = std::chrono::steady_clock::now();

  Progress = new QProgressDialog(label, QStringLiteral("中止"), 0, 0, Owner);
  Progress->setObjectName(QStringLiteral("ProgressEngine"));
  Progress->setWindowModality(Qt::WindowModal);
  Progress->setAutoClose(false);
  Progress->setAutoReset(false);
  // The box counts its delay from values it is given; busy work has none to give.
  Progress->setMinimumDuration(static_cast<int>(ProgressDelay.count()));
  Progress->hide();
  QTimer::singleShot(ProgressDelay, Progress, &QWidget::show);
  connect(Progress, &QProgressDialog::canceled, this, &TEngineTask::Cancel);

  Worker = std::jthread([this, progressText = std::move(progressText), work = std::move(work)](std::stop_token stop) {
    TEngineControl control;
    control.Stop = stop;
    control.Progress = [this, &progressText](const TProgress& progress) {
      const auto now = std::chrono::steady_clock::now();
      if (now - LastReport < ReportInterval || ProgressPending.exchange(true)) return;
      LastReport = now;
      const QString text = progressText(progress);
      QMetaObject::invokeMethod(this, [this, text] { ShowProgress(text); }, Qt::QueuedConnection);
    };
    TCompletion completion = work(control);
    QMetaObject::invokeMethod(this, [this, completion = std::move(completion)] { Finish(completion); },
                              Qt::QueuedConnection);
  });
}

void TEngineTask::ShowProgress(const QString& text) {
  ProgressPending = false;
  if (Progress) Progress->setLabelText(Label + u'\n' + text);
}

void TEngineTask::Cancel() {
  if (!Running || Cancelled) return;
  Cancelled = true;
  Worker.request_stop();
}

void TEngineTask::Finish(const TCompletion& completion) {
  Worker.join();
  Progress->deleteLater();
  Progress->hide();
  Progress = nullptr;
  Running = false;
  if (!Cancelled && completion) completion();
  emit Ended();
}
