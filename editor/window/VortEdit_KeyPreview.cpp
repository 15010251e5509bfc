#include "editor/window/VortEdit_KeyPreview.h"

#include "editor/window/VortEdit_1.h"

#include "platform/EventGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {
// One notch of a common wheel, in eighths of a degree.
constexpr int kWheelStep = 120;

// True when a text box has the focus and edits with `key` (letters, digits, Delete, Home, the
// arrows, ...): the key is then the box's alone. The box is asked the way Qt asks before it
// lets a shortcut have a key.
bool FocusedTextBoxTakes(const QKeyEvent& key) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || !focus->testAttribute(Qt::WA_InputMethodEnabled)) {
    return false;
  }
  QKeyEvent probe(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.text(),
                  key.isAutoRepeat(), static_cast<quint16>(key.count()));
  probe.ignore();
  QCoreApplication::sendEvent(focus, &probe);
  return probe.isAccepted();
}

}  // namespace

TKeyPreview::TKeyPreview(TVortEditor& editor) : QObject(&editor), mEditor(editor) {
  qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview() {
  if (qApp != nullptr) {
    qApp->removeEventFilter(this);
  }
}

bool TKeyPreview::IsEditorWindow(const QObject* watched) const {
  if (!watched->isWindowType()) {
    return false;
  }
  return watched == mEditor.windowHandle() || watched == mEditor.OpenGLViewWindow ||
         watched == mEditor.ObjectPreviewWindow;
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && IsEditorWindow(watched)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys at the main window go on to its focused control; those at a view stay with the view.
    if (watched == mEditor.windowHandle() && FocusedTextBoxTakes(*key)) {
      return false;
    }
    platform::RunGuarded([&] {
      mEditor.FormKeyDown(key->key(), key->modifiers());
      for (const QChar c : key->text()) {
        mEditor.FormKeyPress(c);
      }
    });
    return false;
  }
  if (event->type() == QEvent::Wheel && IsEditorWindow(watched)) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    mWheelRemainder += wheel->angleDelta().y();
    bool handled = false;
    platform::RunGuarded([&] {
      // A fine-grained wheel reports parts of a notch; a step is taken for every whole notch.
      while (mWheelRemainder <= -kWheelStep || mWheelRemainder >= kWheelStep) {
        const bool down = mWheelRemainder < 0;
        mWheelRemainder += down ? kWheelStep : -kWheelStep;
        bool stepHandled = false;
        const QPoint position = wheel->globalPosition().toPoint();
        if (down) {
          mEditor.FormMouseWheelDown(wheel->modifiers(), position, stepHandled);
        } else {
          mEditor.FormMouseWheelUp(wheel->modifiers(), position, stepHandled);
        }
        handled = handled || stepHandled;
      }
    });
    return handled;
  }
  return QObject::eventFilter(watched, event);
}
