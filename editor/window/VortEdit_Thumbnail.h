#pragma once

#include <QPixmap>

#include <string>

// Side of a texture palette thumbnail, in pixels.
inline constexpr int kThumbnailSide = 64;

// The picture at `path` (JPEG, TGA or BMP by its extension) drawn scaled into a `side` x `side`
// bitmap of 32 bits per pixel. A file that is missing or cannot be decoded gives a neutral grey
// thumbnail: the palette keeps its item.
QPixmap LoadThumbnail(const std::string& path, int side = kThumbnailSide);
