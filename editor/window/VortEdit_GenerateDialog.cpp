/*
 * Turns the dialog's controls into generator settings, shows the arena they give and, on OK, puts
 * that arena in the map's place. A change of a control leads to Changed, which raises a serial
 * number and starts a short delay; StartPreview then gives a worker its own copy of the settings,
 * and ShowPreview takes the picture back and compares the serials. The serials and mDrawing are
 * touched on the GUI thread only, so they need no lock.
 */
#include "editor/window/VortEdit_GenerateDialog.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ScatterTool.h"
#include "editor/tools/StatusTexts.h"
#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_Captions.h"
#include "game/FusewickMapOps.h"
#include "game/SeededRandom.h"
#include "platform/EventGuard.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <optional>

using platform::TLanguage;
using platform::TText;

namespace {

constexpr int kPreviewSide = 288;
// Changes in a row (a number typed digit by digit) ask for one picture.
constexpr int kPreviewDelayMs = 60;

// Indexed like kTextureHints, DefaultTextures and the Textures boxes: border, floor, pillars,
// explodable blocks. A change of order has to be made in all of them and in Settings.
constexpr TText kTextureRows[] = {{"Textur Rand", "Border texture"},
                                  {"Textur Boden", "Floor texture"},
                                  {"Textur Säulen", "Pillar texture"},
                                  {"Textur sprengbar", "Explodable texture"}};
constexpr TText kTextureHints[] = {
    {"die Blöcke des Rands", "the blocks of the border"},
    {"der Boden und der Hintergrund", "the floor and the background"},
    {"die Säulen, und die Wände zwischen drei Spielern",
     "the pillars, and the walls between three players"},
    {"die sprengbaren Blöcke", "the explodable blocks"}};

// The names the generator starts with, in the order of the texture boxes.
std::array<std::string, 4> DefaultTextures() {
  // A default-constructed value carries the names, so they are not repeated here.
  const TArenaTextures textures;
  return {textures.Border, textures.Floor, textures.Pillar, textures.Bombable};
}

}  // namespace

TGenerateDialog::TGenerateDialog(TVortEditor& editor) : QDialog(&editor), mEditor(editor) {
  setObjectName(QStringLiteral("GenerateMapDialog"));
  TCaptionTable& captions = editor.Captions();
  const TGenerateSettings defaults;
  const auto changed = [this] { Changed(); };

  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout();
  columns->addLayout(left);
  auto* form = new QFormLayout();
  left->addLayout(form);

  Size = new QSpinBox(this);
  Size->setObjectName(QStringLiteral("ArenaSize"));
  Size->setRange(kMinArenaSize, kMaxMapSize);
  // Set before the signal is connected: Changed reads all the controls, and most of them are still
  // null at this point. The controls below keep the same order.
  Size->setValue(defaults.Size);
  connect(Size, &QSpinBox::valueChanged, this, changed);
  AddSpokenRow(*form, captions, {"Größe", "Size"}, Size,
               {"Felder je Seite, der Rand eingeschlossen", "cells per side, the border included"});
  Players = new QComboBox(this);
  Players->setObjectName(QStringLiteral("ArenaPlayers"));
  for (int players = kMinArenaPlayers; players <= kMaxArenaPlayers; ++players) {
    // The number goes along as the item's data, because the index counts from 0 and the players
    // from kMinArenaPlayers.
    Players->addItem(QString::number(players), players);
  }
  Players->setCurrentIndex(Players->findData(defaults.Players));
  // The symmetries depend on the players, so they are listed anew before Changed reads the
  // settings. ListSymmetries sends no signal of its own, which leaves one Changed for each choice.
  connect(Players, &QComboBox::currentIndexChanged, this, [this] {
    ListSymmetries();
    Changed();
  });
  AddSpokenRow(*form, captions, {"Spieler", "Players"}, Players,
               {"die Startpunkte in den Ecken", "the start points in the corners"});
  Symmetry = new QComboBox(this);
  Symmetry->setObjectName(QStringLiteral("ArenaSymmetry"));
  connect(Symmetry, &QComboBox::currentIndexChanged, this, changed);
  AddSpokenRow(*form, captions, {"Symmetrie", "Symmetry"}, Symmetry,
               {"nur die Symmetrien, die jedem Spieler dieselben Chancen geben",
                "only the symmetries that give every player the same chances"});
  Pillars = new QCheckBox(this);
  Pillars->setObjectName(QStringLiteral("ArenaPillars"));
  Pillars->setChecked(defaults.Pillars);
  connect(Pillars, &QCheckBox::toggled, this, changed);
  captions.Follow(Pillars, [this](TLanguage language) {
    Pillars->setText(TText{"Säulen", "Pillars"}.In(language));
    Pillars->setToolTip(TText{"Blöcke auf jedem zweiten Feld in beiden Richtungen",
                              "blocks on every other cell in both directions"}
                            .In(language));
  });
  form->addRow(Pillars);
  Shares = AddSharesRows(*form, captions, defaults.Shares, changed);
  const std::array<std::string, 4> names = DefaultTextures();
  for (std::size_t i = 0; i < Textures.size(); ++i) {
    Textures[i] = new QComboBox(this);
    Textures[i]->setObjectName(QStringLiteral("ArenaTexture%1").arg(i));
    // The default's name until the palette is listed.
    Textures[i]->addItem(QString::fromStdString(names[i]), QByteArray::fromStdString(names[i]));
    connect(Textures[i], &QComboBox::currentIndexChanged, this, changed);
    AddSpokenRow(*form, captions, kTextureRows[i], Textures[i], kTextureHints[i]);
  }
  Seed = AddSeedRow(*form, captions, DrawSeed(), changed);
  connect(Seed.Again, &QPushButton::clicked, this,
          [this] { Seed.Seed->setValue(static_cast<int>(DrawSeed())); });
  left->addStretch(1);

  Preview = new QLabel(this);
  Preview->setObjectName(QStringLiteral("ArenaPreview"));
  Preview->setFixedSize(kPreviewSide, kPreviewSide);
  Preview->setFrameShape(QFrame::StyledPanel);
  Preview->setAlignment(Qt::AlignCenter);
  Preview->setWordWrap(true);
  auto* right = new QVBoxLayout();
  right->addWidget(Preview);
  right->addStretch(1);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  right->addWidget(Buttons);
  columns->addLayout(right);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // One picture at a time; going with the dialog, it waits for the one being drawn.
  mWorkers = new QThreadPool(this);
  mWorkers->setMaxThreadCount(1);
  mPreviewDelay = new QTimer(this);
  mPreviewDelay->setSingleShot(true);
  mPreviewDelay->setInterval(kPreviewDelayMs);
  connect(mPreviewDelay, &QTimer::timeout, this, [this] { StartPreview(); });
  captions.Follow(this, [this](TLanguage language) {
    setWindowTitle(TText{"Karte erzeugen", "Generate map"}.In(language));
    Buttons->button(QDialogButtonBox::Ok)->setText(TText{"OK", "OK"}.In(language));
    Buttons->button(QDialogButtonBox::Cancel)->setText(TText{"Abbrechen", "Cancel"}.In(language));
    // The entries are translated texts, so a new language needs a new list; the choice is kept by
    // its data.
    ListSymmetries();
  });
}

