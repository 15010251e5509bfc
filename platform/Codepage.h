#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text in map, 3DS and INI files is Windows-1252 bytes; it is converted only at the UI boundary.
QString FromWindows1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToWindows1252(const QString& text);
// Empty when a character has no Windows-1252 byte.
std::optional<std::string> ToWindows1252Exactly(const QString& text);

// File names on this system are UTF-8, while maps, 3DS and INI files name files in Windows-1252.
// Empty when the name is not UTF-8 or holds a character that Windows-1252 cannot hold.
std::optional<std::string> FileNameToWindows1252(std::string_view fileSystemName);

// Upper case of one Windows-1252 byte, accented letters included (as the platform's locale does).
unsigned char UpperWindows1252(unsigned char c);
std::string UpperWindows1252(std::string_view bytes);
// Whether two Windows-1252 names are the same in any letter case (file, texture and key names).
bool SameWindows1252Name(std::string_view a, std::string_view b);
// Upper case of ASCII letters only; other bytes stay.
std::string UpperAscii(std::string_view bytes);

}  // namespace platform
