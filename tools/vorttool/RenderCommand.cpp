// vorttool map render FILE.vmp OUT.png [options]: one frame of a map as the editor's main view
// shows it, drawn off-screen on a headless context (no display needed), written as a PNG through
// the file layer. With "--thumbnail N" it is an N x N picture of the whole map seen from above, as
// file managers ask their thumbnailers for; with "--top-down fit" the whole map from above with
// the orthographic projection of the editor's top-down view. The editor's "Bild speichern..."
// renders through this command with its own camera.
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "game/FusewickModules.h"
#include "game/SceneAssets.h"
#include "game/ViewFrame.h"
#include "platform/ErrorReport.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/GameFolder.h"
#include "platform/MessageBox.h"
#include "render/GLContext.h"
#include "render/OpenGL.h"
#include "tools/vorttool/Command.h"

#include <QBuffer>
#include <QImage>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vorttool {
namespace {

constexpr int kMaxImageSide = 8192;

constexpr double kMaxScroll = 100000;

struct RenderOptions {
  std::string mapFile;
  std::string outFile;
  std::vector<std::string> assets;  // in order, a later folder's file wins; empty: the game's
  int width = 800;
  int height = 600;
  TViewCamera camera;   // the editor's start view: distance 40, looking straight down
  bool shadows = true;  // the editor starts with shadows on
  bool mirror = false;
  bool objects = true;
  bool fitWholeMap = false;
  bool fitFromAbove = false;  // --top-down fit: the cell size that shows the whole map
};

// Digits with at most one decimal point and an optional minus sign ("37", "-2.5", ".25"), from
// `low` to `high`; none for anything else.
std::optional<double> ParseDecimal(const std::string& text, double low, double high) {
  const std::string digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
  const bool plain = std::count(digits.begin(), digits.end(), '.') <= 1 &&
                     std::all_of(digits.begin(), digits.end(),
                                 [](char c) { return c == '.' || (c >= '0' && c <= '9'); }) &&
                     std::any_of(digits.begin(), digits.end(), [](char c) { return c != '.'; });
  double value = 0;
  if (!plain || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
    return std::nullopt;
  }
  return value >= low && value <= high ? std::optional(value) : std::nullopt;
}

// "X,Z", both decimals.
bool ParseScroll(const std::string& text, TViewCamera& camera) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) {
    return false;
  }
  const std::optional<double> x = ParseDecimal(text.substr(0, comma), -kMaxScroll, kMaxScroll);
  const std::optional<double> z = ParseDecimal(text.substr(comma + 1), -kMaxScroll, kMaxScroll);
  if (!x || !z) {
    return false;
  }
  camera.ScrollX = static_cast<float>(*x);
  camera.ScrollZ = static_cast<float>(*z);
  return true;
}

// The distance from which a camera looking straight down sees every cell of a map of `size`
// cells, with half a cell to spare, up to the farthest the view draws.
int DistanceShowingWholeMap(std::size_t size) {
  constexpr double kPi = 3.14159265358979323846;
  const double halfAngle = camera::kFieldOfView / 2 * kPi / 180;
  const double halfWidth = static_cast<double>(size) / 2 + 0.5;
  // Block tops stand one cell above the ground, nearer to the eye.
  const double distance = std::ceil(halfWidth / std::tan(halfAngle)) + 1;
  return static_cast<int>(std::min(distance, camera::kFarPlane - 12));
}

// "WxH" with both sides from 1 to kMaxImageSide.
bool ParseSize(const std::string& text, RenderOptions& options) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  const std::optional<int> w = ParseWholeNumber(text.substr(0, x), 1, kMaxImageSide);
  const std::optional<int> h = ParseWholeNumber(text.substr(x + 1), 1, kMaxImageSide);
  if (!w || !h) {
    return false;
  }
  options.width = *w;
  options.height = *h;
  return true;
}

// Fills options from the arguments; prints what is wrong and returns false otherwise.
bool ParseOptions(const std::vector<std::string>& args, RenderOptions& options) {
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    auto fail = [&](const char* what) {
      std::fprintf(stderr, "vorttool map render: %s\n", what);
      return false;
    };
    if (arg == "--mirror") {
      options.mirror = true;
    } else if (arg == "--assets" || arg == "--size" || arg == "--tilt" || arg == "--distance" ||
               arg == "--shadows" || arg == "--thumbnail" || arg == "--turn" || arg == "--scroll" ||
               arg == "--top-down" || arg == "--objects") {
      if (!hasValue) return fail("an option lacks its value");
      const std::string& value = args[++i];
      if (arg == "--assets") {
        options.assets.push_back(value);
      } else if (arg == "--turn") {
        const std::optional<double> turn = ParseDecimal(value, -360, 360);
        if (!turn) return fail("--turn wants degrees from -360 to 360");
        options.camera.Turn = NormalTurn(static_cast<float>(*turn));
      } else if (arg == "--scroll") {
        if (!ParseScroll(value, options.camera)) return fail("--scroll wants X,Z in cells");
      } else if (arg == "--top-down") {
        options.camera.TopDown = true;
        options.fitFromAbove = value == "fit";
        const std::optional<double> cell = ParseDecimal(value, 0.01, 1024);
        if (!cell && !options.fitFromAbove) {
          return fail("--top-down wants fit or a cell size in pixels from 0.01 to 1024");
        }
        options.camera.CellPixels = cell ? static_cast<float>(*cell) : 1.0f;
      } else if (arg == "--objects") {
        if (value != "on" && value != "off") return fail("--objects wants on or off");
        options.objects = value == "on";
      } else if (arg == "--size") {
        if (!ParseSize(value, options)) return fail("--size wants WxH, each from 1 to 8192");
      } else if (arg == "--thumbnail") {
        const std::optional<int> side = ParseWholeNumber(value, 1, kMaxImageSide);
        if (!side) return fail("--thumbnail wants a side from 1 to 8192");
        options.width = options.height = *side;
        options.fitWholeMap = true;
      } else if (arg == "--tilt") {
        const std::optional<int> tilt = ParseWholeNumber(value, -360, 360);
        if (!tilt) return fail("--tilt wants whole degrees from -360 to 360");
        options.camera.Tilt = *tilt;
      } else if (arg == "--distance") {
        const std::optional<int> distance = ParseWholeNumber(value, 1, 500);
        if (!distance) return fail("--distance wants a whole number from 1 to 500");
        options.camera.Distance = *distance;
      } else if (value == "on" || value == "off") {
        options.shadows = value == "on";
      } else {
        return fail("--shadows wants on or off");
      }
    } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      return fail("unknown option");
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2) {
    return false;
  }
  options.mapFile = files[0];
  options.outFile = files[1];
  return true;
}

