#pragma once

// The about box: created once at start and shown modally from the help menu.

#include <QDialog>

class TVortEditAbout : public QDialog {
  Q_OBJECT

public:
  explicit TVortEditAbout(QWidget* parent = nullptr);
  ~TVortEditAbout() override;
};

// The one about box of the program; null until the program entry creates it.
extern TVortEditAbout* VortEditAbout;
