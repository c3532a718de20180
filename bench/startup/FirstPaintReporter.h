// Shared by the two start-up programs: the time since launch, and quitting right
// after the first paint of a widget, once that paint has run.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

// Milliseconds since the launch time given in nanoseconds of the real-time clock
// (the script passes `date +%s%N` taken just before starting the program).
inline double MillisecondsSinceLaunch(const char* launchNanoseconds) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long double nowNs = static_cast<long double>(now.tv_sec) * 1e9L + now.tv_nsec;
  return static_cast<double>((nowNs - std::strtold(launchNanoseconds, nullptr)) / 1e6L);
}

// The resident memory of this process in kilobytes.
inline long ResidentKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long kilobytes = -1;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::sscanf(line, "VmRSS: %ld", &kilobytes) == 1) break;
  }
  std::fclose(status);
  return kilobytes;
}

// Watches every event; at the first paint of the widget that target() names, it
// lets the paint run, then prints the time since launch and the resident memory,
// and quits.
class TFirstPaintReporter : public QObject {
 public:
  TFirstPaintReporter(const char* launch, std::function<QObject*()> target)
      : Launch(launch), Target(std::move(target)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!Reported && event->type() == QEvent::Paint && watched == Target()) {
      Reported = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            std::printf("%.1f %ld\n", MillisecondsSinceLaunch(Launch), ResidentKilobytes());
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  const char* Launch;
  std::function<QObject*()> Target;
  bool Reported = false;
};
