#include "files/SystemReason.h"

#include <cerrno>
#include <cstring>

std::string SystemReason(int error) {
  switch (error) {
    case ENOSPC: return "ディスクに空きがありません";
    case EDQUOT: return "ディスクの使用量の上限に達しています";
    case EROFS: return "読み取り専用のファイルシステムです";
    case EACCES:
    case EPERM: return "アクセスが許可されていません";
    case ENAMETOOLONG: return "ファイル名が長すぎます";
    case ENOENT: return "ファイルかフォルダがありません";
    case EISDIR: return "フォルダです";
    case EIO: return "入出力エラーが起きました";
    default: return std::strerror(error);
  }
}
