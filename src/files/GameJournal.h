#pragma once
// The journal of a game in progress: a header holding the problem and where it came
// from, then one fixed-size record per event of play (a move, an undo, the time, a
// hint), appended as it happens. A record costs one small write however long the
// game is, and a process killed at any moment leaves a journal that reads back to
// its last whole record.
//
// Header: the 8 bytes "PLJRNL01", the payload's length (4 bytes), the payload (the
// seconds played and the hint mark when the journal was begun, then the problem's
// name, its folder and its text, each as a 4-byte length and its bytes) and the
// payload's checksum (4 bytes). Record, 16 bytes: kind, row, column, button, the
// seconds played, the record's number from 0 and a checksum over the record and the
// header's checksum. Numbers are little-endian. A record that does not check, and
// everything after it, is a write that never finished and is left out.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/MoveRec.h"

struct TJournalHeader {
  int32_t Seconds = 0;
  bool HintTaken = false;
  std::string ProblemName;
  std::string Folder;
  std::string ProblemText;
};

enum class TJournalEvent : uint8_t { Move = 1, Undo = 2, Time = 3, Hint = 4 };

struct TJournalRecord {
  TJournalEvent Event = TJournalEvent::Time;
  TMoveRec Move{};  // for a move
  int32_t Seconds = 0;
};

inline constexpr std::size_t JournalRecordBytes = 16;

struct TJournal {
  TJournalHeader Header;
  std::vector<TJournalRecord> Records;  // the whole ones, in order
  std::size_t WholeBytes = 0;           // header and whole records: where the next record goes

  int32_t LastSeconds() const { return Records.empty() ? Header.Seconds : Records.back().Seconds; }
  bool HintTaken() const;
};

// Reads a journal. Throws TUserError naming the file when it cannot be read or its
// header is damaged; a damaged or missing tail only ends the records early.
TJournal ReadJournal(const std::filesystem::path& file);

// The header and the records as the file holds them.
std::string FormatJournal(const TJournalHeader& header, const std::vector<TJournalRecord>& records);

// A journal open for appending. Failures throw TUserError naming the file; what was
// written before a failure stays readable.
class TJournalFile {
 public:
  TJournalFile() = default;
  ~TJournalFile();
  TJournalFile(const TJournalFile&) = delete;
  TJournalFile& operator=(const TJournalFile&) = delete;

  // A new journal replacing any of that name, written whole and synced before it is
  // kept open.
  void Begin(const std::filesystem::path& file, const TJournalHeader& header,
             const std::vector<TJournalRecord>& records);
  // An existing journal, as read, continued after its last whole record.
  void Continue(const std::filesystem::path& file, const TJournal& journal);
  // One record, written at once: a killed process loses nothing written.
  void Append(const TJournalRecord& record);
  // Makes what was appended durable (against a power cut); nothing when nothing was.
  void Sync();
  // Syncs and closes.
  void Close();

  bool IsOpen() const { return Fd >= 0; }
  const std::filesystem::path& File() const { return Path; }
  // Records appended since the last sync.
  bool Unsynced() const { return Pending; }
  std::size_t Bytes() const { return Size; }

 private:
  void Open(const std::filesystem::path& file, uint32_t seed, uint32_t next, std::size_t size);

  std::filesystem::path Path;
  int Fd = -1;
  uint32_t Seed = 0;
  uint32_t Next = 0;
  std::size_t Size = 0;
  bool Pending = false;
};
