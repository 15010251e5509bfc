#pragma once

#include "config/ApplicationEvents.h"
#include "config/ConfigFile.h"
#include "config/DisplayModeList.h"
#include "config/KeyCapture.h"
#include "platform/DisplayModes.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

// Where the dialog takes the display modes from; tests give their own.
using DisplayModeSource = std::function<std::vector<platform::DisplayMode>()>;

// The configuration dialog: shows the settings of the game's settings file and writes them on OK.
class TForm1 : public QWidget {
 public:
  // Reads `iniFile` at once (FormCreate); OK writes it.
  explicit TForm1(std::string iniFile, DisplayModeSource displayModes = platform::EnumDisplayModes,
                  QWidget* parent = nullptr);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Controls, by their designer names; Qt parents own them.
  QFrame* Panel2 = nullptr;
  QLabel* Image1 = nullptr;
  QFrame* Panel1 = nullptr;
  QPushButton* Button1 = nullptr;  // "OK"
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;  // "Options"
  QWidget* TabSheet2 = nullptr;  // "Controls"
  QGroupBox* LanguageGroup = nullptr;
  QButtonGroup* LanguageItems = nullptr;  // ids 0 "Deutsch", 1 "English"
  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label1 = nullptr;
  QListWidget* DisplayModes = nullptr;
  QLabel* Label2 = nullptr;
  QListWidget* ZDepthList = nullptr;
  QLabel* Label3 = nullptr;
  QCheckBox* UseShadows = nullptr;
  QCheckBox* UseTruform = nullptr;
  QLabel* Label4 = nullptr;
  QComboBox* PlayerIndex = nullptr;
  QPushButton* Button2 = nullptr;  // "Move Left"
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;  // "Drop Bomb"
  QLabel* LeftKey = nullptr;
  QLabel* RightKey = nullptr;
  QLabel* UpKey = nullptr;
  QLabel* DownKey = nullptr;
  QLabel* DropKey = nullptr;
  QLabel* Label5 = nullptr;
  QComboBox* Joystick = nullptr;

  // State while the dialog runs.
  TPlayerControlsArray PlayerControls;
  std::vector<TDisplayModeEntry> DisplayModeList;  // entry i belongs to line i of DisplayModes
  TSavedDisplayMode SavedDisplayMode;
  TKeyCapture KeyCapture;

  void FormCreate();
  void ListDisplayModes();
  void ShowPlayerControls();
  void PlayerIndexChange();
  void JoystickChange();
  // Writes the file and closes; raises platform::EIniFileException and stays open when a key
  // cannot be written.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  // Key capture, for every event before its receiver; true when the event was taken.
  bool ApplicationEvents1Message(QObject* receiver, QEvent* event);

 private:
  void BuildLayout();
  void BuildOptionsPage();
  void BuildControlsPage();
  void ConnectEvents();
  void ShowJoystick(const TPlayerControls& player);
  // A key that serves another action or player too: its name in the warning colour, a tip naming
  // the others.
  void MarkSharedKeys(int player);
  void WaitForKey(TKeyAction action, QLabel* keyText);
  // The key button's context menu: "no key" takes the row's key away.
  void OfferNoKey(QPushButton* button, TKeyAction action);
  // The rows in their order: the action, its button and the text that names its key.
  struct TKeyRow {
    TKeyAction action;
    QPushButton* button;
    QLabel* keyText;
  };
  std::vector<TKeyRow> KeyRows() const;

  std::string mIniFile;
  DisplayModeSource mDisplayModes;
  std::unique_ptr<TApplicationEvents> ApplicationEvents1;
};
