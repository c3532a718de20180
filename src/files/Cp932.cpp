#include "files/Cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

#include "base/UserError.h"

namespace {

class TIconv {
 public:
  TIconv(const char* to, const char* from) : Handle(::iconv_open(to, from)) {
    if (Handle == Failed()) {
      throw TUserError(std::string("文字コード「") + from + "」から「" + to + "」への変換表がありません");
    }
  }
  ~TIconv() { ::iconv_close(Handle); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  // Converts from the start of the input up to its end or to the first sequence
  // that cannot be converted; returns how many input bytes were used.
  std::size_t ConvertPrefix(std::string_view in, std::string& out) {
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    while (inLeft > 0) {
      char buffer[256];
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t result = ::iconv(Handle, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
        ::iconv(Handle, nullptr, nullptr, nullptr, nullptr);
        break;
      }
    }
    return in.size() - inLeft;
  }

 private:
  static iconv_t Failed() { return reinterpret_cast<iconv_t>(-1); }
  iconv_t Handle;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at the start of the text (no overlong
// forms, no surrogates, nothing above U+10FFFF), or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text, char32_t& codePoint) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsContinuation(byte(k))) return 0;
    codePoint = (codePoint << 6) | (byte(k) & 0x3F);
  }
  return length;
}

bool IsControl(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

void AppendEscape(std::string& out, char kind, unsigned long value) {
  char text[24];
  std::snprintf(text, sizeof text, "\\%c{%lX}", kind, value);
  out += text;
}

}  // namespace

// Opening a conversion costs far more than a name's worth of converting; each
// thread keeps its own, since a conversion in use is not to be shared.
std::string Utf8ToCp932(std::string_view utf8) {
  thread_local TIconv encoder("CP932", "UTF-8");
  std::string out;
  std::size_t k = 0;
  while (k < utf8.size()) {
    char32_t codePoint = static_cast<unsigned char>(utf8[k]);
    std::size_t length = 1;
    if (codePoint >= 0x80) {
      length = Utf8SequenceLength(utf8.substr(k), codePoint);
      if (length == 0) {
        AppendEscape(out, 'x', static_cast<unsigned char>(utf8[k]));
        ++k;
        continue;
      }
    }
    if (codePoint == '\\') {
      out += "\\\\";
    } else if (IsControl(codePoint)) {
      AppendEscape(out, 'u', codePoint);
    } else if (codePoint < 0x80) {
      out += static_cast<char>(codePoint);
    } else if (encoder.ConvertPrefix(utf8.substr(k, length), out) != length) {
      AppendEscape(out, 'u', codePoint);
    }
    k += length;
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  std::size_t k = 0;
  while (k < text.size()) {
    char32_t codePoint = 0;
    const std::size_t length =
        static_cast<unsigned char>(text[k]) < 0x80 ? 1 : Utf8SequenceLength(text.substr(k), codePoint);
    if (length == 0) return false;
    k += length;
  }
  return true;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  thread_local TIconv decoder("UTF-8", "CP932");
  std::string out;
  while (!cp932.empty()) {
    cp932.remove_prefix(decoder.ConvertPrefix(cp932, out));
    if (!cp932.empty()) {
      out += "\xEF\xBF\xBD";
      cp932.remove_prefix(1);
    }
  }
  return out;
}
