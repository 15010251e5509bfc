// The tool bar's list. A new tool is a file that defines its maker: declared here, and listed in
// its place.

#include "editor/tools/ToolList.h"

std::unique_ptr<TTool> MakeBrushTool();
std::unique_ptr<TTool> MakeRectangleTool();
std::unique_ptr<TTool> MakeBucketFillTool();
std::unique_ptr<TTool> MakeEyedropperTool();
std::unique_ptr<TTool> MakeSelectTool();
std::unique_ptr<TTool> MakeItemTool();
std::unique_ptr<TTool> MakeScatterTool();

std::vector<std::unique_ptr<TTool>> MakeBarTools() {
  // The order of the bar and the menu. The brush is first: with no other tool chosen, the mouse
  // paints as it always did.
  std::vector<std::unique_ptr<TTool>> tools;
  tools.push_back(MakeBrushTool());
  tools.push_back(MakeRectangleTool());
  tools.push_back(MakeBucketFillTool());
  tools.push_back(MakeEyedropperTool());
  tools.push_back(MakeSelectTool());
  tools.push_back(MakeItemTool());
  tools.push_back(MakeScatterTool());
  return tools;
}
