/*
 * Reads lines, integers and booleans one after another from bytes held in memory. The reads share
 * mPos, where the next one starts, and mValueStart, from which LineNumber works out the line for
 * an error message. ReadInteger tries the quick ReadDigitsLine first and falls back to a slower
 * scan; ReadBoolean hands a whole line to TextToBoolean, which also works on its own.
 */
#include "platform/TextFile.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/InputLimits.h"
#include "platform/Integers.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// The platform's text routines take every control character and the space as a blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::size_t kMaxNumberLength = 32;
constexpr int kInvalidNumericInputCode = 106;

EInOutError InvalidNumericInput() {
  return EInOutError(kInvalidNumericInputCode, QString::fromUtf8(messages::kInvalidNumericInput));
}

// A floating-point number as the platform's conversion takes it (blanks around it allowed, either
// decimal separator, optional exponent). Tells only whether it is one and whether it is zero.
bool ParseNumber(std::string_view text, bool& isZero) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') {
    text.remove_suffix(1);
  }
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    ++i;
  }
  bool anyDigit = false;
  // Only digits before the exponent can clear this: "0,00" and "0e5" are zero, "-0.10" is not. No
  // value is computed, so a huge exponent cannot overflow.
  isZero = true;
  const auto digits = [&] {
    while (i < text.size() && IsDigit(text[i])) {
      anyDigit = true;
      isZero = isZero && text[i] == '0';
      ++i;
    }
  };
  digits();
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    digits();
  }
  // ".5" and "5." pass, but a sign or separator alone does not.
  if (!anyDigit) {
    return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      ++i;
    }
    const std::size_t exponentStart = i;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
    }
    if (i == exponentStart) {
      return false;
    }
  }
  return i == text.size();
}

bool EqualsIgnoringCase(std::string_view text, std::string_view upperWord) {
  return text.size() == upperWord.size() && UpperAscii(text) == upperWord;
}

}  // namespace

TextFile::TextFile(std::string bytes) : mBytes(std::move(bytes)) {}

std::string_view TextFile::ReadLineView() {
  const std::size_t start = std::min(mPos, mBytes.size());
  mValueStart = start;
  std::size_t end = mBytes.find('\n', start);
  if (end == std::string::npos) {
    end = mBytes.size();
    mPos = end;
  } else {
    mPos = end + 1;
  }
  // With "a\r\nb" the LF is at 2, so mPos becomes 3 and the view shrinks to "a".
  if (end > start && mBytes[end - 1] == '\r') {
    --end;
  }
  // mPos is already past the line when this throws, and mValueStart still marks it for LineNumber.
  if (end - start > limits::kMaxTextLineBytes) {
    throw EInOutError(ioerror::kLineTooLong, QString::fromUtf8(messages::kLineTooLong));
  }
  return std::string_view(mBytes).substr(start, end - start);
}

std::string TextFile::ReadLine() { return std::string(ReadLineView()); }

// mPos moves only on success, so ReadInteger can start again from the same place. "123\r\n" gives
// 123 and moves mPos by 5; a tenth digit, a sign or a blank leaves the line to the slower scan.
std::optional<std::int32_t> TextFile::ReadDigitsLine() {
  // Nine digits always fit 32 bits.
  constexpr std::size_t kMaxDigits = 9;
  const std::size_t size = mBytes.size();
  std::size_t i = mPos;
  std::int32_t value = 0;
  while (i < size && i - mPos < kMaxDigits && IsDigit(mBytes[i])) {
    value = value * 10 + (mBytes[i] - '0');
    ++i;
  }
  if (i == mPos) {
    return std::nullopt;
  }
  if (i + 1 < size && mBytes[i] == '\r' && mBytes[i + 1] == '\n') {
    ++i;
  }
  if (i < size && mBytes[i] != '\n') {
    return std::nullopt;
  }
  // On a last line without LF, i equals size, and the minimum keeps mPos from passing the end.
  mPos = std::min(i + 1, size);
  return value;
}

std::int32_t TextFile::ReadInteger() {
  mValueStart = mPos;
  if (const std::optional<std::int32_t> value = ReadDigitsLine()) {
    return *value;
  }
  while (mPos < mBytes.size() && IsBlank(mBytes[mPos])) {
    ++mPos;
  }
  if (AtEnd()) {
    mValueStart = mPos;
    return 0;
  }
  const std::size_t start = mPos;
  // The scan stops at a CR or LF as well, so the line end is still there for ReadLineView to
  // consume.
  while (mPos < mBytes.size() && mPos - start < kMaxNumberLength && !IsBlank(mBytes[mPos])) {
    ++mPos;
  }
  const std::string_view token = std::string_view(mBytes).substr(start, mPos - start);
  ReadLineView();  // the rest of the line
  // ReadLineView moved mValueStart behind the token; it is put back before the parse can throw.
  mValueStart = start;
  const std::optional<std::int32_t> value = ParseInteger(token, kDecimalSyntax);
  if (!value) {
    throw InvalidNumericInput();
  }
  return *value;
}

bool TextFile::ReadBoolean() { return TextToBoolean(ReadLineView()); }

int TextFile::LineNumber() const {
  const auto end =
      mBytes.begin() + static_cast<std::ptrdiff_t>(std::min(mValueStart, mBytes.size()));
  return 1 + static_cast<int>(std::count(mBytes.begin(), end, '\n'));
}

// The words must match the whole text, while a number may have spaces around it: " 1 " is true,
// but " TRUE" raises the error.
bool TextToBoolean(std::string_view text) {
  if (EqualsIgnoringCase(text, "TRUE")) {
    return true;
  }
  if (EqualsIgnoringCase(text, "FALSE")) {
    return false;
  }
  bool isZero = true;
  if (ParseNumber(text, isZero)) {
    return !isZero;
  }
  throw EConvertError(QString::fromUtf8(messages::kInvalidBoolean).arg(FromWindows1252(text)));
}

}  // namespace platform
