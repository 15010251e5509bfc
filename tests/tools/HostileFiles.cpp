#include "tests/tools/HostileFiles.h"

#include "models3ds/Const3DS.h"
#include "models3ds/Writer3DS.h"
#include "platform/InputLimits.h"
#include "render/ImageWriters.h"
#include "tests/support/BadAssets.h"

#include <cstdio>

namespace testsupport {
namespace {

std::string Crlf(const std::string& line) { return line + "\r\n"; }

// 100000 materials named in descending order: each added to a sorted table lands at its front.
std::string ManyMaterials() {
  std::string materials;
  for (int i = 99999; i >= 0; --i) {
    char name[8];
    std::snprintf(name, sizeof name, "m%05d", i);
    materials += Chunk3DS(chunk3ds::kMatEntry).Add(Chunk3DS(chunk3ds::kMatName).Str(name)).Bytes();
  }
  return Chunk3DS(chunk3ds::kMain3DS).Add(Chunk3DS(chunk3ds::kMData).Raw(materials)).Bytes();
}

// The settings file with 10 MB in front of its sections: ten million blank lines, or a section of
// short keys, which a reader that looks each key up anew walks through for every key.
std::string LargeSettings(const std::string& filler) {
  std::string text = "[general]\r\nlanguage=ENG\r\n";
  text.reserve(10 << 20);
  while (text.size() < (10 << 20)) {
    text += filler;
  }
  return text + "[player1]\r\nleft=37\r\n[displaymode]\r\nzdepth=16\r\n";
}

// A flat picture: each of its scans is a few bytes that a decoder still applies to every block.
std::string ManyScans() {
  render::PixelBuffer picture;
  picture.width = 2048;
  picture.height = 2048;
  picture.format = GL_RGB;
  picture.pixels.assign(std::size_t{2048} * 2048 * 3, 128);
  return render::EncodeJpeg(picture, {.progressive = true, .repeatLastScan = 20000});
}

// A run-length TGA whose header says 8192 x 8192 and whose 2 MB of raw packets give a hundredth of
// that: refused before the picture's 192 MB are allocated.
std::string ShortRunLength() {
  std::string tga(18, '\0');
  tga[2] = 10;
  tga[13] = tga[15] = '\x20';  // 8192 x 8192
  tga[16] = 24;
  const std::string packet = '\x7F' + std::string(std::size_t{128} * 3, '\x55');
  while (tga.size() < (2 << 20)) {
    tga += packet;
  }
  return tga;
}

}  // namespace

std::vector<HostileFile> HostileFiles() {
  const std::vector<std::string> mapDump = {"map", "dump"};
  const std::vector<std::string> iniDump = {"ini", "dump"};
  const std::vector<std::string> iniRewrite = {"ini", "rewrite"};
  return {
      // It loads, as the format says, as an empty map of that size.
      {"declared.vmp", mapDump, Crlf("1.1") + Crlf("2048") + Crlf("sky")},
      {"longline.vmp", mapDump, Crlf("1.4") + std::string(8 << 20, 'a') + Crlf("") + Crlf("2")},
      {"materials.3ds", {"model", "info"}, ManyMaterials()},
      {"blanklines.ini", iniDump, LargeSettings("\r\n")},
      {"shortkeys.ini", iniDump, LargeSettings("k=v\r\n")},
      {"rewrite.ini", iniRewrite, LargeSettings("\r\n")},
      {"scans.jpg", {"texture", "info"}, ManyScans()},
      {"nodata.jpg", {"texture", "info"}, JpegWithoutItsData("nodata.jpg").bytes},
      {"shortrun.tga", {"texture", "info"}, ShortRunLength()},
  };
}

}  // namespace testsupport
