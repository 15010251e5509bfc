#include "editor/window/VortEdit_KeyPreview.h"

#include "platform/EventGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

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

TKeyPreview::TKeyPreview(QWidget& form, std::vector<const QWindow*> views, THandlers handlers)
    : QObject(&form), mForm(form), mViews(std::move(views)), mHandlers(std::move(handlers)) {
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
  return watched == mForm.windowHandle() ||
         std::find(mViews.begin(), mViews.end(), watched) != mViews.end();
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && IsEditorWindow(watched)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys at the main window go on to its focused control; those at a view stay with the view.
    if (watched == mForm.windowHandle() && FocusedTextBoxTakes(*key)) {
      return false;
    }
    platform::RunGuarded([&] {
      mHandlers.KeyDown(key->key(), key->modifiers());
      for (const QChar c : key->text()) {
        mHandlers.KeyPress(c);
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
        const bool stepHandled =
            mHandlers.WheelNotch(down, wheel->modifiers(), wheel->globalPosition().toPoint());
        handled = handled || stepHandled;
      }
    });
    return handled;
  }
  return QObject::eventFilter(watched, event);
}
