#pragma once

// A map seen from above as a small picture, cell by cell from the palette's thumbnails: the
// generator dialog's preview; the overview takes its cells' colours from the same rule. Floor lies
// a shade darker than the blocks standing on it, water is tinted blue, empty cells are dark; start
// points show their player's colour and items a dot of theirs. A map of more cells than the picture
// has pixels shows each texture's mean colour. Plain pictures only, so that a worker thread can
// draw one.

#include "game/FusewickGlobal.h"

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

struct TTexturePicture {
  QImage Thumbnail;
  QRgb Mean = 0;
};

// Pictures by the upper-case Windows-1252 name, since maps name textures without regard to case.
class TTexturePictures {
 public:
  void Add(const std::string& name, const QImage& thumbnail);
  // Null for a texture without a picture.
  const TTexturePicture* Find(const std::string& name) const;

 private:
  std::unordered_map<std::string, TTexturePicture> mPictures;
};

// A cell's colour in a small picture from above: its texture's mean under its field type's tint.
// Every picture of a map from above takes its cells' colours from here. Neighbouring cells mostly
// share one of a few textures, so the means of the last few met are kept.
class TCellColours {
 public:
  explicit TCellColours(const TTexturePictures& pictures) : mPictures(pictures) {}

  QRgb Of(const TFieldType& cell);

 private:
  // A texture met lately, with its colour under each field type's tint.
  struct Known {
    std::string Texture;
    QRgb Mean = 0;
    std::array<QRgb, 5> Tinted{};
  };
  const Known& Find(const std::string& texture);

  const TTexturePictures& mPictures;
  std::array<Known, 4> mKnown;
  std::size_t mKnownCount = 0;
  std::size_t mLastKnown = 0;
  std::size_t mNextKnown = 0;  // the one to give up next
};

// The marks of a map from above: a start point in its player's colour, an item in its own.
bool IsStartPoint(std::uint8_t special);
bool IsItem(std::uint8_t special);
QColor StartPointColour(std::uint8_t special);
QColor ItemColour(std::uint8_t special);

// The whole map in a side x side picture; a map without cells gives a blank one.
QImage DrawMapPicture(const TMap& map, const TTexturePictures& pictures, int side);
