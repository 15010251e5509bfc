/*
 * Draws a map from above into a square image, in one of two ways. When the picture has at least
 * one pixel a cell, DrawMapPicture hands each cell to a Painter, which lays down the scaled
 * thumbnail or a flat colour, then the tint, the block edge and the mark. With more cells than
 * pixels it averages cell colours into each pixel and draws the start points afterwards. Both ways
 * look textures up in TTexturePictures and take flat colours from TCellColours, so they agree on a
 * cell's colour.
 */
#include "game/MapPicture.h"

#include "platform/Codepage.h"

#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <map>
#include <tuple>

namespace {

// Serves as the picture's background and as the tint of empty cells. Being opaque, it replaces the
// texture's colour entirely when blended.
const QColor kBlank(32, 32, 32);
const QColor kNoPicture(128, 128, 128);
// Thumbnails are drawn from this many pixels a cell on; smaller cells take the mean colour.
constexpr int kThumbnailCell = 4;
// Cells from this many pixels on get the edge of a block and an item's dot.
constexpr int kDetailCell = 6;

// Indexed by the distance from special::kPlayer1, so the order here has to follow the order of
// those values; kItems does the same from special::kItemBomb.
const QColor kPlayers[] = {{220, 40, 40}, {40, 90, 230}, {40, 170, 60}, {230, 200, 30}};
const QColor kItems[] = {{20, 20, 20}, {240, 120, 20}, {30, 200, 230}, {170, 60, 200}};

// What lies over a cell's texture for its field type.
QColor TintOf(std::uint8_t fieldType) {
  switch (fieldType) {
    case fieldtype::kFloor:
      return {0, 0, 0, 70};
    case fieldtype::kWater:
      return {30, 80, 200, 140};
    case fieldtype::kEmpty:
      return kBlank;
    default:
      return Qt::transparent;
  }
}

// Integer alpha blending, rounded down, with an opaque result. Floor's black at alpha 70 turns a
// channel of 200 into 200 * 185 / 255 = 145; alpha 0 leaves the colour as it was.
QRgb Blend(QRgb under, const QColor& over) {
  const int a = over.alpha();
  const auto mix = [a](int below, int above) { return (below * (255 - a) + above * a) / 255; };
  return qRgb(mix(qRed(under), over.red()), mix(qGreen(under), over.green()),
              mix(qBlue(under), over.blue()));
}

bool IsBlock(std::uint8_t fieldType) {
  return fieldType == fieldtype::kBlock || fieldType == fieldtype::kBombable;
}

class Painter {
 public:
  Painter(QImage& image, const TTexturePictures& pictures)
      : mPainter(&image), mPictures(pictures), mColours(pictures) {}

  void Cell(const TFieldType& cell, const QRect& rect) {
    const TTexturePicture* picture = mPictures.Find(cell.Texture);
    // The flat colour already has the field type's tint in it, so this branch adds none, while the
    // thumbnail below needs its tint laid over it.
    if (picture == nullptr || rect.width() < kThumbnailCell || rect.height() < kThumbnailCell ||
        cell.FieldType == fieldtype::kEmpty) {
      mPainter.fillRect(rect, QColor(mColours.Of(cell)));
    } else {
      mPainter.drawImage(rect.topLeft(), Scaled(cell.Texture, *picture, rect.size()));
      mPainter.fillRect(rect, TintOf(cell.FieldType));
    }
    // QRect's right() and bottom() are the last pixels inside the rectangle, so both edge lines
    // stay within the cell and the neighbour drawn later doesn't cover them.
    if (rect.width() >= kDetailCell && IsBlock(cell.FieldType)) {
      mPainter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, QColor(0, 0, 0, 120));
      mPainter.fillRect(rect.right(), rect.top(), 1, rect.height(), QColor(0, 0, 0, 120));
    }
    Mark(cell.Special, rect, rect.width() >= kDetailCell);
  }

