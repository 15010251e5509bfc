#pragma once

// File names as the file functions take them (bytes in the file system's encoding) and as text
// (to show, or for Qt's own file classes): the one conversion, both ways.

#include <QString>

#include <string>
#include <string_view>

namespace platform {

std::string PathBytes(const QString& path);
QString PathText(std::string_view path);

}  // namespace platform
