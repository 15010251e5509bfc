#pragma once

// The status bar: the cell under the pointer in words, what hides things in the view (mirror,
// shadows, hidden objects, under water), and the map's size, what a click does and the symmetry,
// in the window's language. It follows the map, the tools and the language; the window tells it
// when a view switch changes.

class QLabel;
class QMainWindow;
class QStatusBar;
class TCaptionTable;
class TMapDocument;
class TToolManager;

class TStatusLine {
 public:
  TStatusLine(QMainWindow& window, const TMapDocument& document, const TToolManager& tools,
              TCaptionTable& captions);

  // Shows what is so now.
  void Show();
  // Says once that the map just opened came from a file that ended inside its cells.
  void SayHowTheFileEnded();

  QLabel* CellLabel = nullptr;  // the cell under the pointer
  QLabel* ViewLabel = nullptr;  // what hides things
  QLabel* ToolLabel = nullptr;  // map size, tool, symmetry

 private:
  QStatusBar& mBar;
  const TMapDocument& mDocument;
  const TToolManager& mTools;
  TCaptionTable& mCaptions;
};
