/*
 * Runs a file dialog and keeps the chosen name on the dialog itself, as a dynamic property that
 * outlasts the run. ExecuteFileDialog asks the installed handler or, without one, the real dialog,
 * which starts from the stored name. A cancelled or empty choice leaves the earlier name in place.
 */
#include "editor/VortEdit_FileDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QVariant>

namespace {

const char* const kFileNameProperty = "FileName";

std::optional<QString> RunModal(QFileDialog& dialog) {
  const QString fileName = DialogFileName(dialog);
  if (!fileName.isEmpty()) {
    dialog.selectFile(fileName);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialog.selectedFiles().front();
}

FileDialogHandler& InstalledHandler() {
  static FileDialogHandler handler;
  return handler;
}

}  // namespace

// Hands back the handler it replaces, so the caller can restore it later; installing an empty one
// brings the real dialog back.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  FileDialogHandler previous = std::move(InstalledHandler());
  InstalledHandler() = std::move(handler);
  return previous;
}

bool ExecuteFileDialog(QFileDialog& dialog) {
  const FileDialogHandler& handler = InstalledHandler();
  const std::optional<QString> chosen = handler ? handler(dialog) : RunModal(dialog);
  if (!chosen || chosen->isEmpty()) {
    return false;
  }
  SetDialogFileName(dialog, *chosen);
  return true;
}

QString DialogFileName(const QFileDialog& dialog) {
  return dialog.property(kFileNameProperty).toString();
}

void SetDialogFileName(QFileDialog& dialog, const QString& fileName) {
  dialog.setProperty(kFileNameProperty, fileName);
}

std::string MapPathBytes(const QString& fileName) {
  return QFile::encodeName(fileName).toStdString();
}
