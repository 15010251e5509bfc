/*
 * Passes a list question to the installed handler, or to a modal Qt input dialog when there is
 * none, and gives back the chosen index.
 */
#include "editor/window/VortEdit_ChoiceDialog.h"

#include "platform/ReplaceableHandler.h"

#include <QInputDialog>

namespace {

std::optional<int> AskModally(QWidget* parent, const TChoiceQuestion& question) {
  bool chosen = false;
  const QString item = QInputDialog::getItem(parent, question.Title, question.Label, question.Items,
                                             question.Current, false, &chosen);
  // The dialog returns text, so equal items share the first one's index: with "a", "b", "b" either
  // "b" gives 1.
  const auto index = static_cast<int>(question.Items.indexOf(item));
  return chosen && index >= 0 ? std::optional(index) : std::nullopt;
}

platform::TReplaceableHandler<ChoiceHandler> gChoiceHandler;

}  // namespace

ChoiceHandler SetChoiceHandler(ChoiceHandler handler) {
  return gChoiceHandler.Install(std::move(handler));
}

std::optional<int> AskChoice(QWidget* parent, const TChoiceQuestion& question) {
  // With nothing to choose from, neither the handler nor the dialog is called.
  if (question.Items.isEmpty()) {
    return std::nullopt;
  }
  const ChoiceHandler handler = gChoiceHandler.Current();
  return handler ? handler(parent, question) : AskModally(parent, question);
}
