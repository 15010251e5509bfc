#pragma once

// Compact JSON on standard output, written as it goes: the commands whose output grows with the
// file (a map's cells, a model's materials and arrays) print the bytes QJsonDocument gives for
// the same document without holding the document. The caller writes the punctuation and keys;
// QJsonObject orders keys by name, so callers write them in that order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorttool {

class JsonOutput {
 public:
  JsonOutput();
  ~JsonOutput();  // writes what is left
  JsonOutput(const JsonOutput&) = delete;
  JsonOutput& operator=(const JsonOutput&) = delete;

  // Punctuation and keys, written as they stand.
  JsonOutput& operator<<(std::string_view json);
  JsonOutput& operator<<(const char* json) { return *this << std::string_view(json); }
  JsonOutput& operator<<(bool value);
  JsonOutput& operator<<(std::int64_t value);
  // A Windows-1252 text as a JSON string, escaped as QJsonDocument escapes it.
  JsonOutput& Text(std::string_view bytes);
  // A number as QJsonDocument prints a double: a whole number up to 2^53 as an integer, any other
  // in the shortest digits that read back as the same value; null for a value that is not finite.
  JsonOutput& Number(double value);

 private:
  void Flush();

  std::string mBuffer;
};

}  // namespace vorttool
