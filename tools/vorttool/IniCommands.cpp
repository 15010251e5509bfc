// vorttool ini dump FILE: the settings as the configuration dialog holds them after reading, as
// JSON. vorttool ini rewrite FILE: read as the dialog does and write back as its OK does when
// nothing was changed and the saved display mode is the selected one.
#include "config/ConfigFile.h"
#include "platform/Codepage.h"
#include "platform/ErrorReport.h"
#include "platform/Language.h"
#include "tools/vorttool/Command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>
#include <exception>

namespace vorttool {
namespace {

QJsonObject PlayerJson(const TPlayerControls& player) {
  // The key names are held as Windows-1252 bytes while JSON text is Unicode. Read as UTF-8, a
  // single byte such as 0xFC ("ü") would be invalid and the letter lost.
  const auto name = [](const std::string& bytes) { return platform::FromWindows1252(bytes); };
  return QJsonObject{{QStringLiteral("left"), player.left},
                     {QStringLiteral("right"), player.right},
                     {QStringLiteral("up"), player.up},
                     {QStringLiteral("down"), player.down},
                     {QStringLiteral("drop"), player.drop},
                     {QStringLiteral("name_left"), name(player.name_left)},
                     {QStringLiteral("name_right"), name(player.name_right)},
                     {QStringLiteral("name_up"), name(player.name_up)},
                     {QStringLiteral("name_down"), name(player.name_down)},
                     {QStringLiteral("name_drop"), name(player.name_drop)},
                     {QStringLiteral("joystick"), player.joystick}};
}

QJsonObject SettingsJson(const TConfigSettings& settings) {
  QJsonArray players;
  // The array keeps the order of PlayerControls; no number is written, so a player is known only
  // by position.
  for (const TPlayerControls& player : settings.PlayerControls) {
    players.append(PlayerJson(player));
  }
  const TSavedDisplayMode& mode = settings.displayMode;
  // The display mode is laid flat beside the other settings instead of in an object of its own.
  // QJsonObject sorts its keys, so the printed order is alphabetical and not the order of this
  // list.
  return QJsonObject{
      {QStringLiteral("language"), QString::fromLatin1(platform::CodeOf(settings.language))},
      {QStringLiteral("shadows"), settings.shadows},
      {QStringLiteral("usetruform"), settings.usetruform},
      {QStringLiteral("players"), players},
      // No depth entry selected: null.
      {QStringLiteral("zdepth"), settings.zdepth ? QJsonValue(*settings.zdepth) : QJsonValue()},
      {QStringLiteral("sizex"), mode.sizex},
      {QStringLiteral("sizey"), mode.sizey},
      {QStringLiteral("colordepth"), mode.colordepth},
      {QStringLiteral("frequency"), mode.frequency}};
}

const Command kDump{
    "ini", "dump", "FILE", [](const std::vector<std::string>& args) {
      // Has to come before args[0] is touched; a wrong number of words ends with code 2, while a
      // file that fails to read ends with 1.
      if (args.size() != 1) {
        return UsageError(kDump);
      }
      // The whole object is built before PrintJson starts, so a failed read leaves standard output
      // empty.
      return RunReportingErrors([&] { PrintJson(SettingsJson(ReadConfigFile(args[0]))); });
    }};

const Command kRewrite{
    "ini", "rewrite", "FILE", [](const std::vector<std::string>& args) {
      if (args.size() != 1) {
        return UsageError(kRewrite);
      }
      // The inner call finishes before WriteConfigFile begins, so reading and writing the same
      // path do not overlap, and a read that throws leaves the file as it was.
      return RunReportingErrors([&] { WriteConfigFile(args[0], ReadConfigFile(args[0])); });
    }};

// Both registrations stand below their commands, because objects in one file are initialised from
// top to bottom.
const CommandRegistration kDumpRegistration(kDump);
const CommandRegistration kRewriteRegistration(kRewrite);

}  // namespace
}  // namespace vorttool
