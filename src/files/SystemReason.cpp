/*
 * Maps an errno value to a short Japanese reason through one switch. Related codes share one text,
 * and any value not listed still yields a reason, so a caller always has something to show.
 */
#include "files/SystemReason.h"

#include <cerrno>

std::string SystemReason(int error) {
  switch (error) {
    case ENOSPC: return "ディスクに空きがありません";
    case EDQUOT: return "ディスクの使用量の上限に達しています";
    case EROFS: return "読み取り専用のファイルシステムです";
    // EACCES and EPERM give one text, as do EFBIG with EOVERFLOW, ENODEV with ENXIO, and EINVAL
    // with EOPNOTSUPP.
    case EACCES:
    case EPERM: return "アクセスが許可されていません";
    case ENAMETOOLONG: return "ファイル名が長すぎます";
    case ENOENT: return "ファイルかフォルダがありません";
    case EISDIR: return "フォルダです";
    case EIO: return "入出力エラーが起きました";
    case ELOOP: return "シンボリックリンクが多すぎるか，ループになっています";
    case ENOTDIR: return "途中にフォルダでないものがあります";
    case EEXIST: return "同じ名前のものがすでにあります";
    case EMFILE: return "このプログラムが開いているファイルが多すぎます";
    case ENFILE: return "システム全体で開いているファイルが多すぎます";
    case ETXTBSY: return "実行中のプログラムのファイルです";
    case EFBIG:
    case EOVERFLOW: return "ファイルが大きすぎます";
    case EXDEV: return "別のファイルシステムへは移せません";
    case EBUSY: return "使用中です";
    case ENOTEMPTY: return "フォルダが空ではありません";
    case EMLINK: return "リンクが多すぎます";
    case ENOMEM: return "メモリが足りません";
    case ENODEV:
    case ENXIO: return "装置がありません";
    case EAGAIN: return "いまは使えません：しばらくしてからやり直してください";
    case EINTR: return "途中で割り込まれました";
    case EPIPE: return "書き込む先が閉じられています";
    case EINVAL:
    case EOPNOTSUPP: return "このファイルシステムではできない操作です";
    case EBADF: return "ファイルが正しく開かれていません";
    case ESTALE: return "ネットワーク上のファイルが無効になりました";
    case ETIMEDOUT: return "時間切れになりました";
    // Any other value, zero and negatives included, is shown by its decimal number: 12345 gives
    // "番号 12345".
    default: return "システムのエラーです（番号 " + std::to_string(error) + "）";
  }
}
