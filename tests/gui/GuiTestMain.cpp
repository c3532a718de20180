// Entry of the GUI tests: one QApplication on the offscreen platform for all of them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  // Test discovery runs this binary at build time without the test environment.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The games the tests leave in progress, and the settings they choose, are kept in
  // folders of the run's own, named as the program's.
  const QTemporaryDir data;
  setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
  const QTemporaryDir settings;
  setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Perolanth"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
