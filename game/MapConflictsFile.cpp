/*
 * Stores the conflicts of a map merge as text and reads them back strictly. Writing turns each
 * conflict into a line for ours and a line for theirs and hands the finished text to the file
 * layer in one piece. Reading takes a line of ours, then demands its partner directly after it,
 * and checks the order of the places as it goes. A line that does not fit ends the whole read with
 * an error that names file and line, so no partial result is returned.
 */
#include "game/MapConflictsFile.h"

#include "game/MapChangeText.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/InputLimits.h"
#include "platform/PathNames.h"
#include "platform/TextFile.h"

#include <QString>

#include <optional>
#include <utility>

namespace {

// The leading # lets NextChange pass over this line when the file is read back.
constexpr std::string_view kComment =
    "# Conflicts of a map merge: what ours (this map) and theirs each did, two lines a place.";
// Followed by the file and the line, as the map reader names them.
constexpr const char* kUnreadableList = "Konfliktliste nicht lesbar";

class ConflictLineReader {
 public:
  ConflictLineReader(std::string bytes, const std::string& path)
      : mFile(std::move(bytes)), mPath(path) {}

  // The next line of a change, comments and blank lines passed over; nothing at the end.
  std::optional<TChangeLine> NextChange(bool skipComments) {
    while (!mFile.AtEnd()) {
      const std::string_view line = ReadLine();
      // Theirs turns skipping off, so a comment or blank line between the two lines of a pair is
      // parsed like a change.
      if (skipComments && (line.empty() || line.front() == '#')) {
        continue;
      }
      std::optional<TChangeLine> change = ParseChangeLine(line);
      if (!change) {
        // Fail does not return, so an empty result from NextChange means the end of the file and
        // nothing else.
        Fail();
      }
      return change;
    }
    return std::nullopt;
  }

  // The line that must follow ours: theirs, of the same place.
  TChangeLine Theirs(const TChangeLine& ours) {
    // Map lines must name the same properties in the same order. The parts of a cell are not
    // compared, because the sides may differ in them: ours can change texture and field type where
    // theirs changes only the texture.
    std::optional<TChangeLine> theirs = NextChange(false);
    if (!theirs || theirs->Side != kTheirsSide || theirs->IsMap != ours.IsMap ||
        (!ours.IsMap && !(theirs->Cell.At == ours.Cell.At)) ||
        theirs->Header.Properties != ours.Header.Properties) {
      Fail();
    }
    return std::move(*theirs);
  }

  [[noreturn]] void Fail() const {
    throw platform::EConvertError(Where(QString::fromUtf8(kUnreadableList)));
  }

 private:
  // A line too long is named like any other line that does not read.
  std::string_view ReadLine() {
    try {
      return mFile.ReadLineView();
    } catch (const platform::EInOutError& error) {
      // The error code is kept; only the message gains the place.
      throw platform::EInOutError(error.ErrorCode(), Where(error.Message()));
    }
  }

  QString Where(const QString& message) const {
    return QStringLiteral("%1: %2, Zeile %3")
        .arg(message, platform::PathText(mPath))
        .arg(mFile.LineNumber());
  }

  platform::TextFile mFile;
  // Held by reference, so the string given to the constructor must outlive the reader.
  const std::string& mPath;
};

}  // namespace

std::string ConflictsFileOf(const std::string& mapPath) { return mapPath + ".conflicts"; }

std::vector<std::string> ConflictLines(const TMapConflicts& conflicts) {
  std::vector<std::string> lines;
  // Two lines a cell and two for the map: 3 cells reserve 8.
  lines.reserve(2 * conflicts.Cells.size() + 2);
  // MergeHeaders fills both property lists together, so testing ours is enough. Without a property
  // the lines are left out, as the reader refuses a map line that names none.
  if (!conflicts.Ours.Properties.empty()) {
    lines.push_back(HeaderChangeLine(conflicts.Ours, kOursSide));
    lines.push_back(HeaderChangeLine(conflicts.Theirs, kTheirsSide));
  }
  for (const TCellConflict& conflict : conflicts.Cells) {
    lines.push_back(CellChangeLine(conflict.Ours, kOursSide));
    lines.push_back(CellChangeLine(conflict.Theirs, kTheirsSide));
  }
  return lines;
}

void WriteMapConflicts(const std::string& path, const TMapConflicts& conflicts) {
  std::string bytes(kComment);
  bytes += '\n';
  for (const std::string& line : ConflictLines(conflicts)) {
    bytes += line;
    bytes += '\n';
  }
  platform::ReplaceFile(path, bytes);
}

TMapConflicts ParseMapConflicts(std::string bytes, const std::string& path) {
  ConflictLineReader reader(std::move(bytes), path);
  TMapConflicts conflicts;
  bool first = true;
  while (std::optional<TChangeLine> ours = reader.NextChange(true)) {
    // The map's lines come first, once, and name at least one value; cells follow in file order,
    // each once.
    const bool inOrder =
        ours->IsMap
            ? first && !ours->Header.Properties.empty()
            : conflicts.Cells.empty() || InFileOrder(conflicts.Cells.back().Ours.At, ours->Cell.At);
    // InFileOrder is strict: after 3,4 the cells 3,5 and 4,0 pass, 3,4 and 2,9 do not. Failing
    // before the partner is read keeps the error on this line's number.
    if (ours->Side != kOursSide || !inOrder) {
      reader.Fail();
    }
    // Must come before the moves below, since it compares with the values of ours.
    TChangeLine theirs = reader.Theirs(*ours);
    if (ours->IsMap) {
      conflicts.Ours = std::move(ours->Header);
      conflicts.Theirs = std::move(theirs.Header);
    } else {
      conflicts.Cells.push_back(TCellConflict{std::move(ours->Cell), std::move(theirs.Cell)});
    }
    first = false;
  }
  return conflicts;
}

TMapConflicts ReadMapConflicts(const std::string& path) {
  return ParseMapConflicts(platform::ReadFile(path, platform::limits::kMaxConflictsFileBytes),
                           path);
}
