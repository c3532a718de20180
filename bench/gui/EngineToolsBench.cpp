// The engine's tools in the window, from the click to the answer: 検査 on a made
// problem of each size preset, and 自動作成 at each preset at level 3. Besides the
// time, the longest the GUI thread went without running a 5 ms timer: how long the
// window's frames could have been held up, while the engine works (gap_working_ms)
// and while its answer is shown (gap_showing_ms: a made problem is drawn in full).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "WindowFixture.h"
#include "engine/BoardAdapter.h"
#include "engine/Generator.h"
#include "window/EngineTools.h"
#include "window/RadioGroup.h"

namespace {

// The window in editing mode, where the tools' buttons are.
struct TToolsWindow : TWindow {
  TToolsWindow() {
    QTest::mouseClick(Form->findChild<TRadioGroup*>(QStringLiteral("RadioGroupMenu"))->Item(0), Qt::LeftButton);
  }
  TEngineTools& Tools() { return *Form->findChild<TEngineTools*>(QStringLiteral("EngineTools")); }
  QPushButton* Button(const char* name) { return Form->findChild<QPushButton*>(QString::fromLatin1(name)); }

  // The longest gaps between two runs of a 5 ms timer, in milliseconds: while the
  // engine works, and from its answer until the window is idle again (showing it).
  struct TGaps {
    double Working = 0;
    double Showing = 0;

    void Widen(const TGaps& run) {
      Working = std::max(Working, run.Working);
      Showing = std::max(Showing, run.Showing);
    }
    void Report(benchmark::State& state) const {
      state.counters["gap_working_ms"] = Working;
      state.counters["gap_showing_ms"] = Showing;
    }
  };

  // Runs the window until the tool's work has ended and its answer is shown.
  TGaps RunUntilIdle() {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    TGaps gaps;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
      const qint64 now = clock.elapsed();
      double& longest = Tools().Busy() ? gaps.Working : gaps.Showing;
      longest = std::max(longest, static_cast<double>(now - last));
      last = now;
    });
    beat.start();
    while (Tools().Busy()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    gaps.Showing = std::max(gaps.Showing, static_cast<double>(clock.elapsed() - last));
    return gaps;
  }
};

void CheckFromClick(benchmark::State& state) {
  const auto preset = static_cast<std::size_t>(state.range(0));
  TToolsWindow window;
  const TSizePreset& size = SizePresets[preset];
  const TGenerated made = GeneratePuzzle(TGenerateRequest{size.RowCount, size.ColCount, 3, 1}, TEngineControl{});
  TFormMainTestAccess::Game(*window.Form).ShowMadeProblem(FormatPuzzleText(made.Puzzle), preset);
  TToolsWindow::TGaps gaps;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(window.Button("ButtonCheck"), Qt::LeftButton);
    gaps.Widen(window.RunUntilIdle());
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
  gaps.Report(state);
  state.SetLabel(window.Dialogs->Last.toStdString());
}
BENCHMARK(CheckFromClick)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void GenerateFromClick(benchmark::State& state) {
  const auto preset = static_cast<int>(state.range(0));
  TToolsWindow window;
  TToolsWindow::TGaps gaps;
  // Each run takes the seed after the last one's.
  for (auto _ : state) {
    QTest::mouseClick(window.Button("ButtonGenerate"), Qt::LeftButton);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(window.Form->findChild<TRadioGroup*>(QStringLiteral("RadioGroupSize"))->Item(preset),
                      Qt::LeftButton);
    gaps.Widen(window.RunUntilIdle());
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
  gaps.Report(state);
}
BENCHMARK(GenerateFromClick)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
