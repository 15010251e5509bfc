#pragma once

// The status bar: the cell under the pointer in words, and the map's size, what a click does and
// the symmetry, in the window's language. It follows the map, the tools and the language.

class QLabel;
class QMainWindow;
class TCaptionTable;
class TMapDocument;
class TToolManager;

class TStatusLine {
 public:
  TStatusLine(QMainWindow& window, const TMapDocument& document, const TToolManager& tools,
              TCaptionTable& captions);

  // Shows what is so now.
  void Show();

  QLabel* CellLabel = nullptr;  // the cell under the pointer
  QLabel* ToolLabel = nullptr;  // map size, tool, symmetry

 private:
  const TMapDocument& mDocument;
  const TToolManager& mTools;
  TCaptionTable& mCaptions;
};
