#pragma once

// The field-type overlay's legend in the status bar: a square in each tint with the field type's
// name from the palette, in the window's language; shown only while the overlay is on.

class QLabel;
class QMainWindow;
class TCaptionTable;

class TFieldTypeLegend {
 public:
  TFieldTypeLegend(QMainWindow& window, TCaptionTable& captions);

  void SetShown(bool shown);

  QLabel* Label = nullptr;  // the window owns it
};
