/*
 * Turns a map into the bytes of its text file and stores them. MapFileBytes builds the whole text
 * in memory through a LineWriter, header lines first and then four lines per cell, x outer and z
 * inner, the order in which LoadMap reads them back. SaveMap passes on only a finished string, so
 * a grid with a short column raises before the file is touched.
 */
#include "game/FusewickMapFile.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <charconv>
#include <cstddef>

namespace {

class LineWriter {
 public:
  explicit LineWriter(std::string& out) : mOut(out) {}

  void Text(const std::string& text) {
    mOut += text;
    mOut += "\r\n";
  }
  void Boolean(bool value) { Text(value ? kTrue : kFalse); }
  template <typename Integer>
  void Number(Integer value) {
    // to_chars writes no terminator, so the end of the digits comes from result.ptr.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    mOut.append(digits, result.ptr);
    mOut += "\r\n";
  }

  static inline const std::string kTrue = "TRUE";
  static inline const std::string kFalse = "FALSE";

 private:
  std::string& mOut;
};

}  // namespace

std::string MapFileBytes(const TMap& map) {
  const std::size_t n = map.Fields.size();
  // The grid is taken as square: every cell up to (N-1, N-1) must exist before a byte is written.
  for (const std::vector<TFieldType>& column : map.Fields) {
    if (column.size() < n) {
      throw platform::ERangeError();
    }
  }
  std::string bytes;
  // Room for typical lines, not a limit: 10 by 10 cells reserve 64 + 100 * 24 = 2464 bytes, and
  // longer names make the string grow.
  bytes.reserve(64 + n * n * 24);
  LineWriter out(bytes);
  out.Text(kMapFileVersion);
  out.Text(map.Author);
  out.Number(static_cast<std::int64_t>(n));
  out.Text(map.Background);
  out.Boolean(map.WaterPlane);
  // One weather line: snow wins when both are set.
  out.Text(map.Snow ? std::string("snow") : map.Rain ? std::string("rain") : LineWriter::kFalse);
  out.Boolean(map.UnderWater);
  for (std::size_t x = 0; x < n; ++x) {
    const std::vector<TFieldType>& column = map.Fields[x];
    for (std::size_t z = 0; z < n; ++z) {
      const TFieldType& cell = column[z];
      out.Text(cell.Texture);
      out.Number(static_cast<unsigned>(cell.FieldType));
      out.Number(static_cast<unsigned>(cell.Special));
      out.Text(cell.Object);
    }
  }
  return bytes;
}

void SaveMap(const TMap& map, const std::string& path) {
  platform::ReplaceFile(path, MapFileBytes(map));
}
