#include "editor/window/VortEdit_StatusLine.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/StatusTexts.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_Captions.h"
#include "platform/EventGuard.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

TStatusLine::TStatusLine(QMainWindow& window, const TMapDocument& document,
                         const TToolManager& tools, TCaptionTable& captions)
    : mDocument(document), mTools(tools), mCaptions(captions) {
  CellLabel = new QLabel(&window);
  CellLabel->setObjectName(QStringLiteral("CellStatus"));
  ToolLabel = new QLabel(&window);
  ToolLabel->setObjectName(QStringLiteral("ToolStatus"));
  QStatusBar* bar = window.statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->addWidget(CellLabel, 1);
  bar->addPermanentWidget(ToolLabel);
  const auto show = [this] { platform::RunGuarded([this] { Show(); }); };
  QObject::connect(&document, &TMapDocument::MapChanged, ToolLabel, show);
  QObject::connect(&tools, &TToolManager::Changed, ToolLabel, show);
  captions.Follow(ToolLabel, [this](platform::TLanguage) { Show(); });
}

void TStatusLine::Show() {
  const platform::TLanguage language = mCaptions.Language();
  const TToolState& state = mTools.State();
  CellLabel->setText(statustexts::CellStatus(mDocument.Map(), mTools.Hover(), language));
  ToolLabel->setText(statustexts::ToolStatus(
      mDocument.MapSize(), mTools.Active().StatusName(state, language), state.Symmetry, language));
}
