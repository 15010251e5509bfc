/*
 * Keeps a list of entries, each a guarded pointer to a control and a function that shows its text
 * in a given language. The typed Add overloads wrap the control's own setter and pass it to the
 * general Add, while Follow stores the caller's function as it is. Apply records the language and
 * then runs the stored functions.
 */
#include "editor/window/VortEdit_Captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

using platform::TLanguage;
using platform::TText;

void TCaptionTable::Add(QObject* control, Setter setText, TText text) {
  mEntries.push_back(Entry{control, [setText = std::move(setText), text](TLanguage language) {
                             setText(text.In(language));
                           }});
  if (mApplied) {
    mEntries.back().speak(mLanguage);
  }
}

void TCaptionTable::Follow(QObject* owner, Speaker speak) {
  mEntries.push_back(Entry{owner, std::move(speak)});
  mEntries.back().speak(mLanguage);
}

// The setter can hold a plain pointer because Apply skips an entry whose control has been
// destroyed.
void TCaptionTable::Add(QAction* item, TText text) {
  Add(
      item, [item](const QString& shown) { item->setText(shown); }, text);
}

void TCaptionTable::Add(QMenu* menu, TText title) {
  Add(
      menu, [menu](const QString& shown) { menu->setTitle(shown); }, title);
}

void TCaptionTable::Add(QAbstractButton* button, TText text) {
  Add(
      button, [button](const QString& shown) { button->setText(shown); }, text);
}

void TCaptionTable::Add(QGroupBox* box, TText title) {
  Add(
      box, [box](const QString& shown) { box->setTitle(shown); }, title);
}

void TCaptionTable::Add(QLabel* label, TText text) {
  Add(
      label,
      [label](const QString& shown) {
        label->setText(shown);
        label->adjustSize();
      },
      text);
}

void TCaptionTable::AddTab(QTabWidget* tabs, QWidget* page, TText text) {
  // The tab is looked up by its page at each switch, so the text stays with the page when tabs are
  // moved or inserted.
  Add(
      page, [tabs, page](const QString& shown) { tabs->setTabText(tabs->indexOf(page), shown); },
      text);
}

void TCaptionTable::Apply(TLanguage language) {
  // Set before the loop, so that a control added while it runs already speaks the new language.
  mLanguage = language;
  mApplied = true;
  // By index and by copy: a control that speaks may make others, which join the table.
  for (std::size_t i = 0; i < mEntries.size(); ++i) {
    if (!mEntries[i].control.isNull()) {
      const Speaker speak = mEntries[i].speak;
      speak(language);
    }
  }
}