// The context is released before the modules end, which unloads the GL libraries.
class HeadlessView {
 public:
  HeadlessView(int width, int height)
      : mDevice(render::GLDevice::Headless(width, height)),
        mContext(render::CreateGLContext(*mDevice, {render::TRCOption::DoubleBuffered}, 32, 24, 8,
                                         0, 0, 0)) {
    render::ActivateGLContext(*mDevice, *mContext);
  }
  ~HeadlessView() {
    while (render::ActivationCount() > 0) {
      render::DeactivateGLContext();
    }
    render::DeleteGLContext(mContext);
  }
  HeadlessView(const HeadlessView&) = delete;
  HeadlessView& operator=(const HeadlessView&) = delete;

 private:
  std::unique_ptr<render::GLDevice> mDevice;
  std::unique_ptr<render::GLContext> mContext;
};

// Through the file layer, so that a failed write leaves the file that was there.
void WritePng(const QImage& image, const std::string& file) {
  const QString cannot =
      QStringLiteral("cannot write the picture: ") + QString::fromLocal8Bit(file.c_str());
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    throw platform::Exception(cannot);
  }
  try {
    platform::ReplaceFile(file,
                          std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
  } catch (const platform::Exception& error) {
    throw platform::Exception(cannot + QStringLiteral(" (") + error.Message() + u')');
  }
}

void Render(const RenderOptions& options) {
  const TModuleLifetime modules;
  const HeadlessView view(options.width, options.height);
  // The main view's start-up state.
  const GLApi& gl = GL();
  gl.glEnable(GL_TEXTURE_2D);
  gl.glEnable(GL_DEPTH_TEST);
  gl.glDepthFunc(GL_LESS);
  gl.glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

  const std::vector<std::string> folders =
      options.assets.empty() ? GameFoldersOfThisRun().AssetFolders() : options.assets;
  // A thumbnail is made once and thrown away: compressing every texture first would cost a
  // third of its time for memory it never needs. A software renderer samples compressed textures
  // more slowly and saves no video memory with them, as in the editor.
  if (!LoadSceneAssets(folders, !options.fitWholeMap && !render::SoftwareRenderer())) {
    throw platform::Exception(QStringLiteral("asset folder not found: ") +
                              QString::fromLocal8Bit(folders.front().c_str()));
  }
  LoadMap(Map, options.mapFile);
  TViewCamera camera = options.camera;
  if (options.fitWholeMap) {
    camera = TViewCamera{};
    camera.Distance = DistanceShowingWholeMap(Map.Fields.size());
  } else if (options.fitFromAbove) {
    camera.CellPixels = CellPixelsShowingWholeMap(
        camera, static_cast<std::int32_t>(Map.Fields.size()), options.width, options.height);
  }
  Map.Mirror = options.mirror;
  Game.Shadows = options.shadows;
  Game.TimeFactor = 0;  // one still frame: every animation shows its current state
  ShowObjects = options.objects;
  PickedName = -1;  // no cell under a mouse

  DrawViewFrame(camera, options.width, options.height);
  std::vector<std::uint8_t> pixels = ReadViewPixels(options.width, options.height);
  // Blending leaves arbitrary alpha in the buffer; the picture is opaque.
  const QImage image = QImage(pixels.data(), options.width, options.height,
                              qsizetype{options.width} * 4, QImage::Format_RGBX8888)
                           .convertToFormat(QImage::Format_RGB888);
  WritePng(image, options.outFile);
}

const Command kRender{"map", "render",
                      "FILE.vmp OUT.png [--assets DIR]... [--size WxH] [--tilt DEG] [--distance D] "
                      "[--turn DEG] [--scroll X,Z] [--top-down fit|PX] [--shadows on|off] "
                      "[--objects on|off] [--mirror] [--thumbnail N]",
                      [](const std::vector<std::string>& args) {
                        RenderOptions options;
                        if (!ParseOptions(args, options)) {
                          return UsageError(kRender);
                        }
                        return RunReportingErrors([&] { Render(options); });
                      }};

const CommandRegistration kRenderRegistration(kRender);

}  // namespace
}  // namespace vorttool
