// Reading change lines back. What does not read as a change line, as the writer writes them, is
// refused: a list of conflicts edited by hand must not turn into other cells or other values.
#include "game/MapChangeText.h"
#include "game/MapChangeTextDetail.h"

#include "platform/Codepage.h"
#include "platform/InputLimits.h"
#include "platform/Integers.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <iterator>

using namespace mapchangetext::detail;

namespace {

// One value as it stands in the line: a quoted one decoded, a bare one as it is (UTF-8).
struct RawValue {
  std::string Text;
  // Decides how the text may be read: a bare none is the empty name, while "none" in quotes is a
  // name of those four letters. Numbers, code words and on/off are refused when quoted.
  bool Quoted = false;
};

// Eats the line from the front. A Take that fails leaves the rest as it was, so callers can try
// one literal after another; Value may have used up part of the line when it gives nothing. Only a
// view is held, so the line must outlive the reader and what Until returns.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : mRest(line) {}

  bool AtEnd() const { return mRest.empty(); }

  bool Take(std::string_view literal) {
    if (mRest.substr(0, literal.size()) != literal) {
      return false;
    }
    mRest.remove_prefix(literal.size());
    return true;
  }

  // The text up to `delimiter`, which stays; with `orEnd` up to the end when there is none.
  std::optional<std::string_view> Until(std::string_view delimiter, bool orEnd) {
    const std::size_t end = mRest.find(delimiter);
    if (end == std::string_view::npos && !orEnd) {
      return std::nullopt;
    }
    // Without a delimiter `end` is npos here, and substr then takes all that is left.
    const std::string_view text = mRest.substr(0, end);
    mRest.remove_prefix(text.size());
    return text;
  }

  // A value ending before `delimiter` (or the end of the line, with `orEnd`).
  std::optional<RawValue> Value(std::string_view delimiter, bool orEnd) {
    // Inside quotes the delimiter is not looked for, so a name such as "a, b" reads as one value.
    // What follows the closing quote is left for the caller to check.
    if (!Take("\"")) {
      const std::optional<std::string_view> bare = Until(delimiter, orEnd);
      // Nothing between the delimiters is refused: the writer puts the word none for an empty
      // name.
      if (!bare || bare->empty()) {
        return std::nullopt;
      }
      return RawValue{std::string(*bare), false};
    }
    RawValue value{{}, true};
    // Stops at an unescaped quote or at the end of the line; the Take below tells the two apart,
    // so a missing closing quote gives nothing.
    while (!mRest.empty() && mRest.front() != '"') {
      char c = mRest.front();
      mRest.remove_prefix(1);
      if (c == '\\') {
        const std::optional<char> escaped = Escape();
        if (!escaped) {
          return std::nullopt;
        }
        // The decoded character goes straight into the text, so an escaped quote does not end the
        // loop.
        c = *escaped;
      }
      value.Text += c;
    }
    return Take("\"") ? std::optional(value) : std::nullopt;
  }

 private:
  // What follows a backslash: a quote, a backslash, or "x" and two hexadecimal digits.
  std::optional<char> Escape() {
    if (Take("\"")) return '"';
    if (Take("\\")) return '\\';
    // The size test comes before the two digits are indexed. Only lower-case digits count, as the
    // writer's table has them: \x1f gives 1 * 16 + 15 = 31, \x1F is refused.
    if (!Take("x") || mRest.size() < 2) {
      return std::nullopt;
    }
    const auto digit = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      return -1;
    };
    const int high = digit(mRest[0]);
    const int low = digit(mRest[1]);
    if (high < 0 || low < 0) {
      return std::nullopt;
    }
    mRest.remove_prefix(2);
    return static_cast<char>(high * 16 + low);
  }

  std::string_view mRest;
};

// `max` itself is allowed. Out of range gives nothing instead of a clipped value, so the narrowing
// in Code cannot wrap: 256 is refused and does not become 0.
std::optional<std::int32_t> Number(const RawValue& value, std::int32_t max) {
  const std::optional<std::int32_t> number =
      value.Quoted ? std::nullopt : platform::ParseInteger(value.Text, {false, false});
  return number && *number >= 0 && *number <= max ? number : std::nullopt;
}

