// The tool bar's list. A new tool is a file that defines its maker, and one line here.

#include "editor/tools/ToolList.h"

using TToolMaker = std::unique_ptr<TTool> (*)();

std::unique_ptr<TTool> MakeBrushTool();
std::unique_ptr<TTool> MakeRectangleTool();
std::unique_ptr<TTool> MakeBucketFillTool();
std::unique_ptr<TTool> MakeEyedropperTool();
std::unique_ptr<TTool> MakeSelectTool();

std::vector<std::unique_ptr<TTool>> MakeBarTools() {
  // The brush is first: with no other tool chosen, the mouse paints as it always did.
  const TToolMaker makers[] = {MakeBrushTool, MakeRectangleTool, MakeBucketFillTool,
                               MakeEyedropperTool, MakeSelectTool};
  std::vector<std::unique_ptr<TTool>> tools;
  for (const TToolMaker make : makers) {
    tools.push_back(make());
  }
  return tools;
}
