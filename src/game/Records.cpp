#include "game/Captions.h"
#include "game/Game.h"

void TGame::SetProblemName(const std::string& fileName) {
  TheProblem.Name = DeriveProblemName(fileName);
  TheTimes.BestSeconds =
      TheProblem.RecordsKept ? TheProblem.Records.FindRecord(TheProblem.Name) : NoRecordSeconds;
  View.SetCaption(WindowTitle(TheProblem.Name, TheTimes.BestSeconds));
}

void TGame::RecordBestTime() {
  TheTimes.BestSeconds = TheTimes.ElapsedSeconds;
  TheProblem.Records.UpdateRecord(TheProblem.Folder, TheProblem.Name, TheTimes.BestSeconds, Clock.TodayText());
}
