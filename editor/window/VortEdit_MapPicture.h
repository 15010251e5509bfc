#pragma once

// A map seen from above as a small picture, cell by cell from the palette's thumbnails: the
// generator dialog's preview. Floor lies a shade darker than the blocks standing on it, water is
// tinted blue, empty cells are dark; start points show their player's colour and items a dot of
// theirs. A map of more cells than the picture has pixels shows each texture's mean colour.
// Plain pictures only, so that a worker thread can draw one.

#include "game/FusewickGlobal.h"

#include <QImage>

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

// The whole map in a side x side picture; a map without cells gives a blank one.
QImage DrawMapPicture(const TMap& map, const TTexturePictures& pictures, int side);
