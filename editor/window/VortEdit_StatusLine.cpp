/*
 * Fills the status bar's three labels with the cell under the pointer, the view and the tool. Show
 * composes all of them afresh from the document and the tools whenever either signals a change or
 * the language switches. A newly opened map also goes through SayHowTheFileEnded, which lays a
 * temporary message over the cell's text when the file was too short.
 */
#include "editor/window/VortEdit_StatusLine.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/StatusTexts.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_Captions.h"
#include "game/FusewickGlobal.h"
#include "platform/EventGuard.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

TStatusLine::TStatusLine(QMainWindow& window, const TMapDocument& document,
                         const TToolManager& tools, TCaptionTable& captions)
    : mBar(*window.statusBar()), mDocument(document), mTools(tools), mCaptions(captions) {
  CellLabel = new QLabel(&window);
  CellLabel->setObjectName(QStringLiteral("CellStatus"));
  ViewLabel = new QLabel(&window);
  ViewLabel->setObjectName(QStringLiteral("ViewStatus"));
  ToolLabel = new QLabel(&window);
  ToolLabel->setObjectName(QStringLiteral("ToolStatus"));
  QStatusBar* bar = window.statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  // An ordinary widget, so a temporary message covers it; the two permanent ones beside it stay
  // visible. It takes the spare width.
  bar->addWidget(CellLabel, 1);
  bar->addPermanentWidget(ViewLabel);
  bar->addPermanentWidget(ToolLabel);
  const auto show = [this] { platform::RunGuarded([this] { Show(); }); };
  // ToolLabel is the context object: the connections end with it, and this object must live as
  // long as the label does.
  QObject::connect(&document, &TMapDocument::MapChanged, ToolLabel, show);
  QObject::connect(&tools, &TToolManager::Changed, ToolLabel, show);
  QObject::connect(&document, &TMapDocument::MapOpened, ToolLabel,
                   [this] { platform::RunGuarded([this] { SayHowTheFileEnded(); }); });
  captions.Follow(ToolLabel, [this](platform::TLanguage language) {
    ViewLabel->setToolTip(platform::TText{"M, S und O schalten Spiegelung, Schatten und Objekte um",
                                          "M, S and O switch the mirror, shadows and objects"}
                              .In(language));
    Show();
  });
}

void TStatusLine::SayHowTheFileEnded() {
  // Long enough to be read; the cell under the pointer shows again after it.
  constexpr int kShownMs = 20000;
  const TMapFileCells& cells = mDocument.OpenedCells();
  if (cells.EndedInsideTheCells()) {
    mBar.showMessage(mCaptions
                         .Say({"die Datei endete nach %1 von %2 Feldern; der Rest ist leerer Boden",
                               "the file ended after %1 of %2 cells; the rest are empty floor"})
                         .arg(cells.inFile)
                         .arg(cells.ofMap),
                     kShownMs);
  } else {
    // Removes a message about the file opened before, which could otherwise still stand for the
    // rest of its 20 seconds.
    mBar.clearMessage();
  }
}

void TStatusLine::Show() {
  const platform::TLanguage language = mCaptions.Language();
  const TToolState& state = mTools.State();
  CellLabel->setText(statustexts::CellStatus(mDocument.Map(), mTools.Hover(), language));
  // Shadows and ShowObjects are globals rather than part of the tools' state, and are read anew at
  // each call.
  ViewLabel->setText(statustexts::ViewStatus(mDocument.Map(), Game.Shadows, ShowObjects, language));
  ToolLabel->setText(statustexts::ToolStatus(
      mDocument.MapSize(), mTools.Active().StatusName(state, language), state.Symmetry, language));
}
