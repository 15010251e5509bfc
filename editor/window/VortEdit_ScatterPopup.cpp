/*
 * Keeps the scatter tool's settings window in step with the tool manager, which holds the choice
 * that counts. User changes go through TakeChoice into the manager, and ShowProblem then judges
 * the stored shares and enables or disables the buttons. The tool's action shows the popup through
 * ShowBesideBar, the manager's Changed signal hides it, and an event filter on the editor catches
 * up on a tool chosen before the window was visible.
 */
#include "editor/window/VortEdit_ScatterPopup.h"

#include "editor/tools/ScatterTool.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_Captions.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "game/SeededRandom.h"
#include "platform/EventGuard.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>
#include <string_view>

using platform::TLanguage;
using platform::TText;

TScatterPopup::TScatterPopup(TVortEditor& editor)
    : QWidget(&editor, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mEditor(editor) {
  setObjectName(QStringLiteral("ScatterPopup"));
  // The view keeps the keyboard: the tools' keys go on working while the popup is up.
  setAttribute(Qt::WA_ShowWithoutActivating);
  TCaptionTable& captions = editor.Captions();
  TScatterChoice choice = editor.Tools().State().Scatter;
  // Only the seed is new; shares and texture continue from the tools' state. Stored before the
  // controls are made, so that box and tools start with the same seed.
  choice.Seed = DrawSeed();
  editor.Tools().SetScatterChoice(choice);

  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  layout->addLayout(form);
  const auto changed = [this] { TakeChoice(); };
  Shares = AddSharesRows(*form, captions, choice.Shares, changed);
  Texture = new QComboBox(this);
  Texture->setObjectName(QStringLiteral("ScatterTexture"));
  // Added before the signal is connected: the first item moves the index from -1 to 0, and
  // TakeChoice would then read a seed box that does not exist yet.
  Texture->addItem(QString());  // the palette's, named in the window's language
  AddSpokenRow(
      *form, captions, {"Textur", "Texture"}, Texture,
      {"die Textur der neuen sprengbaren Blöcke", "the texture of the new explodable blocks"});
  connect(Texture, &QComboBox::currentIndexChanged, this, changed);
  Seed = AddSeedRow(*form, captions, choice.Seed, changed);
  Problem = new QLabel(this);
  Problem->setObjectName(QStringLiteral("ScatterProblem"));
  Problem->setStyleSheet(QStringLiteral("color: #b00000"));
  Problem->hide();
  layout->addWidget(Problem);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  ScatterButton = new QPushButton(this);
  ScatterButton->setObjectName(QStringLiteral("ScatterButton"));
  ScatterButton->setDefault(true);
  buttons->addWidget(ScatterButton);
  layout->addLayout(buttons);

  connect(Seed.Again, &QPushButton::clicked, this,
          [this] { platform::RunGuarded([this] { Again(); }); });
  connect(ScatterButton, &QPushButton::clicked, this,
          [this] { platform::RunGuarded([this] { mEditor.Tools().Scatter(); }); });
  captions.Follow(this, [this](TLanguage language) {
    setWindowTitle(TText{"Streuen", "Scatter"}.In(language));
    Texture->setItemText(0, TText{"wie in der Palette", "as in the palette"}.In(language));
    ScatterButton->setText(TText{"Streuen", "Scatter"}.In(language));
    ScatterButton->setToolTip(
        TText{"füllt die Auswahl oder das Spielfeld, wie ein Klick auf die Karte",
              "fills the selection or the playfield, as a click on the map does"}
            .In(language));
    // The problem's text depends on the language as well.
    ShowProblem();
  });

  for (QAction* action : editor.ToolBar().ToolActions) {
    if (action->objectName() == QLatin1String(kScatterToolId)) {
      mAction = action;
      connect(action, &QAction::triggered, this, [this] { ShowBesideBar(); });
    }
  }
  // Choosing another tool also cancels a popup still waiting for the window.
  connect(&editor.Tools(), &TToolManager::Changed, this, [this] {
    if (std::string_view(mEditor.Tools().Chosen().Info().Id) != kScatterToolId) {
      mShowWithWindow = false;
      if (isVisible()) {
        hide();
      }
    }
  });
  editor.installEventFilter(this);
}

bool TScatterPopup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &mEditor && event->type() == QEvent::Show && mShowWithWindow) {
    // Cleared at once, so that a later show of the window does not bring the popup up again.
    mShowWithWindow = false;
    // Once the window has laid out its bar, so that the popup goes below the tool's button.
    QTimer::singleShot(0, this, [this] {
      // Asked again, as another tool may have been chosen before the timer ran.
      if (std::string_view(mEditor.Tools().Chosen().Info().Id) == kScatterToolId) {
        ShowBesideBar();
      }
    });
  }
  // The filter only watches; the event goes on to the editor.
  return QWidget::eventFilter(watched, event);
}

void TScatterPopup::showEvent(QShowEvent* event) {
  // Read before the list is emptied, so that the same texture can be chosen again in the new one.
  const std::string chosen = ChosenTexture(*Texture);
  {
    // Removing the chosen item moves the index, which would run TakeChoice halfway through and
    // store the wrong texture.
    const QSignalBlocker quiet(Texture);
    // Item 0 stands for the palette's texture and stays; the others move up into place 1 as they
    // go.
    while (Texture->count() > 1) {
      Texture->removeItem(1);
    }
    Texture->setCurrentIndex(0);
  }
  ListPaletteTextures(*Texture, mEditor, chosen);
  QWidget::showEvent(event);
}

// Builds the whole choice anew from the controls, whichever of them changed.
void TScatterPopup::TakeChoice() {
  TScatterChoice choice;
  choice.Shares = Shares.Shares();
  choice.Texture = ChosenTexture(*Texture);
  choice.Seed = static_cast<std::uint64_t>(Seed.Seed->value());
  mEditor.Tools().SetScatterChoice(choice);
  // Comes after the store, because ShowProblem judges the tools' copy and not the boxes.
  ShowProblem();
}

void TScatterPopup::ShowProblem() {
  const std::optional<TText> problem = ScatterProblem(mEditor.Tools().State().Scatter.Shares);
  Problem->setText(problem ? mEditor.Captions().Say(*problem) : QString());
  Problem->setVisible(problem.has_value());
  ScatterButton->setEnabled(!problem);
  Seed.Again->setEnabled(!problem);
}

void TScatterPopup::ShowBesideBar() {
  // A hidden window offers no place to go by; the flag makes eventFilter call here again once it
  // is shown.
  if (!mEditor.isVisible()) {
    mShowWithWindow = true;
    return;
  }
  if (!mPlaced) {
    // Below the tool's button, the first time; where the user puts it after that.
    QToolBar* bar = mEditor.ToolBar().Bar;
    const QWidget* button = bar->widgetForAction(mAction);
    // The action has no widget when it is not on the bar; the bar itself serves then.
    const QWidget& anchor = button != nullptr ? *button : static_cast<const QWidget&>(*bar);
    adjustSize();
    move(anchor.mapToGlobal(QPoint(0, anchor.height())));
    mPlaced = true;
  }
  show();
  raise();
}

void TScatterPopup::Again() {
  const std::uint64_t seed = DrawSeed();
  {
    // The seed reaches the tools through ScatterAgain below; without the blocker TakeChoice would
    // store it separately first.
    const QSignalBlocker quiet(Seed.Seed);
    Seed.Seed->setValue(static_cast<int>(seed));
  }
  mEditor.Tools().ScatterAgain(seed);
}
