#pragma once

// The window's texts in its two languages, the one place the window's language is switched. A
// control is found by identity, so an item keeps its texts wherever it stands in its menu; a new
// translated control is one call of Add (a designed control) or Follow (texts made at run time)
// where it is made, and a new language is one more text in platform::TText.

#include "platform/Language.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QObject;
class QTabWidget;
class QWidget;

class TCaptionTable {
 public:
  using Setter = std::function<void(const QString&)>;
  // Shows what the control says in a language: texts composed at run time, tooltips, panels.
  using Speaker = std::function<void(platform::TLanguage)>;

  // A designed control: it keeps its design-time text until a language is applied, then shows the
  // applied language's text (at once when one already was).
  void Add(QAction* item, platform::TText text);
  void Add(QMenu* menu, platform::TText title);
  void Add(QAbstractButton* button, platform::TText text);
  void Add(QGroupBox* box, platform::TText title);
  void Add(QLabel* label, platform::TText text);  // sized to its text
  void AddTab(QTabWidget* tabs, QWidget* page, platform::TText text);
  void Add(QObject* control, Setter setText, platform::TText text);

  // A control or text made at run time: spoken at once in the current language and again at
  // every switch, until `owner` is gone.
  void Follow(QObject* owner, Speaker speak);

  // Every control that still exists speaks `language`, in the order of adding.
  void Apply(platform::TLanguage language);
  // The language applied last; German, the window's design language, before any.
  platform::TLanguage Language() const { return mLanguage; }
  // `text` in the current language.
  QString Say(platform::TText text) const { return text.In(mLanguage); }

 private:
  struct Entry {
    QPointer<QObject> control;
    Speaker speak;
  };
  std::vector<Entry> mEntries;
  platform::TLanguage mLanguage = platform::TLanguage::German;
  bool mApplied = false;
};
