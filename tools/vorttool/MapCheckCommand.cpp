// vorttool map check FILE... [--assets DIR] [--json] [--lang de|en]: checks maps against an asset
// pack and prints what will spoil them in the game, one line per finding as compilers do.
// Exit code 0 without errors, 1 when a map has errors, 2 when a file cannot be read.
#include "game/FusewickMapFile.h"
#include "game/MapCheck.h"
#include "game/SceneAssets.h"
#include "platform/Directory.h"
#include "platform/ErrorReport.h"
#include "tools/vorttool/Command.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace vorttool {
namespace {

constexpr int kExitErrors = 1;
constexpr int kExitUnreadable = 2;

struct CheckOptions {
  std::vector<std::string> files;
  std::string assets;
  bool json = false;
  bool german = false;
};

// Gives nothing when the arguments make no valid call, which the command answers with its usage
// error. Options and files may come in any order, and a repeated --assets or --lang overrides the
// earlier one.
std::optional<CheckOptions> ParseOptions(const std::vector<std::string>& args) {
  CheckOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--assets" && hasValue) {
      options.assets = args[++i];
    } else if (arg == "--lang" && hasValue && (args[i + 1] == "de" || args[i + 1] == "en")) {
      options.german = args[++i] == "de";
    } else if (arg.size() > 1 && arg.front() == '-') {
      return std::nullopt;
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

// Counts of one run, and the language its lines are in.
class Report {
 public:
  // Keeps a reference, so the options must outlive the report.
  explicit Report(const CheckOptions& options) : mOptions(options) {}

  // A file that fails to load counts here and not in mChecked. In JSON its object carries "error"
  // in place of the counts and the list of findings.
  void Unreadable(const std::string& file, const QString& message) {
    ++mUnreadable;
    if (mOptions.json) {
      PrintJson({{QStringLiteral("file"), QString::fromLocal8Bit(file.c_str())},
                 {QStringLiteral("error"), message}});
    } else {
      PrintLine(QString::fromLocal8Bit(file.c_str()) + QStringLiteral(": ") +
                SeverityWord(TFindingSeverity::Error) + QStringLiteral(": ") + message);
    }
  }

  // Adds one loaded map to the totals and prints its findings. In JSON each map gives one object,
  // even with an empty list; as text, a map without findings prints nothing.
  void Checked(const std::string& file, const std::vector<TMapFinding>& findings) {
    ++mChecked;
    const auto errors = std::count_if(findings.begin(), findings.end(), [](const auto& finding) {
      return finding.Severity == TFindingSeverity::Error;
    });
    mErrors += errors;
    // Whatever is not an error counts as a warning: 5 findings with 2 errors add 2 and 3, and the
    // map adds 1 to mMapsWithErrors.
    mWarnings += static_cast<qint64>(findings.size()) - errors;
    mMapsWithErrors += errors > 0 ? 1 : 0;
    const QString name = QString::fromLocal8Bit(file.c_str());
    if (mOptions.json) {
      QJsonArray list;
      for (const TMapFinding& finding : findings) {
        list.append(FindingJson(finding));
      }
      PrintJson({{QStringLiteral("file"), name},
                 {QStringLiteral("errors"), static_cast<qint64>(errors)},
                 {QStringLiteral("warnings"), static_cast<qint64>(findings.size()) - errors},
                 {QStringLiteral("findings"), list}});
      return;
    }
    for (const TMapFinding& finding : findings) {
      // A finding tied to a cell reads "a.vmp:3,7: error: ...", with x before z; one about the map
      // as a whole has the file name alone.
      const QString place =
          finding.Cell
              ? QStringLiteral("%1:%2,%3").arg(name).arg(finding.Cell->X).arg(finding.Cell->Z)
              : name;
      PrintLine(place + QStringLiteral(": ") + SeverityWord(finding.Severity) +
                QStringLiteral(": ") + Message(finding));
    }
  }

  void Summary() const {
    // JSON output consists of the objects per file alone, so a closing line of prose would break a
    // reader of it.
    if (mOptions.json) {
      return;
    }
    // "Fehler" is the same in singular and plural, so the German line inserts that number
    // directly, where the other words go through Count. An English line reads "3 maps checked: 1
    // error, 2 warnings".
    QString line = mOptions.german
                       ? QStringLiteral("%1 geprüft: %2 Fehler, %3")
                             .arg(Count(mChecked, "Karte", "Karten"))
                             .arg(mErrors)
                             .arg(Count(mWarnings, "Warnung", "Warnungen"))
                       : QStringLiteral("%1 checked: %2, %3")
                             .arg(Count(mChecked, "map", "maps"), Count(mErrors, "error", "errors"),
                                  Count(mWarnings, "warning", "warnings"));
    // Unreadable files are not among the checked ones, so they are added as a number of their own,
    // and only when there are some.
    if (mUnreadable > 0) {
      line += mOptions.german
                  ? QStringLiteral(", %1 nicht lesbar").arg(Count(mUnreadable, "Karte", "Karten"))
                  : QStringLiteral(", %1 unreadable").arg(Count(mUnreadable, "map", "maps"));
    }
    PrintLine(line);
  }

  int ExitCode() const {
    // An unreadable file outweighs errors found in other maps: one of each gives 2, not 1.
    // Warnings alone leave the code at 0.
    if (mUnreadable > 0) return kExitUnreadable;
    return mMapsWithErrors > 0 ? kExitErrors : 0;
  }

 private:
  // Only exactly 1 takes the singular, so zero gives "0 maps".
  static QString Count(qint64 count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
  }

  QString SeverityWord(TFindingSeverity severity) const {
    const bool error = severity == TFindingSeverity::Error;
    if (mOptions.german) {
      return error ? QStringLiteral("Fehler") : QStringLiteral("Warnung");
    }
    return error ? QStringLiteral("error") : QStringLiteral("warning");
  }

  const QString& Message(const TMapFinding& finding) const {
    return mOptions.german ? finding.German : finding.English;
  }

  QJsonObject FindingJson(const TMapFinding& finding) const {
    // Severity is spelled out here instead of through SeverityWord, so it stays English whatever
    // --lang says; only the message follows the language.
    QJsonObject object{
        {QStringLiteral("severity"), finding.Severity == TFindingSeverity::Error
                                         ? QStringLiteral("error")
                                         : QStringLiteral("warning")},
        {QStringLiteral("code"),
         QString::fromLatin1(finding.Code.data(), static_cast<qsizetype>(finding.Code.size()))},
        {QStringLiteral("message"), Message(finding)}};
    // The keys x and z are absent, not null, for a finding without a cell.
    if (finding.Cell) {
      object.insert(QStringLiteral("x"), finding.Cell->X);
      object.insert(QStringLiteral("z"), finding.Cell->Z);
    }
    return object;
  }

  const CheckOptions& mOptions;
  qint64 mChecked = 0;
  qint64 mUnreadable = 0;
  qint64 mMapsWithErrors = 0;
  qint64 mErrors = 0;
  qint64 mWarnings = 0;
};

// The folders named by --assets, else those of the game folder of this run.
std::vector<std::string> AssetFolders(const CheckOptions& options) {
  // The folder from --assets replaces the game's own folders and is not added to them; an empty
  // value counts as not given.
  return options.assets.empty() ? GameFoldersOfThisRun().AssetFolders()
                                : std::vector<std::string>{options.assets};
}

// Lists the asset names once for all maps, then loads, checks and reports each file in the order
// given. Without the asset names nothing can be compared, so either failure there ends the run
// before a map is opened.
int Check(const CheckOptions& options) {
  std::optional<TAssetNames> names;
  try {
    names = ListSceneAssetNames(AssetFolders(options));
  } catch (...) {
    ReportError(std::current_exception());
    return kExitUnreadable;
  }
  if (!names) {
    std::fprintf(stderr, "asset folder not found: %s\n", AssetFolders(options).back().c_str());
    return kExitUnreadable;
  }
  const TAssetPack assets(std::move(*names));
  Report report(options);
  for (const std::string& file : options.files) {
    // A fresh map for each file keeps one file's contents out of the next one's check.
    TMap map;
    try {
      LoadMap(map, file);
    } catch (...) {
      // A file that cannot be loaded is reported and the loop goes on, so the remaining maps are
      // still checked; the failure shows again in the exit code.
      report.Unreadable(file, platform::ExceptionMessage(std::current_exception()));
      continue;
    }
    report.Checked(file, CheckMap(map, assets));
  }
  report.Summary();
  return report.ExitCode();
}

const Command kCheck{"map", "check", "FILE... [--assets DIR] [--json] [--lang de|en]",
                     [](const std::vector<std::string>& args) {
                       const std::optional<CheckOptions> options = ParseOptions(args);
                       if (!options) {
                         // The lambda can name kCheck without a capture because kCheck is at
                         // namespace scope.
                         return UsageError(kCheck);
                       }
                       BindMessagesToStandardError();
                       return Check(*options);
                     }};

// Stands below kCheck because objects in one source file are initialised in order of definition.
const CommandRegistration kCheckRegistration(kCheck);

}  // namespace
}  // namespace vorttool