  // A start point always, an item only where there is room for its dot.
  void Mark(std::uint8_t special, const QRect& rect, bool items) {
    if (IsStartPoint(special)) {
      Disc(StartPointColour(special), rect, 6);
    } else if (items && IsItem(special)) {
      Disc(ItemColour(special), rect, 3);
    }
  }

 private:
  // A disc inside the cell, `divisor` giving the margin as a share of the cell.
  void Disc(const QColor& colour, const QRect& rect, int divisor) {
    // A cell 12 pixels wide gives a start point (divisor 6) an inset of 2 and a disc of 8, an item
    // (divisor 3) an inset of 4 and a disc of 4. At 6 pixels an item's disc is 2 wide, too small
    // for an outline, and becomes a plain square.
    const int inset = rect.width() / divisor;
    const QRect disc = rect.adjusted(inset, inset, -inset, -inset);
    if (disc.width() < 3) {
      mPainter.fillRect(disc, colour);
      return;
    }
    mPainter.setRenderHint(QPainter::Antialiasing);
    mPainter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    mPainter.setBrush(colour);
    mPainter.drawEllipse(disc);
    // One QPainter draws all the cells, so the setting must not carry over to the next one.
    mPainter.setRenderHint(QPainter::Antialiasing, false);
  }

  // Cells of one size share each texture's scaled picture.
  const QImage& Scaled(const std::string& name, const TTexturePicture& picture, QSize size) {
    // The size belongs in the key because cells of one picture can differ by a pixel: 15 cells
    // over 100 pixels come out 6 or 7 wide. The returned reference stays good while more pictures
    // are added, since a std::map doesn't move its entries.
    const auto key = std::make_tuple(name, size.width(), size.height());
    auto found = mScaled.find(key);
    if (found == mScaled.end()) {
      found = mScaled
                  .emplace(key, picture.Thumbnail.scaled(size, Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation))
                  .first;
    }
    return found->second;
  }

  QPainter mPainter;
  // Held by reference, here and in mColours, so the pictures must outlive the painter.
  const TTexturePictures& mPictures;
  TCellColours mColours;
  std::map<std::tuple<std::string, int, int>, QImage> mScaled;
};

}  // namespace

// Field types within the table are a lookup; one beyond it is blended on the spot, so an
// unexpected value can't read past the array.
QRgb TCellColours::Of(const TFieldType& cell) {
  const Known& known = Find(cell.Texture);
  return cell.FieldType < known.Tinted.size() ? known.Tinted[cell.FieldType]
                                              : Blend(known.Mean, TintOf(cell.FieldType));
}

// Tries the last match first, then the filled slots, and only then the upper-casing lookup in
// mPictures. Names are compared exactly here, so two spellings of one texture take two slots with
// the same colours. The reference holds until a later miss reuses its slot.
const TCellColours::Known& TCellColours::Find(const std::string& texture) {
  if (mKnownCount > 0 && mKnown[mLastKnown].Texture == texture) {
    return mKnown[mLastKnown];
  }
  for (std::size_t i = 0; i < mKnownCount; ++i) {
    if (mKnown[i].Texture == texture) {
      mLastKnown = i;
      return mKnown[i];
    }
  }
  const TTexturePicture* picture = mPictures.Find(texture);
  Known& known = mKnown[mNextKnown];
  known.Texture = texture;
  // A texture without a picture is remembered too, as grey, so that it isn't looked up again for
  // each cell.
  known.Mean = picture != nullptr ? picture->Mean : kNoPicture.rgb();
  for (std::size_t fieldType = 0; fieldType < known.Tinted.size(); ++fieldType) {
    known.Tinted[fieldType] = Blend(known.Mean, TintOf(static_cast<std::uint8_t>(fieldType)));
  }
  mLastKnown = mNextKnown;
  // The slots are filled in a ring: after the fourth, the next new texture overwrites the first,
  // however recently that one was used.
  mNextKnown = (mNextKnown + 1) % mKnown.size();
  mKnownCount = std::min(mKnownCount + 1, mKnown.size());
  return known;
}

