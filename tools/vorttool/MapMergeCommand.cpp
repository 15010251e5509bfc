// vorttool map merge BASE OURS THEIRS [-o OUT] [--conflicts FILE]: the three-way merge of two
// maps made from BASE, per cell and per map-wide value; as git's merge driver
// (vorttool map merge %O %A %B -o %A --conflicts %P.conflicts) it merges map makers' work on
// different parts of a map. Without conflicts the merged map goes to OUT (OURS when there is no -o)
// and the exit code is 0. With conflicts nothing is written but the list of conflicts, beside OURS
// or to FILE; the conflicts are printed like the diff's lines and the exit code is 1. A file that
// cannot be read or written gives 2.
#include "game/FusewickMapFile.h"
#include "game/MapChangeText.h"
#include "game/MapConflictsFile.h"
#include "game/MapMerge.h"
#include "tools/vorttool/Command.h"
#include "tools/vorttool/MapLines.h"

#include <optional>
#include <string>
#include <vector>

namespace vorttool {
namespace {

constexpr int kExitConflicts = 1;

struct MergeOptions {
  std::string base;
  std::string ours;
  std::string theirs;
  std::string out;        // OURS when not named
  std::string conflicts;  // beside OURS when not named
};

std::optional<MergeOptions> ParseOptions(const std::vector<std::string>& args) {
  MergeOptions options;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "-o" && hasValue) {
      options.out = args[++i];
    } else if (arg == "--conflicts" && hasValue) {
      options.conflicts = args[++i];
    } else if (arg.size() > 1 && arg.front() == '-') {
      return std::nullopt;
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 3) {
    return std::nullopt;
  }
  options.base = files[0];
  options.ours = files[1];
  options.theirs = files[2];
  if (options.out.empty()) {
    options.out = options.ours;
  }
  if (options.conflicts.empty()) {
    options.conflicts = ConflictsFileOf(options.ours);
  }
  return options;
}

int WriteMerged(TMap& ours, const TMapMerge& merge, const MergeOptions& options) {
  ApplyMerge(ours, merge);
  try {
    SaveMap(ours, options.out);
  } catch (...) {
    ReportCurrentError(options.out);
    return kExitTrouble;
  }
  for (const TCellChange& change : merge.DroppedOurs) {
    PrintLine(CellChangeLine(change, "dropped ours"));
  }
  for (const TCellChange& change : merge.DroppedTheirs) {
    PrintLine(CellChangeLine(change, "dropped theirs"));
  }
  std::string summary =
      "merged: " + Counted(merge.FromTheirs.size(), "cell", "cells") + " and " +
      Counted(static_cast<std::size_t>(merge.PropertiesFromTheirs), "property", "properties") +
      " from theirs";
  const std::size_t dropped = merge.DroppedOurs.size() + merge.DroppedTheirs.size();
  if (dropped > 0) {
    summary += ", " + Counted(dropped, "cell change", "cell changes") + " beyond the size " +
               std::to_string(merge.Merged.Size) + " dropped";
  }
  PrintLine(summary);
  return 0;
}

int ReportConflicts(const TMapMerge& merge, const MergeOptions& options) {
  for (const std::string& line : ConflictLines(merge.Conflicts)) {
    PrintLine(line);
  }
  try {
    WriteMapConflicts(options.conflicts, merge.Conflicts);
  } catch (...) {
    ReportCurrentError(options.conflicts);
    return kExitTrouble;
  }
  const std::size_t properties = merge.Conflicts.Ours.Properties.size();
  PrintLine("conflicts: " + Counted(properties, "property", "properties") + " and " +
            Counted(merge.Conflicts.Cells.size(), "cell", "cells") +
            "; ours left as it was, the list in " + options.conflicts);
  return kExitConflicts;
}

extern const Command kMerge;

int Merge(const std::vector<std::string>& args) {
  const std::optional<MergeOptions> options = ParseOptions(args);
  if (!options) {
    return UsageError(kMerge);
  }
  BindMessagesToStandardError();
  TMap base;
  TMap ours;
  TMap theirs;
  if (!LoadMapReporting(options->base, base) || !LoadMapReporting(options->ours, ours) ||
      !LoadMapReporting(options->theirs, theirs)) {
    return kExitTrouble;
  }
  const TMapMerge merge = MergeMaps(base, ours, theirs);
  return merge.Conflicts.Empty() ? WriteMerged(ours, merge, *options)
                                 : ReportConflicts(merge, *options);
}

const Command kMerge{"map", "merge", "BASE OURS THEIRS [-o OUT] [--conflicts FILE]", Merge};
const CommandRegistration kMergeRegistration(kMerge);

}  // namespace
}  // namespace vorttool
