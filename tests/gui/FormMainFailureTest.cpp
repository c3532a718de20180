// A failure escaping an event handler is shown and ends that handler only.

#include <gtest/gtest.h>

#include <QString>
#include <exception>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <vector>

#include "base/RangeError.h"
#include "base/UserError.h"
#include "window/Application.h"

// Four failures are raised: the range-error helper, a user error, a standard runtime error and an
// allocation failure. Each must give false and exactly one non-empty report.
TEST(FormMainFailure, FailuresOfEveryKindAreReportedAndSwallowed) {
  const std::vector<std::function<void()>> failures = {
      [] { ThrowRangeError("Row", 300); },
      [] { throw TUserError("問題ファイルの 3 行目：盤のサイズが 126 を超えています"); },
      [] { throw std::runtime_error("書き込みに失敗しました"); },
      [] { throw std::bad_alloc(); },
  };
  for (const auto& fail : failures) {
    // A failed assertion ends this case only.
    [&] {
      std::vector<QString> reports;
      const bool handled = DeliverReportingFailures(
          [&] {
            fail();
            // This line is never reached. A false result shows the failure's outcome replaced this
            // return.
            return true;
          },
          [&](const QString& message) { reports.push_back(message); });
      EXPECT_FALSE(handled);
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_FALSE(reports[0].isEmpty());
    }();
  }
}

// A user error's text is reported unchanged as the whole message.
TEST(FormMainFailure, MessagesArriveWholeInJapanese) {
  QString report;
  DeliverReportingFailures([]() -> bool { throw TUserError("保存できません：ディスクが一杯です"); },
                           [&](const QString& message) { report = message; });
  EXPECT_EQ(report, QStringLiteral("保存できません：ディスクが一杯です"));
}

// The library's file system errors carry the machine's English; they are said again.
TEST(FormMainFailure, FileSystemErrorsArriveInJapanese) {
  // A file system error is reported as its path plus a reason, not as the library's own text. An
  // allocation failure gets a fixed message.
  const std::pair<std::exception_ptr, QString> cases[] = {
      {std::make_exception_ptr(std::filesystem::filesystem_error(
           "cannot get current path", "/gone/dir", std::make_error_code(std::errc::no_such_file_or_directory))),
       QStringLiteral("「/gone/dir」を調べられません：ファイルかフォルダがありません")},
      {std::make_exception_ptr(std::bad_alloc()), QStringLiteral("メモリが足りません")},
  };
  for (const auto& failureAndReport : cases) {
    QString report;
    DeliverReportingFailures([&]() -> bool { std::rethrow_exception(failureAndReport.first); },
                             [&](const QString& message) { report = message; });
    EXPECT_EQ(report, failureAndReport.second);
  }
}

// When nothing is thrown, the delivery's result passes through unchanged, true or false, and
// nothing is reported.
TEST(FormMainFailure, ADeliveryThatSucceedsIsPassedThrough) {
  int reports = 0;
  EXPECT_TRUE(DeliverReportingFailures([] { return true; }, [&](const QString&) { ++reports; }));
  EXPECT_FALSE(DeliverReportingFailures([] { return false; }, [&](const QString&) { ++reports; }));
  EXPECT_EQ(reports, 0);
}
