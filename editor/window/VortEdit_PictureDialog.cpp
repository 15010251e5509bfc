/*
 * Asks for a subject, a size and a file, then has the map exported as a PNG picture. Start opens
 * the dialog without waiting for an answer, so the work hangs on the accepted signal, which leads
 * to Save. One dialog serves every use of the menu command: the chosen subject stays from one
 * opening to the next, while the size is set anew from the view.
 */
#include "editor/window/VortEdit_PictureDialog.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_Captions.h"
#include "editor/window/VortEdit_FileDialog.h"
#include "platform/EventGuard.h"
#include "platform/Exceptions.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using platform::TLanguage;
using platform::TText;

namespace {

QSpinBox* MakeSideBox(QWidget* parent, const char* name) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromUtf8(name));
  // The range keeps an empty or oversized side out of the request. setValue is held to it too, so
  // a view wider than the limit starts at the limit.
  box->setRange(1, kLargestPictureSide);
  box->setSuffix(QStringLiteral(" px"));
  return box;
}

}  // namespace

TPictureDialog::TPictureDialog(TVortEditor& editor) : QDialog(&editor), mEditor(editor) {
  setObjectName(QStringLiteral("PictureDialog"));
  CurrentView = new QRadioButton(this);
  CurrentView->setObjectName(QStringLiteral("PictureCurrentView"));
  CurrentView->setChecked(true);
  MapFromAbove = new QRadioButton(this);
  MapFromAbove->setObjectName(QStringLiteral("PictureMapFromAbove"));
  PictureWidth = MakeSideBox(this, "PictureWidth");
  PictureHeight = MakeSideBox(this, "PictureHeight");
  auto* widthLabel = new QLabel(this);
  auto* heightLabel = new QLabel(this);
  auto* sizes = new QFormLayout;
  sizes->addRow(widthLabel, PictureWidth);
  sizes->addRow(heightLabel, PictureHeight);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CurrentView);
  layout->addWidget(MapFromAbove);
  layout->addLayout(sizes);
  layout->addWidget(Buttons);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Qt sends accepted after the dialog has been hidden, so the file dialog follows it instead of
  // lying over it. What Save throws ends in RunGuarded.
  connect(this, &QDialog::accepted, this, [this] { platform::RunGuarded([this] { Save(); }); });

  FileDialog = new QFileDialog(this);
  FileDialog->setObjectName(QStringLiteral("PictureFileDialog"));
  FileDialog->setAcceptMode(QFileDialog::AcceptSave);
  FileDialog->setFileMode(QFileDialog::AnyFile);
  // A name typed without an ending, such as "view", becomes "view.png".
  FileDialog->setDefaultSuffix(QStringLiteral("png"));

  // The two labels are locals of the constructor, so the function copies their pointers; the
  // labels themselves live on as children of the dialog.
  editor.Captions().Follow(this, [=, this](TLanguage language) {
    setWindowTitle(TText{"Bild speichern", "Save picture"}.In(language));
    CurrentView->setText(TText{"&Aktuelle Ansicht", "&Current view"}.In(language));
    MapFromAbove->setText(TText{"Ganze Karte von &oben", "Whole map from &above"}.In(language));
    widthLabel->setText(TText{"&Breite:", "&Width:"}.In(language));
    heightLabel->setText(TText{"&Höhe:", "&Height:"}.In(language));
    Buttons->button(QDialogButtonBox::Ok)->setText(TText{"OK", "OK"}.In(language));
    Buttons->button(QDialogButtonBox::Cancel)->setText(TText{"Abbrechen", "Cancel"}.In(language));
    FileDialog->setWindowTitle(TText{"Bild speichern", "Save picture"}.In(language));
    FileDialog->setNameFilter(TText{"PNG-Bild (*.png)", "PNG picture (*.png)"}.In(language));
  });
}

TPictureRequest TPictureDialog::Request() const {
  // The radio buttons share a parent and so exclude each other, which makes testing one of them
  // enough.
  return {MapFromAbove->isChecked() ? TPictureSubject::MapFromAbove : TPictureSubject::CurrentView,
          QSize(PictureWidth->value(), PictureHeight->value())};
}

void TPictureDialog::Start() {
  const QSize view = mEditor.ViewSize();
  PictureWidth->setValue(view.width());
  PictureHeight->setValue(view.height());
  open();
}

void TPictureDialog::Save() {
  FileDialog->setDirectory(DialogStartFolder(QString::fromStdString(mEditor.ProgramFolder())));
  if (!ExecuteFileDialog(*FileDialog)) {
    return;
  }
  const QString file = DialogFileName(*FileDialog);
  // Set before the export, so the folder is remembered even when the export fails; a cancelled
  // file dialog does not change it.
  SetLastDialogFolder(QFileInfo(file).absolutePath());
  // Read once the file dialog has closed. The view's size goes along beside the requested one
  // because the two may differ, as when a view of 1200 by 800 is saved at 600 by 400.
  const TPictureScene scene{mEditor.ViewCamera(),
                            mEditor.ViewSize(),
                            Game.Shadows,
                            ShowObjects,
                            mEditor.Document().Map().Mirror,
                            mEditor.AssetFolders()};
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    ExportPicture(mEditor.Document().Map(), scene, Request(), file,
                  PictureRenderer(mEditor.ProgramFolder()));
    QApplication::restoreOverrideCursor();
  } catch (const platform::Exception& error) {
    // The wait cursor goes before the throw, so that it is not still showing when the error is
    // reported.
    QApplication::restoreOverrideCursor();
    throw platform::Exception(mEditor.Captions().Say({"Das Bild wurde nicht gespeichert: ",
                                                      "The picture was not saved: "}) +
                              error.Message());
  }
}

void AddSavePictureCommand(TVortEditor& editor) {
  auto* action = new QAction(QStringLiteral("Bild speichern…"), &editor);
  action->setObjectName(QStringLiteral("Bildspeichern1"));
  const QList<QAction*> items = editor.Karte1->actions();
  // insertAction puts the new item before the given one, so this takes the item after
  // Speichernunter1: at index 3, that is item 4. If nothing follows, value gives null and the item
  // is appended.
  editor.Karte1->insertAction(items.value(items.indexOf(editor.Speichernunter1) + 1), action);
  editor.Captions().Add(action, {"Bild speichern…", "Save picture…"});
  auto* dialog = new TPictureDialog(editor);
  QObject::connect(action, &QAction::triggered, dialog, &TPictureDialog::Start);
}
