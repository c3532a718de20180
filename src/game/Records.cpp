#include "files/FileNames.h"
#include "game/Captions.h"
#include "game/Game.h"

// The name keeps the file's bytes, for the answer file beside it; the book and the
// caption take it as the user reads it, so that a name in CP932 bytes is its record.
void TGame::SetProblemName(const std::string& fileName) {
  TheProblem.Name = DeriveProblemName(fileName);
  TheTimes.BestSeconds = TheProblem.Records.FindRecord(ShownFileName(TheProblem.Name));
  View.SetCaption(WindowTitle(ShownFileName(TheProblem.Name), TheTimes.BestSeconds));
}

void TGame::RecordBestTime() {
  TheTimes.BestSeconds = TheTimes.ElapsedSeconds;
  TheProblem.Records.UpdateRecord(TheProblem.Folder, ShownFileName(TheProblem.Name), TheTimes.BestSeconds,
                                  Clock.TodayText());
}
