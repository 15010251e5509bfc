#pragma once

#include "platform/GameFolder.h"

#include <QJsonObject>

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace vorttool {

// One subcommand, such as "map dump". Each command file registers its own at start.
struct Command {
  const char* group;  // "map", "texture", "model", "ini"
  const char* name;   // "dump", "info", ...
  const char* usage;  // arguments after the two words, for the help text
  // Runs with the arguments after the two words; returns the exit code.
  int (*run)(const std::vector<std::string>& args);
};

class CommandRegistration {
 public:
  explicit CommandRegistration(const Command& command);
};

// A command line has no one to answer a box: its text goes to standard error and the first button
// is taken.
void BindMessagesToStandardError();

// Prints the message the editor would show for an error to standard error; returns exit code 1.
int ReportError(const std::exception_ptr& error);

// Runs a command body with message boxes on standard error; an error gives its message and 1.
template <typename Body>
int RunReportingErrors(Body&& body) {
  BindMessagesToStandardError();
  try {
    body();
    return 0;
  } catch (...) {
    return ReportError(std::current_exception());
  }
}

// The game's folders for this run: "--game-dir", then VORTBLAST3D_DIR, then where the program is.
// Raises when a named folder does not exist.
platform::GameFolders GameFoldersOfThisRun();

// Writes one compact JSON object and a line end to standard output.
void PrintJson(const QJsonObject& object);

// A decimal whole number (a minus sign, no plus) from `low` to `high`; none for anything else.
std::optional<int> ParseWholeNumber(const std::string& text, int low, int high);

// Prints "usage: vorttool <group> <name> <usage>" to standard error and returns 2.
int UsageError(const Command& command);

}  // namespace vorttool
