/*
 * Finds pictures in the texture folders that the game would not read as they stand, and words a
 * notice about them. FindUnreadPictures goes through each folder's texture subfolders, where
 * FindIn weighs three things against each other: the kind a file's first bytes show, the kind its
 * ending names, and whether one of the game's patterns takes it. UnreadPicturesNotice turns the
 * findings into text, and NoticeOfNew passes on just those whose path it has not met before.
 */
#include "game/UnreadPictures.h"

#include "platform/Codepage.h"
#include "platform/Directory.h"
#include "platform/Exceptions.h"
#include "platform/GameFolder.h"
#include "platform/PathNames.h"
#include "render/Textures.h"

#include <QStringList>

#include <array>
#include <fstream>
#include <map>
#include <string_view>

namespace {

using namespace std::string_view_literals;
using platform::TText;

// A notice names at most this many pictures, then how many more there are.
constexpr int kNamedAtMost = 20;

// Bytes must stand at offset At of the file. The table's sv literals keep the zero bytes in the
// TIFF entries, where a plain C string would end early. TGA has no entry, so such a file is known
// by its ending alone.
struct TSignature {
  std::string_view Bytes;
  std::size_t At = 0;
  const char* Kind;
};
constexpr TSignature kSignatures[] = {
    {"\x89PNG\r\n\x1a\n"sv, 0, "PNG"},
    {"GIF87a"sv, 0, "GIF"},
    {"GIF89a"sv, 0, "GIF"},
    {"\xFF\xD8\xFF"sv, 0, "JPEG"},
    {"BM"sv, 0, "BMP"},
    {"WEBP"sv, 8, "WebP"},
    {"II*\0"sv, 0, "TIFF"},
    {"MM\0*"sv, 0, "TIFF"},
    {"DDS "sv, 0, "DDS"},
    {"8BPS"sv, 0, "PSD"},
};

// Endings of pictures, with the kind they name.
constexpr std::array<std::pair<std::string_view, const char*>, 15> kEndings = {{
    {".png", "PNG"},
    {".gif", "GIF"},
    {".jpg", "JPEG"},
    {".jpeg", "JPEG"},
    {".jpe", "JPEG"},
    {".jfif", "JPEG"},
    {".bmp", "BMP"},
    {".tga", "TGA"},
    {".webp", "WebP"},
    {".tif", "TIFF"},
    {".tiff", "TIFF"},
    {".dds", "DDS"},
    {".psd", "PSD"},
    {".pcx", "PCX"},
    {".ico", "ICO"},
}};

// Sixteen bytes are enough, as the furthest signature, WebP's, ends at byte 12. The view covers
// just the bytes really read, so a short file cannot match on the zeros behind them, and a file
// that does not open gives a null string.
QString KindOfBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<char, 16> head{};
  file.read(head.data(), head.size());
  const std::string_view bytes(head.data(), static_cast<std::size_t>(file.gcount()));
  for (const TSignature& signature : kSignatures) {
    if (bytes.size() >= signature.At + signature.Bytes.size() &&
        bytes.substr(signature.At, signature.Bytes.size()) == signature.Bytes) {
      return QString::fromLatin1(signature.Kind);
    }
  }
  return {};
}

// Case does not matter, so "Wall.JPG" is a JPEG. The name has to be longer than the ending: a file
// called just ".png" has no kind.
QString KindOfName(std::string_view name) {
  const std::string upperName = platform::UpperAscii(name);
  for (const auto& [ending, kind] : kEndings) {
    const std::string upperEnding = platform::UpperAscii(ending);
    if (upperName.size() > upperEnding.size() &&
        upperName.compare(upperName.size() - upperEnding.size(), upperEnding.size(), upperEnding) ==
            0) {
      return QString::fromLatin1(kind);
    }
  }
  return {};
}

// The kind the game reads a file that its patterns take as.
QString KindRead(std::string_view name) {
  switch (render::TextureFileKindOf(name)) {
    case render::TextureFileKind::Bmp:
      return QStringLiteral("BMP");
    case render::TextureFileKind::Jpeg:
      return QStringLiteral("JPEG");
    case render::TextureFileKind::Tga:
      return QStringLiteral("TGA");
    case render::TextureFileKind::NotRead:
      break;
  }
  return {};
}

// The texture folders with the patterns the game reads in each, in the scans' order.
std::vector<std::pair<std::string, std::vector<std::string>>> FolderPatterns() {
  std::vector<std::pair<std::string, std::vector<std::string>>> folders;
  for (const platform::TextureScan& scan : platform::kTextureScans) {
    // Only the last folder is compared, so scans of one folder have to follow each other in
    // kTextureScans; otherwise the folder would be listed, and searched, twice.
    if (folders.empty() || folders.back().first != scan.folder) {
      folders.push_back({scan.folder, {}});
    }
    folders.back().second.emplace_back(scan.mask);
  }
  return folders;
}

