// vorttool map diff A B [--json]: what changed from map A to map B, one line per changed cell, the
// map-wide values first and a summary last. Exit code 0 when equal, 1 when they differ, 2 when a
// file cannot be read, as diff has it.
#include "game/MapChangeText.h"
#include "game/MapDiff.h"
#include "tools/vorttool/Command.h"
#include "tools/vorttool/JsonOutput.h"
#include "tools/vorttool/MapLines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorttool {
namespace {

constexpr int kExitDiffer = 1;

// Keys in name order, as QJsonObject writes them.
void PrintPart(JsonOutput& out, std::uint8_t part, const TFieldType& cell) {
  // Expects a single part, not the combined mask of a change; a value that matches none of the
  // three cases is printed as the texture.
  switch (part) {
    case cellpart::kFieldType:
      out << std::int64_t{cell.FieldType};
      break;
    case cellpart::kObject:
      out.Text(cell.Object);
      break;
    case cellpart::kSpecial:
      out << std::int64_t{cell.Special};
      break;
    default:
      out.Text(cell.Texture);
  }
}

// Prints the bare value; the caller has already written the key. The JSON type follows the
// property: size is a number, the water plane and underwater values go out as they are, and
// weather becomes its word.
void PrintProperty(JsonOutput& out, TMapProperty property, const TMapHeader& header) {
  switch (property) {
    case TMapProperty::Size:
      out << std::int64_t{header.Size};
      break;
    case TMapProperty::Author:
      out.Text(header.Author);
      break;
    case TMapProperty::Background:
      out.Text(header.Background);
      break;
    case TMapProperty::WaterPlane:
      out << header.WaterPlane;
      break;
    case TMapProperty::Weather:
      out.Text(WeatherWord(header.Weather));
      break;
    case TMapProperty::UnderWater:
      out << header.UnderWater;
      break;
  }
}

// {"cells":[{"changes":{"texture":{"new":..,"old":..}},"x":..,"z":..}],"equal":..,
//  "properties":{"author":{"new":..,"old":..}}}
void PrintDiffJson(const TMapDiff& diff) {
  // The order of both tables is the order of the output, so a new entry has to go in at its place
  // by key name, not at the end.
  static constexpr struct {
    std::uint8_t part;
    const char* key;
  } kParts[] = {{cellpart::kFieldType, "fieldtype"},
                {cellpart::kObject, "object"},
                {cellpart::kSpecial, "special"},
                {cellpart::kTexture, "texture"}};
  static constexpr struct {
    TMapProperty property;
    const char* key;
  } kProperties[] = {{TMapProperty::Author, "author"},
                     {TMapProperty::Background, "background"},
                     {TMapProperty::Size, "size"},
                     {TMapProperty::UnderWater, "underwater"},
                     {TMapProperty::WaterPlane, "waterplane"},
                     {TMapProperty::Weather, "weather"}};
  JsonOutput out;
  out << "{\"cells\":[";
  for (std::size_t i = 0; i < diff.Cells.size(); ++i) {
    const TCellChange& change = diff.Cells[i];
    out << (i == 0 ? "{\"changes\":{" : ",{\"changes\":{");
    // The separator carries the opening quote of the key, and gains a comma once a part has been
    // written. A change of fieldtype and texture gives "fieldtype":{..},"texture":{..} with no
    // comma before the first or after the last.
    const char* separator = "\"";
    for (const auto& [part, key] : kParts) {
      // Parts is a bit mask, so one cell can list several parts, each tested on its own.
      if ((change.Parts & part) != 0) {
        out << separator << key << "\":{\"new\":";
        PrintPart(out, part, change.New);
        out << ",\"old\":";
        PrintPart(out, part, change.Old);
        out << "}";
        separator = ",\"";
      }
    }
    out << "},\"x\":" << std::int64_t{change.At.X} << ",\"z\":" << std::int64_t{change.At.Z} << "}";
  }
  // The equal flag stands between cells and properties only because the keys go in name order.
  out << "],\"equal\":" << diff.Equal() << ",\"properties\":{";
  const char* separator = "\"";
  // Walks the table and looks each property up in the changed ones, rather than walking the
  // changed ones, so the key order does not depend on how the diff lists them.
  for (const auto& [property, key] : kProperties) {
    const std::vector<TMapProperty>& changed = diff.Header.Properties;
    if (std::find(changed.begin(), changed.end(), property) != changed.end()) {
      out << separator << key << "\":{\"new\":";
      PrintProperty(out, property, diff.Header.New);
      out << ",\"old\":";
      PrintProperty(out, property, diff.Header.Old);
      out << "}";
      separator = ",\"";
    }
  }
  out << "}}\n";
}

// The summary takes one of three forms: equal, both kinds changed, or one kind. One property and 3
// cells give "1 property and 3 cells differ".
void PrintDiffLines(const TMapDiff& diff) {
  if (!diff.Header.Properties.empty()) {
    PrintLine(HeaderChangeLine(diff.Header));
  }
  for (const TCellChange& change : diff.Cells) {
    PrintLine(CellChangeLine(change));
  }
  const std::size_t properties = diff.Header.Properties.size();
  const std::size_t cells = diff.Cells.size();
  if (diff.Equal()) {
    PrintLine("the maps are equal");
  } else if (properties > 0 && cells > 0) {
    PrintLine(Counted(properties, "property", "properties") + " and " +
              Counted(cells, "cell", "cells") + " differ");
  } else {
    // With a single kind the verb must agree with the count, so it is part of the counted words:
    // "1 cell differs", "2 cells differ".
    PrintLine(properties > 0 ? Counted(properties, "property differs", "properties differ")
                             : Counted(cells, "cell differs", "cells differ"));
  }
}

// Diff needs kDiff for its usage error and kDiff needs Diff as its handler, so one of them has to
// be declared ahead. A const object can be declared without a value only with extern.
extern const Command kDiff;

// Options and file names may come in any order. A lone "-" counts as a file name, since only
// longer arguments that begin with a dash are taken as options.
int Diff(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool json = false;
  for (const std::string& arg : args) {
    if (arg == "--json") {
      json = true;
    } else if (arg.size() > 1 && arg.front() == '-') {
      return UsageError(kDiff);
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2) {
    return UsageError(kDiff);
  }
  BindMessagesToStandardError();
  TMap before;
  TMap after;
  // The second map is not read when the first one fails, so at most one error is reported.
  if (!LoadMapReporting(files[0], before) || !LoadMapReporting(files[1], after)) {
    return kExitTrouble;
  }
  // The order of the arguments matters: the first file is the old side and the second the new one
  // in both kinds of output.
  const TMapDiff diff = CompareMaps(before, after);
  if (json) {
    PrintDiffJson(diff);
  } else {
    PrintDiffLines(diff);
  }
  return diff.Equal() ? 0 : kExitDiffer;
}

const Command kDiff{"map", "diff", "A B [--json]", Diff};
// Has to follow the definition of kDiff, which is initialized first because it stands first.
const CommandRegistration kDiffRegistration(kDiff);

}  // namespace
}  // namespace vorttool
