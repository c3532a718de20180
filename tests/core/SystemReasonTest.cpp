// The operating system's reasons appear in Japanese inside the Japanese messages.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "files/SafeFile.h"
#include "files/SystemReason.h"
#include "base/UserError.h"

namespace fs = std::filesystem;

namespace {

// Each listed errno must map to exactly this text. EACCES and EPERM share one text, and codes with
// no text of their own, -1 among them, get the generic form carrying the number.
TEST(SystemReasonTest, CommonReasonsAreJapanese) {
  struct TCase {
    int Error;
    const char* Reason;
  };
  const TCase cases[] = {
      {ENOSPC, "ディスクに空きがありません"},
      {EDQUOT, "ディスクの使用量の上限に達しています"},
      {EROFS, "読み取り専用のファイルシステムです"},
      {EACCES, "アクセスが許可されていません"},
      {EPERM, "アクセスが許可されていません"},
      {ENAMETOOLONG, "ファイル名が長すぎます"},
      {ENOENT, "ファイルかフォルダがありません"},
      {EISDIR, "フォルダです"},
      {EIO, "入出力エラーが起きました"},
      {ELOOP, "シンボリックリンクが多すぎるか，ループになっています"},
      {ENOTDIR, "途中にフォルダでないものがあります"},
      {EMFILE, "このプログラムが開いているファイルが多すぎます"},
      {ENFILE, "システム全体で開いているファイルが多すぎます"},
      {ETXTBSY, "実行中のプログラムのファイルです"},
      {EFBIG, "ファイルが大きすぎます"},
      {EXDEV, "別のファイルシステムへは移せません"},
      {EINVAL, "このファイルシステムではできない操作です"},
      {EHWPOISON, "システムのエラーです（番号 133）"},  // no words of its own: its number
      {-1, "システムのエラーです（番号 -1）"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Error);
    EXPECT_EQ(SystemReason(c.Error), c.Reason);
  }
}

// The machine's locale never shows through: no reason falls back to the C library's
// English words.
TEST(SystemReasonTest, NoErrnoGetsTheSystemsEnglish) {
  // Checks every errno from 1 to 255 for any ASCII letter and against strerror's text in the
  // current locale; the generic form for unnamed codes holds no ASCII letter either, so it passes
  // too.
  for (int error = 1; error < 256; ++error) {
    const std::string reason = SystemReason(error);
    EXPECT_EQ(reason.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos)
        << error << ": " << reason;
    EXPECT_NE(reason, std::strerror(error)) << error;
  }
}

class SystemReasonFileTest : public TTempFolder {};

// Returns "written" on success and the TUserError text otherwise, so every case compares one
// string.
std::string MessageOfWriting(const fs::path& file) {
  try {
    WriteFileSafely(file, "x");
    return "written";
  } catch (const TUserError& e) {
    return e.what();
  }
}

TEST_F(SystemReasonFileTest, FailedSavesGiveTheReasonInJapanese) {
  // A folder named folder.txt makes the third case fail because its target is a folder.
  fs::create_directory(Dir / "folder.txt");
  struct TCase {
    fs::path File;
    const char* Reason;
  };
  const TCase cases[] = {
      {Dir / (std::string(252, 'P') + ".txt"), "ファイル名が長すぎます"},
      {Dir / "nodir" / "x.txt", "ファイルかフォルダがありません"},
      {Dir / "folder.txt", "フォルダです"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File.string());
    // The whole message wraps the full path and appends the reason after the colon, so both the
    // path and the reason are checked.
    EXPECT_EQ(MessageOfWriting(c.File), "ファイル「" + c.File.string() + "」に書き込めません：" + c.Reason);
  }
}

}  // namespace
