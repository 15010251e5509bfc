#pragma once

// A question with a list to choose from ("replace by which texture?"), shown through a
// replaceable handler so that tests can answer it.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

struct TChoiceQuestion {
  QString Title;
  QString Label;
  QStringList Items;
  int Current = 0;
};

// Returns the index of the item chosen, or nothing when the question is cancelled. The default
// asks in a modal dialog with a list box.
using ChoiceHandler = std::function<std::optional<int>(QWidget* parent, const TChoiceQuestion&)>;

// Installs a handler and returns the one it replaces; an empty handler restores the default.
ChoiceHandler SetChoiceHandler(ChoiceHandler handler);

std::optional<int> AskChoice(QWidget* parent, const TChoiceQuestion& question);