bool IsStartPoint(std::uint8_t special) {
  return special >= special::kPlayer1 && special <= special::kPlayer4;
}

bool IsItem(std::uint8_t special) {
  return special >= special::kItemBomb && special <= special::kItemSkull;
}

// Call this only when IsStartPoint holds, and ItemColour only when IsItem does: the index is not
// checked, and other values would read outside the array.
QColor StartPointColour(std::uint8_t special) { return kPlayers[special - special::kPlayer1]; }

QColor ItemColour(std::uint8_t special) { return kItems[special - special::kItemBomb]; }

void TTexturePictures::Add(const std::string& name, const QImage& thumbnail) {
  const QImage image = thumbnail.convertToFormat(QImage::Format_RGB32);
  // Smooth scaling down to a single pixel does the averaging. A null image has no pixel to read
  // and takes the grey of a missing picture.
  const QRgb mean =
      image.isNull()
          ? kNoPicture.rgb()
          : image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0);
  mPictures[platform::UpperWindows1252(name)] = TTexturePicture{image, mean};
}

const TTexturePicture* TTexturePictures::Find(const std::string& name) const {
  const auto found = mPictures.find(platform::UpperWindows1252(name));
  return found != mPictures.end() ? &found->second : nullptr;
}

QImage DrawMapPicture(const TMap& map, const TTexturePictures& pictures, int side) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(kBlank);
  // The map is taken as square: n counts the columns and also bounds z, so each column needs at
  // least n cells.
  const auto n = static_cast<int>(map.Fields.size());
  if (n == 0 || side <= 0) {
    return image;
  }
  const auto cellOf = [&](int x, int z) -> const TFieldType& {
    return map.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
  };
  if (n <= side) {
    Painter painter(image, pictures);
    for (int x = 0; x < n; ++x) {
      for (int z = 0; z < n; ++z) {
        // Each cell ends where the next begins, computed by the same division, so rounding leaves
        // no gaps: 3 cells over 10 pixels begin at 0, 3 and 6 and are 3, 3 and 4 wide.
        const int left = x * side / n;
        const int top = z * side / n;
        painter.Cell(cellOf(x, z),
                     QRect(left, top, (x + 1) * side / n - left, (z + 1) * side / n - top));
      }
    }
    return image;
  }
  // More cells than pixels: each pixel is the mean of the cells it covers, the start points on top.
  TCellColours colours(pictures);
  for (int px = 0; px < side; ++px) {
    // With n above side each span holds at least one cell, so the division by `cells` below is
    // never by zero: 5 cells over 2 pixels give the spans 0 to 2 and 2 to 5.
    const int left = px * n / side;
    const int right = (px + 1) * n / side;
    for (int py = 0; py < side; ++py) {
      const int top = py * n / side;
      const int bottom = (py + 1) * n / side;
      int red = 0;
      int green = 0;
      int blue = 0;
      for (int x = left; x < right; ++x) {
        for (int z = top; z < bottom; ++z) {
          const QRgb colour = colours.Of(cellOf(x, z));
          red += qRed(colour);
          green += qGreen(colour);
          blue += qBlue(colour);
        }
      }
      const int cells = (right - left) * (bottom - top);
      image.setPixel(px, py, qRgb(red / cells, green / cells, blue / cells));
    }
  }
  Painter painter(image, pictures);
  for (int x = 0; x < n; ++x) {
    for (int z = 0; z < n; ++z) {
      if (const std::uint8_t special = cellOf(x, z).Special; IsStartPoint(special)) {
        const QPoint at(x * side / n, z * side / n);
        // Cells are smaller than a pixel here, so the mark gets a fixed square of 7 pixels centred
        // on the cell's position, which Disc reduces to a disc of 5.
        painter.Mark(special, QRect(at - QPoint(3, 3), QSize(7, 7)), false);
      }
    }
  }
  return image;
}
