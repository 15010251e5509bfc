#pragma once

// Lets the main window see keys and wheel turns before the control that has the focus, as a form
// with key preview does. Keys are passed on unconsumed; a wheel turn that zooms is consumed. A key
// that a focused text box edits with is left to the box alone: typing a name must not act on the
// view.

#include <QObject>

class TVortEditor;

class TKeyPreview : public QObject {
  Q_OBJECT

 public:
  // Installs itself on the application; removed with the object.
  explicit TKeyPreview(TVortEditor& editor);
  ~TKeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Every key event arrives once at a window before Qt hands it to a widget; the filter acts there,
  // so each press is seen exactly once, whichever control has the focus.
  bool IsEditorWindow(const QObject* watched) const;

  TVortEditor& mEditor;
  int mWheelRemainder = 0;  // partial turns of fine-grained wheels, in eighths of a degree
};
