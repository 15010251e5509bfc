#pragma once

// The item tool's pictures: each item's own texture ("bomb.tga", ...) from the asset folders, and
// a drawn eraser.

#include <QIcon>

#include <string>
#include <vector>

// One icon for each of statustexts::kItemChoices, in its order; a texture that is missing or
// cannot be read gives a grey square, and the choice keeps its name.
std::vector<QIcon> ItemIcons(const std::vector<std::string>& assetFolders);