void FindIn(const std::string& folder, const std::vector<std::string>& patterns,
            std::vector<TUnreadPicture>& found) {
  std::vector<platform::DirectoryEntry> entries;
  try {
    // Everything is listed, not just what the patterns take, because pictures that no pattern
    // takes are to be found as well.
    entries = platform::ListDirectory(folder, "*");
  } catch (const platform::Exception&) {
    return;  // the texture scan has said so
  }
  for (const platform::DirectoryEntry& entry : entries) {
    const std::string path = platform::JoinPath(folder, entry.diskName);
    if (entry.isDirectory || !platform::FileExists(path)) {
      continue;
    }
    const QString bytes = KindOfBytes(path);
    const QString named = KindOfName(entry.name);
    bool taken = false;
    for (const std::string& pattern : patterns) {
      taken = taken || platform::MatchesMask(entry.name, pattern);
    }
    if (taken) {
      // Read as its ending says: unread when its bytes say another kind.
      const QString read = KindRead(entry.name);
      // Unknown bytes are no ground for a report, which lets TGA files through. A "wall.bmp" that
      // starts with the PNG signature is reported as PNG, not BMP.
      if (!bytes.isEmpty() && bytes != read) {
        found.push_back({path, bytes, read});
      }
    } else if (!bytes.isEmpty() || !named.isEmpty()) {
      // The bytes outweigh the ending, and Named is filled only when both are known and differ.
      // For files outside the patterns, JPEG bytes in "a.png" give JPEG, not PNG; GIF bytes in
      // "a.dat" give GIF alone; a ".pcx" goes by its ending. A file with neither is no picture and
      // is passed over.
      found.push_back({path, bytes.isEmpty() ? named : bytes,
                       !bytes.isEmpty() && !named.isEmpty() && bytes != named ? named : QString()});
    }
  }
}

}  // namespace

std::vector<TUnreadPicture> FindUnreadPictures(const std::vector<std::string>& folders) {
  std::vector<TUnreadPicture> found;
  for (const std::string& folder : folders) {
    for (const auto& [subfolder, patterns] : FolderPatterns()) {
      const std::string path = platform::JoinPath(folder, subfolder);
      if (platform::DirectoryExists(path)) {
        FindIn(path, patterns, found);
      }
    }
  }
  return found;
}

// An empty list would still give the heading and the closing list of patterns, so callers check
// for that first, as NoticeOfNew does.
QString UnreadPicturesNotice(const std::vector<TUnreadPicture>& pictures,
                             platform::TLanguage language) {
  QStringList lines;
  lines << TText{"Diese Bilder liest das Spiel nicht:", "The game does not read these pictures:"}
               .In(language);
  int named = 0;
  for (const TUnreadPicture& picture : pictures) {
    // The count is compared before it is raised, so the loop stops at the 21st picture: 23
    // pictures give 20 names and "3 more", while exactly 20 give no such line.
    if (named++ == kNamedAtMost) {
      const auto more = static_cast<qsizetype>(pictures.size()) - kNamedAtMost;
      lines << TText{"… und %1 weitere", "… and %1 more"}.In(language).arg(more);
      break;
    }
    QString line = platform::PathText(picture.Path) + QStringLiteral(": ") + picture.Kind;
    if (!picture.Named.isEmpty()) {
      line += TText{", kein %1", ", not %1"}.In(language).arg(picture.Named);
    }
    lines << line;
  }
  lines << QString()
        << TText{"Das Spiel liest JPEG, BMP mit 24 Bit und TGA mit 24 oder 32 Bit, und zwar nur "
                 "diese Dateien:",
                 "The game reads JPEG, 24-bit BMP and 24- or 32-bit TGA, and only these files:"}
               .In(language);
  // These are the same patterns FindUnreadPictures searches with, so the advice matches what was
  // tested.
  for (const auto& [folder, patterns] : FolderPatterns()) {
    QStringList masks;
    for (const std::string& pattern : patterns) {
      masks << QString::fromStdString(pattern);
    }
    lines << QString::fromStdString(folder) + QStringLiteral(": ") +
                 masks.join(QStringLiteral(", "));
  }
  return lines.join(QLatin1Char('\n'));
}

QString TUnreadPictures::NoticeOfNew(const std::vector<TUnreadPicture>& pictures,
                                     platform::TLanguage language) {
  std::vector<TUnreadPicture> fresh;
  for (const TUnreadPicture& picture : pictures) {
    // The insert succeeds only for a path not yet in mNamed, which also drops repeats within one
    // call. The path alone counts, not the kind found. With nothing new the result is a null
    // string, so there is no notice to show.
    if (mNamed.insert(picture.Path).second) {
      fresh.push_back(picture);
    }
  }
  return fresh.empty() ? QString() : UnreadPicturesNotice(fresh, language);
}
