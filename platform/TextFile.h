#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Line-based reading of a text file with the rules of the platform's text-file routines.
// A line ends with LF; a CR right before it (CR LF) belongs to the line end.
class TextFile {
 public:
  // Reads from the file's bytes (platform::ReadFile reads them).
  explicit TextFile(std::string bytes);

  bool AtEnd() const { return mPos >= mBytes.size(); }

  // A text line: everything up to the line end; empty at the end of the file. A line longer
  // than limits::kMaxTextLineBytes raises EInOutError "Zeile zu lang".
  std::string ReadLine();
  // The same, as a view into the file's bytes that lives as long as this object.
  std::string_view ReadLineView();

  // An integer line: blanks and blank lines before the number are skipped, at most 32 characters
  // up to the next blank or line end form the number, the rest of that line is skipped. 0 at the
  // end of the file. Raises EInOutError "Ungültige numerische Eingabe" for anything else.
  std::int32_t ReadInteger();

  // A boolean line: "TRUE" or "FALSE" in any letter case, or a number (zero false, else true).
  // Raises EConvertError "'<line>' ist kein gültiger boolescher Wert" for anything else.
  bool ReadBoolean();

  // The number (from 1) of the line the last read took its value from; one past the last line at
  // the end of the file. Counted only when asked, for error messages.
  int LineNumber() const;

 private:
  // The common integer line, digits right up to the line end, read in one pass; nothing (and
  // nothing read) for any other line.
  std::optional<std::int32_t> ReadDigitsLine();

  std::string mBytes;
  std::size_t mPos = 0;
  std::size_t mValueStart = 0;  // where the last value read begins
};

// The boolean rule on its own: "TRUE"/"FALSE" in any case, or a number. Raises EConvertError.
bool TextToBoolean(std::string_view text);

}  // namespace platform
