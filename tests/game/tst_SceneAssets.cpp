// Loading an asset folder with its textures decoded on worker threads registers what loading the
// folders one by one registers, in the same order, with the same messages and errors.
#include "game/ObjectLibrary.h"
#include "game/SceneAssets.h"
#include "platform/Directory.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "render/FusewickTextureManager.h"
#include "render/GLContext.h"
#include "render/ImageWriters.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

render::PixelBuffer Image(std::uint8_t shade) {
  render::PixelBuffer image;
  image.width = 4;
  image.height = 2;
  image.format = GL_RGBA;
  for (int i = 0; i < 8; ++i) {
    image.pixels.insert(image.pixels.end(), {shade, 20, 30, 255});
  }
  return image;
}

// The folder's files as the listing order of the scans finds them; `extra` adds faulty ones.
void MakeAssetFolder(const std::string& root,
                     const std::function<void(const std::string&)>& extra) {
  for (const char* sub : {"textures", "textures/objekte", "textures/special"}) {
    std::filesystem::create_directories(platform::JoinPath(root, sub));
  }
  render::TgaOptions tga;
  tga.bitsPerPixel = 32;
  for (int i = 0; i < 6; ++i) {
    const auto shade = static_cast<std::uint8_t>(i * 40);
    const std::string n = std::to_string(i);
    render::WriteImageFile(root + "/textures/floor" + n + ".jpg", render::EncodeJpeg(Image(shade)));
    render::WriteImageFile(root + "/textures/objekte/thing" + n + ".tga",
                           render::EncodeTga(Image(shade), tga));
    render::WriteImageFile(root + "/textures/objekte/thing" + n + ".bmp",
                           render::EncodeBmp24(Image(shade)));
  }
  render::WriteImageFile(root + "/textures/special/player1.tga", render::EncodeTga(Image(9), tga));
  extra(root);
}

struct Loaded {
  std::vector<std::string> names;
  std::vector<bool> built;  // a texture was made for the entry
  std::vector<std::string> messages;
  std::string error;
};

Loaded Load(const std::string& root, bool onWorkers) {
  render::TextureManager = std::make_unique<render::TTextureManager>();
  Loaded loaded;
  const platform::MessageHandler previous =
      platform::SetMessageHandler([&](const platform::MessageRequest& request) {
        loaded.messages.push_back(request.caption.toStdString() + ": " +
                                  request.text.toStdString());
        return platform::MessageResult::Ok;
      });
  try {
    if (onWorkers) {
      TSceneAssetLoad(root).Finish(false);
    } else {
      for (const auto& [folder, mask] : {std::pair{"textures", "*.jpg"},
                                         {"textures/objekte", "*.tga"},
                                         {"textures/objekte", "*.bmp"},
                                         {"textures/objekte", "*.jpg"},
                                         {"textures/special", "*.tga"},
                                         {"textures/special", "*.jpg"}}) {
        render::TextureManager->AddTextureFolder(platform::JoinPath(root, folder), mask, false);
      }
    }
  } catch (const platform::Exception& e) {
    loaded.error = e.Message().toStdString();
  }
  platform::SetMessageHandler(previous);
  loaded.names = render::TextureManager->Names();
  for (const GLuint id : render::TextureManager->TextureIds()) {
    loaded.built.push_back(id != 0);
  }
  render::TextureManager.reset();
  return loaded;
}

TEST(SceneAssets, TexturesDecodedOnWorkersRegisterAsLoadedOneByOne) {
  const std::unique_ptr<render::GLDevice> device = render::GLDevice::Headless(16, 16);
  std::unique_ptr<render::GLContext> context =
      render::CreateGLContext(*device, {render::TRCOption::DoubleBuffered}, 32, 24, 8, 0, 0, 0);
  render::ActivateGLContext(*device, *context);
  auto saved = std::move(render::TextureManager);
  struct Case {
    const char* what;
    std::function<void(const std::string&)> extra;
  };
  const Case cases[] = {
      {"readable files", [](const std::string&) {}},
      {"a JPEG with a bad header",
       [](const std::string& root) {
         render::WriteImageFile(root + "/textures/objekte/bad.jpg", std::string(40, 'x'));
       }},
      {"a TGA shorter than its header",
       [](const std::string& root) {
         render::WriteImageFile(root + "/textures/objekte/short.tga", std::string(5, '\0'));
       }},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    MakeAssetFolder(dir.Path(), c.extra);
    const Loaded oneByOne = Load(dir.Path(), false);
    const Loaded onWorkers = Load(dir.Path(), true);
    EXPECT_FALSE(oneByOne.names.empty()) << c.what;
    EXPECT_EQ(onWorkers.names, oneByOne.names) << c.what;
    EXPECT_EQ(onWorkers.built, oneByOne.built) << c.what;
    EXPECT_EQ(onWorkers.messages, oneByOne.messages) << c.what;
    EXPECT_EQ(onWorkers.error, oneByOne.error) << c.what;
  }
  EXPECT_FALSE(TSceneAssetLoad("/nonexistent/assets").Finish(false));
  render::TextureManager = std::move(saved);
  render::DeactivateGLContext();
  render::DeleteGLContext(context);
}

}  // namespace
