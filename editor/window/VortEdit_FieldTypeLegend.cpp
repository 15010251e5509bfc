/*
 * Builds the status bar's rich-text legend of the field-type tints, one coloured square and name
 * for each entry of the tint table, and hides it until SetShown. The caption table hands in the
 * language, and the whole text is then built anew.
 */
#include "editor/window/VortEdit_FieldTypeLegend.h"

#include "editor/tools/StatusTexts.h"
#include "editor/window/VortEdit_Captions.h"
#include "game/ViewOverlay.h"

#include <QColor>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <cmath>

namespace {

// Scales each channel from 0..1 to 0..255, rounded to the nearest: 0.5 gives 127.5, so 128,
// written as 80 in the hex name.
QString ColourName(overlay::TColour colour) {
  const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
  return QColor(channel(colour.Red), channel(colour.Green), channel(colour.Blue))
      .name(QColor::HexRgb);
}

QString LegendText(platform::TLanguage language) {
  QString text;
  for (const overlay::TFieldTypeTint& tint : overlay::kFieldTypeTints) {
    text += QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2&nbsp;&nbsp;")
                .arg(ColourName(tint.Colour), statustexts::FieldTypeName(tint.FieldType, language));
  }
  return text;
}

}  // namespace

TFieldTypeLegend::TFieldTypeLegend(QMainWindow& window, TCaptionTable& captions) {
  Label = new QLabel(&window);
  Label->setObjectName(QStringLiteral("FieldTypeLegend"));
  Label->setTextFormat(Qt::RichText);
  Label->hide();
  window.statusBar()->addPermanentWidget(Label);
  captions.Follow(Label,
                  [this](platform::TLanguage language) { Label->setText(LegendText(language)); });
}

void TFieldTypeLegend::SetShown(bool shown) { Label->setVisible(shown); }
