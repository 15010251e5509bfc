// vorttool: the content pipeline's command line. Subcommands register themselves in their own
// files.
#include "tools/vorttool/Command.h"

#include "platform/ErrorReport.h"
#include "platform/GameFolder.h"
#include "platform/Integers.h"
#include "platform/MessageBox.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace vorttool {
namespace {

// Commands register from constructors of namespace-scope objects in other files, whose order
// across files is not fixed. A local static is built on the first call, so the list exists
// whichever registration comes first.
std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

std::optional<std::string>& GameDirArgument() {
  static std::optional<std::string> folder;
  return folder;
}

void PrintHelp() {
  std::fprintf(stderr, "usage: vorttool [--game-dir DIR] <command> ...\ncommands:\n");
  for (const Command& command : Registry()) {
    std::fprintf(stderr, "  %s %s %s\n", command.group, command.name, command.usage);
  }
}

}  // namespace

// Stores a copy, so the command must be initialized before its registration; defining it above in
// the same file ensures that.
CommandRegistration::CommandRegistration(const Command& command) { Registry().push_back(command); }

void BindMessagesToStandardError() {
  // Nobody is asked on the command line: the text goes to standard error and a yes/no question is
  // at once answered Yes.
  platform::SetMessageHandler([](const platform::MessageRequest& request) {
    std::fprintf(stderr, "%s\n", request.text.toUtf8().constData());
    const bool question = request.buttons == platform::MessageButtons::YesNo ||
                          request.buttons == platform::MessageButtons::YesNoCancel;
    return question ? platform::MessageResult::Yes : platform::MessageResult::Ok;
  });
}

int ReportError(const std::exception_ptr& error) {
  std::fprintf(stderr, "%s\n", platform::ExceptionMessage(error).toUtf8().constData());
  return 1;
}

void PrintJson(const QJsonObject& object) {
  const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
  std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
  std::fputc('\n', stdout);
}

platform::GameFolders GameFoldersOfThisRun() {
  return platform::FindGameFolders(platform::PlacesOfThisProcess(GameDirArgument()));
}

// Both bounds are inclusive: with 1 to 8192, "8192" passes and "0" gives none, just as unparsable
// text does.
std::optional<int> ParseWholeNumber(const std::string& text, int low, int high) {
  const std::optional<std::int32_t> value = platform::ParseInteger(text, {.plusSign = false});
  if (!value || *value < low || *value > high) {
    return std::nullopt;
  }
  return value;
}

// Exit status 2 marks wrong usage, apart from the 1 that ReportError returns for a failure.
int UsageError(const Command& command) {
  std::fprintf(stderr, "usage: vorttool %s %s %s\n", command.group, command.name, command.usage);
  return 2;
}

}  // namespace vorttool

int main(int argc, char** argv) {
  using vorttool::Registry;
  // Stored before a command runs, because GameFoldersOfThisRun reads it from there.
  vorttool::GameDirArgument() = platform::TakeGameDirArgument(argc, argv);
  if (argc >= 3) {
    for (const vorttool::Command& command : Registry()) {
      if (std::strcmp(argv[1], command.group) == 0 && std::strcmp(argv[2], command.name) == 0) {
        // The command gets only what follows its group and name: "vorttool map render a.vmp b.png"
        // passes two arguments, and with argc at 3 the list is empty.
        return command.run(std::vector<std::string>(argv + 3, argv + argc));
      }
    }
  }
  vorttool::PrintHelp();
  return 2;
}
