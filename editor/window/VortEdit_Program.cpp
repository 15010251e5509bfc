#include "editor/window/VortEdit_Program.h"

#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_About.h"
#include "editor/window/VortEdit_Preferences.h"
#include "editor/window/VortEdit_Splash.h"

#include "game/FusewickModules.h"
#include "platform/Allocator.h"
#include "platform/ErrorReport.h"
#include "platform/EventGuard.h"
#include "platform/GameFolder.h"
#include "platform/widgets/GuardedApplication.h"
#include "platform/widgets/QtBinding.h"

#include <memory>
#include <optional>
#include <string>

int RunVortEdit(int argc, char** argv) {
  platform::KeepFreedMemoryForReuse();
  // Neither Qt nor the map argument sees the game folder's option.
  const std::optional<std::string> gameDir = platform::TakeGameDirArgument(argc, argv);
  // Every argument as the command line gave it, before Qt takes out the options it knows.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }

  // The modules start before any window and end, in reverse order, after the last one is gone.
  const TModuleLifetime modules;

  platform::TGuardedApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("VortEdit"));
  platform::SetErrorReportCaption(QStringLiteral("VortEdit"));
  platform::BindToQtWidgets();

  auto splash = std::make_unique<TSplashScreen>();
  splash->show();
  QCoreApplication::processEvents();
  splash->repaint();

  std::unique_ptr<TVortEditor> editor;
  platform::RunGuarded([&] {
    const platform::GameFolders folders = platform::StartGameFolders(gameDir);
    // The program folder holds the manuals: the installed pack when there is one. Textures and
    // models come from the pack and the user's own folder, maps go to the user's.
    TVortEditor::StartOptions options{folders.AssetFolders().front(), arguments};
    options.AssetFolders = folders.AssetFolders();
    options.MapsFolder = folders.MapsFolder();
    // The map argument is looked for after Qt has taken out the options it knows.
    options.MapFile = TVortEditor::MapFileArgument(QCoreApplication::arguments().mid(1));
    editor = std::make_unique<TVortEditor>(std::move(options), splash.get());
    VortEditAbout = new TVortEditAbout(editor.get());
  });
  splash.reset();
  if (!editor) {
    platform::UnbindFromQtWidgets();
    return 1;
  }

  ShowAsLeft(*editor);
  const int result = QApplication::exec();
  editor.reset();
  platform::UnbindFromQtWidgets();
  return result;
}
