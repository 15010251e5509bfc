// vorttool map check FILE... [--assets DIR] [--json] [--lang de|en]: checks maps against an asset
// pack and prints what will spoil them in the game, one line per finding as compilers do.
// Exit code 0 without errors, 1 when a map has errors, 2 when a file cannot be read.
#include "game/FusewickMapFile.h"
#include "game/MapCheck.h"
#include "game/SceneAssets.h"
#include "platform/Directory.h"
#include "platform/ErrorReport.h"
#include "tools/vorttool/Command.h"
#include "tools/vorttool/MapReport.h"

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

// A finding of error severity leads to this code; warnings alone leave the exit code at 0.
constexpr int kExitErrors = 1;
constexpr int kExitUnreadable = 2;

// An empty assets string stands for no --assets, and AssetFolders then takes the folders of the
// game folder.
struct CheckOptions {
  MapFileOptions files;
  std::string assets;
};

// The shared parser collects files, --json and --lang into its own MapFileOptions and offers any
// other option to the lambda, which stores the folder in options directly. The two halves are
// joined only after the parse succeeds. A repeated --assets keeps the last folder.
std::optional<CheckOptions> ParseOptions(const std::vector<std::string>& args) {
  CheckOptions options;
  std::optional<MapFileOptions> files =
      ParseMapFileOptions(args, [&](const std::string& option, const std::string& value) {
        // False makes ParseMapFileOptions give up, so an option that neither side knows ends as a
        // usage error.
        if (option != "--assets") return false;
        options.assets = value;
        return true;
      });
  if (!files) {
    return std::nullopt;
  }
  options.files = std::move(*files);
  return options;
}

// Counts of one run, and the language its lines are in.
class Report {
 public:
  explicit Report(const MapFileOptions& options) : mOptions(options) {}

  // An unreadable file adds nothing to mChecked, so the summary counts it apart from the checked
  // maps.
  void Unreadable(const std::string& file, const QString& message) {
    ++mUnreadable;
    PrintUnreadable(file, message, mOptions);
  }

  // Adds one map's findings to the totals, then prints them. With 5 findings of which 2 are
  // errors, mErrors grows by 2, mWarnings by 3 and mMapsWithErrors by 1.
  void Checked(const std::string& file, const std::vector<TMapFinding>& findings) {
    ++mChecked;
    const auto errors = std::count_if(findings.begin(), findings.end(), [](const auto& finding) {
      return finding.Severity == TFindingSeverity::Error;
    });
    mErrors += errors;
    // Whatever is not an error counts as a warning. The size is cast first to keep the subtraction
    // signed.
    mWarnings += static_cast<qint64>(findings.size()) - errors;
    mMapsWithErrors += errors > 0 ? 1 : 0;
    const QString name = FileName(file);
    if (mOptions.json) {
      QJsonArray list;
      for (const TMapFinding& finding : findings) {
        list.append(FindingJson(finding));
      }
      // One object goes out per map, even when its findings list is empty, so a script sees each
      // readable file.
      PrintJson({{QStringLiteral("file"), name},
                 {QStringLiteral("errors"), static_cast<qint64>(errors)},
                 {QStringLiteral("warnings"), static_cast<qint64>(findings.size()) - errors},
                 {QStringLiteral("findings"), list}});
      return;
    }
    for (const TMapFinding& finding : findings) {
      PrintLine(FindingLine(name, finding, mOptions.language));
    }
  }

  // JSON runs end without a summary, since a sentence among the objects would break a script that
  // parses the output.
  void Summary() const {
    if (mOptions.json) {
      return;
    }
    const platform::TLanguage language = mOptions.language;
    const auto maps = [language](qint64 count) {
      return Counted(count, {"Karte", "map"}, {"Karten", "maps"}, language);
    };
    // The three texts go in through a single arg call, which fills all places in one pass. One map
    // with 1 error and 2 warnings reads "1 map checked: 1 error, 2 warnings".
    QString line = platform::TText{"%1 geprüft: %2, %3", "%1 checked: %2, %3"}.In(language).arg(
        maps(mChecked), Counted(mErrors, {"Fehler", "error"}, {"Fehler", "errors"}, language),
        Counted(mWarnings, {"Warnung", "warning"}, {"Warnungen", "warnings"}, language));
    if (mUnreadable > 0) {
      line += platform::TText{", %1 nicht lesbar", ", %1 unreadable"}.In(language).arg(
          maps(mUnreadable));
    }
    PrintLine(line);
  }

  // An unreadable file outranks errors: a run with one of each gives 2, not 1.
  int ExitCode() const {
    if (mUnreadable > 0) return kExitUnreadable;
    return mMapsWithErrors > 0 ? kExitErrors : 0;
  }

 private:
  // The map check names the cell by "x" and "z".
  QJsonObject FindingJson(const TMapFinding& finding) const {
    // The qualification is needed because this member hides the free function of the same name.
    QJsonObject object = vorttool::FindingJson(finding, mOptions.language);
    if (finding.Cell) {
      object.insert(QStringLiteral("x"), finding.Cell->X);
      object.insert(QStringLiteral("z"), finding.Cell->Z);
    }
    return object;
  }

  // Held by reference, so the options must outlive the report; in Check they belong to the caller.
  const MapFileOptions& mOptions;
  qint64 mChecked = 0;
  qint64 mUnreadable = 0;
  qint64 mMapsWithErrors = 0;
  qint64 mErrors = 0;
  qint64 mWarnings = 0;
};

// The folders named by --assets, else those of the game folder of this run.
std::vector<std::string> AssetFolders(const CheckOptions& options) {
  return options.assets.empty() ? GameFoldersOfThisRun().AssetFolders()
                                : std::vector<std::string>{options.assets};
}

// The asset names are gathered once and serve all maps. Failing to get them ends the run before a
// map is opened, while a map that fails to load is only counted and the loop goes on.
int Check(const CheckOptions& options) {
  std::optional<TAssetNames> names;
  try {
    names = ListSceneAssetNames(AssetFolders(options));
  } catch (...) {
    ReportError(std::current_exception());
    return kExitUnreadable;
  }
  // An empty optional is the second way to fail, apart from an exception; the message names the
  // last folder of the list.
  if (!names) {
    std::fprintf(stderr, "asset folder not found: %s\n", AssetFolders(options).back().c_str());
    return kExitUnreadable;
  }
  const TAssetPack assets(std::move(*names));
  Report report(options.files);
  for (const std::string& file : options.files.files) {
    // A new map for each file, so nothing of an earlier or half-loaded one reaches the check.
    TMap map;
    try {
      LoadMap(map, file);
    } catch (...) {
      report.Unreadable(file, platform::ExceptionMessage(std::current_exception()));
      continue;
    }
    report.Checked(file, CheckMap(map, assets));
  }
  report.Summary();
  return report.ExitCode();
}

// The lambda can name kCheck without a capture because kCheck has static storage.
const Command kCheck{"map", "check", "FILE... [--assets DIR] [--json] [--lang de|en]",
                     [](const std::vector<std::string>& args) {
                       const std::optional<CheckOptions> options = ParseOptions(args);
                       if (!options) {
                         return UsageError(kCheck);
                       }
                       BindMessagesToStandardError();
                       return Check(*options);
                     }};

// Must stay below kCheck: objects at namespace scope in one source file are initialized in the
// order they are defined.
const CommandRegistration kCheckRegistration(kCheck);

}  // namespace
}  // namespace vorttool
