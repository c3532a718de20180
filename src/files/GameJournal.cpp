/*
 * Writes and reads the journal of an unfinished game: a header frame (magic, payload length,
 * payload, payload checksum) followed by fixed-size records. The header's checksum seeds every
 * record's checksum and each record carries its sequence number, so reading keeps records only up
 * to the first one that is cut short, unknown, out of order or altered. TJournalFile keeps one
 * journal open for appending: Begin or Continue comes first, then Append, with Sync or Close
 * forcing data to disk.
 */
#include "files/GameJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/UserError.h"
#include "files/FileNames.h"
#include "files/SafeFile.h"
#include "files/SystemReason.h"

namespace {

constexpr std::string_view Magic = "PLJRNL01";
// The magic, the payload's length and its checksum.
constexpr std::size_t HeaderFrameBytes = Magic.size() + 4 + 4;

// 32-bit FNV-1a; the seed parameter lets a record's checksum continue from the header's.
uint32_t Checksum(std::string_view bytes, uint32_t seed = 2166136261u) {
  uint32_t hash = seed;
  for (const char byte : bytes) {
    hash ^= static_cast<uint8_t>(byte);
    hash *= 16777619u;
  }
  return hash;
}

// Little-endian: 0x01020304 is written as bytes 04 03 02 01.
void PutNumber(std::string& out, uint32_t value) {
  for (int k = 0; k < 4; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

uint32_t NumberAt(std::string_view bytes, std::size_t at) {
  uint32_t value = 0;
  for (int k = 0; k < 4; ++k) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
  return value;
}

void PutText(std::string& out, const std::string& text) {
  PutNumber(out, static_cast<uint32_t>(text.size()));
  out += text;
}

// Seconds take 4 bytes and the hint flag 1, then three texts each behind a 4-byte length;
// ReadJournal parses them in the same order.
std::string Payload(const TJournalHeader& header) {
  std::string payload;
  PutNumber(payload, static_cast<uint32_t>(header.Seconds));
  payload += static_cast<char>(header.HintTaken ? 1 : 0);
  PutText(payload, header.ProblemName);
  PutText(payload, header.Folder);
  PutText(payload, header.ProblemText);
  return payload;
}

// The checksum of a record covers the header's, so that a record can only belong to
// its own journal, and its number, so that a record cannot stand in another's place.
std::string RecordBytes(const TJournalRecord& record, uint32_t seed, uint32_t number) {
  std::string bytes;
  // Layout: event at 0, row, column and button at 1 to 3, seconds at 4, number at 8, and the
  // checksum of the first 12 bytes at 12.
  bytes += static_cast<char>(record.Event);
  bytes += static_cast<char>(record.Move.Row);
  bytes += static_cast<char>(record.Move.Col);
  bytes += static_cast<char>(record.Move.Button);
  PutNumber(bytes, static_cast<uint32_t>(record.Seconds));
  PutNumber(bytes, number);
  PutNumber(bytes, Checksum(bytes, seed));
  return bytes;
}

// Accepts every value from Move through Hint, so any other byte ends the records being read.
bool KnownEvent(uint8_t event) {
  return event >= static_cast<uint8_t>(TJournalEvent::Move) && event <= static_cast<uint8_t>(TJournalEvent::Hint);
}

[[noreturn]] void FailDamaged(const std::filesystem::path& file, const std::string& reason) {
  throw TUserError("中断したゲームの記録「" + ShownFileName(file) + "」は壊れています：" + reason);
}

[[noreturn]] void FailWrite(const std::filesystem::path& file, int error) {
  throw TUserError("中断したゲームの記録「" + ShownFileName(file) + "」に書き込めません：" + SystemReason(error));
}

// Reads a length-prefixed text of the payload at `at`, moving past it; false when
// it runs past the payload's end.
bool TakeText(std::string_view payload, std::size_t& at, std::string& text) {
  // Callers keep at no greater than the payload's size, so these subtractions cannot wrap, and a
  // huge length never needs an addition that could overflow.
  if (payload.size() - at < 4) return false;
  const uint32_t length = NumberAt(payload, at);
  at += 4;
  if (payload.size() - at < length) return false;
  text.assign(payload.substr(at, length));
  at += length;
  return true;
}

}  // namespace

// True when the header records an earlier hint or any record is a Hint event.
bool TJournal::HintTaken() const {
  if (Header.HintTaken) return true;
  for (const TJournalRecord& record : Records)
    if (record.Event == TJournalEvent::Hint) return true;
  return false;
}

std::string FormatJournal(const TJournalHeader& header, const std::vector<TJournalRecord>& records) {
  const std::string payload = Payload(header);
  // Records are numbered from 0 and all seeded with the header payload's checksum.
  const uint32_t seed = Checksum(payload);
  std::string bytes(Magic);
  PutNumber(bytes, static_cast<uint32_t>(payload.size()));
  bytes += payload;
  PutNumber(bytes, seed);
  for (std::size_t k = 0; k < records.size(); ++k) bytes += RecordBytes(records[k], seed, static_cast<uint32_t>(k));
  return bytes;
}

TJournal ReadJournal(const std::filesystem::path& file) {
  const std::string bytes = ReadWholeFile(file);
  const std::string_view all(bytes);
  if (all.size() < HeaderFrameBytes || all.substr(0, Magic.size()) != Magic) FailDamaged(file, "見出しがありません");
  const uint32_t length = NumberAt(all, Magic.size());
  // The first check guarantees at least HeaderFrameBytes, so this subtraction cannot wrap; the
  // payload and its checksum must both fit.
  if (all.size() - HeaderFrameBytes < length) FailDamaged(file, "見出しが途中で切れています");
  const std::string_view payload = all.substr(Magic.size() + 4, length);
  const uint32_t seed = NumberAt(all, Magic.size() + 4 + length);
  if (Checksum(payload) != seed) FailDamaged(file, "見出しが書き換わっています");

  TJournal journal;
  std::size_t at = 0;
  if (payload.size() < 5) FailDamaged(file, "見出しが短すぎます");
  journal.Header.Seconds = static_cast<int32_t>(NumberAt(payload, 0));
  journal.Header.HintTaken = payload[4] != 0;
  at = 5;
  // The three texts must fill the payload exactly; leftover bytes count as damage too.
  if (!TakeText(payload, at, journal.Header.ProblemName) || !TakeText(payload, at, journal.Header.Folder) ||
      !TakeText(payload, at, journal.Header.ProblemText) || at != payload.size())
    FailDamaged(file, "見出しの長さが合いません");

  std::size_t offset = HeaderFrameBytes + length;
  // A short, unknown, misnumbered or altered record ends the reading quietly; it and everything
  // after it are treated as a torn tail.
  for (uint32_t number = 0; all.size() - offset >= JournalRecordBytes; ++number, offset += JournalRecordBytes) {
    const std::string_view record = all.substr(offset, JournalRecordBytes);
    const uint8_t event = static_cast<uint8_t>(record[0]);
    if (!KnownEvent(event) || NumberAt(record, 8) != number || Checksum(record.substr(0, 12), seed) != NumberAt(record, 12))
      break;
    journal.Records.push_back(TJournalRecord{static_cast<TJournalEvent>(event),
                                             TMoveRec{static_cast<uint8_t>(record[1]), static_cast<uint8_t>(record[2]),
                                                      static_cast<uint8_t>(record[3])},
                                             static_cast<int32_t>(NumberAt(record, 4))});
  }
  // The end of the last good record, which Continue truncates the file to.
  journal.WholeBytes = offset;
  return journal;
}

// Closes without the data sync that Close does, so destruction never throws.
TJournalFile::~TJournalFile() {
  if (Fd >= 0) ::close(Fd);
}

void TJournalFile::Begin(const std::filesystem::path& file, const TJournalHeader& header,
                         const std::vector<TJournalRecord>& records) {
  Close();
  const std::string bytes = FormatJournal(header, records);
  // Written whole and renamed into place: a journal is never seen half begun.
  WriteFileSafely(file, bytes);
  // Numbering goes on from the records already written, and Size counts the whole file.
  Open(file, Checksum(Payload(header)), static_cast<uint32_t>(records.size()), bytes.size());
}

void TJournalFile::Continue(const std::filesystem::path& file, const TJournal& journal) {
  Close();
  Open(file, Checksum(Payload(journal.Header)), static_cast<uint32_t>(journal.Records.size()), journal.WholeBytes);
  // A tail that never finished goes, or the next records would sit behind it unread.
  if (::ftruncate(Fd, static_cast<off_t>(Size)) != 0) {
    const int error = errno;
    Close();
    FailWrite(file, error);
  }
}

void TJournalFile::Open(const std::filesystem::path& file, uint32_t seed, uint32_t next, std::size_t size) {
  // O_APPEND makes every record land at the current end, including after Continue's truncation.
  Fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (Fd < 0) FailWrite(file, errno);
  Path = file;
  Seed = seed;
  Next = next;
  Size = size;
  Pending = false;
}

void TJournalFile::Append(const TJournalRecord& record) {
  const std::string bytes = RecordBytes(record, Seed, Next);
  ssize_t written = 0;
  do {
    written = ::write(Fd, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  // A short write sets no errno, so it is reported as a full disk.
  if (written != static_cast<ssize_t>(bytes.size())) {
    // A part of a record written is a torn tail, which reading leaves out; the
    // journal takes no more records after a failure.
    FailWrite(Path, written < 0 ? errno : ENOSPC);
  }
  ++Next;
  Size += bytes.size();
  Pending = true;
}

void TJournalFile::Sync() {
  if (!Pending) return;
  // Cleared before syncing, so a failed sync is not repeated by a later Sync or Close.
  Pending = false;
  if (::fdatasync(Fd) != 0) FailWrite(Path, errno);
}

void TJournalFile::Close() {
  if (Fd < 0) return;
  const int fd = Fd;
  // Marked closed first, so the descriptor is closed once even when the error is thrown.
  Fd = -1;
  const bool synced = !Pending || ::fdatasync(fd) == 0;
  const int error = errno;
  Pending = false;
  ::close(fd);
  if (!synced) FailWrite(Path, error);
}
