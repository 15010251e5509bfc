#pragma once

#include <QPixmap>

#include <string>

// Side of a texture palette thumbnail, in pixels.
inline constexpr int kThumbnailSide = 64;

// The JPEG picture at `path` drawn scaled into a 64 x 64 bitmap of 32 bits per pixel. A file that
// is missing or cannot be decoded gives a neutral grey thumbnail: the palette keeps its item.
QPixmap LoadThumbnail(const std::string& path);
