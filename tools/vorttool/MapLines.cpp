/*
 * Loads maps for commands that report failure by exit code: LoadMapReporting turns any exception
 * into a line on standard error and a false result, while results go to standard output.
 */
#include "tools/vorttool/MapLines.h"

#include "game/FusewickMapFile.h"
#include "platform/ErrorReport.h"

#include <cstdio>
#include <exception>

namespace vorttool {

bool LoadMapReporting(const std::string& path, TMap& map) {
  try {
    LoadMap(map, path);
    return true;
  } catch (...) {
    ReportCurrentError(path);
    return false;
  }
}

void ReportCurrentError(const std::string& path) {
  std::fprintf(stderr, "%s: error: %s\n", path.c_str(),
               platform::ExceptionMessage(std::current_exception()).toUtf8().constData());
}

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

void PrintLine(std::string_view line) {
  // Written by length, because a string_view need not end in a null byte.
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace vorttool
