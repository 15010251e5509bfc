// vorttool map dump FILE: the map as JSON. vorttool map upgrade IN OUT: rewrite as version "1.4".
#include "game/FusewickMapFile.h"
#include "platform/Codepage.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBox.h"
#include "tools/vorttool/Command.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace vorttool {
namespace {

// Standard output in large pieces.
class Output {
 public:
  Output() { mBuffer.reserve(kFlushAt + 256); }
  ~Output() { Flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  Output& operator<<(std::string_view text) {
    mBuffer.append(text);
    if (mBuffer.size() >= kFlushAt) {
      Flush();
    }
    return *this;
  }
  Output& operator<<(const char* text) { return *this << std::string_view(text); }
  Output& operator<<(bool value) { return *this << (value ? "true" : "false"); }
  Output& operator<<(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
  }
  // A Windows-1252 text as a JSON string, escaped as QJsonDocument escapes it.
  Output& Text(std::string_view bytes) {
    const bool plain = std::all_of(bytes.begin(), bytes.end(), [](char c) {
      return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    });
    if (plain) {
      return *this << "\"" << bytes << "\"";
    }
    const QByteArray utf8 = platform::FromWindows1252(bytes).toUtf8();
    std::string escaped = "\"";
    for (const char c : utf8) {
      switch (c) {
        case '"':
          escaped += "\\\"";
          break;
        case '\\':
          escaped += "\\\\";
          break;
        case '\b':
          escaped += "\\b";
          break;
        case '\f':
          escaped += "\\f";
          break;
        case '\n':
          escaped += "\\n";
          break;
        case '\r':
          escaped += "\\r";
          break;
        case '\t':
          escaped += "\\t";
          break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            escaped += "\\u00";
            escaped += kHex[static_cast<unsigned char>(c) >> 4];
            escaped += kHex[c & 0xF];
          } else {
            escaped += c;
          }
      }
    }
    return *this << escaped << "\"";
  }

 private:
  void Flush() {
    std::fwrite(mBuffer.data(), 1, mBuffer.size(), stdout);
    mBuffer.clear();
  }

  static constexpr std::size_t kFlushAt = std::size_t{1} << 20;
  std::string mBuffer;
};

// The map as one line of compact JSON, written as it goes: the bytes a QJsonDocument of it gives
// (keys in order, Qt's escapes) without holding a document as large as the map.
void PrintMapJson(const TMap& map) {
  Output out;
  out << "{\"author\":";
  out.Text(map.Author) << ",\"background\":";
  out.Text(map.Background) << ",\"cells\":[";
  for (std::size_t x = 0; x < map.Fields.size(); ++x) {
    out << (x == 0 ? "[" : ",[");
    const std::vector<TFieldType>& column = map.Fields[x];
    for (std::size_t z = 0; z < column.size(); ++z) {
      const TFieldType& cell = column[z];
      out << (z == 0 ? "{\"fieldtype\":" : ",{\"fieldtype\":") << std::int64_t{cell.FieldType}
          << ",\"object\":";
      out.Text(cell.Object) << ",\"special\":" << std::int64_t{cell.Special} << ",\"texture\":";
      out.Text(cell.Texture) << "}";
    }
    out << "]";
  }
  out << "],\"rain\":" << map.Rain << ",\"size\":" << static_cast<std::int64_t>(map.Fields.size())
      << ",\"snow\":" << map.Snow << ",\"underwater\":" << map.UnderWater
      << ",\"waterplane\":" << map.WaterPlane << "}\n";
}

const Command kDump{"map", "dump", "FILE", [](const std::vector<std::string>& args) {
                      if (args.size() != 1) {
                        return UsageError(kDump);
                      }
                      return RunReportingErrors([&] {
                        TMap map;
                        LoadMap(map, args[0]);
                        PrintMapJson(map);
                      });
                    }};

const Command kUpgrade{"map", "upgrade", "IN OUT", [](const std::vector<std::string>& args) {
                         if (args.size() != 2) {
                           return UsageError(kUpgrade);
                         }
                         return RunReportingErrors([&] {
                           TMap map;
                           LoadMap(map, args[0]);
                           SaveMap(map, args[1]);
                         });
                       }};

const CommandRegistration kDumpRegistration(kDump);
const CommandRegistration kUpgradeRegistration(kUpgrade);

}  // namespace
}  // namespace vorttool