// A name in Windows-1252; a bare one only as the writer leaves it bare.
std::optional<std::string> Name(const RawValue& value) {
  // Only the bare word means empty; the quoted one goes on below and stays a name.
  if (!value.Quoted && value.Text == kNoName) {
    return std::string();
  }
  std::optional<std::string> name = platform::ToWindows1252Exactly(
      QString::fromUtf8(value.Text.data(), static_cast<qsizetype>(value.Text.size())));
  // NeedsQuotes looks at the first and last character, so it must not get an empty name; Value has
  // already refused an empty bare text. A bare a"b is refused here, since the writer would have
  // quoted it.
  if (name && !value.Quoted && NeedsQuotes(*name)) {
    return std::nullopt;
  }
  return name;
}

// The word's place in the table is its code, so the tables must keep the order of the codes.
template <std::size_t N>
std::optional<std::size_t> Word(const RawValue& value, const std::string_view (&words)[N]) {
  return value.Quoted ? std::nullopt : IndexOf(words, value.Text);
}

// Words are tried first, then a number from 0 to 255. For a field type, block gives 1 by its place
// in the table, and 7, which has no word, is taken as the number.
std::optional<std::uint8_t> Code(const RawValue& value, const auto& words) {
  if (const std::optional<std::size_t> word = Word(value, words)) {
    return static_cast<std::uint8_t>(*word);
  }
  const std::optional<std::int32_t> number = Number(value, 255);
  return number ? std::optional(static_cast<std::uint8_t>(*number)) : std::nullopt;
}

std::optional<bool> OnOff(const RawValue& value) {
  if (value.Quoted) return std::nullopt;
  if (value.Text == kOn) return true;
  if (value.Text == kOff) return false;
  return std::nullopt;
}

// Sets one part of `cell` from the value; false for a value the part cannot take.
bool SetPart(std::uint8_t part, const RawValue& value, TFieldType& cell) {
  // `part` is a single bit of cellpart, not a mix; the default branch takes both the field type
  // and the special code.
  switch (part) {
    case cellpart::kTexture:
    case cellpart::kObject: {
      const std::optional<std::string> name = Name(value);
      if (name) {
        (part == cellpart::kTexture ? cell.Texture : cell.Object) = *name;
      }
      return name.has_value();
    }
    default: {
      const std::optional<std::uint8_t> code =
          part == cellpart::kFieldType ? Code(value, kFieldTypeWords) : Code(value, kSpecialWords);
      if (code) {
        (part == cellpart::kFieldType ? cell.FieldType : cell.Special) = *code;
      }
      return code.has_value();
    }
  }
}

// On a bad value some cases still store a stand-by such as 0 or false. That does not get out,
// because the false result makes ParseChangeLine drop the whole line.
bool SetProperty(TMapProperty property, const RawValue& value, TMapHeader& header) {
  switch (property) {
    case TMapProperty::Size: {
      // A size may equal kMaxMapSide, whereas a coordinate in ReadPlace must stay below it.
      const std::optional<std::int32_t> size = Number(value, platform::limits::kMaxMapSide);
      header.Size = size.value_or(0);
      return size.has_value();
    }
    case TMapProperty::Author:
    case TMapProperty::Background: {
      const std::optional<std::string> name = Name(value);
      if (name) {
        (property == TMapProperty::Author ? header.Author : header.Background) = *name;
      }
      return name.has_value();
    }
    case TMapProperty::Weather: {
      // Weather goes through Word and not Code, so it has no form as a number.
      const std::optional<std::size_t> weather = Word(value, kWeatherWords);
      header.Weather = static_cast<TWeather>(weather.value_or(0));
      return weather.has_value();
    }
    case TMapProperty::WaterPlane:
    case TMapProperty::UnderWater: {
      const std::optional<bool> on = OnOff(value);
      (property == TMapProperty::WaterPlane ? header.WaterPlane : header.UnderWater) =
          on.value_or(false);
      return on.has_value();
    }
  }
  return false;
}

