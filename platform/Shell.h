#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// The shell's "open": hands a file or an address to the desktop's default program.
// The programs bind it to the desktop services; tests bind a recorder.
using ShellOpenHandler = std::function<bool(const QUrl& url)>;

// Installs a handler and returns the one it replaces. An empty handler restores the default,
// which starts xdg-open detached when the desktop has a program that shows the target in a window
// (platform/DesktopHandlers.h), and else returns false.
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);

// The address "open" means for a target: an address with a scheme ("https://...", "mailto:...")
// stays as it is; anything else is a file name, resolved against the current folder.
QUrl ShellTargetUrl(const QString& target);

// Opens the target through the installed handler; false when no program was found to show it, which
// is shown to nobody, as the shell's "open" reports nothing for a missing file.
bool ShellOpen(const QString& target);

}  // namespace platform