// Reads the controls afresh at each call, for the preview as well as for the map made on OK. The
// players and the symmetry come from the item data, not from the translated text or the index.
TGenerateSettings TGenerateDialog::Settings() const {
  TGenerateSettings settings;
  settings.Size = Size->value();
  settings.Players = Players->currentData().toInt();
  settings.Symmetry = static_cast<TSymmetry>(Symmetry->currentData().toInt());
  settings.Pillars = Pillars->isChecked();
  settings.Shares = Shares.Shares();
  settings.Textures = {ChosenTexture(*Textures[0]), ChosenTexture(*Textures[1]),
                       ChosenTexture(*Textures[2]), ChosenTexture(*Textures[3])};
  settings.Seed = static_cast<std::uint64_t>(Seed.Seed->value());
  return settings;
}

// The palette can differ from one showing to the next, so the pictures and the texture lists are
// fetched each time. While the palette's list is empty, the boxes keep the entries they have.
void TGenerateDialog::showEvent(QShowEvent* event) {
  mPictures = mEditor.TexturePictures();
  for (QComboBox* box : Textures) {
    const std::string chosen = ChosenTexture(*box);
    if (mEditor.TextureListView->count() > 0) {
      // Clearing and refilling would signal a change for each box, with the box empty in between;
      // the one Changed after the loop stands for them all.
      const QSignalBlocker quiet(box);
      box->clear();
      ListPaletteTextures(*box, mEditor, chosen);
    }
  }
  Changed();
  QDialog::showEvent(event);
}

// Fills the box with the symmetries for the chosen number of players and keeps the choice if it is
// still among them. Signals are blocked, so a caller whose settings change by this has to call
// Changed itself.
void TGenerateDialog::ListSymmetries() {
  const int players = Players->currentData().toInt();
  const QVariant chosen = Symmetry->currentData();
  const QSignalBlocker quiet(Symmetry);
  Symmetry->clear();
  const TLanguage language = mEditor.Captions().Language();
  for (const TSymmetry symmetry : SymmetriesFor(players)) {
    // Three corners have no symmetry of their own: the generator gives them rooms of one shape.
    Symmetry->addItem(players == 3 ? TText{"drei gleiche Räume", "three rooms alike"}.In(language)
                                   : statustexts::SymmetryName(symmetry, language),
                      static_cast<int>(symmetry));
  }
  // findData gives -1 when the new list lacks the old choice, or when there was none; max turns
  // that into 0, the first entry.
  Symmetry->setCurrentIndex(std::max(Symmetry->findData(chosen), 0));
}

