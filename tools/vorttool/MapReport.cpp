#include "tools/vorttool/MapReport.h"

#include "tools/vorttool/Command.h"

#include <cstdio>

namespace vorttool {

std::optional<MapFileOptions> ParseMapFileOptions(const std::vector<std::string>& args,
                                                  const OwnOption& own) {
  MapFileOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--lang" && hasValue && (args[i + 1] == "de" || args[i + 1] == "en")) {
      options.german = args[++i] == "de";
    } else if (arg.size() > 1 && arg.front() == '-') {
      if (!hasValue || !own(arg, args[i + 1])) {
        return std::nullopt;
      }
      ++i;
    } else {
      options.files.push_back(arg);
    }
  }
  if (options.files.empty()) {
    return std::nullopt;
  }
  return options;
}

void PrintLine(const QString& line) { std::printf("%s\n", line.toUtf8().constData()); }

QString Counted(qint64 count, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count == 1 ? one : many));
}

QString FileName(const std::string& file) { return QString::fromLocal8Bit(file.c_str()); }

QString SeverityWord(TFindingSeverity severity, bool german) {
  const bool error = severity == TFindingSeverity::Error;
  if (german) {
    return error ? QStringLiteral("Fehler") : QStringLiteral("Warnung");
  }
  return error ? QStringLiteral("error") : QStringLiteral("warning");
}

QString FindingLine(const QString& file, const TMapFinding& finding, bool german) {
  const QString place =
      finding.Cell ? QStringLiteral("%1:%2,%3").arg(file).arg(finding.Cell->X).arg(finding.Cell->Z)
                   : file;
  return place + QStringLiteral(": ") + SeverityWord(finding.Severity, german) +
         QStringLiteral(": ") + (german ? finding.German : finding.English);
}

QJsonObject FindingJson(const TMapFinding& finding, bool german) {
  return {{QStringLiteral("severity"), SeverityWord(finding.Severity, false)},
          {QStringLiteral("code"),
           QString::fromLatin1(finding.Code.data(), static_cast<qsizetype>(finding.Code.size()))},
          {QStringLiteral("message"), german ? finding.German : finding.English}};
}

void PrintUnreadable(const std::string& file, const QString& message,
                     const MapFileOptions& options) {
  if (options.json) {
    PrintJson({{QStringLiteral("file"), FileName(file)}, {QStringLiteral("error"), message}});
  } else {
    PrintLine(FileName(file) + QStringLiteral(": ") +
              SeverityWord(TFindingSeverity::Error, options.german) + QStringLiteral(": ") +
              message);
  }
}

}  // namespace vorttool
