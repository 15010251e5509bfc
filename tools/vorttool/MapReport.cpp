/*
 * Parses the arguments of the commands that report findings, and turns findings and read failures
 * into text or JSON. The options parsed first steer the rest: the language picks the words, and
 * the json flag decides how PrintUnreadable writes. Text is built as QString and leaves as UTF-8
 * through PrintLine.
 */
#include "tools/vorttool/MapReport.h"

#include "tools/vorttool/Command.h"

#include <cstdio>

namespace vorttool {

// Known options are tried first, and what remains with a leading dash is offered to the command
// together with the next argument.
std::optional<MapFileOptions> ParseMapFileOptions(const std::vector<std::string>& args,
                                                  const OwnOption& own) {
  MapFileOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--lang" && hasValue && (args[i + 1] == "de" || args[i + 1] == "en")) {
      // The increment steps over the language, so the loop does not take it for a file.
      options.language =
          args[++i] == "de" ? platform::TLanguage::German : platform::TLanguage::English;
    } else if (arg.size() > 1 && arg.front() == '-') {
      // A --lang with a missing or unknown value also lands here, and is refused unless the
      // command takes it.
      if (!hasValue || !own(arg, args[i + 1])) {
        return std::nullopt;
      }
      ++i;
    } else {
      options.files.push_back(arg);
    }
  }
  // Options alone are a wrong use, so a caller that gets a result has at least one file.
  if (options.files.empty()) {
    return std::nullopt;
  }
  return options;
}

void PrintLine(const QString& line) { std::printf("%s\n", line.toUtf8().constData()); }

QString Counted(qint64 count, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count == 1 ? one : many));
}

QString Counted(qint64 count, platform::TText one, platform::TText many,
                platform::TLanguage language) {
  return QStringLiteral("%1 %2").arg(count).arg((count == 1 ? one : many).In(language));
}

QString FileName(const std::string& file) { return QString::fromLocal8Bit(file.c_str()); }

QString SeverityWord(TFindingSeverity severity, platform::TLanguage language) {
  const platform::TText word = severity == TFindingSeverity::Error
                                   ? platform::TText{"Fehler", "error"}
                                   : platform::TText{"Warnung", "warning"};
  return word.In(language);
}

QString FindingLine(const QString& file, const TMapFinding& finding, platform::TLanguage language) {
  // A finding at cell 3,7 of a.map begins "a.map:3,7"; one about the whole map begins with the
  // file name alone.
  const QString place =
      finding.Cell ? QStringLiteral("%1:%2,%3").arg(file).arg(finding.Cell->X).arg(finding.Cell->Z)
                   : file;
  return place + QStringLiteral(": ") + SeverityWord(finding.Severity, language) +
         QStringLiteral(": ") + platform::Pick(language, finding.German, finding.English);
}

QJsonObject FindingJson(const TMapFinding& finding, platform::TLanguage language) {
  // Scripts read the severity by its English word in either language.
  return {
      {QStringLiteral("severity"), SeverityWord(finding.Severity, platform::TLanguage::English)},
      {QStringLiteral("code"),
       QString::fromLatin1(finding.Code.data(), static_cast<qsizetype>(finding.Code.size()))},
      {QStringLiteral("message"), platform::Pick(language, finding.German, finding.English)}};
}

void PrintUnreadable(const std::string& file, const QString& message,
                     const MapFileOptions& options) {
  if (options.json) {
    PrintJson({{QStringLiteral("file"), FileName(file)}, {QStringLiteral("error"), message}});
  } else {
    PrintLine(FileName(file) + QStringLiteral(": ") +
              SeverityWord(TFindingSeverity::Error, options.language) + QStringLiteral(": ") +
              message);
  }
}

}  // namespace vorttool