void TGenerateDialog::Changed() {
  // Raised before anything else, so that a picture still being drawn counts as out of date when it
  // arrives.
  ++mSerial;
  const TGenerateSettings settings = Settings();
  const bool texturesNamed =
      !settings.Textures.Border.empty() && !settings.Textures.Floor.empty() &&
      !settings.Textures.Pillar.empty() && !settings.Textures.Bombable.empty();
  const std::optional<TText> problem = ScatterProblem(settings.Shares);
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(texturesNamed && !problem);
  if (problem) {
    // No arena to show: the picture says why instead.
    mPreviewDelay->stop();
    // This text stays even if a worker is still drawing: its serial is now old, so ShowPreview
    // drops the picture, and StartPreview returns because of the same problem. The text counts as
    // the preview of these settings, hence the shown serial.
    Preview->setText(mEditor.Captions().Say(*problem));
    mShownSerial = mSerial;
    return;
  }
  // Starting a running timer begins its delay again: changes at 0, 40 and 80 ms lead to one
  // picture, begun at about 140 ms.
  mPreviewDelay->start();
}

// Does nothing while a worker draws, as ShowPreview calls it again if the settings have changed by
// then. A hidden dialog needs no picture either; showEvent asks for one at the next opening.
void TGenerateDialog::StartPreview() {
  const TGenerateSettings settings = Settings();
  if (!isVisible() || mDrawing || ScatterProblem(settings.Shares)) {
    return;
  }
  mDrawing = true;
  // Taken on the same thread as the settings, with no event handled in between, so the number
  // belongs to exactly these settings.
  const std::uint64_t serial = mSerial;
  // The worker reads its own copies; the pictures share their pixels with this dialog's.
  mWorkers->start(
      [settings, serial, pictures = mPictures, dialog = QPointer<TGenerateDialog>(this)] {
        QImage picture;
        try {
          picture = DrawMapPicture(GenerateMap(settings), pictures, kPreviewSide);
        } catch (const std::exception&) {
          // Settings the generator refuses have no picture; the dialog says why and OK is off.
        }
        // Posted even when the picture is null, because only ShowPreview clears mDrawing; without
        // it no later preview would start. The application object receives the call, so it runs on
        // the GUI thread, where the dialog cannot be deleted between the test of the pointer and
        // its use.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [dialog, serial, picture] {
              if (dialog) {
                dialog->ShowPreview(serial, picture);
              }
            },
            Qt::QueuedConnection);
      });
}

// Clears mDrawing first, since StartPreview returns while it is set. Example: a picture begun at
// serial 5 arrives when mSerial is 7; it is dropped, and one drawing for 7 starts, none for 6.
void TGenerateDialog::ShowPreview(std::uint64_t serial, const QImage& picture) {
  mDrawing = false;
  // The settings changed while it was drawn: the picture of the new ones comes next.
  if (serial != mSerial) {
    StartPreview();
    return;
  }
  mShownSerial = serial;
  // The pixmap is made here and not in the worker, which handles only a QImage. It also replaces a
  // problem's text in the label.
  Preview->setPixmap(QPixmap::fromImage(picture));
}

// Makes one dialog for the editor's lifetime, which is why its settings last between openings.
// open() returns at once, so the map is replaced in the handler of accepted.
void AddGenerateMapCommand(TVortEditor& editor) {
  auto* action = new QAction(QStringLiteral("Karte erzeugen…"), &editor);
  action->setObjectName(QStringLiteral("Karteerzeugen1"));
  editor.Karte1->insertAction(editor.ffnen1, action);
  editor.Captions().Add(action, {"Karte erzeugen…", "Generate map…"});
  auto* dialog = new TGenerateDialog(editor);
  QObject::connect(action, &QAction::triggered, dialog, [dialog] { dialog->open(); });
  QObject::connect(dialog, &QDialog::accepted, &editor, [&editor, dialog] {
    platform::RunGuarded([&] {
      // Asked before the map is generated, so a refusal leaves the document as it was. An
      // unmodified map is replaced without a question.
      if (editor.Document().Modified() && !editor.AskDiscardMap()) {
        return;
      }
      editor.Document().ReplaceMap(GenerateMap(dialog->Settings()));
    });
  });
}
