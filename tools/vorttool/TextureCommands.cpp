// vorttool texture info FILE [--raw OUT]: what the texture readers make of one file, without a
// display or a GL context.
#include "tools/vorttool/Command.h"

#include "render/ImageWriters.h"
#include "render/Textures.h"

#include <QCryptographicHash>

#include <cstdio>
#include <exception>
#include <string>

namespace vorttool {
namespace {

// Returns the text as UTF-8 with the surrounding quotes included, so callers insert it into a
// format string without adding their own.
std::string JsonString(const QString& text) {
  std::string out = "\"";
  for (const char c : text.toUtf8().toStdString()) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Declared ahead because kInfo holds a pointer to Info, while Info names kInfo in its usage
// errors.
int Info(const std::vector<std::string>& args);

const Command kInfo{"texture", "info", "FILE [--raw OUT]", &Info};

// Returns 0 for a decoded or an ignored file, 1 when the reader answers with a message, and 2
// after an exception, whose text goes to standard error.
int Info(const std::vector<std::string>& args) {
  std::string file;
  std::string raw;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A second --raw, or one without a value, fails this test and also the next, as it starts with
    // "--", and so ends in the usage error; a second file name does too.
    if (args[i] == "--raw" && i + 1 < args.size() && raw.empty()) {
      raw = args[++i];
    } else if (file.empty() && args[i].rfind("--", 0) != 0) {
      file = args[i];
    } else {
      return UsageError(kInfo);
    }
  }
  if (file.empty()) {
    return UsageError(kInfo);
  }
  try {
    const std::optional<render::DecodeOutcome> outcome = render::ReadTextureFile(file);
    if (!outcome) {
      std::printf("{\"ignored\": true}\n");
      return 0;
    }
    if (const auto* message = std::get_if<render::ReaderMessage>(&*outcome)) {
      std::printf("{\"message\": %s, \"caption\": %s}\n", JsonString(message->text).c_str(),
                  JsonString(message->caption).c_str());
      return 1;
    }
    const render::PixelBuffer& image = std::get<render::PixelBuffer>(*outcome);
    const QByteArray pixels(reinterpret_cast<const char*>(image.pixels.data()),
                            static_cast<qsizetype>(image.pixels.size()));
    // Written before the JSON line is printed, so if the writing throws, standard output stays
    // empty.
    if (!raw.empty()) {
      render::WriteImageFile(raw, pixels.toStdString());
    }
    // The hash covers the same bytes that --raw writes out, without width, height or format, so
    // compare those as well.
    const QByteArray hash = QCryptographicHash::hash(pixels, QCryptographicHash::Sha256).toHex();
    std::printf("{\"width\": %d, \"height\": %d, \"format\": \"%s\", \"sha256\": \"%s\"}\n",
                int{image.width}, int{image.height}, image.format == GL_RGBA ? "RGBA" : "RGB",
                hash.constData());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}

const CommandRegistration kInfoRegistration(kInfo);

}  // namespace
}  // namespace vorttool
