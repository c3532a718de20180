#include <cstdio>

#include "game/Game.h"

void TGame::SetProblemName(const std::string& fileName) {
  ProblemName = DeriveProblemName(fileName);
  BestSeconds = NoRecordSeconds;
  BestSeconds = Records.FindRecord(ProblemName);
  char time[48];
  std::snprintf(time, sizeof time, "%10d分%2d秒", static_cast<int>(BestSeconds / 60),
                static_cast<int>(BestSeconds % 60));
  View.SetCaption("Quorbelパズル　Perolanth　　　" + ProblemName + time);
}

void TGame::LoadRecords() { Records.LoadRecords(Folder); }

void TGame::RecordBestTime() {
  BestSeconds = ElapsedSeconds;
  Records.UpdateRecord(Folder, ProblemName, BestSeconds, Clock.TodayText());
}
