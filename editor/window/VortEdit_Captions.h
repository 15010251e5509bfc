#pragma once

// The texts of the window's controls in German and in English. Each control is found by identity,
// so an item keeps its texts wherever it stands in its menu, and a new translated control is one
// call of Add where it is made.

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QObject;
class QTabWidget;
class QWidget;

enum class TCaptionLanguage { German, English };

class TCaptionTable {
 public:
  using Setter = std::function<void(const QString&)>;

  // The texts are UTF-8.
  void Add(QAction* item, const char* german, const char* english);
  void Add(QMenu* menu, const char* german, const char* english);  // its title
  void Add(QAbstractButton* button, const char* german, const char* english);
  void Add(QGroupBox* box, const char* german, const char* english);  // its title
  void Add(QLabel* label, const char* german, const char* english);   // sized to its text
  void AddTab(QTabWidget* tabs, QWidget* page, const char* german, const char* english);
  // Any other control: `setText` shows a text on it. Skipped once `control` is gone. A control
  // added after a language was applied shows that language's text at once.
  void Add(QObject* control, Setter setText, const char* german, const char* english);

  // Gives every control that still exists its text in `language`, in the order of adding.
  void Apply(TCaptionLanguage language);

 private:
  struct Entry {
    QPointer<QObject> control;
    Setter setText;
    QString german;
    QString english;
    const QString& In(TCaptionLanguage language) const {
      return language == TCaptionLanguage::German ? german : english;
    }
  };
  std::vector<Entry> mEntries;
  std::optional<TCaptionLanguage> mApplied;
};
