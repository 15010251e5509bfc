#pragma once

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

// Prints "usage: vorttool <group> <name> <usage>" to standard error and returns 2.
int UsageError(const Command& command);

}  // namespace vorttool
