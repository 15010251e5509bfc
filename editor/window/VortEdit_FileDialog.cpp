#include "editor/window/VortEdit_FileDialog.h"

#include "platform/ReplaceableHandler.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QVariant>

namespace {

const char* const kFileNameProperty = "FileName";

QLineEdit* FileNameBox(const QFileDialog& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The name completion's list is a window of its own that grabs the mouse. It may open late, when
// the folder's listing arrives, after the dialog is gone; then nothing closes it and the editor
// gets no mouse input until Escape. It shows only while its dialog does.
class TCompletionListGuard : public QObject {
 public:
  TCompletionListGuard(QFileDialog& dialog, QWidget& list) : QObject(&dialog), mDialog(dialog) {
    list.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !mDialog.isVisible()) {
      QTimer::singleShot(0, watched, [list = static_cast<QWidget*>(watched)] { list->hide(); });
    }
    return false;
  }

 private:
  QFileDialog& mDialog;
};

void GuardCompletionList(QFileDialog& dialog) {
  QLineEdit* box = FileNameBox(dialog);
  QCompleter* completer = box != nullptr ? box->completer() : nullptr;
  if (completer == nullptr || completer->property("Guarded").toBool()) {
    return;
  }
  completer->setProperty("Guarded", true);
  new TCompletionListGuard(dialog, *completer->popup());
}

std::optional<QString> RunModal(QFileDialog& dialog) {
  const QString fileName = DialogFileName(dialog);
  if (!fileName.isEmpty()) {
    dialog.selectFile(fileName);
  }
  GuardCompletionList(dialog);
  // The name offered is selected, so that a name typed replaces it instead of joining it.
  QTimer::singleShot(0, &dialog, [&dialog] {
    if (QLineEdit* box = FileNameBox(dialog)) {
      box->selectAll();
    }
  });
  const int result = dialog.exec();
  if (QLineEdit* box = FileNameBox(dialog); box != nullptr && box->completer() != nullptr) {
    box->completer()->popup()->hide();
  }
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialog.selectedFiles().front();
}

platform::TReplaceableHandler<FileDialogHandler> gFileDialogHandler;
QString gLastFolder;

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
  gLastFolder = QFileInfo(*chosen).absolutePath();
  return true;
}

QString DialogFileName(const QFileDialog& dialog) {
  return dialog.property(kFileNameProperty).toString();
}

void SetDialogFileName(QFileDialog& dialog, const QString& fileName) {
  dialog.setProperty(kFileNameProperty, fileName);
}

QString LastDialogFolder() { return gLastFolder; }

void SetLastDialogFolder(const QString& folder) { gLastFolder = folder; }

QString DialogStartFolder(const QString& fallback) {
  return !gLastFolder.isEmpty() && QFileInfo(gLastFolder).isDir() ? gLastFolder : fallback;
}
