#pragma once

// Every bound the programs put on what they read, in one place. No file that the game, the editor
// or the asset generator writes comes near any of them; each keeps a broken or hostile file from
// costing time or memory out of proportion to its size, and each ends in the error its reader
// already gives for a file it cannot take.

#include <cstddef>
#include <cstdint>

namespace platform::limits {

// Map files (.vmp). A size line above kMaxMapSide asks for more than the machine holds
// ("Zu wenig Arbeitsspeicher"); a larger file is refused with the same error before it is read.
inline constexpr std::int32_t kMaxMapSide = 2048;
inline constexpr std::size_t kMaxMapFileBytes = std::size_t{1} << 30;
// The list of conflicts a merge writes beside a map: two lines for each cell both sides changed,
// so only a merge in which most cells of a huge map conflict comes near the map file's bound.
inline constexpr std::size_t kMaxConflictsFileBytes = kMaxMapFileBytes;

// A line of a map or settings file: names of textures and models are a few dozen bytes, so a
// longer line is a broken file (the map reader's file error; the settings file reads as
// unreadable: defaults, and no write over it).
inline constexpr std::size_t kMaxTextLineBytes = std::size_t{64} << 10;

// The settings file (Vortblast3D.ini) is a few kilobytes; a larger one reads as unreadable.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{64} << 20;

// Texture files: an image above kMaxTexturePixels (8192 x 8192) is refused with
// "Zu wenig Arbeitsspeicher", and so is a file above kMaxTextureFileBytes, which could not hold
// an image within the pixel limit.
inline constexpr std::size_t kMaxTexturePixels = std::size_t{8192} * 8192;
inline constexpr std::size_t kMaxTextureFileBytes = std::size_t{1} << 30;

// Scans of a progressive JPEG: a normal file has about ten. Each scan costs a pass over the whole
// image however few bytes it has, so a file with thousands of empty scans would take minutes.
inline constexpr int kMaxJpegScans = 100;

// Pixels a byte of a JPEG's scan data may stand for. Huffman codes are at least a bit long, so a
// complete file holds at least a bit for each 8 x 8 block, a byte for 512 pixels; a file with less
// than an eighth of that is cut far short, and would decode to a grey frame of its header's size
// (a 640-byte file to 8192 x 8192 pixels). It is refused before the picture is allocated.
inline constexpr std::size_t kMaxJpegPixelsPerScanByte = 4096;

// 3DS files: chunk lengths are 32-bit, so nothing past 4 GiB can belong to a chunk; real files
// nest six levels deep and name things in at most 255 characters.
inline constexpr std::size_t kMax3dsFileBytes = std::size_t{0xFFFFFFFF};
inline constexpr int kMax3dsChunkDepth = 32;
inline constexpr std::size_t kMax3dsStringBytes = 255;

}  // namespace platform::limits
