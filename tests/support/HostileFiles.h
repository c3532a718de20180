#pragma once
// Names that the file system will not let a program examine or read as a problem,
// made in a test's folder; every route that takes a file name from the user (the
// open dialog, the window's command line, perolanth-solve, perolanth-generate) is
// run against the same table.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/SafeFile.h"

struct THostileName {
  std::string Kind;
  // Permissions stop no one running as root, who then reads and writes what the row
  // wants refused; such a row is skipped with this reason.
  bool NeedsPermissions = false;
  // The name as the user gives it, made in the folder.
  std::filesystem::path (*Make)(const std::filesystem::path& folder);
  // What the message says when the name is read as a problem file.
  std::string ReadReason;
  // What perolanth-generate says when given the name as its output folder.
  std::string FolderReason;
  // What perolanth-solve says when asked to write its solution game at the name.
  std::string GameReason;
};

inline bool PermissionsStopUs() { return ::geteuid() != 0; }

inline const char* RootSkipReason() { return "root reads and writes whatever the permissions say"; }

inline const std::vector<THostileName>& HostileNames() {
  static const std::vector<THostileName> names = {
      {"UnreadableFolder", true,
       [](const std::filesystem::path& folder) {
         const std::filesystem::path locked = folder / "locked";
         std::filesystem::create_directory(locked);
         WriteFileSafely(locked / "p.txt", "   2   2\r\n");
         std::filesystem::permissions(locked, std::filesystem::perms::none);
         return locked / "p.txt";
       },
       "アクセスが許可されていません", "アクセスが許可されていません", "を調べられません：アクセスが許可されていません"},
      {"MissingParent", false, [](const std::filesystem::path& folder) { return folder / "missing" / "p.txt"; },
       "ファイルかフォルダがありません", "書き出すフォルダがありません", "に書き込めません：ファイルかフォルダがありません"},
      {"SymlinkLoop", false,
       [](const std::filesystem::path& folder) {
         std::filesystem::create_symlink("loop-b.txt", folder / "loop-a.txt");
         std::filesystem::create_symlink("loop-a.txt", folder / "loop-b.txt");
         return folder / "loop-a.txt";
       },
       "シンボリックリンクが多すぎるか，ループになっています", "シンボリックリンクが多すぎるか，ループになっています",
       "はすでにあります"},
      {"FileWhereAFolderIsExpected", false,
       [](const std::filesystem::path& folder) {
         WriteFileSafely(folder / "plain.txt", "   2   2\r\n");
         return folder / "plain.txt" / "p.txt";
       },
       "途中にフォルダでないものがあります", "途中にフォルダでないものがあります",
       "を調べられません：途中にフォルダでないものがあります"},
      {"DanglingLink", false,
       [](const std::filesystem::path& folder) {
         std::filesystem::create_symlink("gone.txt", folder / "dangling.txt");
         return folder / "dangling.txt";
       },
       "リンク先のファイルがありません", "書き出すフォルダがありません", "はすでにあります"},
      {"ControlCharacterInTheSize", false,
       [](const std::filesystem::path& folder) {
         WriteFileSafely(folder / "nul.txt", std::string("   2\0  2\r\n+---+\r\n", 17));
         return folder / "nul.txt";
       },
       "の 1 行目：5 文字目の文字（文字コード 0）は使えません", "書き出すフォルダがありません", "はすでにあります"},
  };
  return names;
}

// Gives a locked folder its permissions back, so that the test's folder can be removed.
inline void UnlockAll(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_all, ignored);
}
