#pragma once

// The manual in a window of the editor's own, for a desktop that cannot show it: Qt's plain HTML
// viewer with the manual's links and chapters; addresses outside it go to the shell.

#include <QDialog>

class QTextBrowser;
class TCaptionTable;

class THelpWindow : public QDialog {
 public:
  THelpWindow(QWidget* parent, TCaptionTable& captions);

  // Shows the manual in `file`, brought to the front.
  void ShowManual(const QString& file);

  QTextBrowser* Browser = nullptr;
};
