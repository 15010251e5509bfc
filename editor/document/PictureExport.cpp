/*
 * Exports a picture by running vorttool on a temporary copy of the map. PictureRenderer finds the
 * program, PictureRenderArguments turns scene and request into its command line, and ExportPicture
 * saves the copy, runs the command and waits for it. The call blocks until the command ends or the
 * time limit passes, and failures come out as exceptions.
 */
#include "editor/document/PictureExport.h"

#include "game/FusewickMapFile.h"
#include "platform/Exceptions.h"
#include "platform/PathNames.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// A picture of the largest size on a software renderer takes well under a minute; beyond this
// the command is taken to hang.
constexpr int kRenderTimeoutMs = 5 * 60 * 1000;

QString OnOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

// QString::number writes a decimal point whatever the user's locale, so the comma that joins the
// two scroll values below stays unambiguous.
QString Decimal(double value) { return QString::number(value, 'f', 3); }

}  // namespace

QStringList PictureRenderArguments(const TPictureScene& scene, const TPictureRequest& request,
                                   const QString& mapFile, const QString& pictureFile) {
  QStringList arguments{QStringLiteral("map"), QStringLiteral("render"), mapFile, pictureFile};
  for (const std::string& folder : scene.AssetFolders) {
    arguments << QStringLiteral("--assets") << QString::fromStdString(folder);
  }
  arguments << QStringLiteral("--size")
            << QStringLiteral("%1x%2").arg(request.Pixels.width()).arg(request.Pixels.height());
  arguments << QStringLiteral("--shadows") << OnOff(scene.Shadows) << QStringLiteral("--objects")
            << OnOff(scene.Objects);
  if (scene.Mirror) {
    arguments << QStringLiteral("--mirror");
  }
  // Returning here leaves out the camera, so the view's turn, scroll and zoom have no effect on
  // this picture; shadows, objects and mirroring were added above and still count.
  if (request.Subject == TPictureSubject::MapFromAbove) {
    // The whole map, north up.
    arguments << QStringLiteral("--top-down") << QStringLiteral("fit");
    return arguments;
  }
  const TViewCamera& camera = scene.Camera;
  arguments << QStringLiteral("--turn") << Decimal(camera.Turn) << QStringLiteral("--scroll")
            << Decimal(camera.ScrollX) + u',' + Decimal(camera.ScrollZ);
  if (camera.TopDown) {
    // The perspective view keeps its angle at every size; from above the cells scale likewise.
    const double scale =
        scene.ViewPixels.height() > 0
            ? static_cast<double>(request.Pixels.height()) / scene.ViewPixels.height()
            : 1.0;
    // A view 800 pixels high at 20 pixels a cell, exported 1600 high, gives a scale of 2 and 40
    // pixels a cell. The lower bound keeps a tiny value from being printed as 0.000.
    arguments << QStringLiteral("--top-down")
              << Decimal(std::clamp(camera.CellPixels * scale, 0.01, 1024.0));
  } else {
    arguments << QStringLiteral("--tilt") << QString::number(camera.Tilt)
              << QStringLiteral("--distance") << QString::number(camera.Distance);
  }
  return arguments;
}

QString PictureRenderer(const std::string& programFolder) {
  const QFileInfo beside(QDir(QString::fromStdString(programFolder)), QStringLiteral("vorttool"));
  // A file that cannot be executed is passed over, so the search goes on along the PATH.
  if (beside.isFile() && beside.isExecutable()) {
    return beside.absoluteFilePath();
  }
  return QStandardPaths::findExecutable(QStringLiteral("vorttool"));
}

void ExportPicture(const TMap& map, const TPictureScene& scene, const TPictureRequest& request,
                   const QString& pictureFile, const QString& renderer) {
  if (renderer.isEmpty()) {
    throw platform::Exception(QStringLiteral("vorttool not found"));
  }
  // The folder and the map in it are deleted when this object goes out of scope, on the exceptions
  // below too, so the command must have ended by then.
  const QTemporaryDir folder;
  if (!folder.isValid()) {
    throw platform::Exception(folder.errorString());
  }
  // The map as it is now, unsaved changes included.
  const QString mapFile = folder.filePath(QStringLiteral("picture.vmp"));
  SaveMap(map, platform::PathBytes(mapFile));
  QProcess render;
  render.setProcessChannelMode(QProcess::SeparateChannels);
  render.start(renderer, PictureRenderArguments(scene, request, mapFile, pictureFile));
  // False also when the program could not be started, not just after the time limit. The second
  // wait lets the killed process end before the folder goes.
  if (!render.waitForFinished(kRenderTimeoutMs)) {
    render.kill();
    render.waitForFinished();
    throw platform::Exception(render.errorString());
  }
  if (render.exitStatus() != QProcess::NormalExit || render.exitCode() != 0) {
    // The command's error output is the most telling message; when it printed nothing, the text of
    // QProcess stands in.
    const QString said = QString::fromLocal8Bit(render.readAllStandardError()).trimmed();
    throw platform::Exception(said.isEmpty() ? render.errorString() : said);
  }
}
