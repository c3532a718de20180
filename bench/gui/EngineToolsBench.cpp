// The engine's tools in the window, from the click to the answer: 検査 on a made
// problem of each size preset, and 自動作成 at each preset at level 3. Besides the
// time, "longest_frame_gap_ms" is the longest the GUI thread went without running a
// 5 ms timer during the work: how long the window's frames could have been held up.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "engine/BoardAdapter.h"
#include "engine/Generator.h"
#include "window/Dialogs.h"
#include "window/EngineTools.h"
#include "window/FormMain.h"
#include "window/RadioGroup.h"

namespace {

// Answers every box at once: the bench waits for the tool, not for a person.
class TSilentDialogs : public TDialogs {
 public:
  void ShowMessage(const QString& text) override { Last = text; }
  bool ConfirmWarning(const QString&) override { return true; }
  bool ExecuteFileDialog(TFileDialog&) override { return false; }
  std::optional<int> Choose(const QString& text, const QStringList&) override {
    Last = text;
    return std::nullopt;
  }
  std::optional<int> AskNumber(const QString&, int value, int, int, int) override { return value; }
  QString Last;
};

struct TWindow {
  TWindow() {
    auto dialogs = std::make_unique<TSilentDialogs>();
    Dialogs = dialogs.get();
    Form = std::make_unique<TFormMain>(std::move(dialogs));
    Form->setWindowState(Qt::WindowNoState);
    Form->show();
    (void)QTest::qWaitForWindowExposed(Form.get());
    QTest::mouseClick(Form->findChild<TRadioGroup*>(QStringLiteral("RadioGroupMenu"))->Item(0), Qt::LeftButton);
  }
  TEngineTools& Tools() { return *Form->findChild<TEngineTools*>(QStringLiteral("EngineTools")); }
  QPushButton* Button(const char* name) { return Form->findChild<QPushButton*>(QString::fromLatin1(name)); }

  // Runs the window until the tool's work has ended; returns the longest gap between
  // two runs of a 5 ms timer meanwhile, in milliseconds.
  double RunUntilIdle() {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
      const qint64 now = clock.elapsed();
      longest = std::max(longest, now - last);
      last = now;
    });
    beat.start();
    while (Tools().Busy()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    longest = std::max(longest, clock.elapsed() - last);
    return static_cast<double>(longest);
  }

  std::unique_ptr<TFormMain> Form;
  TSilentDialogs* Dialogs = nullptr;
};

void CheckFromClick(benchmark::State& state) {
  const auto preset = static_cast<std::size_t>(state.range(0));
  TWindow window;
  const TSizePreset& size = SizePresets[preset];
  const TGenerated made = GeneratePuzzle(TGenerateRequest{size.RowCount, size.ColCount, 3, 1}, TEngineControl{});
  window.Form->Game().ShowMadeProblem(FormatPuzzleText(made.Puzzle), preset);
  double gap = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(window.Button("ButtonCheck"), Qt::LeftButton);
    gap = std::max(gap, window.RunUntilIdle());
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
  state.counters["longest_frame_gap_ms"] = gap;
  state.SetLabel(window.Dialogs->Last.toStdString());
}
BENCHMARK(CheckFromClick)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void GenerateFromClick(benchmark::State& state) {
  const auto preset = static_cast<int>(state.range(0));
  TWindow window;
  double gap = 0;
  // Each run takes the seed after the last one's.
  for (auto _ : state) {
    QTest::mouseClick(window.Button("ButtonGenerate"), Qt::LeftButton);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(window.Form->findChild<TRadioGroup*>(QStringLiteral("RadioGroupSize"))->Item(preset),
                      Qt::LeftButton);
    gap = std::max(gap, window.RunUntilIdle());
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
  state.counters["longest_frame_gap_ms"] = gap;
}
BENCHMARK(GenerateFromClick)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
