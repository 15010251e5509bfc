#pragma once

// "Bild speichern…": a picture of the map as PNG, drawn by `vorttool map render` in a process of
// its own. The editor's context cannot draw at any size but its view's, and a second context in
// the editor would load every texture again beside the view's; the command's headless context
// draws exactly what the view draws and writes through the file layer, so that a failed write
// leaves the file that was there.

#include "game/Camera.h"
#include "game/FusewickGlobal.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The largest side the command draws.
inline constexpr int kLargestPictureSide = 8192;

enum class TPictureSubject { CurrentView, MapFromAbove };

// What the view shows now, as the picture repeats it.
struct TPictureScene {
  TViewCamera Camera;
  QSize ViewPixels;  // the view's size: a top-down picture of another size shows the same cells
  bool Shadows = true;
  bool Objects = true;
  bool Mirror = false;
  std::vector<std::string> AssetFolders;
};

struct TPictureRequest {
  TPictureSubject Subject = TPictureSubject::CurrentView;
  QSize Pixels;  // each side from 1 to kLargestPictureSide
};

// The command line after the program: `map render MAP PNG` and the options of the scene.
QStringList PictureRenderArguments(const TPictureScene& scene, const TPictureRequest& request,
                                   const QString& mapFile, const QString& pictureFile);

// The command beside the program, else on the PATH; empty when there is none.
QString PictureRenderer(const std::string& programFolder);

// Writes `map` as the request says to `pictureFile` with `renderer`. Raises platform::Exception
// with the command's own message when it cannot; the file that was there stays.
void ExportPicture(const TMap& map, const TPictureScene& scene, const TPictureRequest& request,
                   const QString& pictureFile, const QString& renderer);
