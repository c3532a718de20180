#include "window/EngineTask.h"

#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

namespace {
// Often enough to show that the work goes on, seldom enough to cost it nothing.
constexpr std::chrono::milliseconds ReportInterval{100};
}  // namespace

TEngineTask::TEngineTask(QWidget* owner) : QObject(owner), Owner(owner), ProgressTimer(new QTimer(this)) {
  ProgressTimer->setSingleShot(true);
  ProgressTimer->setInterval(ProgressDelay);
  connect(ProgressTimer, &QTimer::timeout, this, &TEngineTask::OpenProgressBox);
}

TEngineTask::~TEngineTask() {
  if (Worker.joinable()) {
    Worker.request_stop();
    Worker.join();
  }
}

void TEngineTask::Run(const QString& label, std::function<std::string(const TProgress&)> progressText, TWork work) {
  if (Running) return;
  Running = true;
  Cancelled = false;
  Label = label;
  ProgressLine.clear();
  LastReport = std::chrono::steady_clock::now();
  ProgressTimer->start();

  Worker = std::jthread([this, progressText = std::move(progressText), work = std::move(work)](std::stop_token stop) {
    TEngineControl control;
    control.Stop = stop;
    control.Progress = [this, &progressText](const TProgress& progress) {
      const auto now = std::chrono::steady_clock::now();
      if (now - LastReport < ReportInterval || ProgressPending.exchange(true)) return;
      LastReport = now;
      const QString text = QString::fromStdString(progressText(progress));
      QMetaObject::invokeMethod(this, [this, text] { ShowProgress(text); }, Qt::QueuedConnection);
    };
    TCompletion completion = work(control);
    QMetaObject::invokeMethod(this, [this, completion = std::move(completion)] { Finish(completion); },
                              Qt::QueuedConnection);
  });
  emit Started();
}

// The box is made only now: a box made earlier would open itself after its own
// minimum duration, whatever happened meanwhile.
void TEngineTask::OpenProgressBox() {
  if (!Running || Cancelled) return;
  Progress = new QProgressDialog(Label, tr("中止"), 0, 0, Owner);
  Progress->setObjectName(QStringLiteral("ProgressEngine"));
  Progress->setWindowModality(Qt::WindowModal);
  Progress->setAutoClose(false);
  Progress->setAutoReset(false);
  Progress->setMinimumDuration(0);
  if (!ProgressLine.isEmpty()) Progress->setLabelText(Label + u'\n' + ProgressLine);
  connect(Progress, &QProgressDialog::canceled, this, &TEngineTask::Cancel);
  Progress->show();
}

void TEngineTask::ShowProgress(const QString& text) {
  ProgressPending = false;
  ProgressLine = text;
  if (Progress) Progress->setLabelText(Label + u'\n' + text);
}

void TEngineTask::Cancel() {
  if (!Running || Cancelled) return;
  Cancelled = true;
  Worker.request_stop();
}

void TEngineTask::Finish(const TCompletion& completion) {
  Worker.join();
  ProgressTimer->stop();
  // Deleted now, not later: the answer may open a modal box whose own event loop
  // would keep a deferred deletion, and the box with it, alive.
  delete Progress;
  Progress = nullptr;
  Running = false;
  if (!Cancelled && completion) completion();
  emit Ended();
}
