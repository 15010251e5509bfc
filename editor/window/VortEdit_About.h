#pragma once

// The about box: created once at start and shown modally from the help menu.

#include <QDialog>
#include <QStringList>

#include <string_view>

class QLabel;
class QListWidget;
class QPushButton;

// The lines of an extension string: every blank ends a word (two blanks in a row give an empty
// line); a last word without a blank after it is listed too.
QStringList ExtensionLines(std::string_view extensions);

class TVortEditAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TVortEditAbout(QWidget* parent = nullptr);
  ~TVortEditAbout() override;

  // Replaces the list with the lines of the extension string.
  void ListExtensions(std::string_view extensions);

  void Label2Click();
  void Button1Click();

  QLabel* Image1 = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QListWidget* GLExtBox = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The one about box of the program; null until the program entry creates it.
extern TVortEditAbout* VortEditAbout;
