#pragma once

// What the map commands that report findings share (map check, map fairness): their arguments,
// and how they print a finding and a file they cannot read.

#include "game/MapCheck.h"
#include "platform/Language.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorttool {

struct MapFileOptions {
  std::vector<std::string> files;
  bool json = false;
  platform::TLanguage language = platform::TLanguage::English;
};

// An option of the command's own with the value after it; false when it does not take them.
using OwnOption = std::function<bool(const std::string& option, const std::string& value)>;

// FILE... [--json] [--lang de|en] and the command's own options; none for a wrong use (an
// unknown option, a wrong value, no file).
std::optional<MapFileOptions> ParseMapFileOptions(const std::vector<std::string>& args,
                                                  const OwnOption& own);

void PrintLine(const QString& line);

// "1 map", "2 maps": the count and the word for it (UTF-8).
QString Counted(qint64 count, const char* one, const char* many);
// The same in `language`.
QString Counted(qint64 count, platform::TText one, platform::TText many,
                platform::TLanguage language);

// A file name as given on the command line.
QString FileName(const std::string& file);

// "error" or "warning", "Fehler" or "Warnung" in German.
QString SeverityWord(TFindingSeverity severity, platform::TLanguage language);

// "FILE:X,Z: warning: message" as compilers print them; without the cell for the whole map.
QString FindingLine(const QString& file, const TMapFinding& finding, platform::TLanguage language);

// "severity" ("error" or "warning"), "code" and "message" of a finding; the cell is the caller's.
QJsonObject FindingJson(const TMapFinding& finding, platform::TLanguage language);

// A file that cannot be read, with the reader's message: one line, or {"file", "error"}.
void PrintUnreadable(const std::string& file, const QString& message,
                     const MapFileOptions& options);

}  // namespace vorttool
