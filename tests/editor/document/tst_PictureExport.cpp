// "Bild speichern…" without a window: the command line each kind of picture asks for, and the
// built vorttool writing it, a failed render keeping the file that was there.

#include "editor/document/PictureExport.h"

#include "tests/editor/document/MapFixtures.h"
#include "tests/support/TestSupport.h"

#include "platform/Exceptions.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Checks picture export at two levels: first the argument list built from a scene and a request,
// compared as text without starting anything, then real exports through the renderer found in the
// folder VORT_BIN_DIR names. This helper supplies the scene for the first level; its three flags
// come out as --shadows on, --objects off and --mirror, and its 800 x 600 view is what a top-down
// cell size is scaled from.
TPictureScene Scene(const TViewCamera& camera) {
  return {camera, QSize(800, 600), true, false, true, {"a", "b"}};
}

TEST(PictureExportTest, AsksTheRendererForTheViewOrTheWholeMap) {
  TViewCamera turned;
  turned.Distance = 25;
  turned.Tilt = 60;
  turned.Turn = 37.5f;
  turned.ScrollX = -2.25f;
  turned.ScrollZ = 3;
  TViewCamera fromAbove = turned;
  fromAbove.TopDown = true;
  fromAbove.CellPixels = 20;
  // The part all three cases share; %1 takes the requested size, and only the camera arguments
  // after it differ.
  const QString common = QStringLiteral(
      "map render m.vmp p.png --assets a --assets b --size %1 --shadows on "
      "--objects off --mirror");
  const struct {
    const char* name;
    TViewCamera camera;
    TPictureRequest request;
    QString arguments;
  } cases[] = {
      {"the turned view",
       turned,
       {TPictureSubject::CurrentView, QSize(1600, 1200)},
       common.arg(QStringLiteral("1600x1200")) +
           QStringLiteral(" --turn 37.500 --scroll -2.250,3.000 --tilt 60 --distance 25")},
      // Twice as high shows the same cells at twice the size, as the perspective view would.
      {"the top-down view",
       fromAbove,
       {TPictureSubject::CurrentView, QSize(400, 1200)},
       common.arg(QStringLiteral("400x1200")) +
           QStringLiteral(" --turn 37.500 --scroll -2.250,3.000 --top-down 40.000")},
      {"the map from above, north up, whatever the view",
       fromAbove,
       {TPictureSubject::MapFromAbove, QSize(512, 512)},
       common.arg(QStringLiteral("512x512")) + QStringLiteral(" --top-down fit")},
  };
  // The height alone sets the top-down scale: 20 pixels a cell times 1200 / 600 gives 40, although
  // the width shrinks from 800 to 400.
  for (const auto& c : cases) {
    EXPECT_EQ(PictureRenderArguments(Scene(c.camera), c.request, QStringLiteral("m.vmp"),
                                     QStringLiteral("p.png"))
                  .join(u' '),
              c.arguments)
        << c.name;
  }
}

TEST(PictureExportTest, WritesThePngOrKeepsTheFileThatWasThere) {
  const char* bin = std::getenv("VORT_BIN_DIR");
  // Must stop here when unset, since bin is used below both to find the renderer and as the asset
  // folder.
  ASSERT_NE(bin, nullptr) << "VORT_BIN_DIR is not set";
  const QString renderer = PictureRenderer(bin);
  ASSERT_FALSE(renderer.isEmpty());
  testsupport::TempDir folder;
  const TMap map = editortest::StartMap(9);
  TPictureScene scene{TViewCamera{}, QSize(320, 200), false, true, false, {bin}};
  const QString picture = QString::fromStdString(folder.File("map.png"));

  // This export has to succeed first: its 96 x 64 picture is what the failing exports below must
  // leave in place.
  ExportPicture(map, scene, {TPictureSubject::MapFromAbove, QSize(96, 64)}, picture, renderer);
  EXPECT_EQ(QImage(picture).size(), QSize(96, 64));

  // A render that fails leaves the picture that was there, and the error says why.
  const struct {
    const char* name;
    std::vector<std::string> assets;
    QString file;
    const char* reason;
  } failures[] = {
      {"no assets", {folder.File("none")}, picture, "asset folder not found"},
      {"a folder in the picture's place",
       {bin},
       QString::fromStdString(folder.Path()),
       "cannot write the picture"},
  };
  for (const auto& f : failures) {
    scene.AssetFolders = f.assets;
    try {
      // Asks for 32 x 32, so a picture wrongly replaced would show by its size.
      ExportPicture(map, scene, {TPictureSubject::CurrentView, QSize(32, 32)}, f.file, renderer);
      ADD_FAILURE() << f.name << ": no error";
    } catch (const platform::Exception& error) {
      EXPECT_TRUE(error.Message().contains(QString::fromUtf8(f.reason)))
          << f.name << ": " << error.Message().toStdString();
    }
    EXPECT_EQ(QImage(picture).size(), QSize(96, 64)) << f.name;
  }
  // The last failure row left the asset folder at bin, so the empty renderer path is the only
  // thing wrong here.
  EXPECT_THROW(
      ExportPicture(map, scene, {TPictureSubject::CurrentView, QSize(32, 32)}, picture, QString()),
      platform::Exception)
      << "no renderer";
}

}  // namespace
