#pragma once
// 画像: the problem, or the problem with its solution, as a picture in one of the
// formats of the picture painter (display/BoardExport.h). The solution is sought
// first, on the window's engine task.

#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "window/Dialogs.h"

class TEngineTask;
class TGame;
struct TPictureFormat;

class TPictureExport : public QObject {
  Q_OBJECT

 public:
  TPictureExport(TGame& game, TDialogs& dialogs, TEngineTask& task, QObject* parent);

  void Export();

 private:
  // The cell size and the file, then the picture: of the problem, or with solution
  // (when given) of its solution.
  void ExportPicture(TBoard& picture, const std::vector<uint8_t>* solution);
  void WritePicture(const TPictureFormat& format, const TBoard& board, int cellSize, const QString& title,
                    const QString& file);

  TGame& Game;
  TDialogs& Dialogs;
  TEngineTask& Task;
  TFileDialog ExportDialog;
};
