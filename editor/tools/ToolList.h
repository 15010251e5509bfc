#pragma once

// The tools the editor has. Each is a file of its own that defines its maker.

#include "editor/tools/Tool.h"

#include <memory>
#include <vector>

// The selection tool's Id: the palettes' "select all cells" choose it.
inline constexpr const char* kSelectToolId = "ToolSelect";

// The tools of the bar and the menu, in their order (ToolList.cpp).
std::vector<std::unique_ptr<TTool>> MakeBarTools();

// The Id of the item tool, which the bar's item choices choose.
inline constexpr const char* kItemToolId = "ToolItem";

// The tools that commands start rather than the bar: the paste (Ctrl+V), object placement (the
// objects page's button) and start points (the view's pop-up menu).
std::unique_ptr<TTool> MakePasteTool();
std::unique_ptr<TTool> MakeObjectTool();
std::unique_ptr<TTool> MakeStartPointTool();
