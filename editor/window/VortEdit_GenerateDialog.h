#pragma once

// "Karte erzeugen…": the arena generator's settings (game/GenerateMap.h) with a live picture of
// the arena they make. The picture is drawn on a worker thread, so that a big arena does not hold
// up the window; the settings are kept from one opening to the next.

#include "editor/window/VortEdit_ScatterControls.h"
#include "game/GenerateMap.h"
#include "game/MapPicture.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;
class QThreadPool;
class QTimer;
class TVortEditor;

class TGenerateDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TGenerateDialog(TVortEditor& editor);

  // What the controls ask for.
  TGenerateSettings Settings() const;
  // True once the picture shows the settings as they are.
  bool PreviewShown() const { return mShownSerial == mSerial; }

  QSpinBox* Size = nullptr;
  QComboBox* Players = nullptr;
  QComboBox* Symmetry = nullptr;  // the symmetries the players allow
  QCheckBox* Pillars = nullptr;
  TSharesControls Shares;
  // Border, floor, pillars, explodable blocks.
  std::array<QComboBox*, 4> Textures{};
  TSeedControls Seed;
  QLabel* Preview = nullptr;
  QDialogButtonBox* Buttons = nullptr;

 protected:
  // The palette's textures as they are now, and a fresh picture.
  void showEvent(QShowEvent* event) override;

 private:
  void ListSymmetries();
  void Changed();
  void StartPreview();
  void ShowPreview(std::uint64_t serial, const QImage& picture);

  TVortEditor& mEditor;
  TTexturePictures mPictures;
  QThreadPool* mWorkers = nullptr;  // a child
  QTimer* mPreviewDelay = nullptr;
  std::uint64_t mSerial = 0;       // counts the changes of the settings
  std::uint64_t mShownSerial = 0;  // the change the picture shows
  bool mDrawing = false;           // a worker draws; the next starts when it is done
};

// The "Karte" menu's "Karte erzeugen…" after "Neu": OK puts the arena in the place of the map as
// one step, after New's question while the map is modified.
void AddGenerateMapCommand(TVortEditor& editor);
