#pragma once

// The map dialogs, shown through a replaceable handler so that tests can answer them. A dialog's
// file name is its own property, as the save name is the save dialog's: set before showing,
// replaced by the chosen file when the dialog is confirmed.

#include <QString>

#include <functional>
#include <optional>

class QFileDialog;

// Shows the dialog (its folder and file name already set) and returns the chosen file, or nothing
// when it is cancelled. The default runs the dialog modally.
using FileDialogHandler = std::function<std::optional<QString>(QFileDialog& dialog)>;

// Installs a handler and returns the one it replaces; an empty handler restores the default.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

// Shows the dialog through the handler; true when a file was chosen, which is then the dialog's
// file name.
bool ExecuteFileDialog(QFileDialog& dialog);

QString DialogFileName(const QFileDialog& dialog);
void SetDialogFileName(QFileDialog& dialog, const QString& fileName);

// The folder of the file chosen last in any map dialog; empty before the first.
QString LastDialogFolder();
void SetLastDialogFolder(const QString& folder);
// Where a map dialog starts: the last folder while it exists, else `fallback`.
QString DialogStartFolder(const QString& fallback);