// "name old → new" once or more, split by ", ", or "unchanged"; `set(name, old, new)` takes each
// change and answers whether it may.
template <typename Set>
bool ReadChanges(LineReader& reader, Set&& set) {
  // The word must be all that is left: "unchanged, texture a → b" is refused.
  if (reader.Take(kUnchanged)) {
    return reader.AtEnd();
  }
  do {
    // Until leaves the blank in place, so it has to be taken before the old value can start. The
    // loop runs at least once, so a place with no change after it is refused.
    const std::optional<std::string_view> name = reader.Until(" ", false);
    if (!name || !reader.Take(" ")) {
      return false;
    }
    // A bare old value ends at the first arrow. That is unambiguous because Windows-1252 has no
    // such character, so no name can contain it.
    const std::optional<RawValue> old = reader.Value(kArrow, false);
    if (!old || !reader.Take(kArrow)) {
      return false;
    }
    const std::optional<RawValue> now = reader.Value(kSeparator, true);
    if (!now || !set(*name, *old, *now)) {
      return false;
    }
  } while (reader.Take(kSeparator));
  // Catches leftovers after a quoted value, as in "b"x: there is no separator to go on with, and
  // the line is not at its end.
  return reader.AtEnd();
}

// Reads "3,4" out of "3,4: texture ..." and leaves the ": " in the reader, so that ParseChangeLine
// can take it the same way after a cell's place and after "map".
std::optional<TCellPos> ReadPlace(LineReader& reader) {
  const auto coordinate = [&](std::string_view delimiter) -> std::optional<std::int32_t> {
    const std::optional<std::string_view> text = reader.Until(delimiter, false);
    const std::optional<std::int32_t> value =
        text ? platform::ParseInteger(*text, {false, false}) : std::nullopt;
    return value && *value >= 0 && *value < platform::limits::kMaxMapSide ? value : std::nullopt;
  };
  const std::optional<std::int32_t> x = coordinate(",");
  if (!x || !reader.Take(",")) {
    return std::nullopt;
  }
  const std::optional<std::int32_t> z = coordinate(kPlaceEnd);
  return z ? std::optional(TCellPos{*x, *z}) : std::nullopt;
}

}  // namespace

std::optional<TChangeLine> ParseChangeLine(std::string_view line) {
  LineReader reader(line);
  TChangeLine parsed;
  // Can be tried first without harm, as a cell's place starts with a number. Something like "mapx"
  // passes here and fails at the place's end below.
  parsed.IsMap = reader.Take(kMapPlace);
  if (!parsed.IsMap) {
    const std::optional<TCellPos> at = ReadPlace(reader);
    if (!at) {
      return std::nullopt;
    }
    parsed.Cell.At = *at;
  }
  if (!reader.Take(kPlaceEnd)) {
    return std::nullopt;
  }
  for (const std::string_view side : {kOursSide, kTheirsSide}) {
    // The side counts only together with its ": ", and at most one is taken.
    if (reader.Take(std::string(side) + std::string(kPlaceEnd))) {
      // The constant is stored and not a piece of the line, so the result holds no view into the
      // caller's text.
      parsed.Side = side;
      break;
    }
  }
  const bool read =
      ReadChanges(reader, [&](std::string_view name, const RawValue& old, const RawValue& now) {
        if (parsed.IsMap) {
          const std::optional<std::size_t> index = IndexOf(kPropertyNames, name);
          if (!index) return false;
          // The index is the enum's value, so kPropertyNames must keep the order of TMapProperty;
          // the writer relies on the same match.
          const auto property = static_cast<TMapProperty>(*index);
          std::vector<TMapProperty>& listed = parsed.Header.Properties;
          // A property named twice is refused, else the second would silently overwrite the first
          // one's values.
          if (std::find(listed.begin(), listed.end(), property) != listed.end()) return false;
          listed.push_back(property);
          return SetProperty(property, old, parsed.Header.Old) &&
                 SetProperty(property, now, parsed.Header.New);
        }
        const std::optional<std::size_t> index = IndexOf(kPartNames, name);
        if (!index) return false;
        // kPartNames and kInFileOrder run in parallel: the name's index picks the bit.
        const std::uint8_t part = cellpart::kInFileOrder[*index];
        // The bits gathered so far show a part that comes a second time.
        if ((parsed.Cell.Parts & part) != 0) return false;
        parsed.Cell.Parts |= part;
        return SetPart(part, old, parsed.Cell.Old) && SetPart(part, now, parsed.Cell.New);
      });
  return read ? std::optional(std::move(parsed)) : std::nullopt;
}
