#pragma once

// Lets the main window see keys and wheel turns before the control that has the focus, as a form
// with key preview does. Keys are passed on unconsumed; a wheel turn that zooms is consumed. A key
// that a focused text box edits with is left to the box alone: typing a name must not act on the
// view.

#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QWidget;
class QWindow;

class TKeyPreview : public QObject {
  Q_OBJECT

 public:
  // What the form does with what it sees first.
  struct THandlers {
    std::function<void(int key, Qt::KeyboardModifiers shift)> KeyDown;
    std::function<void(QChar key)> KeyPress;
    // One notch of the wheel (down or up), the pointer in screen pixels; true when it was used.
    std::function<bool(bool down, Qt::KeyboardModifiers shift, QPoint mousePos)> WheelNotch;
  };

  // Previews for `form` and the views embedded in it; installs itself on the application and goes
  // with the form.
  TKeyPreview(QWidget& form, std::vector<const QWindow*> views, THandlers handlers);
  ~TKeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every key event arrives once at a window before Qt hands it to a widget; the filter acts there,
  // so each press is seen exactly once, whichever control has the focus.
  bool IsEditorWindow(const QObject* watched) const;

  QWidget& mForm;
  std::vector<const QWindow*> mViews;
  THandlers mHandlers;
  int mWheelRemainder = 0;  // partial turns of fine-grained wheels, in eighths of a degree
};
