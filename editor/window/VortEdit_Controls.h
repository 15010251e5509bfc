#pragma once

// Controls made as the windows' designs make them: with their caption and their design name, in
// their place.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

// A control of kind `Control` (a button, a check box, a group box, ...) on `parent`.
template <class Control>
Control* MakeControl(QWidget* parent, const char* name, const QString& caption) {
  auto* control = new Control(caption, parent);
  control->setObjectName(QString::fromUtf8(name));
  return control;
}

// The same, at `geometry`.
template <class Control>
Control* MakeControl(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  Control* control = MakeControl<Control>(parent, name, caption);
  control->setGeometry(geometry);
  return control;
}

// A label at `position`, sized to its caption.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QPoint position);
