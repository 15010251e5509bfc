/*
 * Makes a label through MakeControl, moves it into place and fits it to its caption.
 */
#include "editor/window/VortEdit_Controls.h"

#include <QLabel>

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QPoint position) {
  auto* label = MakeControl<QLabel>(parent, name, caption);
  label->move(position);
  label->adjustSize();
  return label;
}
