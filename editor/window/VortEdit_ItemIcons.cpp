/*
 * Makes the icons for the item choices, in the order of the choices. The folders' listing is first
 * indexed by upper-case name, then each choice either gets the painted eraser or looks up its
 * texture there and has it loaded as a thumbnail.
 */
#include "editor/window/VortEdit_ItemIcons.h"

#include "editor/tools/StatusTexts.h"
#include "editor/window/VortEdit_Thumbnail.h"
#include "game/SceneRenderer.h"
#include "platform/Codepage.h"
#include "platform/GameFolder.h"

#include <QPainter>
#include <QPixmap>

#include <map>

namespace {

constexpr int kItemIconSide = 32;

// A pink block rubbing out a line.
QPixmap DrawEraser() {
  QPixmap pixmap(kItemIconSide, kItemIconSide);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 120, 120), 2, Qt::DashLine));
  p.drawLine(QPointF(3, 27), QPointF(29, 27));
  // The origin moves to the block's middle, so that the rotation turns the block about itself. The
  // dashed line is drawn before this and stays level.
  p.translate(16, 14);
  p.rotate(-35);
  p.setPen(QPen(QColor(90, 40, 50), 1.5));
  p.setBrush(QColor(240, 150, 170));
  p.drawRoundedRect(QRectF(-11, -6, 22, 12), 2, 2);
  p.setBrush(QColor(80, 110, 200));
  p.drawRoundedRect(QRectF(3, -6, 8, 12), 2, 2);
  return pixmap;
}

}  // namespace

std::vector<QIcon> ItemIcons(const std::vector<std::string>& assetFolders) {
  // The textures by upper-case name, as the texture registry finds them whatever their case.
  std::map<std::string, std::string> files;
  for (const platform::ListedFile& file :
       platform::MergedListing(assetFolders, platform::kSpecialFolder, "*.tga")) {
    // emplace keeps the first file of a name; a later one that differs only in case is passed
    // over.
    files.emplace(platform::UpperWindows1252(file.Name), file.Path);
  }
  std::vector<QIcon> icons;
  for (const std::uint8_t item : statustexts::kItemChoices) {
    if (item == special::kNone) {
      icons.emplace_back(DrawEraser());
      continue;
    }
    // The texture table begins with the bomb, so the item's number is reduced by kItemBomb to
    // index it. Any choice other than kNone must therefore lie within the table's range from
    // there.
    const auto file =
        files.find(platform::UpperWindows1252(scene::kItemTextures[item - special::kItemBomb]));
    // A texture that was not found still adds an icon; skipping it would shift all later icons to
    // the wrong choice.
    icons.emplace_back(
        LoadThumbnail(file == files.end() ? std::string() : file->second, kItemIconSide));
  }
  return icons;
}
