#pragma once
// One piece of the solving engine's work off the GUI thread. The work runs on a
// thread of its own with a stop token; a progress box with 中止 appears only when it
// is still running ProgressDelay after it started, and the window stays responsive
// meanwhile. The work hands back what is to happen next, which runs on the GUI
// thread through a queued call unless the work was cancelled; the progress box is
// gone before then, so that it never covers the answer. The work must not touch
// anything the GUI thread uses: it gets copies.

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/Engine.h"

class QProgressDialog;
class QTimer;
class QWidget;

class TEngineTask : public QObject {
  Q_OBJECT

 public:
  using TCompletion = std::function<void()>;
  using TWork = std::function<TCompletion(const TEngineControl& control)>;

  static constexpr std::chrono::milliseconds ProgressDelay{300};

  explicit TEngineTask(QWidget* owner);
  // Stops the work and waits for it: nothing of it runs afterwards.
  ~TEngineTask() override;

  bool Busy() const { return Running; }
  // label names the work in the progress box; progressText turns a progress report
  // into the line under it. Ignored while other work runs. One task serves every
  // tool of the window, so that one piece of work runs at a time.
  void Run(const QString& label, std::function<std::string(const TProgress&)> progressText, TWork work);
  // Asks the work to stop; its completion will not run.
  void Cancel();

 signals:
  // Work began; Busy() is true until Ended.
  void Started();
  // The work ended, completed or cancelled; Busy() is false again.
  void Ended();

 private:
  void Finish(const TCompletion& completion);
  void ShowProgress(const QString& text);
  void OpenProgressBox();

  QWidget* Owner;
  std::jthread Worker;
  bool Running = false;
  bool Cancelled = false;
  QString Label;
  QString ProgressLine;
  // Opens the progress box; stopped when the work ends, so that the box never opens late.
  QTimer* ProgressTimer;
  QProgressDialog* Progress = nullptr;
  // The worker reports at most one progress line at a time.
  std::atomic<bool> ProgressPending{false};
  std::chrono::steady_clock::time_point LastReport;
};
