#include "editor/window/VortEdit_FileDialog.h"

#include "platform/ReplaceableHandler.h"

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

platform::TReplaceableHandler<FileDialogHandler> gFileDialogHandler;

}  // namespace

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  return gFileDialogHandler.Install(std::move(handler));
}

bool ExecuteFileDialog(QFileDialog& dialog) {
  const FileDialogHandler handler = gFileDialogHandler.Current();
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
