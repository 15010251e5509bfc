// The conflicts file beside a merged map: any bytes either read or raise one of the platform's
// errors, and what was read writes lines that read back as the same conflicts. A single change
// line read on its own writes itself again the same way.
#include "game/MapChangeText.h"
#include "game/MapConflictsFile.h"
#include "platform/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += '\n';
  }
  return bytes;
}

void CheckOneLine(const std::string& bytes) {
  const std::optional<TChangeLine> line = ParseChangeLine(bytes);
  if (!line) {
    return;
  }
  const std::string written = line->IsMap ? HeaderChangeLine(line->Header, line->Side)
                                          : CellChangeLine(line->Cell, line->Side);
  const std::optional<TChangeLine> again = ParseChangeLine(written);
  if (!again) {
    std::abort();
  }
  const std::string rewritten = again->IsMap ? HeaderChangeLine(again->Header, again->Side)
                                             : CellChangeLine(again->Cell, again->Side);
  if (rewritten != written) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckOneLine(bytes);
  TMapConflicts conflicts;
  try {
    conflicts = ParseMapConflicts(bytes, "fuzz.conflicts");
  } catch (const platform::Exception&) {
    return 0;
  }
  const std::vector<std::string> lines = ConflictLines(conflicts);
  if (ConflictLines(ParseMapConflicts(Joined(lines), "again.conflicts")) != lines) {
    std::abort();
  }
  for (const TCellConflict& conflict : conflicts.Cells) {
    TheirsCell(conflict.Ours.New, conflict);
  }
  return 0;
}
