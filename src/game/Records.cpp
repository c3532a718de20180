#include "files/FileNames.h"
#include "game/Captions.h"
#include "game/Game.h"

// The name is text, as the user reads the file's name: a name in CP932 bytes keeps
// its record, its caption and its answer file readable, and a CP932 character whose
// second byte is a backslash does not cut it as a folder separator would.
void TGame::SetProblemName(const std::string& fileName) {
  TheProblem.Name = DeriveProblemName(ShownFileName(fileName));
  TheTimes.BestSeconds =
      TheProblem.RecordsKept ? TheProblem.Records.FindRecord(TheProblem.Name) : NoRecordSeconds;
  View.SetCaption(WindowTitle(TheProblem.Name, TheTimes.BestSeconds));
}

void TGame::RecordBestTime() {
  TheTimes.BestSeconds = TheProblem.Records.UpdateRecord(
      TheProblem.Folder, TheProblem.Name, TheTimes.ElapsedSeconds, Clock.TodayText(), [this] {
        TheTimes.BestSeconds = TheTimes.ElapsedSeconds;
        WriteProblem(TheProblem.Resolve(TheProblem.Name + "_Kotae.txt"), true);
      });
}
