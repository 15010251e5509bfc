#include "editor/window/VortEdit_Captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

void TCaptionTable::Add(QObject* control, Setter setText, const char* german, const char* english) {
  mEntries.push_back(
      Entry{control, std::move(setText), QString::fromUtf8(german), QString::fromUtf8(english)});
  if (mApplied) {
    mEntries.back().setText(mEntries.back().In(*mApplied));
  }
}

void TCaptionTable::Add(QAction* item, const char* german, const char* english) {
  Add(
      item, [item](const QString& text) { item->setText(text); }, german, english);
}

void TCaptionTable::Add(QMenu* menu, const char* german, const char* english) {
  Add(
      menu, [menu](const QString& text) { menu->setTitle(text); }, german, english);
}

void TCaptionTable::Add(QAbstractButton* button, const char* german, const char* english) {
  Add(
      button, [button](const QString& text) { button->setText(text); }, german, english);
}

void TCaptionTable::Add(QGroupBox* box, const char* german, const char* english) {
  Add(
      box, [box](const QString& text) { box->setTitle(text); }, german, english);
}

void TCaptionTable::Add(QLabel* label, const char* german, const char* english) {
  Add(
      label,
      [label](const QString& text) {
        label->setText(text);
        label->adjustSize();
      },
      german, english);
}

void TCaptionTable::AddTab(QTabWidget* tabs, QWidget* page, const char* german,
                           const char* english) {
  Add(
      page, [tabs, page](const QString& text) { tabs->setTabText(tabs->indexOf(page), text); },
      german, english);
}

void TCaptionTable::Apply(TCaptionLanguage language) {
  mApplied = language;
  for (const Entry& entry : mEntries) {
    if (!entry.control.isNull()) {
      entry.setText(entry.In(language));
    }
  }
}
